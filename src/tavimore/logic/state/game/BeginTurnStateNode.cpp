/*
 * Starts a round with a single rules call on the model and returns at once, pushing no state of
 * its own.
 */
#include "tavimore/logic/state/game/BeginTurnStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::state::game {

ORVIK_DEFINE_CLASS(BeginTurnStateNode, "com.veltrane.logic.state.game::BeginTurnStateNode", AbstractStateNode)

BeginTurnStateNode::BeginTurnStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

BeginTurnStateNode::~BeginTurnStateNode() = default;

runtime::Value BeginTurnStateNode::execute() {
    // This runs at the start of a round, whatever the method's name suggests; the CleanUp phase
    // has a state of its own.
    requireGameRules()->cleanUpAfterTurn(requireGameModel());
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game
