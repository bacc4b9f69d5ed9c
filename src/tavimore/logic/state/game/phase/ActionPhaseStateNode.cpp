/*
 * Supplies the two parts in which a normal turn differs from other turns: which actions are
 * offered and what passing does. Both depend on whether the main action is done.
 */
#include "tavimore/logic/state/game/phase/ActionPhaseStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase {

ORVIK_DEFINE_CLASS(ActionPhaseStateNode, "com.veltrane.logic.state.game.phase::ActionPhaseStateNode", AbstractStateNode)

ActionPhaseStateNode::ActionPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor, std::string name)
    : TurnPhaseStateNode(std::move(playerColor), std::move(name)) {}

ActionPhaseStateNode::~ActionPhaseStateNode() = default;

TurnPhaseStateNode::ActionListPtr ActionPhaseStateNode::offeredActions(
    GameRulesNode& rules, const std::shared_ptr<model::GameModelNode>& gameModel) {
    // The flag is read on each call, so a list asked for after the main action holds core actions
    // only.
    return isMainActionDone() ? rules.coreActionsForPlayerColor(playerColor(), gameModel)
                              : rules.actionsForPlayerColor(playerColor(), gameModel);
}

void ActionPhaseStateNode::passTurn(model::player::PlayerModel& player, GameRulesNode& rules,
                                    const std::shared_ptr<model::GameModelNode>& gameModel) {
    // Colony ships above the maximum (from an influence action) are lost.
    if (player.currentColonyShips() > player.maximalColonyShips()) {
        // Only a surplus is cut: 5 ships with a maximum of 3 become 3, while 2 stay 2.
        player.setCurrentColonyShips(player.maximalColonyShips());
    }
    // After a main action the turn just ends, and the seat is not passed for the round.
    if (!isMainActionDone()) rules.passForPlayerColor(playerColor(), gameModel);
}

}  // namespace tavimore::logic::state::game::phase
