/*
 * Lets a player place colony ships through one request and one answer. Execute tells the player
 * how many ships are at hand, and executeWithResponse hands each placement to the rules and then
 * returns to the previous state, whether or not anything was placed.
 */
#include "tavimore/logic/state/game/phase/action/ColonizeStateNode.h"

#include <utility>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase::action {

using request::action::ColonizeRequest;

ORVIK_DEFINE_CLASS(ColonizeStateNode, "com.veltrane.logic.state.game.phase.action::ColonizeStateNode",
                   AbstractStateNode)

ColonizeStateNode::ColonizeStateNode(std::shared_ptr<model::PlayerColor> playerColor, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(playerColor)) {}

ColonizeStateNode::~ColonizeStateNode() = default;

runtime::Value ColonizeStateNode::execute() {
    // The count is read from the model at the moment of asking, so a state pushed later in the
    // same phase shows what earlier placements left.
    auto player = RulesSupport::playerModelFor(_playerColor, *requireGameModel());
    return sendRequestToPlayerColor(std::make_shared<ColonizeRequest>(player->currentColonyShips()), _playerColor);
}

runtime::Value ColonizeStateNode::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<ColonizeRequest>(request());
    // The cast gives null for a missing request or one of another type, and the throw comes before
    // the model is touched.
    if (!answer) throw runtime::error::TypeError("the answer to a colonization is not a ColonizeRequest");
    // A cancelled answer and one without a list both skip the rules and end the state normally; an
    // empty list does the same by way of a loop that never runs.
    if (!answer->isCanceled() && answer->colonizations()) {
        auto gameModel = requireGameModel();
        auto gameRules = requireGameRules();
        for (const auto& entry : *answer->colonizations()) {
            const auto& info = RulesSupport::present(entry);
            gameRules->colonize(info.hexIndex(), info.planetIndex(), info.populationPlaceIndex(), info.resourceType(),
                                _playerColor, gameModel);
        }
    }
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
