#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/info/InfoActionDisplay.h"

namespace tavimore::display::game::ui::actions::info {

// The Influence action's info row: the species' pair left of the text and
// the influence symbols (as on the Influence item) at the row's left end.
class InfluenceInfoActionDisplay : public InfoActionDisplay {
    ORVIK_CLASS(InfluenceInfoActionDisplay)
public:
    InfluenceInfoActionDisplay(const std::string& text, engine::text::BitmapFontPtr font,
                               engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                               engine::texture::TexturePtr extraSymbolTexture = nullptr,
                               engine::texture::TexturePtr speciesBgSymbolTexture = nullptr,
                               engine::texture::TexturePtr speciesSymbolTexture = nullptr, uint32_t speciesColor = 0);
};

}  // namespace tavimore::display::game::ui::actions::info
