/*
 * Breaks alliances, then collects population answers one player at a time by running itself again.
 * The first execute() breaks the alliances through the rules and asks _playerColor;
 * executeWithResponse() lowers the income indexes on the answering player's track and returns
 * currentStateResult(), so that the next execute() can ask the next colour.
 * _isCurrentPlayerProcessed and _nextColorIndex hold the progress between runs. Once the colours
 * are used up, the state returns to the previous one.
 */
#include "tavimore/logic/state/game/phase/action/diplomacy/BreakAllianceStateNode.h"

#include <utility>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::state::game::phase::action::diplomacy {

using logic::request::cleanup::CleanupPopulationRequest;
using model::PlayerColor;
using orvik::collection::TypedList;

ORVIK_DEFINE_CLASS(BreakAllianceStateNode,
                   "com.veltrane.logic.state.game.phase.action.diplomacy::BreakAllianceStateNode", AbstractStateNode)

BreakAllianceStateNode::BreakAllianceStateNode(std::shared_ptr<PlayerColor> newPlayerColor,
                                               const orvik::collection::Collection& newEnemyAmbassadorColors,
                                               std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(newPlayerColor)) {
    for (const runtime::Value& color : newEnemyAmbassadorColors) {
        // A value that is not a PlayerColor ends construction here, so the loops in execute() can
        // use the list without a type test.
        auto typed = color.as<PlayerColor>();
        if (!typed) throw runtime::error::TypeError("an alliance can only be broken with a player colour");
        _enemyAmbassadorColors->add(typed);
    }
}

BreakAllianceStateNode::BreakAllianceStateNode(std::shared_ptr<PlayerColor> newPlayerColor, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(newPlayerColor)) {}

BreakAllianceStateNode::~BreakAllianceStateNode() = default;

runtime::Value BreakAllianceStateNode::ask(const std::shared_ptr<PlayerColor>& color, int32_t populationCount,
                                           orvik::collection::TypedListPtr<PlayerColor> ambassadorColors) {
    // Set before the request goes out: executeWithResponse() finds the player whose track it
    // changes through this field alone.
    _playerColorToProcess = color;
    requireGameModel()->setCurrentPlayerColor(color);
    return sendRequestToPlayerColor(
        std::make_shared<CleanupPopulationRequest>(populationCount, 0, std::move(ambassadorColors)), color);
}

runtime::Value BreakAllianceStateNode::execute() {
    // Cleared on each entry, so it is null once the state has ended; ask() sets it again when
    // another player is due.
    _playerColorToProcess = nullptr;
    if (!_isCurrentPlayerProcessed) {
        // The flag keeps the next runs, one after each answer, from breaking the same alliances
        // again.
        _isCurrentPlayerProcessed = true;
        auto gameModel = requireGameModel();
        auto gameRules = requireGameRules();
        for (const auto& color : *_enemyAmbassadorColors) gameRules->breakAlliance(_playerColor, color, gameModel);
        // The request gets a list of its own, apart from the member that later runs still walk
        // through.
        auto colors = TypedList<PlayerColor>::create(_enemyAmbassadorColors->size());
        for (const auto& color : *_enemyAmbassadorColors) colors->add(color);
        return ask(_playerColor, _enemyAmbassadorColors->size(), std::move(colors));
    }
    // With two betrayed colours, the second run asks index 0, the third asks index 1, and the
    // fourth finds 2 equal to the size and ends the state. With no colours the mover is still
    // asked, for a count of 0, and the second run ends it.
    if (_nextColorIndex < 0) _nextColorIndex = 0;
    if (_nextColorIndex < _enemyAmbassadorColors->size()) {
        // The index moves on before the answer arrives, so the run after that answer goes straight
        // to the next colour.
        const auto& color = _enemyAmbassadorColors->at(_nextColorIndex++);
        _scratchPlayerColors->clear();
        _scratchPlayerColors->add(_playerColor);
        return ask(color, 1, _scratchPlayerColors);
    }
    requireGameModel()->setCurrentPlayerColor(_playerColor);
    return previousStateResult();
}

runtime::Value BreakAllianceStateNode::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<CleanupPopulationRequest>(request());
    if (!answer) {
        throw runtime::error::TypeError("the answer to a population clean-up is not a CleanupPopulationRequest");
    }
    auto gameModel = requireGameModel();
    auto player = RulesSupport::playerModelFor(_playerColorToProcess, RulesSupport::present(gameModel));
    auto& track = RulesSupport::present(player->populationTrack());
    if (const auto& targets = answer->populationTargets()) {
        targets->forEach([&](const std::shared_ptr<model::ResourceType>& resourceType, const int32_t& count) {
            // The count is taken off the index: an answer of 2 passes a change of -2. Widening to
            // 64 bits before the minus sign keeps the negation from overflowing for the lowest
            // 32-bit value.
            track.changeIncomeIndexForResourceType(resourceType, model::ModelUtil::addInt(0, -int64_t(count)));
        });
    }
    return currentStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action::diplomacy
