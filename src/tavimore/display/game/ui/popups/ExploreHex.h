#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/normal/NormalHexDisplay.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::displaylist {
class DisplayObjectContainer;
}

namespace tavimore::display::game::ui::popups {

// One drawn sector as the explore popups show it: a normal-size sector tile
// in its unturned orientation, drawn as a plain container (outside a board
// layer), with the grid's rim around it. The tile is built from the sector
// number and planet count, so planets and nebula look as on the board; the
// tile rejects bad input with its own errors.
class ExploreHex {
public:
    // The tile's top-left corner at (x, y) of the parent, the rim centred on
    // (rimCentreX, the tile's middle height); both are added to the parent,
    // tile first. The popups fix the rim's centre by their own width, which
    // may lie half a unit beside the tile's whole-unit middle.
    ExploreHex(int32_t uniqueNumber, int32_t planetCount, const std::shared_ptr<engine::assets::AssetStore>& assets,
               engine::displaylist::DisplayObjectContainer& parent, double x, double y, double rimCentreX);

    std::shared_ptr<board::base::planet::PlanetDisplay> addPlanet(
        const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
        const std::shared_ptr<model::population::PopulationType>& secondSpot = nullptr);
    std::shared_ptr<components::WormholeImage> addWormholeImage(const model::board::HexDirection& direction);
    void setDiscoveryVisible(bool visible);
    void setArtifactVisible(bool visible);
    void setVictoryPoints(int32_t value);
    // 0 removes the ancients' marker; any other count shows it with that count.
    void setAncientCount(int32_t count);

    const std::shared_ptr<board::normal::NormalHexDisplay>& hexDisplay() const noexcept { return _hex; }
    const std::shared_ptr<engine::displaylist::Sprite>& outline() const noexcept { return _outline; }

private:
    std::shared_ptr<board::normal::NormalHexDisplay> _hex;
    std::shared_ptr<engine::displaylist::Sprite> _outline;
};

}  // namespace tavimore::display::game::ui::popups
