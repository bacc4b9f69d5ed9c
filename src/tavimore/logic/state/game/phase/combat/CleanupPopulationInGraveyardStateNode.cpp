/*
 * Books the graveyards named in an answered CleanupPopulationRequest. executeWithResponse checks
 * the answer's type, passes each resource type and count to processResourceType, which adds to the
 * player's graveyard totals, and then zeroes the two pending counters before returning to the
 * previous state.
 */
#include "tavimore/logic/state/game/phase/combat/CleanupPopulationInGraveyardStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase::combat {

using request::cleanup::CleanupPopulationRequest;

ORVIK_DEFINE_CLASS(CleanupPopulationInGraveyardStateNode,
                   "com.veltrane.logic.state.game.phase.combat::CleanupPopulationInGraveyardStateNode",
                   CleanupPopulationStateNode)

CleanupPopulationInGraveyardStateNode::CleanupPopulationInGraveyardStateNode(
    std::shared_ptr<model::PlayerColor> newPlayerColor, int32_t newPopulationCountToResolve,
    int32_t newOrbitalCountToResolve, std::string name)
    : CleanupPopulationStateNode(std::move(newPlayerColor), newPopulationCountToResolve, newOrbitalCountToResolve,
                                 std::move(name)) {}

CleanupPopulationInGraveyardStateNode::~CleanupPopulationInGraveyardStateNode() = default;

// Nothing is changed until the answer has passed the type check, so a wrong or absent answer
// throws with the graveyards and the pending counters as they were.
runtime::Value CleanupPopulationInGraveyardStateNode::executeWithResponse() {
    auto gameModel = requireGameModel();
    auto answer = std::dynamic_pointer_cast<CleanupPopulationRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to a population clean-up is not a CleanupPopulationRequest");
    // An answer without targets adds nothing, yet the counters below are still cleared.
    if (const auto& targets = answer->populationTargets()) {
        targets->forEach([&](const std::shared_ptr<model::ResourceType>& resourceType, const int32_t& count) {
            processResourceType(resourceType, count, _playerColor, gameModel);
        });
    }
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    // Both counters go to 0 whatever total the answer placed; the counts are not compared with
    // what was pending.
    player->setOrbitalsToResolveForGraveyard(0);
    player->setPopulationPlacesToResolveForGraveyard(0);
    return previousStateResult();
}

// Called once per entry of the answer. A null model, or a null resource type, is caught by present
// before the total is touched.
void CleanupPopulationInGraveyardStateNode::processResourceType(
    const std::shared_ptr<model::ResourceType>& resourceType, int32_t resourceCount,
    const std::shared_ptr<model::PlayerColor>& ownerColor,
    const std::shared_ptr<model::GameModelNode>& gameModel) {
    auto owner = RulesSupport::playerModelFor(ownerColor, RulesSupport::present(gameModel));
    const auto& type = RulesSupport::present(resourceType);
    // The setter takes the new total and not an increase, so the present total is read first: with
    // 2 in the graveyard and a count of 1, it is given addInt(2, 1).
    owner->setGraveyardsResources(model::ModelUtil::addInt(owner->graveyardsResourcesForType(type), resourceCount),
                                  type);
}

}  // namespace tavimore::logic::state::game::phase::combat
