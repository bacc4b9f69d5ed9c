/*
 * Wraps the asset store's look-ups so that a missing texture or a family that is too small throws
 * an argument error, and callers get a non-null texture or a list of at least the requested
 * length.
 */
#include "tavimore/display/game/board/BoardTextures.h"

#include <string>

#include "engine/assets/AssetStore.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::board {

engine::texture::TexturePtr BoardTextures::texture(const engine::assets::AssetStore& assets, std::string_view name) {
    engine::texture::TexturePtr t = assets.texture(name);
    if (!t) {
        throw runtime::error::ArgumentError("no texture named " + std::string(name));
    }
    return t;
}

std::vector<engine::texture::TexturePtr> BoardTextures::family(const engine::assets::AssetStore& assets,
                                                               std::string_view prefix, size_t atLeast) {
    // The count is checked after the fetch, so the error can report how many were found; with
    // atLeast 0 an empty list is returned.
    std::vector<engine::texture::TexturePtr> list = assets.textures(prefix);
    if (list.size() < atLeast) {
        throw runtime::error::ArgumentError(std::to_string(list.size()) + " textures named " + std::string(prefix) +
                                            "*, at least " + std::to_string(atLeast) + " needed");
    }
    return list;
}

}  // namespace tavimore::display::game::board
