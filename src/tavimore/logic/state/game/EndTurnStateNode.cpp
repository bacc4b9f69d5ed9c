/*
 * Raises the model's round number by one and returns.
 */
#include "tavimore/logic/state/game/EndTurnStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"

namespace tavimore::logic::state::game {

ORVIK_DEFINE_CLASS(EndTurnStateNode, "com.veltrane.logic.state.game::EndTurnStateNode", AbstractStateNode)

EndTurnStateNode::EndTurnStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

EndTurnStateNode::~EndTurnStateNode() = default;

runtime::Value EndTurnStateNode::execute() {
    auto gameModel = requireGameModel();
    // EndGame follows EndTurn in the phase order, so the rules judge whether the game is finished
    // on the raised number: after round 3 ends they see 4.
    gameModel->setCurrentRound(model::ModelUtil::addInt(gameModel->currentRound(), 1));
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game
