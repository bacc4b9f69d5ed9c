// The board updates of BoardControllerNode: every change of the model shown
// on both layer sets alike.
#include <memory>
#include <string>

#include "runtime/error/IllegalOperationError.h"

#include "engine/displaylist/DisplayObject.h"
#include "tavimore/display/components/WormholeImage.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/base/HexGridDisplay.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IBoardRules.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::display::navigation::screens::game::controllers {

using ::tavimore::display::game::board::base::HexDisplay;
using ::tavimore::display::game::board::base::HexDisplayPtr;
using ::tavimore::display::game::board::base::HexGridDisplay;
using ::tavimore::display::game::board::base::planet::PlanetDisplay;
using model::ResourceType;
using model::Species;
using model::board::HexDirection;
using model::board::HexModel;
using model::board::sector::Orbital;
using model::board::sector::Planet;
using model::board::sector::PopulationPlace;
using model::board::sector::Sector;
using model::PlayerColor;
using model::population::PopulationType;
using model::ship::ShipType;

namespace {

// Accepts null, so callers can pass the result of a lookup directly. The display leaves its parent
// before it is disposed, so the parent never holds a disposed child.
void removeAndDispose(const std::shared_ptr<engine::displaylist::DisplayObject>& display) {
    if (!display) return;
    display->removeFromParent();
    display->dispose();
}

// A planet's kind: the single type its first place accepts, or none (universal).
std::shared_ptr<ResourceType> planetKind(const Planet& planet) {
    // Place 0 is read without a size check, here and in updateHex, so each planet needs at least
    // one population place.
    const auto& place = planet.populationPlaces()->getAs<PopulationPlace>(0);
    const auto& types = *place->acceptedResourcesTypes();
    return types.size() == 1 ? types.getAs<ResourceType>(0) : nullptr;
}

const std::shared_ptr<PopulationType>& populationTypeOf(const PopulationPlace& place) {
    return place.isAdvanced() ? PopulationType::Advanced() : PopulationType::Normal();
}

}  // namespace

// Turns a missing colour into that of the player whose turn it is. The result can still be null
// when there is no active model or no current player; updateHex and applyEdgeRule then draw
// wormholes inactive and edges impassable.
BoardControllerNode::ColorPtr BoardControllerNode::colorOrCurrent(const ColorPtr& playerColor) const {
    if (playerColor) return playerColor;
    auto active = activeGameModel();
    return active ? active->currentPlayerColor() : nullptr;
}

// Condenses ship counts into one marker: the sum and a leader, which is the last type in
// ShipType::all() order with a non-zero count. Counts {2, 0, 1} give a total of 3 led by types[2].
// The counts must follow that same order, and surplus entries are ignored. The result is a
// reference to the shared _fleetData, which the next call overwrites, so read it before calling
// again.
const FleetData& BoardControllerNode::getFleetData(const std::vector<int32_t>& counts) {
    _fleetData.leader = nullptr;
    _fleetData.totalCount = 0;
    const auto& types = ShipType::all();
    for (size_t i = 0; i < counts.size() && i < types.size(); ++i) {
        _fleetData.totalCount += counts[i];
        if (counts[i] != 0) _fleetData.leader = types[i];
    }
    return _fleetData;
}

