#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"

namespace tavimore::display::game::ui::actions::standard {

// The Build item: symbolCount build symbols stacked (a single one full size,
// 4 below the item's top). The argument error "symbol count has to be
// between 1 and 4" outside 1 … 4.
class BuildActionDisplay : public StandardActionDisplay {
    ORVIK_CLASS(BuildActionDisplay)
public:
    BuildActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                       engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                       int32_t symbolCount = 2);
};

}  // namespace tavimore::display::game::ui::actions::standard
