#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tavimore/display/components/AvatarDisplay.h"

namespace tavimore::display::components {

// The 220 × 300 card of the winning seat on the game-finished screen:
// name in capitals, symbol badge, victory points.
class GameFinishedLargeAvatarDisplay : public AvatarDisplay {
    ORVIK_CLASS(GameFinishedLargeAvatarDisplay)
public:
    static constexpr double WIDTH = 220;
    static constexpr double HEIGHT = 300;

    // `vp` null: no victory-point badge. Every texture is required (the
    // victory-point ones only with a `vp`).
    GameFinishedLargeAvatarDisplay(std::string_view playerName, uint32_t color, const std::optional<std::string>& vp,
                                   engine::texture::TexturePtr characterTexture,
                                   engine::texture::TexturePtr descBackgroundTexture,
                                   engine::texture::TexturePtr symbolTexture,
                                   engine::texture::TexturePtr symbolBackgroundTexture,
                                   engine::texture::TexturePtr vpBackgroundTexture,
                                   engine::texture::TexturePtr vpTexture, const engine::assets::AssetStore& assets);

private:
    static const Layout& cardLayout();
};

}  // namespace tavimore::display::components
