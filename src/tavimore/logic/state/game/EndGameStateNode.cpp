/*
 * Scores the finished game with a single rules call on the model, then returns to the state below.
 */
#include "tavimore/logic/state/game/EndGameStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::state::game {

ORVIK_DEFINE_CLASS(EndGameStateNode, "com.veltrane.logic.state.game::EndGameStateNode", AbstractStateNode)

EndGameStateNode::EndGameStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

EndGameStateNode::~EndGameStateNode() = default;

runtime::Value EndGameStateNode::execute() {
    // Nothing here guards against a second scoring; GameStateNode does, by setting its end flag as
    // soon as it picks EndGame.
    requireGameRules()->calculateteVictoryPointsOnEndGame(requireGameModel());
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game
