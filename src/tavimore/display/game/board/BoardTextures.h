#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/texture/Texture.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::board {

// The board displays' look-ups of their art, failing at once with the
// missing name rather than later at draw time.
class BoardTextures {
public:
    BoardTextures() = delete;

    // An argument error "no texture named <name>" when the store lacks it.
    static engine::texture::TexturePtr texture(const engine::assets::AssetStore& assets, std::string_view name);
    // Every texture whose name begins with the prefix, in name order; fewer
    // than `atLeast` is the argument error
    // "<n> textures named <prefix>*, at least <atLeast> needed".
    static std::vector<engine::texture::TexturePtr> family(const engine::assets::AssetStore& assets,
                                                           std::string_view prefix, size_t atLeast = 1);
};

}  // namespace tavimore::display::game::board
