/*
 * Sets up a seat that answers requests from a prepared queue. The constructor registers the
 * answering plugins, and two queue functions serve them: one looks at the head without touching
 * the queue, the other takes it off. A plugin can so test whether the head fits its request before
 * using it up.
 */
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerAssignPlanetHitsRequestPluginNode.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerAutomatedResponsePluginNode.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerBattleRetreatRequestPluginNode.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerDiscoveryRequestPluginNode.h"

namespace tavimore::logic::player::fakeplayer {

using quandrel::arbiter::request::Request;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(FakePlayerNode, "com.veltrane.logic.player.fakeplayer::FakePlayerNode", TavimorePlayerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<FakePlayerNode>()); }))

FakePlayerNode::FakePlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel, std::string name)
    : TavimorePlayerNode(std::move(playerModel), std::move(name)) {
    registerPlugin(Node::create<FakePlayerAssignHitsRequestPluginNode>());
    registerPlugin(Node::create<FakePlayerAssignPlanetHitsRequestPluginNode>());
    registerPlugin(Node::create<FakePlayerBattleRetreatRequestPluginNode>());
    registerPlugin(Node::create<FakePlayerDiscoveryRequestPluginNode>());
    // Stays last: plugins are asked in registration order, and this one takes any request, so
    // further up it would keep the specific ones from being asked.
    registerPlugin(Node::create<FakePlayerAutomatedResponsePluginNode>());
}

FakePlayerNode::~FakePlayerNode() = default;

std::shared_ptr<Request> FakePlayerNode::topRequestToSimulate() const {
    // The setter accepts a null list, so that is tested before isEmpty(), and at(0) is reached
    // only with an entry to return.
    if (!_requestsToSimulate || _requestsToSimulate->isEmpty()) return nullptr;
    return _requestsToSimulate->at(0);
}

std::shared_ptr<Request> FakePlayerNode::nextRequestToSimulate() {
    // The local pointer keeps the request alive once the list lets go of it. With A and B queued,
    // three calls return A, B and null.
    std::shared_ptr<Request> head = topRequestToSimulate();
    if (head) _requestsToSimulate->removeAt(0);
    return head;
}

}  // namespace tavimore::logic::player::fakeplayer
