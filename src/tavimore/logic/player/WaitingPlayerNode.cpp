/*
 * Turns each request into a pause of the arbiter and a later wake into its resumption, with one
 * flag linking the two so that a wake without a pause does nothing.
 */
#include "tavimore/logic/player/WaitingPlayerNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player {

ORVIK_DEFINE_CLASS(WaitingPlayerNode, "com.veltrane.logic.player::WaitingPlayerNode", TavimorePlayerNode)

namespace {

std::string seatName(const std::shared_ptr<model::player::PlayerModel>& playerModel) {
    return RulesSupport::present(RulesSupport::present(playerModel).color()).toString();
}

}  // namespace

// The model is copied to the base and not moved, because seatName reads it in the same argument
// list, whose evaluation order is not fixed.
WaitingPlayerNode::WaitingPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel)
    : TavimorePlayerNode(playerModel, seatName(playerModel)) {}

WaitingPlayerNode::~WaitingPlayerNode() = default;

runtime::Value WaitingPlayerNode::processRequest() {
    _waiting = true;
    return quandrel::arbiter::ArbiterNode::pauseExecutionResponse();
}

void WaitingPlayerNode::wake() {
    if (!_waiting) return;
    // Cleared before resuming, since the resumed arbiter may ask this seat again and set the flag
    // for a new pause, which clearing afterwards would lose.
    _waiting = false;
    if (auto running = arbiter()) running->resumeExecution();
}

}  // namespace tavimore::logic::player
