#pragma once

#include <cstdint>
#include <string>

#include "tavimore/display/game/ui/actions/standard/StandardActionDisplay.h"

namespace tavimore::display::game::ui::actions::standard {

// The Move item: the move symbol and a column of arrowCount arrows. The
// argument error "symbol count has to be between 1 and 5" outside 1 … 5.
class MoveActionDisplay : public StandardActionDisplay {
    ORVIK_CLASS(MoveActionDisplay)
public:
    MoveActionDisplay(std::string tag, engine::text::BitmapFontPtr tagFont,
                      engine::texture::TexturePtr backgroundTexture, engine::texture::TexturePtr symbolTexture,
                      engine::texture::TexturePtr arrowTexture, int32_t arrowCount = 1);
};

}  // namespace tavimore::display::game::ui::actions::standard
