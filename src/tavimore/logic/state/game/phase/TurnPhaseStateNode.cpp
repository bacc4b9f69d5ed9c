/*
 * Drives a turn as a loop of offer, answer and action. execute makes the offer and sends the
 * request; executeWithResponse turns the answer into an action and either ends the turn or pushes
 * the state that carries the action out. After that state, execute runs again with a new offer, so
 * the loop goes on until Pass is chosen.
 */
#include "tavimore/logic/state/game/phase/TurnPhaseStateNode.h"

#include <utility>

#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/state/game/phase/ActionChoice.h"
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

using request::action::ChooseActionRequest;

TurnPhaseStateNode::TurnPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(playerColor)) {}

TurnPhaseStateNode::~TurnPhaseStateNode() = default;

runtime::Value TurnPhaseStateNode::execute() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    // Asked for on each run, so the offer follows what earlier actions of this turn have changed,
    // such as the main action flag.
    auto actions = offeredActions(*rules, gameModel);
    ActionChoice::offer(*player, RulesSupport::present(actions));
    return sendRequestToPlayerColor(std::make_shared<ChooseActionRequest>(_playerColor), _playerColor);
}

runtime::Value TurnPhaseStateNode::executeWithResponse() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto answer = std::dynamic_pointer_cast<ChooseActionRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to an action choice is not a ChooseActionRequest");
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    // The answer names the action by index only; it is resolved through the same player that
    // execute made the offer on.
    ActionPtr action = ActionChoice::chosen(*player, answer->choseActionIndex());
    // Comes before the test for Pass, so a pass is remembered too.
    player->rememberAction(action);

    if (ActionChoice::is<model::speciesability::coreability::PassSpeciesAbility>(*action)) {
        passTurn(*player, *rules, gameModel);
        return previousStateResult();
    }
    // The flag and the influence disc are settled when the action is chosen, before its state
    // runs. Other actions skip this block and leave the main action open.
    if (ActionChoice::isMainAction(*action)) {
        _isMainActionDone = true;
        rules->performActionWithInfluence(_playerColor, gameModel);
    }
    return pushStateResult(stateForAction(action));
}

quandrel::arbiter::state::StateNodePtr TurnPhaseStateNode::stateForAction(const ActionPtr& action) {
    return ActionStateFactory::stateForAction(_playerColor, action);
}

}  // namespace tavimore::logic::state::game::phase
