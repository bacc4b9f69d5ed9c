#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"

namespace tavimore::display::game::ui::actions::info {

// The Move action's info row: the move symbol and a column of arrowCount
// arrows. The argument error "symbol count has to be between 1 and 5"
// outside 1 … 5.
class MoveInfoActionDisplay : public InfoActionDisplay {
    ORVIK_CLASS(MoveInfoActionDisplay)
public:
    MoveInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                          engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                          engine::texture::TexturePtr arrowTexture, int32_t arrowCount = 1,
                          engine::texture::TexturePtr speciesBgSymbolTexture = nullptr,
                          engine::texture::TexturePtr speciesSymbolTexture = nullptr, uint32_t speciesColor = 0);
};

}  // namespace tavimore::display::game::ui::actions::info
