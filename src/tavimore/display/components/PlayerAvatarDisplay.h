#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tavimore/display/components/AvatarDisplay.h"

namespace tavimore::display::components {

// The 280 × 313 seat card of the battle and turn popups: the name as given
// (accents folded) and, with a species text, a species line under it; the
// symbol badge only when both symbol textures are given (the ancients and
// the galactic centre's defence have none).
class PlayerAvatarDisplay : public AvatarDisplay {
    ORVIK_CLASS(PlayerAvatarDisplay)
public:
    static constexpr double WIDTH = 280;
    static constexpr double HEIGHT = 313;

    PlayerAvatarDisplay(std::string_view playerName, std::optional<std::string_view> speciesName, uint32_t color,
                        engine::texture::TexturePtr characterTexture, engine::texture::TexturePtr descBackgroundTexture,
                        engine::texture::TexturePtr symbolTexture, engine::texture::TexturePtr symbolBackgroundTexture,
                        const engine::assets::AssetStore& assets);

private:
    static const Layout& cardLayout();
};

}  // namespace tavimore::display::components
