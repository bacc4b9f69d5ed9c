/*
 * Replays answers that are already waiting in the seat's queue and computes nothing.
 * canHandleRequest only looks at the head, and processRequest then either hands that head out or
 * refuses the live request. The two tests differ on purpose: the first lets a head of a base class
 * through, the second demands the exact class, and the gap between them is the refusal.
 */
#include "tavimore/logic/ai/seats/AIPlayerAutomatedResponsePluginNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/seats/AIPlayerNode.h"
#include "tavimore/logic/request/action/ExploreRequest.h"

namespace tavimore::logic::ai::seats {

ORVIK_DEFINE_CLASS(AIPlayerAutomatedResponsePluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerAutomatedResponsePluginNode", AIPlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerAutomatedResponsePluginNode>());
                   }))

AIPlayerAutomatedResponsePluginNode::AIPlayerAutomatedResponsePluginNode(std::string name)
    : AIPlayerPluginNode(std::move(name)) {}

AIPlayerAutomatedResponsePluginNode::~AIPlayerAutomatedResponsePluginNode() = default;

// The test runs one way only. A head of a base class accepts a live request of a subclass, but a
// head of the subclass declines a live request of the base.
bool AIPlayerAutomatedResponsePluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto head = requireAIPlayer().topRequest();
    return head && request && head->getClass().isInstance(*request);
}

runtime::Value AIPlayerAutomatedResponsePluginNode::processRequest() {
    AIPlayerNode& seat = requireAIPlayer();
    const auto& live = request();
    auto head = seat.topRequest();
    // The addresses of the class objects are compared, so only the identical class passes; an
    // inheritance test would let the base-class head through.
    if (live && head && &head->getClass() != &live->getClass()) {
        // A saved log replays only an answer of the asked class, so a head
        // of a base class is never given: the live request is refused.
        runtime::Trace::line("queued answer " + head->toString() + " does not fit " + live->toString() + " - refused");
        seat.clearResponsesForRequest();
        if (auto explore = std::dynamic_pointer_cast<request::action::ExploreRequest>(live)) {
            // The strategies' own "nothing to explore".
            explore->setHexIndex(0);
            explore->setHexDirection(nullptr);
            explore->setIsTakeControl(false);
            explore->setIsCanceled(true);
        }
        // The live request is returned as its own answer, changed only if it is an exploration.
        return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(live));
    }
    // Here the queued object itself becomes the response; its fields are not copied into the live
    // request.
    return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(seat.removeResponseForRequest()));
}

}  // namespace tavimore::logic::ai::seats
