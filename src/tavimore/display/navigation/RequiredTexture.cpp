/*
 * Looks a texture up by name and turns a null result into an exception, so callers can use the
 * returned pointer without checking it.
 */
#include "tavimore/display/navigation/RequiredTexture.h"

#include <string>

#include "runtime/error/ArgumentError.h"

namespace tavimore::display::navigation {

engine::texture::TexturePtr requiredTexture(const engine::assets::AssetStore& store, std::string_view name) {
    engine::texture::TexturePtr texture = store.texture(name);
    if (!texture) {
        throw runtime::error::ArgumentError("no texture named " + std::string(name));
    }
    return texture;
}

}  // namespace tavimore::display::navigation
