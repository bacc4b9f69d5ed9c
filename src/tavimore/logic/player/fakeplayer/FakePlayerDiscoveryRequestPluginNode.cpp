/*
 * Answers a DiscoveryRequest for a simulated seat by copying the choice from a prepared request of
 * the same kind. The prepared entry is used up, so a run with several discoveries needs one entry
 * for each, in the order in which they are asked.
 */
#include "tavimore/logic/player/fakeplayer/FakePlayerDiscoveryRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player::fakeplayer {

using quandrel::arbiter::ArbiterNode;

ORVIK_DEFINE_CLASS(FakePlayerDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.fakeplayer::FakePlayerDiscoveryRequestPluginNode", FakePlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<FakePlayerDiscoveryRequestPluginNode>());
                   }))

FakePlayerDiscoveryRequestPluginNode::FakePlayerDiscoveryRequestPluginNode(std::string name)
    : FakePlayerPluginNode(std::move(name)) {}

FakePlayerDiscoveryRequestPluginNode::~FakePlayerDiscoveryRequestPluginNode() = default;

using request::discovery::DiscoveryRequest;

bool FakePlayerDiscoveryRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<DiscoveryRequest>(request) != nullptr;
}

runtime::Value FakePlayerDiscoveryRequestPluginNode::processRequest() {
    auto discovery = std::dynamic_pointer_cast<DiscoveryRequest>(request());
    if (!discovery) RulesSupport::throwNullReference();
    FakePlayerNode& seat = requireFakePlayer();
    // Without a matching head the request is returned with the choice it already had, and the
    // queue is not touched.
    if (auto prepared = std::dynamic_pointer_cast<DiscoveryRequest>(seat.topRequestToSimulate())) {
        // Removal comes after the type test, so an entry meant for another kind of request stays
        // queued. The prepared pointer shares ownership, which keeps the entry alive for the read
        // that follows.
        seat.nextRequestToSimulate();
        discovery->setGetDiscovery(prepared->getDiscovery());
    }
    return runtime::Value(ArbiterNode::requestProcessedResponse(discovery));
}

}  // namespace tavimore::logic::player::fakeplayer
