#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tavimore/display/components/AvatarDisplay.h"

namespace tavimore::display::components {

// A 130 × 160 seat card of the new-round and diplomacy popups (and the
// ambassador button): the name in capitals, the symbol badge and the
// victory points (a number or a range such as "12-15", shown as given).
class NewRoundAvatarDisplay : public AvatarDisplay {
    ORVIK_CLASS(NewRoundAvatarDisplay)
public:
    static constexpr double WIDTH = 130;
    static constexpr double HEIGHT = 160;

    // `vp` null: no victory-point badge. Every texture is required (the
    // victory-point ones only with a `vp`).
    NewRoundAvatarDisplay(std::string_view playerName, uint32_t color, const std::optional<std::string>& vp,
                          engine::texture::TexturePtr characterTexture,
                          engine::texture::TexturePtr descBackgroundTexture, engine::texture::TexturePtr symbolTexture,
                          engine::texture::TexturePtr symbolBackgroundTexture,
                          engine::texture::TexturePtr vpBackgroundTexture, engine::texture::TexturePtr vpTexture,
                          const engine::assets::AssetStore& assets);

private:
    static const Layout& cardLayout();
};

}  // namespace tavimore::display::components
