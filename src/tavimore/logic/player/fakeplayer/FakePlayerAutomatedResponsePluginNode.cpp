/*
 * Replays the seat's queue of prepared requests as answers. canHandleRequest looks at the head and
 * processRequest takes it off, so each accepted request uses up one entry.
 */
#include "tavimore/logic/player/fakeplayer/FakePlayerAutomatedResponsePluginNode.h"

#include <cstdint>
#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player::fakeplayer {

using quandrel::arbiter::ArbiterNode;

ORVIK_DEFINE_CLASS(FakePlayerAutomatedResponsePluginNode,
                   "com.veltrane.logic.player.fakeplayer::FakePlayerAutomatedResponsePluginNode", FakePlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<FakePlayerAutomatedResponsePluginNode>());
                   }))

FakePlayerAutomatedResponsePluginNode::FakePlayerAutomatedResponsePluginNode(std::string name)
    : FakePlayerPluginNode(std::move(name)) {}

FakePlayerAutomatedResponsePluginNode::~FakePlayerAutomatedResponsePluginNode() = default;

// The request is not examined, so a plugin for a particular kind has to be asked before this one
// to get its request while the queue holds entries.
bool FakePlayerAutomatedResponsePluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>&) {
    return requireFakePlayer().topRequestToSimulate() != nullptr;
}

runtime::Value FakePlayerAutomatedResponsePluginNode::processRequest() {
    // The queued object itself becomes the response, and the current request is not filled in. An
    // empty queue at this point is a null reference error.
    auto answer = requireFakePlayer().nextRequestToSimulate();
    if (!answer) RulesSupport::throwNullReference();
    return runtime::Value(ArbiterNode::requestProcessedResponse(std::move(answer)));
}

}  // namespace tavimore::logic::player::fakeplayer
