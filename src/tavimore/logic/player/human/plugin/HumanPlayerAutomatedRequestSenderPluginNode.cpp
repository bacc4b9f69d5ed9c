/*
 * Answers requests for the seat from answers that the seat already holds. The plugin keeps no
 * state of its own: both methods ask the parent HumanPlayerNode through requireHumanPlayer, one
 * whether it is ready to send, the other for the next response.
 */
#include "tavimore/logic/player/human/plugin/HumanPlayerAutomatedRequestSenderPluginNode.h"

#include <utility>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"

namespace tavimore::logic::player::human::plugin {

ORVIK_DEFINE_CLASS(HumanPlayerAutomatedRequestSenderPluginNode,
                   "com.veltrane.logic.player.human.plugin::HumanPlayerAutomatedRequestSenderPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerAutomatedRequestSenderPluginNode>());
                   }))

HumanPlayerAutomatedRequestSenderPluginNode::HumanPlayerAutomatedRequestSenderPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerAutomatedRequestSenderPluginNode::~HumanPlayerAutomatedRequestSenderPluginNode() = default;

// The request is ignored on purpose: readiness of the seat alone decides, so whichever request
// arrives while it is ready is taken.
bool HumanPlayerAutomatedRequestSenderPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>&) {
    return requireHumanPlayer().readyToSend();
}

runtime::Value HumanPlayerAutomatedRequestSenderPluginNode::processRequest() {
    return requireHumanPlayer().sendNextRequestResponse();
}

}  // namespace tavimore::logic::player::human::plugin
