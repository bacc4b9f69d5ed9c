#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"

namespace tavimore::display::game::ui::actions::info {

// The Build action's info row: symbolCount build symbols stacked. The
// argument error "symbol count has to be between 2 and 4" outside 2 … 4.
class BuildInfoActionDisplay : public InfoActionDisplay {
    ORVIK_CLASS(BuildInfoActionDisplay)
public:
    BuildInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                           engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                           int32_t symbolCount = 2, engine::texture::TexturePtr speciesBgSymbolTexture = nullptr,
                           engine::texture::TexturePtr speciesSymbolTexture = nullptr, uint32_t speciesColor = 0);
};

}  // namespace tavimore::display::game::ui::actions::info
