#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"

namespace tavimore::display::game::ui::actions::standard {

// The Research item: its symbol, or (more than one technology) the second
// symbol with the first over its right part, overlapping by 19.
class ResearchActionDisplay : public StandardActionDisplay {
    ORVIK_CLASS(ResearchActionDisplay)
public:
    ResearchActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                          engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                          engine::texture::TexturePtr extraSymbolTexture = nullptr);
};

}  // namespace tavimore::display::game::ui::actions::standard
