/*
 * Fills in the two points that TurnPhaseStateNode leaves open, the offer and the effect of
 * passing, for a seat that has already passed. Sending the request and acting on the choice stay
 * in the base class.
 */
#include "tavimore/logic/state/game/phase/ReactionPhaseStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase {

ORVIK_DEFINE_CLASS(ReactionPhaseStateNode, "com.veltrane.logic.state.game.phase::ReactionPhaseStateNode",
                   AbstractStateNode)

ReactionPhaseStateNode::ReactionPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor,
                                               std::string name)
    : TurnPhaseStateNode(std::move(playerColor), std::move(name)) {}

ReactionPhaseStateNode::~ReactionPhaseStateNode() = default;

TurnPhaseStateNode::ActionListPtr ReactionPhaseStateNode::offeredActions(
    GameRulesNode& rules, const std::shared_ptr<model::GameModelNode>& gameModel) {
    // The base class sets the flag when a main action is chosen, so the first offer holds the
    // reactions and a later one in the same turn only the core actions.
    return isMainActionDone() ? rules.coreActionsForPlayerColor(playerColor(), gameModel)
                              : rules.reactionsForPlayerColor(playerColor(), gameModel);
}

void ReactionPhaseStateNode::passTurn(model::player::PlayerModel&, GameRulesNode&,
                                      const std::shared_ptr<model::GameModelNode>&) {
    // The parameters go unused, since neither player nor rules change; the base class ends the
    // turn right after this call.
    markMainActionDone();
}

}  // namespace tavimore::logic::state::game::phase
