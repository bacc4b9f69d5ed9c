#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"

namespace tavimore::display::game::ui::actions::standard {

// The Upgrade item for three or more parts: three upgrade symbols at 0.7
// in a triangle, or four in a square.
class ExtraUpgradeActionDisplay : public StandardActionDisplay {
    ORVIK_CLASS(ExtraUpgradeActionDisplay)
public:
    ExtraUpgradeActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                              engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                              bool quadrupleUpgrade = false);
};

}  // namespace tavimore::display::game::ui::actions::standard
