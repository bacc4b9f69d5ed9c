/*
 * Turns damage already stored in a fleet's units into losses. assign supplies the firing colour,
 * the target fleet and the hex, and starts an empty ID list. execute then walks a copy of the
 * fleet, compares each unit's damage with a hull looked up once per ship type, and for a loss
 * updates the ID list, the battle result, the board and the fleet in that order. Damage is only
 * read here, so it has to be in the units before execute runs.
 */
#include "tavimore/logic/state/game/phase/combat/CasualtiesStateNode.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/species/SpeciesProfile.h"

namespace tavimore::logic::state::game::phase::combat {

using model::combat::FleetUnitPtr;

ORVIK_DEFINE_CLASS(CasualtiesStateNode, "com.veltrane.logic.state.game.phase.combat::CasualtiesStateNode",
                   AbstractStateNode)

CasualtiesStateNode::CasualtiesStateNode(std::shared_ptr<model::PlayerColor> firingColor, FleetPtr fleetTarget,
                                         std::shared_ptr<model::board::HexModel> battlePlaceHexModel, std::string name)
    : AbstractStateNode(std::move(name)) {
    assign(std::move(firingColor), std::move(fleetTarget), std::move(battlePlaceHexModel));
}

CasualtiesStateNode::~CasualtiesStateNode() = default;

// The constructor goes through here too, so execute finds a list to add to. A reused state needs
// this call first, because execute appends to the list and does not empty it.
void CasualtiesStateNode::assign(std::shared_ptr<model::PlayerColor> firingColor, FleetPtr fleetTarget,
                                 std::shared_ptr<model::board::HexModel> battlePlaceHexModel) {
    _firingColor = std::move(firingColor);
    _fleetTarget = std::move(fleetTarget);
    _battlePlaceHexModel = std::move(battlePlaceHexModel);
    // A new list, never the old one cleared: whoever read the old one keeps it as it was.
    _destroyedUnitIDs = orvik::collection::ArrayList::create();
}

runtime::Value CasualtiesStateNode::execute() {
    // One snapshot list per thread, reused by every salvo; the fleet changes while it is walked.
    thread_local std::vector<FleetUnitPtr> snapshot;
    // Emptied at entry as well as at exit, because an exception in an earlier run would skip the
    // clear at the end.
    snapshot.clear();
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto& target = RulesSupport::present(_fleetTarget);
    const auto& targetColor = target.ownerColor();
    // Each pointer shares ownership with the unit's self(), so the unit stays valid in the loop
    // below after the fleet has let go of it.
    target.forEachFleetUnit(
        [](model::combat::FleetUnit& unit) { snapshot.push_back(FleetUnitPtr(unit.self(), &unit)); });
    auto& battleResult = RulesSupport::present(gameModel->lastBattleResult());
    const std::string& species = RulesSupport::present(gameModel->speciesProfileForPlayerColor(targetColor)).name();
    // A hull is a walk over the design's parts: one per type of the fleet.
    std::array<int32_t, model::player::PlayerModel::SHIP_TYPES_COUNT> hulls{};
    // Marks the filled slots, so a cached hull of 0 is not mistaken for an empty one.
    std::array<bool, model::player::PlayerModel::SHIP_TYPES_COUNT> known{};
    const auto& types = model::ship::ShipType::all();
    for (const FleetUnitPtr& unit : snapshot) {
        const auto& shipType = unit->shipType();
        // A type that is not in the list gets the index types.size(); the bounds checks below keep
        // a slot beyond the arrays from being read or written, and such a type is looked up again
        // for each unit.
        size_t slot = static_cast<size_t>(std::find(types.begin(), types.end(), shipType) - types.begin());
        int32_t hull;
        if (slot < hulls.size() && known[slot]) {
            hull = hulls[slot];
        } else {
            auto design = gameModel->shipDesignForTypeAndPlayerColor(RulesSupport::present(shipType), targetColor);
            hull = RulesSupport::present(design).hull();
            if (slot < hulls.size()) {
                hulls[slot] = hull;
                known[slot] = true;
            }
        }
        // Damage equal to the hull is survived: with hull 1, a unit with damage 1 stays and one
        // with damage 2 is lost.
        if (unit->damages() <= hull) continue;
        _destroyedUnitIDs->add(runtime::Value(unit->ID()));
        battleResult.destroyShipType(shipType, species, _firingColor);
        rules->destroyShips(shipType, 1, _battlePlaceHexModel, targetColor, gameModel);
        target.removeFleetUnit(unit->ID());
    }
    // The vector outlives this call and would otherwise hold on to the removed units until the
    // next run on this thread.
    snapshot.clear();
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::combat