// Brings the two displays of one hex in line with the model, with each flag selecting one part to
// refresh. The displays are created on demand and removed when the hex has no sector. playerColor
// is the player the board is drawn for; it affects the monolith points and which wormholes look
// active, not ownership or fleets. An index without a hex is ignored, unlike in updateGridAt,
// which throws.
void BoardControllerNode::updateHex(int32_t idx, const ColorPtr& playerColor, bool updateFleets,
                                    bool updatePlanets, bool updateWormholes, bool updateStats) {
    checkBound();
    const int32_t col = HexModel::columnWithIdx(idx);
    const int32_t row = HexModel::rowWithIdx(idx);
    const ColorPtr color = colorOrCurrent(playerColor);
    auto model = activeGameModel();
    auto hex = model->boardModel()->hexModelForRowAndColumn(row, col);
    if (!hex) return;
    HexDisplayPtr normal = _normalHexLayer->getHexDisplayForCoords(col, row);
    HexDisplayPtr small = _smallHexLayer->getHexDisplayForCoords(col, row);
    const auto& sector = hex->sector();
    if (!sector) {
        removeAndDispose(normal);
        removeAndDispose(small);
        // The influence layers are separate from the hex displays, so removing those does not
        // clear the influence mark. It is hidden only when updateStats is set.
        if (updateStats) {
            _normalHexInfluence->setHexVisible(col, row, false);
            _smallHexInfluence->setHexVisible(col, row, false);
        }
        return;
    }
    // A hex that holds a sector has no entry in the exploration stats layers, so it is cleared
    // whatever the flags say.
    removeAndDispose(_normalHexStatsLayer->getHexDisplayForCoords(col, row));
    removeAndDispose(_smallHexStatsLayer->getHexDisplayForCoords(col, row));
    const auto& planets = *sector->planets();
    const int32_t planetCount = planets.size();
    // Both layers gain and lose their displays together in this method, so a missing normal
    // display stands for both. Planet displays are added only in this branch, so the call that
    // first shows a hex has to pass updatePlanets; the later population step looks them up by
    // index.
    if (!normal) {
        normal = _normalHexLayer->addHexDisplay(col, row, sector->sectorNumber(), planetCount);
        small = _smallHexLayer->addHexDisplay(col, row, sector->sectorNumber(), planetCount);
        if (updatePlanets) {
            for (int32_t i = 0; i < planetCount; ++i) {
                auto planet = planets.getAs<Planet>(i);
                for (HexDisplay* display : {normal.get(), small.get()}) {
                    // Orbital is itself a kind of Planet, so it has to be tested for first. It is
                    // shown through its own slot and takes no planet index.
                    if (std::dynamic_pointer_cast<Orbital>(planet)) {
                        display->addOrbital();
                        continue;
                    }
                    const auto& places = *planet->populationPlaces();
                    // A null second type tells addPlanet that the planet has just one population
                    // place.
                    auto second = places.size() > 1 ? populationTypeOf(*places.getAs<PopulationPlace>(1)) : nullptr;
                    display->addPlanet(planetKind(*planet), *populationTypeOf(*places.getAs<PopulationPlace>(0)),
                                       second);
                }
            }
        }
    }
    HexDisplay* both[2] = {normal.get(), small.get()};
    if (updatePlanets) {
        // Counts ordinary planets only, because orbitals are not among the indexed planet
        // displays. For the list planet, orbital, planet the counter gives the planets indexes 0
        // and 1, while i would give 0 and 2.
        int32_t counter = 0;
        bool hasOrbital = false;
        for (int32_t i = 0; i < planetCount; ++i) {
            auto planet = planets.getAs<Planet>(i);
            const auto& places = *planet->populationPlaces();
            if (std::dynamic_pointer_cast<Orbital>(planet)) {
                hasOrbital = true;
                for (HexDisplay* display : both) {
                    // An orbital can appear in the model after the hex display was created, so it
                    // is added here when missing.
                    auto orbital = display->getOrbital() ? display->getOrbital() : display->addOrbital();
                    orbital->setPopulationAt(0, places.getAs<PopulationPlace>(0)->isOccupied());
                }
                continue;
            }
            for (HexDisplay* display : both) {
                const auto& shown = display->getPlanetDisplayAt(counter);
                shown->setPopulationAt(0, places.getAs<PopulationPlace>(0)->isOccupied());
                if (places.size() > 1) shown->setPopulationAt(1, places.getAs<PopulationPlace>(1)->isOccupied());
            }
            ++counter;
        }
        // The reverse case: an orbital display left from an earlier update is dropped once the
        // model has none.
        if (!hasOrbital) {
            for (HexDisplay* display : both) removeAndDispose(display->getOrbital());
        }
    }
    if (updateStats) {
        int32_t points = sector->victoryPoints();
        const bool monolith = sector->spaceStructureForType(*model::structure::SpaceStructureType::Monolith()) > 0;
        // The monolith bonus comes from the species of the player the board is drawn for, not from
        // the sector's owner, and is added once however many monoliths there are. A sector worth 2
        // with a structure worth 3 shows 5. Without a colour, for the ancients, or for a player
        // without a species, the sector's own points stand.
        if (monolith && color && color != PlayerColor::Ancient()) {
            if (auto player = model->playerModelForColor(color); player && player->species()) {
                auto structure = std::dynamic_pointer_cast<model::structure::MonolithStructure>(
                    player->species()->spacesStructureForType(*model::structure::SpaceStructureType::Monolith()));
                if (structure) points += structure->victoryPoints();
            }
        }
        // Stays null when the sector is unowned or its owner has no player model or display
        // species. Null then clears the influence symbol and hides the hex on both influence
        // layers.
        std::shared_ptr<Species> owner;
        if (sector->ownerColor()) {
            if (auto player = model->playerModelForColor(sector->ownerColor())) owner = BoardControllerNode::displaySpecies(*player);
        }
        for (HexDisplay* display : both) {
            display->setVictoryPoints(points);
            display->setArtifactVisible(sector->isArtifact());
            display->setMonolithVisible(monolith);
            display->setDiscoveryVisible(sector->isDiscovery());
            display->setInfluenceSymbol(owner);
        }
        for (auto* influence : {_normalHexInfluence.get(), _smallHexInfluence.get()}) {
            // The colour is set only when there is an owner to read it from; a hidden hex keeps
            // its last colour.
            if (owner) influence->setHexColor(col, row, owner->color);
            influence->setHexVisible(col, row, owner != nullptr);
        }
    }
    if (updateFleets) {
        // Goes through all players, not just those with ships here, so that the marker of a fleet
        // that has left is removed.
        const auto& players = *model->playerModels();
        for (int32_t p = 0; p < players.size(); ++p) {
            auto player = players.getAs<model::player::PlayerModel>(p);
            _scratchCounts.clear();
            // One count per entry of ShipType::all(), in that order, because getFleetData pairs
            // counts with types by position.
            for (const auto& type : ShipType::all()) {
                _scratchCounts.push_back(sector->shipsPerPlayerAndType(*player->color(), *type));
            }
            const FleetData& fleet = getFleetData(_scratchCounts);
            auto species = BoardControllerNode::displaySpecies(*player);
            if (!species) continue;
            for (HexDisplay* display : both) {
                auto marker = display->getFleetDisplay(*species);
                if (fleet.totalCount == 0) {
                    removeAndDispose(marker);
                } else if (!marker) {
                    display->addFleetDisplay(*species, fleet.leader, fleet.totalCount);
                } else {
                    // A non-zero total means at least one count was non-zero, so the leader is set
                    // and can be dereferenced here.
                    marker->setCount(fleet.totalCount);
                    marker->setShipType(*fleet.leader);
                }
            }
        }
        // Ancient ships have no species marker and are drawn by two dedicated calls. A dreadnought
        // takes precedence over interceptors; without one the interceptor count is passed on even
        // when it is 0, so an earlier count is replaced.
        const auto& ancient = *PlayerColor::Ancient();
        const bool gcds = sector->shipsPerPlayerAndType(ancient, *ShipType::Dreadnought()) > 0;
        const int32_t ancients = sector->shipsPerPlayerAndType(ancient, *ShipType::Interceptor());
        for (HexDisplay* display : both) {
            if (gcds) display->setGCDSFleet();
            else display->setAncientFleet(ancients);
        }
    }
    if (updateWormholes) {
        for (const auto& direction : HexDirection::all()) {
            // Directions without a wormhole lose any image they had, so the marks follow the
            // sector if its wormholes change sides.
            if (!sector->isWormHoleForHexDirection(*direction)) {
                for (HexDisplay* display : both) removeAndDispose(display->getWormholeImage(*direction));
                continue;
            }
            // The rules are asked once per direction and both layers share the answer. Without a
            // colour the wormhole is still shown, but inactive.
            const bool active = color && _rules->isConnectionWithSector(sector, direction, color, model);
            for (HexDisplay* display : both) {
                auto image = display->getWormholeImage(*direction);
                if (!image) image = display->addWormholeImage(*direction);
                image->setActive(active);
            }
        }
    }
}

