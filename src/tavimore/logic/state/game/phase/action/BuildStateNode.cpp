/*
 * Carries out one build action in a single exchange with the player. Execute sends a request
 * holding the build factor, and executeWithResponse turns the answer into one rules call per item
 * before going back to the previous state. No progress flag is kept, since one answer ends the
 * state.
 */
#include "tavimore/logic/state/game/phase/action/BuildStateNode.h"

#include <utility>

#include "orvik/collection/TypedList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

namespace tavimore::logic::state::game::phase::action {

using logic::request::action::BuildRequest;

ORVIK_DEFINE_CLASS(BuildStateNode, "com.veltrane.logic.state.game.phase.action::BuildStateNode", AbstractStateNode)

BuildStateNode::BuildStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor,
                               std::shared_ptr<model::speciesability::BuildSpeciesAbility> newBuildSpeciesAbility,
                               std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(newPlayerColor)),
      _buildSpeciesAbility(std::move(newBuildSpeciesAbility)) {}

BuildStateNode::~BuildStateNode() = default;

runtime::Value BuildStateNode::execute() {
    // The ability may be null, as it is by default, and the factor is then 1.
    int32_t buildFactor = _buildSpeciesAbility ? _buildSpeciesAbility->buildFactor() : 1;
    return sendRequestToPlayerColor(std::make_shared<BuildRequest>(buildFactor), _playerColor);
}

runtime::Value BuildStateNode::executeWithResponse() {
    // This pointer keeps the request alive while the reference taken from it below is in use. The
    // cast gives null for a request of another type.
    auto answered = std::dynamic_pointer_cast<BuildRequest>(request());
    const BuildRequest& answer = RulesSupport::present(answered);
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    // All ships before any structure. A list the seat set to none builds nothing.
    if (const auto& ships = answer.ships()) {
        for (const auto& ship : *ships) {
            const auto& info = RulesSupport::present(ship);
            // A count of 2 makes two calls with the same type and hex, and a count of 0 makes
            // none. The calls share one model, so a later item is built on what the earlier ones
            // left.
            for (int32_t i = 0; i < info.count(); ++i) {
                gameRules->buildShip(info.shipType(), info.destHexIndex(), _playerColor, gameModel);
            }
        }
    }
    if (const auto& structures = answer.spaceStructures()) {
        for (const auto& structure : *structures) {
            const auto& info = RulesSupport::present(structure);
            for (int32_t i = 0; i < info.count(); ++i) {
                gameRules->buildSpaceStructure(info.spaceStructureType(), info.destHexIndex(), _playerColor,
                                               gameModel);
            }
        }
    }
    // Leaving here, rather than staying in the current state, keeps execute from asking again.
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
