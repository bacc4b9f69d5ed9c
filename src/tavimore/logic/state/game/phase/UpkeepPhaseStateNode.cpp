/*
 * Runs one player's upkeep as a state that is entered again after an answer or a pushed state,
 * with three flags recording how far it has come. While choosing is open, execute offers actions,
 * and executeWithResponse either pushes the state for the chosen one or, on a pass, closes the
 * choosing. Execute then settles Money, pushing a bankruptcy or game over state when the sum is
 * negative. Last, income adds the other resources and goes back to the previous state.
 */
#include "tavimore/logic/state/game/phase/UpkeepPhaseStateNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/state/game/GameOverStateNode.h"
#include "tavimore/logic/state/game/phase/ActionChoice.h"
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"
#include "tavimore/logic/state/game/phase/BankruptcyStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

using model::ResourceType;
using quandrel::core::Node;
using request::action::ChooseActionRequest;

ORVIK_DEFINE_CLASS(UpkeepPhaseStateNode, "com.veltrane.logic.state.game.phase::UpkeepPhaseStateNode",
                   AbstractStateNode)

UpkeepPhaseStateNode::UpkeepPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(playerColor)) {}

UpkeepPhaseStateNode::~UpkeepPhaseStateNode() = default;

// Resumes from the flags. For example, Money of -3 with 2 sectors to give up pushes a
// BankruptcyStateNode; on the next entry Money is worked out again, and a result of 1 is stored
// and followed by income, while -1 pushes a GameOverStateNode.
runtime::Value UpkeepPhaseStateNode::execute() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    if (!_isChoosingDone) {
        auto actions = rules->upkeepActionsForPlayerColor(_playerColor, gameModel);
        // The offer is made on the player before the request goes out, because executeWithResponse
        // looks up the answered index through the same player.
        ActionChoice::offer(*player, RulesSupport::present(actions));
        return sendRequestToPlayerColor(std::make_shared<ChooseActionRequest>(_playerColor), _playerColor);
    }
    if (!_isBankruptcyChecked) {
        // Set before any push, so that the entry after a bankruptcy goes to the second reckoning
        // below and not into this branch again.
        _isBankruptcyChecked = true;
        int32_t money = rules->moneyAfterUpkeepForPlayerModel(
            player, RulesSupport::present(player->influenceTrack()).influenceIndex(), gameModel);
        if (money < 0) {
            int32_t sectorsToGiveUp = rules->influencesToRemoveForBankruptcy(player, gameModel);
            // -1 is not a count but the sign that giving up sectors cannot help; another value is
            // passed on as the number to give up.
            if (sectorsToGiveUp == -1) {
                _isGameOver = true;
                return pushStateResult(Node::create<GameOverStateNode>(_playerColor));
            }
            return pushStateResult(Node::create<BankruptcyStateNode>(_playerColor, sectorsToGiveUp));
        }
        // The rules return the new total, not a gain, so it replaces the stock.
        player->setResources(money, *ResourceType::Money());
        return income();
    }
    if (!_isGameOver) {
        // Reckoned afresh with the current influence index, which may have changed while the
        // bankruptcy state ran.
        int32_t money = rules->moneyAfterUpkeepForPlayerModel(
            player, RulesSupport::present(player->influenceTrack()).influenceIndex(), gameModel);
        if (money < 0) {
            _isGameOver = true;
            return pushStateResult(Node::create<GameOverStateNode>(_playerColor));
        }
        player->setResources(money, *ResourceType::Money());
    }
    return income();
}

// Money is left out because execute has already dealt with it. Each income is added to the stock,
// so 4 Science with an income of 3 becomes 7.
runtime::Value UpkeepPhaseStateNode::income() {
    auto player = RulesSupport::playerModelFor(_playerColor, *requireGameModel());
    const auto& population = RulesSupport::present(player->populationTrack());
    for (const auto& type : {ResourceType::Science(), ResourceType::Materials()}) {
        player->setResources(
            model::ModelUtil::addInt(player->resourcesForType(*type), population.incomeForResourceType(type)), *type);
    }
    return previousStateResult();
}

runtime::Value UpkeepPhaseStateNode::executeWithResponse() {
    if (_isChoosingDone) return currentStateResult();
    auto gameModel = requireGameModel();
    auto answer = std::dynamic_pointer_cast<ChooseActionRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to an action choice is not a ChooseActionRequest");
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    auto action = ActionChoice::chosen(*player, answer->choseActionIndex());
    player->rememberAction(action);
    // A pass is remembered like any other choice but pushes no state; the raised flag sends the
    // next execute on to Money.
    if (ActionChoice::is<model::speciesability::coreability::PassSpeciesAbility>(*action)) {
        RulesSupport::present(player->availableActions()).clear();
        _isChoosingDone = true;
        return currentStateResult();
    }
    return pushStateResult(ActionStateFactory::stateForAction(_playerColor, action));
}

}  // namespace tavimore::logic::state::game::phase
