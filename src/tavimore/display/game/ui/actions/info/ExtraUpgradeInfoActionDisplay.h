#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"

namespace tavimore::display::game::ui::actions::info {

// The Upgrade action's info row for three or more parts: three upgrade
// symbols at 0.7 in a triangle, or four in a square.
class ExtraUpgradeInfoActionDisplay : public InfoActionDisplay {
    ORVIK_CLASS(ExtraUpgradeInfoActionDisplay)
public:
    ExtraUpgradeInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                                  engine::texture::TexturePtr backgroundTexture,
                                  engine::texture::TexturePtr symbolTexture, bool quadrupleUpgrade = false,
                                  engine::texture::TexturePtr speciesBgSymbolTexture = nullptr,
                                  engine::texture::TexturePtr speciesSymbolTexture = nullptr,
                                  uint32_t speciesColor = 0);
};

}  // namespace tavimore::display::game::ui::actions::info