// Does nothing when the grid has no edge at that place. The alpha is written only for a shown
// edge, so a hidden one keeps its old value until it is shown again.
void BoardControllerNode::setEdge(HexGridDisplay& grid, int32_t col, int32_t row, int32_t direction, bool shown,
                                  double alpha) {
    auto edge = grid.getEdge(col, row, *HexDirection::all()[static_cast<size_t>(direction)]);
    if (!edge) return;
    edge->setVisible(shown);
    if (shown) edge->setAlpha(alpha);
}

// Decides how one side of a hex looks on both grids. With no sector on either side the edge is
// hidden; with one it is shown with the impassable alpha; with two it gets the passable alpha if
// the rules connect them for this colour. direction is an index into HexDirection::all(), and
// either hex may be missing from the board. The grids are not flattened here, so callers finish
// with reflattenGrids.
void BoardControllerNode::applyEdgeRule(int32_t col, int32_t row, int32_t direction, const ColorPtr& color) {
    auto model = activeGameModel();
    const auto& board = *model->boardModel();
    const auto& d = HexDirection::all()[static_cast<size_t>(direction)];
    auto hex = board.hexModelForRowAndColumn(row, col);
    auto neighbour = board.hexModelForRowAndColumn(row + d->row, col + d->col);
    const bool own = hex && hex->sector();
    const bool other = neighbour && neighbour->sector();
    bool shown = own || other;
    double alpha = HEX_EDGE_IMPASSABLE_ALPHA;
    if (own && other && color && _rules->isConnectionWithSector(hex->sector(), d, color, model)) {
        alpha = HEX_EDGE_PASSABLE_ALPHA;
    }
    setEdge(*_normalHexGrid, col, row, direction, shown, alpha);
    setEdge(*_smallHexGrid, col, row, direction, shown, alpha);
}

