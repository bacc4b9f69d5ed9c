#pragma once

#include <memory>

#include "engine/displaylist/Sprite.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::game::ui::popups {

// The rim the board grid draws around a normal-size hex, for a sector shown
// outside the board: six additive three-slice edges of "board/hex_edge"
// (regions 6 and 2) with the grid's edge pivot (4, 5.5), each 8 longer than
// a side so that they meet past the corners, starting at the corner of the
// side's direction and turned by the direction's angle.
class SectorOutline {
public:
    SectorOutline() = delete;

    static constexpr const char* EDGE_TEXTURE = "board/hex_edge";

    // The six edges around (centreX, centreY), in HexDirection order; an
    // argument error for a store without the edge texture.
    static std::shared_ptr<engine::displaylist::Sprite> create(const engine::assets::AssetStore& assets, double centreX,
                                                               double centreY);
};

}  // namespace tavimore::display::game::ui::popups
