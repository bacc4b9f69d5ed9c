#include "tavimore/logic/state/game/phase/ActionPhaseStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/state/game/phase/ActionChoice.h"
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;
using request::action::ChooseActionRequest;

ORVIK_DEFINE_CLASS(ActionPhaseStateNode, "com.veltrane.logic.state.game.phase::ActionPhaseStateNode",
                   AbstractStateNode)

ActionPhaseStateNode::ActionPhaseStateNode(std::shared_ptr<model::player::PlayerColor> playerColor, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(playerColor)) {}

ActionPhaseStateNode::~ActionPhaseStateNode() = default;

runtime::Value ActionPhaseStateNode::execute() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    auto actions = _isMainActionDone ? rules->coreActionsForPlayerColor(_playerColor, gameModel)
                                     : rules->actionsForPlayerColor(_playerColor, gameModel);
    ActionChoice::offer(*player, RulesSupport::present(actions));
    return sendRequestToPlayerColor(std::make_shared<ChooseActionRequest>(_playerColor), _playerColor);
}

runtime::Value ActionPhaseStateNode::executeWithResponse() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto answer = std::dynamic_pointer_cast<ChooseActionRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to an action choice is not a ChooseActionRequest");
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    ActionPtr action = ActionChoice::chosen(*player, answer->choseActionIndex());
    player->rememberAction(action);

    if (ActionChoice::is<ability::coreability::PassSpeciesAbility>(*action)) {
        // Colony ships above the maximum (from an influence action) are lost.
        if (player->currentColonyShips() > player->maximalColonyShips()) {
            player->setCurrentColonyShips(player->maximalColonyShips());
        }
        if (!_isMainActionDone) rules->passForPlayerColor(_playerColor, gameModel);
        return previousStateResult();
    }
    if (ActionChoice::isMainAction(*action)) {
        _isMainActionDone = true;
        rules->performActionWithInfluence(_playerColor, gameModel);
    }
    return pushStateResult(stateForAction(action));
}

quandrel::arbiter::state::StateNodePtr ActionPhaseStateNode::stateForAction(const ActionPtr& action) {
    return ActionStateFactory::stateForAction(_playerColor, action);
}

}  // namespace tavimore::logic::state::game::phase
