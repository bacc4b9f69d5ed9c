/*
 * Runs once per turn: picks the colour, makes it current in the model and pushes the state for
 * that turn. The model's current colour is the only memory of whose turn it was, so whatever
 * changes it between two runs also changes who comes next.
 */
#include "tavimore/logic/state/game/phase/MainActionPhaseStateNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/ActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/ReactionPhaseStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::state::game::phase {

using quandrel::core::Node;

ORVIK_DEFINE_CLASS(MainActionPhaseStateNode, "com.veltrane.logic.state.game.phase::MainActionPhaseStateNode",
                   AbstractStateNode)

MainActionPhaseStateNode::MainActionPhaseStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

MainActionPhaseStateNode::~MainActionPhaseStateNode() = default;

runtime::Value MainActionPhaseStateNode::execute() {
    auto gameModel = requireGameModel();
    // The first run keeps the colour already set; asking for the next one here would skip the
    // starting player.
    if (_isFirstTurn) {
        _isFirstTurn = false;
    } else {
        auto next = requireGameRules()->nextPlayerColorForColor(gameModel->currentPlayerColor(), gameModel);
        // With no next colour the phase ends, and the current colour stays that of the last turn.
        if (!next) return previousStateResult();
        gameModel->setCurrentPlayerColor(next);
    }
    const auto& color = gameModel->currentPlayerColor();
    // Looked up anew for each turn, so a seat that passes in one turn gets a reaction turn the
    // next time round.
    bool hasPassed = RulesSupport::present(gameModel->passOrder()).contains(runtime::Value(color));
    return pushStateResult(stateForTurn(color, hasPassed));
}

quandrel::arbiter::state::StateNodePtr MainActionPhaseStateNode::stateForTurn(
    const std::shared_ptr<model::PlayerColor>& playerColor, bool hasPassed) {
    if (hasPassed) return Node::create<ReactionPhaseStateNode>(playerColor);
    return Node::create<ActionPhaseStateNode>(playerColor);
}

}  // namespace tavimore::logic::state::game::phase
