// The exploration odds of BoardControllerNode: what the sector drawn on an
// explorable hex is likely to hold, per ring.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IBoardRules.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::display::navigation::screens::game::controllers {

using ::tavimore::display::game::board::base::HexExplorationStatsDisplayPtr;
using ::tavimore::display::game::ui::UIConst;
using model::ResourceType;
using model::board::HexDirection;
using model::board::HexModel;
using model::board::HexModelType;
using model::board::sector::Planet;
using model::board::sector::PopulationPlace;
using model::board::sector::Sector;
using SectorList = std::vector<std::shared_ptr<Sector>>;

namespace {

// Adds to what is already in the output; a null list adds nothing.
void appendAll(SectorList& out, const orvik::collection::TypedListPtr<Sector>& list) {
    if (!list) return;
    for (int32_t i = 0; i < list->size(); ++i) out.push_back(list->getAs<Sector>(i));
}

// Every outer sector of the game that is neither on the board nor among the discards.
void unseenOuterSectors(const model::GameModelNode& model, SectorList& out) {
    // Sectors are matched by number, not by pointer, so different objects for the same sector
    // still count as one.
    std::set<int32_t> seen;
    for (const auto* list : {&model.exploredOuterSectors(), &model.discardOuterSectors()}) {
        if (!*list) continue;
        for (int32_t i = 0; i < (*list)->size(); ++i) seen.insert((*list)->getAs<Sector>(i)->sectorNumber());
    }
    const auto& all = model.allOuterSectors();
    if (!all) return;
    for (int32_t i = 0; i < all->size(); ++i) {
        auto sector = all->getAs<Sector>(i);
        if (!seen.count(sector->sectorNumber())) out.push_back(sector);
    }
}

// Accepts null, so callers can pass a lookup result for a hex without a display. The display
// leaves its parent before it is disposed, so the layer does not keep a dead child.
void removeAndDispose(const HexExplorationStatsDisplayPtr& display) {
    if (!display) return;
    display->removeFromParent();
    display->dispose();
}

}  // namespace

// Counts sectors, not planets, and each share stands alone, so the shares need not add up to 1. In
// a pool of four where two sectors have a money planet and one of these also a science planet,
// money is 0.5 and science 0.25.
double BoardControllerNode::calcChances(const SectorList& pool, double (&chances)[4]) {
    int32_t counts[4] = {0, 0, 0, 0};
    int32_t ancients = 0;
    for (const auto& sector : pool) {
        if (sector->allShipsPerPlayer(*model::PlayerColor::Ancient()) > 0) ++ancients;
        // Flags are per sector: two money planets in the same sector raise the money count once.
        bool flags[4] = {false, false, false, false};
        const auto& planets = *sector->planets();
        for (int32_t i = 0; i < planets.size(); ++i) {
            // Only the first population place decides a planet's kind, so each planet must have at
            // least one.
            const auto& place = planets.getAs<Planet>(i)->populationPlaces()->getAs<PopulationPlace>(0);
            const auto& types = *place->acceptedResourcesTypes();
            // A place that takes more than one resource counts as universal and not towards the
            // single types; one that takes none is left out.
            if (types.size() > 1) {
                flags[3] = true;
                continue;
            }
            if (types.size() == 0) continue;
            auto type = types.getAs<ResourceType>(0);
            if (type == ResourceType::Money()) flags[0] = true;
            else if (type == ResourceType::Science()) flags[1] = true;
            else if (type == ResourceType::Materials()) flags[2] = true;
            else throw runtime::error::Error("unhandled resource type: " + (type ? type->name : std::string("null")));
        }
        for (int32_t k = 0; k < 4; ++k) counts[k] += flags[k] ? 1 : 0;
    }
    // Made a double so that the divisions below keep their fractions. An empty pool gives 0
    // throughout instead of dividing by zero.
    const double size = static_cast<double>(pool.size());
    for (int32_t k = 0; k < 4; ++k) chances[k] = pool.empty() ? 0 : counts[k] / size;
    return pool.empty() ? 0 : ancients / size;
}

