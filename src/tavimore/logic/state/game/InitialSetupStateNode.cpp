/*
 * Sets up each seat through the rules, then the board, and returns without pushing a state.
 */
#include "tavimore/logic/state/game/InitialSetupStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game {

ORVIK_DEFINE_CLASS(InitialSetupStateNode, "com.veltrane.logic.state.game::InitialSetupStateNode", AbstractStateNode)

InitialSetupStateNode::InitialSetupStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

InitialSetupStateNode::~InitialSetupStateNode() = default;

runtime::Value InitialSetupStateNode::execute() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    // A model with no players skips the loop and still gets the board set-up.
    for (const auto& player : RulesSupport::present(gameModel->playerModels())) {
        rules->setupPlayerColor(RulesSupport::present(player).color(), gameModel);
    }
    // Kept after the loop, so the rules do the board-wide part on a model whose seats are all set
    // up.
    rules->setup(gameModel);
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game
