/*
 * Computes positions and scales for symbol groups from texture sizes alone, creating no display
 * objects. Each function checks its required textures before reading their sizes, then lists
 * pieces back to front, so a later piece covers an earlier one where they overlap.
 */
#include "tavimore/display/game/ui/actions/ActionSymbols.h"

#include <cmath>

#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/actions/ActionDisplay.h"

namespace tavimore::display::game::ui::actions {

namespace {

constexpr double kBox = ActionDisplay::HEIGHT;

const engine::texture::Texture& checked(const engine::texture::TexturePtr& texture) {
    if (!texture) {
        throw runtime::error::ArgumentError("symbol texture must not be null");
    }
    return *texture;
}

// The top at which something of that height stands centred in the box, in whole units.
double centredTop(double height) {
    // Truncation goes towards zero: height 25 gives 3, and height 37, taller than the box, gives
    // -2.
    return std::trunc((kBox - height) / 2);
}

}  // namespace

std::vector<ActionSymbols::Piece> ActionSymbols::overlappingPair(const engine::texture::TexturePtr& a,
                                                                 const engine::texture::TexturePtr& b, double overlap) {
    const auto& first = checked(a);
    if (!b) {
        return {{a, 0, centredTop(first.height())}};
    }
    // With B 40 wide and an overlap of 16, A starts at x 24.
    return {{b, 0, centredTop(b->height())}, {a, b->width() - overlap, centredTop(first.height())}};
}

std::vector<ActionSymbols::Piece> ActionSymbols::upgrade(const engine::texture::TexturePtr& symbol, bool twice) {
    const auto& s = checked(symbol);
    const double top = centredTop(s.height());
    if (!twice) {
        return {{symbol, 0, top}};
    }
    return {{symbol, 0, top}, {symbol, s.width() - 9, top}};
}

std::vector<ActionSymbols::Piece> ActionSymbols::extraUpgrade(const engine::texture::TexturePtr& symbol, bool four) {
    const auto& s = checked(symbol);
    constexpr double kScale = 0.7;
    const double w = s.width() * kScale;
    const double h = s.height() * kScale;
    // Both rows are centred as one block, without rounding. A symbol 20 high becomes 14, the block
    // 22, so the rows start at 5 and 13 and end at 27.
    const double upper = (kBox - (2 * h - 6)) / 2;
    const double lower = upper + h - 6;
    std::vector<Piece> pieces{{symbol, 0, lower, kScale}, {symbol, w - 6, lower, kScale}};
    if (four) {
        pieces.push_back({symbol, 0, upper, kScale});
        pieces.push_back({symbol, w - 6, upper, kScale});
    } else {
        // For a scaled width of 14 the pair spans 0 to 22, and the single copy at x 4 shares its
        // centre, 11.
        pieces.push_back({symbol, (w - 6) / 2, upper, kScale});
    }
    return pieces;
}

std::vector<ActionSymbols::Piece> ActionSymbols::buildStack(const engine::texture::TexturePtr& symbol, int32_t count,
                                                            double singleTop) {
    const auto& s = checked(symbol);
    const double scale = count <= 2 ? 1 : count == 3 ? 0.7 : 0.575;
    // Three copies of a symbol 20 high are 7.7 apart and 29.4 high in total, so the first starts
    // at 1.3.
    const double step = (s.height() - 9) * scale;
    const double total = (count - 1) * step + s.height() * scale;
    const double top = count == 1 ? singleTop : (kBox - total) / 2;
    // Half the width lost to scaling: a symbol 20 wide at 0.7 starts at x 3 and ends at 17.
    const double x = s.width() * (1 - scale) / 2;
    std::vector<Piece> pieces;
    for (int32_t k = 0; k < count; ++k) {
        pieces.push_back({symbol, x, top + k * step, scale});
    }
    return pieces;
}

std::vector<ActionSymbols::Piece> ActionSymbols::moveColumn(const engine::texture::TexturePtr& symbol,
                                                            const engine::texture::TexturePtr& arrow, int32_t arrows) {
    const auto& s = checked(symbol);
    const auto& a = checked(arrow);
    // Negative gaps are overlaps, larger for more arrows to limit the column's height. Five arrows
    // 16 high take 80 - 52 = 28, so they start at 2 and follow every 3.
    const double gap = arrows == 5 ? -13 : arrows == 4 ? -11 : -9;
    const double h = a.height();
    const double top = std::trunc((kBox - (arrows * h + gap * (arrows - 1))) / 2);
    std::vector<Piece> pieces{{symbol, 0, centredTop(s.height())}};
    for (int32_t k = 0; k < arrows; ++k) {
        // The column's x is fixed and does not follow the symbol's width.
        pieces.push_back({arrow, 27, top + k * (h + gap)});
    }
    return pieces;
}

}  // namespace tavimore::display::game::ui::actions
