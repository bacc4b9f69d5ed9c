/*
 * Gives the seat's plugins typed access to their owner, in one form that may return null and one
 * that insists on a computer seat.
 */
#include "tavimore/logic/ai/seats/AIPlayerPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/seats/AIPlayerNode.h"

namespace tavimore::logic::ai::seats {

ORVIK_DEFINE_CLASS(AIPlayerPluginNode, "com.veltrane.logic.player.aiplayer::AIPlayerPluginNode",
                   player::TavimorePlayerPluginNode)

AIPlayerPluginNode::AIPlayerPluginNode(std::string name) : player::TavimorePlayerPluginNode(std::move(name)) {}

AIPlayerPluginNode::~AIPlayerPluginNode() = default;

AIPlayerNode* AIPlayerPluginNode::aiPlayer() const noexcept {
    // Cast anew on each call, so the result follows the current parent; no parent also gives null.
    return dynamic_cast<AIPlayerNode*>(parentNode());
}

AIPlayerNode& AIPlayerPluginNode::requireAIPlayer() const {
    return RulesSupport::present(aiPlayer());
}

}  // namespace tavimore::logic::ai::seats
