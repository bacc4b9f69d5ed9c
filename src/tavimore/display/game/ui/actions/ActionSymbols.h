#pragma once

#include <cstdint>
#include <vector>

#include "engine/texture/Texture.h"

namespace tavimore::display::game::ui::actions {

// Where the symbols of an action go, the same in its bar item and in its info
// row: pieces in the order they are drawn, in a group whose left edge is at
// x 0 and which is centred in the items' 32 high box (unless said otherwise).
// Sizes are the textures' own (untrimmed) ones. Argument errors for a null
// symbol texture ("symbol texture must not be null").
class ActionSymbols {
public:
    struct Piece {
        engine::texture::TexturePtr texture;
        double x = 0;
        double y = 0;
        double scale = 1;
    };

    ActionSymbols() = delete;

    // A alone; with B: B, then A over B's right part, starting `overlap`
    // before B's right edge (explore and influence 16, research 19).
    static std::vector<Piece> overlappingPair(const engine::texture::TexturePtr& a,
                                              const engine::texture::TexturePtr& b, double overlap);
    // One symbol, or two with the second starting 9 before the first's right edge.
    static std::vector<Piece> upgrade(const engine::texture::TexturePtr& symbol, bool twice);
    // Copies at 0.7: a lower row of two overlapping by 6, above it one copy
    // centred over the pair or (four) two more placed like the lower ones;
    // the rows overlap by 6.
    static std::vector<Piece> extraUpgrade(const engine::texture::TexturePtr& symbol, bool four);
    // `count` copies stacked downwards at scale 1 (one or two), 0.7 (three)
    // or 0.575 (four), each centred on a full-size symbol's column, copy k at
    // k × (h − 9) × scale below the first. `singleTop`: the top of a single
    // full-size copy (the bar item's stands 4 below its top); a stack of more
    // is centred. Counts outside 1 … 4 are the caller's to refuse.
    static std::vector<Piece> buildStack(const engine::texture::TexturePtr& symbol, int32_t count, double singleTop);
    // A at the left and `arrows` arrows in a column at x 27, overlapping by 9
    // (11 for four, 13 for five), the column centred (whole units) in the box.
    static std::vector<Piece> moveColumn(const engine::texture::TexturePtr& symbol,
                                         const engine::texture::TexturePtr& arrow, int32_t arrows);
};

}  // namespace tavimore::display::game::ui::actions
