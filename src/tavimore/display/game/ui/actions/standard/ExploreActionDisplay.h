#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"

namespace tavimore::display::game::ui::actions::standard {

// The Explore item: its symbol, or (more than one sector to choose) the
// second symbol with the first over its right part.
class ExploreActionDisplay : public StandardActionDisplay {
    ORVIK_CLASS(ExploreActionDisplay)
public:
    ExploreActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                         engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                         engine::texture::TexturePtr extraSymbolTexture = nullptr);
};

}  // namespace tavimore::display::game::ui::actions::standard
