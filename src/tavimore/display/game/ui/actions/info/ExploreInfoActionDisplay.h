#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"

namespace tavimore::display::game::ui::actions::info {

// The Explore action's info row: the species' pair left of the text and the
// explore symbols (as on the Explore item) at the row's left end.
class ExploreInfoActionDisplay : public InfoActionDisplay {
    ORVIK_CLASS(ExploreInfoActionDisplay)
public:
    ExploreInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                             engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                             engine::texture::TexturePtr extraSymbolTexture = nullptr,
                             engine::texture::TexturePtr speciesBgSymbolTexture = nullptr,
                             engine::texture::TexturePtr speciesSymbolTexture = nullptr, uint32_t speciesColor = 0);
};

}  // namespace tavimore::display::game::ui::actions::info
