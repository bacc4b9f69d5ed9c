#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"

namespace tavimore::display::game::board::small::fleet {

// The zoomed-out board's fleet marker: the coloured count badge alone,
// centred on the marker's origin. It has no icon, so the ship type setters
// change nothing and invalidate nothing.
class SmallFleetDisplay : public base::fleet::FleetDisplay {
    ORVIK_CLASS(SmallFleetDisplay)
public:
    SmallFleetDisplay(uint32_t color, engine::texture::TexturePtr countBgTexture,
                      std::vector<engine::texture::TexturePtr> digitTextures);
};

}  // namespace tavimore::display::game::board::small::fleet
