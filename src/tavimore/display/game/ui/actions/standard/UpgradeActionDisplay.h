#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"

namespace tavimore::display::game::ui::actions::standard {

// The Upgrade item for one or two parts: one upgrade symbol, or two.
class UpgradeActionDisplay : public StandardActionDisplay {
    ORVIK_CLASS(UpgradeActionDisplay)
public:
    UpgradeActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                         engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                         bool doubleUpgrade = true);
};

}  // namespace tavimore::display::game::ui::actions::standard