// Fills in the numbers on both stats layers but does not fade them in; showExplorationStats does
// that.
void BoardControllerNode::updateExplorationStats(const Idxes* idxes, const ColorPtr& playerColor) {
    checkBound();
    auto model = activeGameModel();
    const ColorPtr color = colorOrCurrent(playerColor);
    const auto& board = *model->boardModel();
    if (!idxes) {
        // A hex can be reached from several sectors; the set keeps its index once and in ascending
        // order.
        _scratchIdxSet.clear();
        const auto& sectors = *board.sectors();
        for (int32_t s = 0; s < sectors.size(); ++s) {
            auto hex = board.hexModelForSectorNumber(sectors.getAs<Sector>(s)->sectorNumber());
            if (!hex) continue;
            for (const auto& direction : HexDirection::all()) {
                // Asks the rules for each direction of each placed sector; the target is the
                // neighbour one step away, whose column and row are the hex's own plus the
                // direction's.
                if (_rules->canExploreFromHexModel(hex, direction, color, model)) {
                    _scratchIdxSet.insert(
                        HexModel::idxWithColumnAndRow(hex->column() + direction->col, hex->row() + direction->row));
                }
            }
        }
        // The pointer now refers to a member, so it stays valid for the rest of the call. A list
        // given by the caller is used as it is.
        _scratchIdxes.assign(_scratchIdxSet.begin(), _scratchIdxSet.end());
        idxes = &_scratchIdxes;
    }
    SectorList outerPool;
    // The odds for the outer ring come from this pool of unseen sectors, while the number shown as
    // left comes from outerSectors(). The two can differ, so neither should stand in for the
    // other.
    unseenOuterSectors(*model, outerPool);
    const int32_t outerLeft = model->outerSectors() ? model->outerSectors()->size() : 0;
    // With no outer sector left, the displays already on outer hexes are taken off both layers
    // before the listed hexes are handled.
    if (outerLeft == 0) {
        const auto& hexes = *board.hexModels();
        for (int32_t i = 0; i < hexes.size(); ++i) {
            auto hex = hexes.getAs<HexModel>(i);
            if (hex->hexModelType() != HexModelType::Outer()) continue;
            removeAndDispose(_normalHexStatsLayer->getHexDisplayForCoords(hex->column(), hex->row()));
            removeAndDispose(_smallHexStatsLayer->getHexDisplayForCoords(hex->column(), hex->row()));
        }
    }
    // Each ring's odds once per call: money, science, materials, universal, ancients.
    double odds[3][5];
    // The odds array starts uninitialised; a row may be read only after its flag is set.
    bool computed[3] = {false, false, false};
    for (int32_t idx : *idxes) {
        auto hex = board.hexModelForIndex(idx);
        // Thrown in mid-loop, so the hexes listed before the bad index have already been updated.
        if (!hex) throw runtime::error::IllegalOperationError("no hex at index " + std::to_string(idx));
        const auto& type = hex->hexModelType();
        // Whatever is neither inner nor middle is treated as outer.
        const int32_t ring = type == HexModelType::Inner() ? 0 : type == HexModelType::Middle() ? 1 : 2;
        // Odds depend on the ring alone, so five middle hexes cost one pass over the middle
        // sectors. The pool is built only when the ring first turns up.
        if (!computed[ring]) {
            SectorList pool;
            if (ring == 0) appendAll(pool, model->innerSectors());
            else if (ring == 1) appendAll(pool, model->middleSectors());
            double chances[4];
            odds[ring][4] = calcChances(ring == 2 ? outerPool : pool, chances);
            for (int32_t k = 0; k < 4; ++k) odds[ring][k] = chances[k];
            computed[ring] = true;
        }
        for (auto* layer : {_normalHexStatsLayer.get(), _smallHexStatsLayer.get()}) {
            auto display = layer->getHexDisplayForCoords(hex->column(), hex->row());
            // Displays are reused from earlier calls and made only when missing, so every value
            // has to be set again below.
            if (!display) display = layer->addHexDisplay(hex->column(), hex->row());
            if (ring == 0) display->setSectorType(UIConst::EXPLORATION_STATS_SECTOR_INNER_LABEL);
            else if (ring == 1) display->setSectorType(UIConst::EXPLORATION_STATS_SECTOR_MIDDLE_LABEL);
            else {
                display->setSectorType(UIConst::EXPLORATION_STATS_SECTOR_OUTER_LABEL);
                display->setLeftCount(outerLeft);
            }
            display->setAncientsChance(odds[ring][4]);
            display->setPlanetChance(ResourceType::Materials().get(), odds[ring][2]);
            display->setPlanetChance(ResourceType::Science().get(), odds[ring][1]);
            display->setPlanetChance(ResourceType::Money().get(), odds[ring][0]);
            // A null resource type stands for the universal share, which has no single type of its
            // own.
            display->setPlanetChance(nullptr, odds[ring][3]);
            display->setVisible(true);
        }
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
