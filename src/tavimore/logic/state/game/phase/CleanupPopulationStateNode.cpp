/*
 * Sends a player the number of cubes to place and lowers the income tracks named in the answer.
 * The node keeps no processed flag: execute builds a new request from the same two counts on each
 * run, and executeWithResponse is what ends the state. The work for one entry sits in a virtual
 * method, so a subclass can treat entries in another way while the asking and the walk over the
 * answer stay the same.
 */
#include "tavimore/logic/state/game/phase/CleanupPopulationStateNode.h"

#include <utility>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::state::game::phase {

using request::cleanup::CleanupPopulationRequest;

ORVIK_DEFINE_CLASS(CleanupPopulationStateNode, "com.veltrane.logic.state.game.phase::CleanupPopulationStateNode",
                   AbstractStateNode)

CleanupPopulationStateNode::CleanupPopulationStateNode(std::shared_ptr<model::PlayerColor> playerColor,
                                                       int32_t populationCountToResolve, int32_t orbitalCountToResolve,
                                                       std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(playerColor)),
      _populationCountToResolve(populationCountToResolve),
      _orbitalCountToResolve(orbitalCountToResolve) {}

CleanupPopulationStateNode::~CleanupPopulationStateNode() = default;

runtime::Value CleanupPopulationStateNode::execute() {
    auto request = std::make_shared<CleanupPopulationRequest>(_populationCountToResolve, _orbitalCountToResolve);
    return sendRequestToPlayerColor(std::move(request), _playerColor);
}

runtime::Value CleanupPopulationStateNode::executeWithResponse() {
    auto gameModel = requireGameModel();
    auto answer = std::dynamic_pointer_cast<CleanupPopulationRequest>(request());
    // Thrown before any track is touched, so a wrong answer type leaves the model as it was.
    // BankruptcyStateNode differs here: it ends quietly in that case.
    if (!answer) throw runtime::error::TypeError("the answer to a population clean-up is not a CleanupPopulationRequest");
    if (const auto& targets = answer->populationTargets()) {
        targets->forEach([&](const std::shared_ptr<model::ResourceType>& resourceType, const int32_t& count) {
            // Called once per map entry, with the owner and the model passed along, so an override
            // has what it needs without fetching them again.
            processResourceType(resourceType, count, _playerColor, gameModel);
        });
    }
    return previousStateResult();
}

void CleanupPopulationStateNode::processResourceType(const std::shared_ptr<model::ResourceType>& resourceType,
                                                     int32_t resourceCount,
                                                     const std::shared_ptr<model::PlayerColor>& ownerColor,
                                                     const std::shared_ptr<model::GameModelNode>& gameModel) {
    // The owner is looked up from the colour parameter, not from the field, so the method also
    // works for a colour other than the seat that was asked.
    auto owner = RulesSupport::playerModelFor(ownerColor, RulesSupport::present(gameModel));
    // The change is the negative count: 3 cubes on a track at index 5 leave it at 2. The negation
    // is done in 64 bits, where it holds for each int32 value.
    RulesSupport::present(owner->populationTrack()).changeIncomeIndexForResourceType(
        resourceType, model::ModelUtil::addInt(0, -int64_t(resourceCount)));
}

}  // namespace tavimore::logic::state::game::phase
