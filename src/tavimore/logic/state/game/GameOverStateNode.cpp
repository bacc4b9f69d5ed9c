/*
 * Hands one seat's colour and the model to the rules, which do the whole elimination, then
 * returns.
 */
#include "tavimore/logic/state/game/GameOverStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::state::game {

ORVIK_DEFINE_CLASS(GameOverStateNode, "com.veltrane.logic.state.game::GameOverStateNode", AbstractStateNode)

GameOverStateNode::GameOverStateNode(std::shared_ptr<model::PlayerColor> playerColor, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(playerColor)) {}

GameOverStateNode::~GameOverStateNode() = default;

runtime::Value GameOverStateNode::execute() {
    // The colour was fixed at construction and goes to the rules as held, so a state built with
    // the default argument passes null.
    requireGameRules()->finishGameForPlayerModel(_playerColor, requireGameModel());
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game
