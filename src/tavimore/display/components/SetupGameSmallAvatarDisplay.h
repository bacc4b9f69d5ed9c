#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tavimore/display/components/AvatarDisplay.h"

namespace tavimore::display::components {

// The 180 × 220 card of the species selection and of the online set-up's
// opponents: name in capitals and, with a symbol, a species-info button
// whose touches never reach the card's ancestors.
class SetupGameSmallAvatarDisplay : public AvatarDisplay {
    ORVIK_CLASS(SetupGameSmallAvatarDisplay)
public:
    static constexpr double WIDTH = 180;
    static constexpr double HEIGHT = 220;

    // Without `symbolTexture` there is no info button (the other two
    // textures of the button are then not needed).
    SetupGameSmallAvatarDisplay(std::string_view playerName, uint32_t color, const std::string& infoString,
                                engine::texture::TexturePtr characterTexture,
                                engine::texture::TexturePtr descBackgroundTexture,
                                engine::texture::TexturePtr symbolTexture,
                                engine::texture::TexturePtr symbolBackgroundTexture,
                                engine::texture::TexturePtr infoBackgroundTexture,
                                const engine::assets::AssetStore& assets);

    // Null when the card was built without a symbol texture.
    const std::shared_ptr<PanelButton>& infoButton() const noexcept { return _infoButton; }

private:
    static const Layout& cardLayout();
    std::shared_ptr<PanelButton> _infoButton;
};

}  // namespace tavimore::display::components
