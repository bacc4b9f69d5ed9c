#pragma once

#include <string_view>

#include "engine/assets/AssetStore.h"
#include "engine/texture/Texture.h"

namespace tavimore::display::navigation {

// The store's texture of that name; an argument error "no texture named
// <name>" when it has none, so a missing picture fails where it is asked for.
engine::texture::TexturePtr requiredTexture(const engine::assets::AssetStore& store, std::string_view name);

}  // namespace tavimore::display::navigation