// Covers the whole of both grids, so callers run it once after their last edge change instead of
// after each edge.
void BoardControllerNode::reflattenGrids() {
    _normalHexGrid->flatten();
    _smallHexGrid->flatten();
}

// Redraws the six edges around one hex, for example after its sector changed. An index without a
// hex is an error here and throws before any edge is touched.
void BoardControllerNode::updateGridAt(int32_t idx, const ColorPtr& playerColor) {
    checkBound();
    const int32_t col = HexModel::columnWithIdx(idx);
    const int32_t row = HexModel::rowWithIdx(idx);
    if (!activeGameModel()->boardModel()->hexModelForRowAndColumn(row, col)) {
        throw runtime::error::IllegalOperationError("no hex at index " + std::to_string(idx));
    }
    const ColorPtr color = colorOrCurrent(playerColor);
    for (int32_t d = 0; d < 6; ++d) applyEdgeRule(col, row, d, color);
    reflattenGrids();
}

void BoardControllerNode::updateEntireGrid(const ColorPtr& playerColor) {
    checkBound();
    const ColorPtr color = colorOrCurrent(playerColor);
    const auto& board = *activeGameModel()->boardModel();
    // Neighbouring hexes share an edge, so the keys already handled are kept to apply the rule
    // once per edge instead of once from each side.
    _scratchEdgeKeys.clear();
    const auto& hexes = *board.hexModels();
    for (int32_t i = 0; i < hexes.size(); ++i) {
        auto hex = hexes.getAs<HexModel>(i);
        for (int32_t d = 0; d < 6; ++d) {
            // The key is the hex index times ten plus the direction, which is unique because
            // directions run from 0 to 5. Hex 12 in direction 2 gives 122; if its neighbour is hex
            // 13 and the opposite direction is 5, key 135 is recorded too, and the loop skips that
            // side when it reaches hex 13.
            const int64_t key = static_cast<int64_t>(hex->idx()) * 10 + d;
            if (!_scratchEdgeKeys.insert(key).second) continue;
            const auto& direction = HexDirection::all()[static_cast<size_t>(d)];
            auto neighbour = board.hexModelForRowAndColumn(hex->row() + direction->row, hex->column() + direction->col);
            // At the rim of the board there is no neighbour and so no second key; the edge is
            // still drawn from this side.
            if (neighbour) {
                const int64_t other = static_cast<int64_t>(neighbour->idx()) * 10 + direction->invert()->index();
                if (!_scratchEdgeKeys.insert(other).second) continue;
            }
            applyEdgeRule(hex->column(), hex->row(), d, color);
        }
    }
    reflattenGrids();
}

