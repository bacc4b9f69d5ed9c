/*
 * Answers a live request with a response prepared earlier and waiting in the AI player's queue.
 * canHandleRequest only looks at the head, while processRequest takes the response off, so the
 * check has to pass before the answer is drawn.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerAutomatedResponsePluginNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/AIPlayerNode.h"

namespace tavimore::logic::player::aiplayer {

ORVIK_DEFINE_CLASS(AIPlayerAutomatedResponsePluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerAutomatedResponsePluginNode", AIPlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerAutomatedResponsePluginNode>());
                   }))

AIPlayerAutomatedResponsePluginNode::AIPlayerAutomatedResponsePluginNode(std::string name)
    : AIPlayerPluginNode(std::move(name)) {}

AIPlayerAutomatedResponsePluginNode::~AIPlayerAutomatedResponsePluginNode() = default;

bool AIPlayerAutomatedResponsePluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto head = requireAIPlayer().topRequest();
    // The test runs from the head's class to the live request: a live request of a derived class
    // passes, one of a base class does not. Both null checks come before the dereferences.
    return head && request && head->getClass().isInstance(*request);
}

runtime::Value AIPlayerAutomatedResponsePluginNode::processRequest() {
    return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(
        requireAIPlayer().removeResponseForRequest()));
}

}  // namespace tavimore::logic::player::aiplayer
