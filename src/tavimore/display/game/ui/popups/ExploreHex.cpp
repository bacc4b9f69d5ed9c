/*
 * Pairs a sector tile with a separate rim outline and adds both straight to the parent given to
 * the constructor. Every later call goes to the tile, which holds the sector's state; the rim is
 * placed once and not touched again.
 */
#include "tavimore/display/game/ui/popups/ExploreHex.h"

#include "engine/displaylist/DisplayObjectContainer.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/ui/popups/SectorOutline.h"

namespace tavimore::display::game::ui::popups {

ExploreHex::ExploreHex(int32_t uniqueNumber, int32_t planetCount,
                       const std::shared_ptr<engine::assets::AssetStore>& assets,
                       engine::displaylist::DisplayObjectContainer& parent, double x, double y, double rimCentreX)
    : _hex(std::make_shared<board::normal::NormalHexDisplay>(uniqueNumber, planetCount, assets)) {
    // Before any planet: the tile decides its drawing path when they are added.
    _hex->setBatchingDisabled(true);
    _hex->setPosition(x, y);
    const board::HexSize& size = _hex->size();
    // The rim's y follows the tile's height, but its x comes from the caller, so moving the tile
    // later would leave the rim behind.
    _outline = SectorOutline::create(*assets, rimCentreX, y + size.height / 2);
    // Later children draw over earlier ones, so this order keeps the rim above the tile's edge.
    parent.addChild(_hex);
    parent.addChild(_outline);
}

std::shared_ptr<board::base::planet::PlanetDisplay> ExploreHex::addPlanet(
    const std::shared_ptr<model::ResourceType>& type, const model::population::PopulationType& firstSpot,
    const std::shared_ptr<model::population::PopulationType>& secondSpot) {
    return _hex->addPlanet(type, firstSpot, secondSpot);
}

std::shared_ptr<components::WormholeImage> ExploreHex::addWormholeImage(const model::board::HexDirection& direction) {
    return _hex->addWormholeImage(direction);
}

void ExploreHex::setDiscoveryVisible(bool visible) { _hex->setDiscoveryVisible(visible); }

void ExploreHex::setArtifactVisible(bool visible) { _hex->setArtifactVisible(visible); }

void ExploreHex::setVictoryPoints(int32_t value) { _hex->setVictoryPoints(value); }

void ExploreHex::setAncientCount(int32_t count) { _hex->setAncientFleet(count); }

}  // namespace tavimore::display::game::ui::popups