// Replaces the previous cutouts with the given hexes; an empty list leaves none. It shares the
// cutouts and the planet setting with updatePlanetColonizationOverlay, so whichever ran last
// determines the overlay.
void BoardControllerNode::updateHexOverlay(const Idxes& visibleIdxes) {
    checkBound();
    for (auto* layer : {_normalHexLayer.get(), _smallHexLayer.get()}) {
        layer->removeAllCutoutDisplays();
        layer->setOverlayPlanets(true);
        for (int32_t idx : visibleIdxes) {
            layer->addHexOverlayCutoutDisplay(HexModel::columnWithIdx(idx), HexModel::rowWithIdx(idx));
        }
    }
}

// Lifts chosen planets above the overlay and lowers the others. With showOnlyWithShips these are
// the planets that already carry colony ships, and the colour plays no part; otherwise they are
// the planets in the player's own sectors where something can still be colonized.
void BoardControllerNode::updatePlanetColonizationOverlay(const ColorPtr& playerColor, bool showOnlyWithShips) {
    checkBound();
    const ColorPtr color = colorOrCurrent(playerColor);
    auto model = activeGameModel();
    for (auto* layer : {_normalHexLayer.get(), _smallHexLayer.get()}) {
        layer->removeAllCutoutDisplays();
        layer->setOverlayPlanets(false);
    }
    const auto& sectors = *model->boardModel()->sectors();
    for (int32_t s = 0; s < sectors.size(); ++s) {
        auto sector = sectors.getAs<Sector>(s);
        auto hex = model->boardModel()->hexModelForSectorNumber(sector->sectorNumber());
        HexDisplayPtr normal = _normalHexLayer->getHexDisplayForUniqueID(sector->sectorNumber());
        HexDisplayPtr small = _smallHexLayer->getHexDisplayForUniqueID(sector->sectorNumber());
        // Every sector on the board must already have its displays, so updateHex has to run for a
        // new sector before this does.
        if (!normal || !small) {
            throw runtime::error::IllegalOperationError("no hex display for sector " +
                                                        std::to_string(sector->sectorNumber()));
        }
        const auto& planets = *sector->planets();
        for (int32_t i = 0; i < planets.size(); ++i) {
            auto planet = planets.getAs<Planet>(i);
            const bool orbital = std::dynamic_pointer_cast<Orbital>(planet) != nullptr;
            PlanetDisplay* shown[2] = {orbital ? normal->getOrbital().get() : normal->getPlanetDisplayAt(i).get(),
                                       orbital ? small->getOrbital().get() : small->getPlanetDisplayAt(i).get()};
            bool lifted = false;
            if (showOnlyWithShips) {
                // Asking the normal layer is enough, because addColonizationShip and
                // removeAllColonizationShips change both layers alike.
                lifted = shown[0] && shown[0]->hasColonyShips();
            } else if (color && sector->ownerColor() && sector->ownerColor() == color) {
                // One free place and one accepted type that the rules allow are enough. The lifted
                // checks in both loop conditions end the search at the first match.
                const auto& places = *planet->populationPlaces();
                for (int32_t p = 0; p < places.size() && !lifted; ++p) {
                    auto place = places.getAs<PopulationPlace>(p);
                    if (place->isOccupied()) continue;
                    const auto& types = *place->acceptedResourcesTypes();
                    for (int32_t t = 0; t < types.size() && !lifted; ++t) {
                        lifted = _rules->canColonizeHexIndex(hex->idx(), i, p, types.getAs<ResourceType>(t), color,
                                                             model);
                    }
                }
            }
            // Also runs when lifted is false, which undoes the lift from an earlier call. An
            // orbital without a display is skipped.
            for (PlanetDisplay* display : shown) {
                if (display) display->setRenderAboveOverlay(lifted);
            }
        }
    }
}

