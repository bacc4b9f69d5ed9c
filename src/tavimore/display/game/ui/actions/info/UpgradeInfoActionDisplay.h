#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"

namespace tavimore::display::game::ui::actions::info {

// The Upgrade action's info row for one or two parts: one upgrade symbol, or two.
class UpgradeInfoActionDisplay : public InfoActionDisplay {
    ORVIK_CLASS(UpgradeInfoActionDisplay)
public:
    UpgradeInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                             engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                             bool doubleUpgrade = true, engine::texture::TexturePtr speciesBgSymbolTexture = nullptr,
                             engine::texture::TexturePtr speciesSymbolTexture = nullptr, uint32_t speciesColor = 0);
};

}  // namespace tavimore::display::game::ui::actions::info
