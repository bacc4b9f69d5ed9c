#include "tavimore/logic/state/game/phase/combat/CasualtiesStateNode.h"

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
#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/species/SpeciesProfile.h"

namespace tavimore::logic::state::game::phase::combat {

using model::combat::FleetUnitPtr;

ORVIK_DEFINE_CLASS(CasualtiesStateNode, "com.veltrane.logic.state.game.phase.combat::CasualtiesStateNode",
                   AbstractStateNode)

CasualtiesStateNode::CasualtiesStateNode(std::shared_ptr<model::player::PlayerColor> firingColor, FleetPtr fleetTarget,
                                         std::shared_ptr<model::board::HexModel> battlePlaceHexModel, std::string name)
    : AbstractStateNode(std::move(name)),
      _firingColor(std::move(firingColor)),
      _fleetTarget(std::move(fleetTarget)),
      _battlePlaceHexModel(std::move(battlePlaceHexModel)) {}

CasualtiesStateNode::~CasualtiesStateNode() = default;

runtime::Value CasualtiesStateNode::execute() {
    // One snapshot list per thread, reused by every salvo; the fleet changes while it is walked.
    thread_local std::vector<FleetUnitPtr> snapshot;
    snapshot.clear();
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto& target = RulesSupport::present(_fleetTarget);
    const auto& targetColor = target.ownerColor();
    for (const runtime::Value& v : *target.allFleetUnits()) snapshot.push_back(v.as<model::combat::FleetUnit>());
    auto& battleResult = RulesSupport::present(gameModel->lastBattleResult());
    const std::string& species = RulesSupport::present(gameModel->speciesProfileForPlayerColor(targetColor)).name();
    for (const FleetUnitPtr& unit : snapshot) {
        const auto& shipType = unit->shipType();
        auto design = gameModel->shipDesignForTypeAndPlayerColor(RulesSupport::present(shipType), targetColor);
        if (unit->damages() <= RulesSupport::present(design).hull()) continue;
        _destroyedUnitIDs->add(runtime::Value(unit->ID()));
        battleResult.destroyShipType(shipType, species, _firingColor);
        rules->destroyShips(shipType, 1, _battlePlaceHexModel, targetColor, gameModel);
        target.removeFleetUnit(unit->ID());
    }
    snapshot.clear();
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::combat