// The list is the complete set of framed hexes: every sector's frame is hidden first, then the
// listed ones are shown. A missing display throws in either pass, and frames switched before that
// stay as they are.
void BoardControllerNode::updateHexInfluenceChangeFrames(const Idxes& visibleIdxes) {
    checkBound();
    auto model = activeGameModel();
    const auto& sectors = *model->boardModel()->sectors();
    for (int32_t s = 0; s < sectors.size(); ++s) {
        const int32_t number = sectors.getAs<Sector>(s)->sectorNumber();
        for (auto* layer : {_normalHexLayer.get(), _smallHexLayer.get()}) {
            auto display = layer->getHexDisplayForUniqueID(number);
            if (!display) {
                throw runtime::error::IllegalOperationError("no hex display for sector " + std::to_string(number));
            }
            display->setInfluenceChangeFrameVisible(false);
        }
    }
    for (int32_t idx : visibleIdxes) {
        for (auto* layer : {_normalHexLayer.get(), _smallHexLayer.get()}) {
            auto display = layer->getHexDisplayForCoords(HexModel::columnWithIdx(idx), HexModel::rowWithIdx(idx));
            if (!display) {
                throw runtime::error::IllegalOperationError("no hex display at index " + std::to_string(idx));
            }
            display->setInfluenceChangeFrameVisible(true);
        }
    }
}

// Leaves this hex as the only framed one, because the call below hides all the others. The scratch
// vector is reused to avoid building a new list each time.
void BoardControllerNode::updateHexInfluenceChangeFrame(int32_t visibleIdx) {
    _scratchIdxes.clear();
    _scratchIdxes.push_back(visibleIdx);
    updateHexInfluenceChangeFrames(_scratchIdxes);
}

namespace {

// Maps a planet index to its display: indexes below planetCount are planets, anything from there
// up means the orbital. With two planets, 0 and 1 are planets and 2 is the orbital. A missing hex
// display or orbital throws, so the returned reference is always valid when handed over.
PlanetDisplay& colonyTarget(const HexDisplayPtr& display, int32_t hexIdx, int32_t planetIndex) {
    if (!display) {
        throw runtime::error::IllegalOperationError("no hex display at index " + std::to_string(hexIdx));
    }
    const auto& target = planetIndex < display->planetCount() ? display->getPlanetDisplayAt(planetIndex)
                                                              : display->getOrbital();
    if (!target) throw runtime::error::IllegalOperationError("no orbital at index " + std::to_string(hexIdx));
    return *target;
}

}  // namespace

// Places the ship on both layers, which updatePlanetColonizationOverlay relies on when it lifts
// only planets with ships; call it before that update.
void BoardControllerNode::addColonizationShip(int32_t hexIdx, int32_t planetIndex, int32_t populationIndex,
                                              const std::shared_ptr<ResourceType>& resourceType) {
    checkBound();
    const int32_t col = HexModel::columnWithIdx(hexIdx), row = HexModel::rowWithIdx(hexIdx);
    for (auto* layer : {_normalHexLayer.get(), _smallHexLayer.get()}) {
        colonyTarget(layer->getHexDisplayForCoords(col, row), hexIdx, planetIndex)
            .setColonyShipTypeAt(populationIndex, resourceType);
    }
}

void BoardControllerNode::removeAllColonizationShips(int32_t hexIdx, int32_t planetIndex) {
    checkBound();
    const int32_t col = HexModel::columnWithIdx(hexIdx), row = HexModel::rowWithIdx(hexIdx);
    for (auto* layer : {_normalHexLayer.get(), _smallHexLayer.get()}) {
        auto& target = colonyTarget(layer->getHexDisplayForCoords(col, row), hexIdx, planetIndex);
        // A null type empties the slot. Slots 0 and 1 match the two population places updateHex
        // draws at most, and both are cleared even if the planet has only one.
        target.setColonyShipTypeAt(0, nullptr);
        target.setColonyShipTypeAt(1, nullptr);
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
