#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/ship/ShipType.h"

namespace displaytest {

struct SectorFleet {
    std::shared_ptr<tavimore::model::Species> species;
    std::shared_ptr<tavimore::model::ship::ShipType> shipType;
    int32_t count;
};

// A tile of a sector filled as the board controller fills one: its planets
// in the sector's order (a place accepting one resource gives that
// resource's planet, else the universal one), orbitals, wormholes turned with
// the tile, printed marks, the ancients (the defence on the centre tile) and
// the given fleets.
// `fillTile` fills a tile already made (by a hex layer, say) the same way.
inline void fillTile(tavimore::display::game::board::base::HexDisplay& tile,
                     const tavimore::model::board::sector::Sector& sector,
                     const std::vector<SectorFleet>& fleets = {}) {
    using namespace tavimore::model;
    auto typeOf = [](const board::sector::PopulationPlace& place) {
        return place.isAdvanced() ? population::PopulationType::Advanced() : population::PopulationType::Normal();
    };
    for (const auto& planet : *sector.planets()) {
        if (dynamic_cast<const board::sector::Orbital*>(planet.get())) {
            tile.addOrbital();
            continue;
        }
        const auto& places = *planet->populationPlaces();
        const auto& accepted = *places.at(0)->acceptedResourcesTypes();
        std::shared_ptr<ResourceType> type = accepted.size() == 1 ? accepted.at(0) : nullptr;
        tile.addPlanet(type, *typeOf(*places.at(0)), places.size() > 1 ? typeOf(*places.at(1)) : nullptr);
    }
    for (const auto& direction : board::HexDirection::all()) {
        if (sector.isWormHoleForHexDirection(*direction)) tile.addWormholeImage(*direction)->setActive(true);
    }
    tile.setVictoryPoints(sector.victoryPoints());
    tile.setArtifactVisible(sector.isArtifact());
    tile.setDiscoveryVisible(sector.isDiscovery());
    const int32_t ancients = sector.allShipsPerPlayer(*tavimore::model::PlayerColor::Ancient());
    if (ancients > 0 && sector.sectorNumber() == board::sector::SectorFactory::GDCSSectorNumber()) {
        tile.setGCDSFleet();
    } else {
        tile.setAncientFleet(ancients);
    }
    for (const SectorFleet& fleet : fleets) tile.addFleetDisplay(*fleet.species, fleet.shipType, fleet.count);
}

template <class Tile>
std::shared_ptr<Tile> tileOf(const tavimore::model::board::sector::Sector& sector,
                             const std::shared_ptr<const engine::assets::AssetStore>& assets,
                             bool batchingDisabled = false, const std::vector<SectorFleet>& fleets = {}) {
    auto tile = std::make_shared<Tile>(sector.sectorNumber(), sector.planets()->size(), assets);
    tile->setBatchingDisabled(batchingDisabled);
    fillTile(*tile, sector, fleets);
    return tile;
}

}  // namespace displaytest
