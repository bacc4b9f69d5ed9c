/*
 * Gives plugins access to the AI player they are attached to, which is their parent node. The
 * parent is looked up on each call and not stored, so the result follows the node if it is moved.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/AIPlayerNode.h"

namespace tavimore::logic::player::aiplayer {

ORVIK_DEFINE_CLASS(AIPlayerPluginNode, "com.veltrane.logic.player.aiplayer::AIPlayerPluginNode",
                   TavimorePlayerPluginNode)

AIPlayerPluginNode::AIPlayerPluginNode(std::string name) : TavimorePlayerPluginNode(std::move(name)) {}

AIPlayerPluginNode::~AIPlayerPluginNode() = default;

// Null while there is no parent or the parent is not an AI player; the pointer cast does not
// throw, which fits the noexcept.
AIPlayerNode* AIPlayerPluginNode::aiPlayer() const noexcept {
    return dynamic_cast<AIPlayerNode*>(parentNode());
}

AIPlayerNode& AIPlayerPluginNode::requireAIPlayer() const {
    return RulesSupport::present(aiPlayer());
}

}  // namespace tavimore::logic::player::aiplayer
