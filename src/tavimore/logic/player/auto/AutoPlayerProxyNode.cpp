/*
 * Routes each request either to the proxy's own plugins or to the wrapped seat. Reads and writes
 * of the arbiter and the request are forwarded through _player, so with proxies around proxies
 * they pass down layer by layer, and plugins at each layer work on the same request.
 */
#include "tavimore/logic/player/auto/AutoPlayerProxyNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerPluginNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/auto/AutoAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/auto/AutoAssignPlanetHitsRequestPluginNode.h"
#include "tavimore/logic/player/auto/AutoBattleRetreatRequestPluginNode.h"
#include "tavimore/logic/player/auto/AutoUpkeepPluginNode.h"

namespace tavimore::logic::player::auto_ {

using quandrel::core::Node;

// No creator is given here, since the constructor cannot run without a seat to wrap.
ORVIK_DEFINE_CLASS(AutoPlayerProxyNode, "com.veltrane.logic.player.auto::AutoPlayerProxyNode", TavimorePlayerNode)

namespace {

// Needed because the base initialiser dereferences the seat before the constructor body could test
// it.
const std::shared_ptr<TavimorePlayerNode>& present(const std::shared_ptr<TavimorePlayerNode>& player) {
    if (!player) RulesSupport::throwNullReference();
    return player;
}

}  // namespace

// The base is initialised before _player, so the seat is moved from after its model and name have
// been read.
AutoPlayerProxyNode::AutoPlayerProxyNode(std::shared_ptr<TavimorePlayerNode> player)
    : TavimorePlayerNode(present(player)->playerModel(), present(player)->name()), _player(std::move(player)) {
    registerPlugin(Node::create<AutoUpkeepPluginNode>());
    registerPlugin(Node::create<AutoBattleRetreatRequestPluginNode>());
    registerPlugin(Node::create<AutoAssignHitsRequestPluginNode>());
    registerPlugin(Node::create<AutoAssignPlanetHitsRequestPluginNode>());
}

AutoPlayerProxyNode::~AutoPlayerProxyNode() = default;

// Calling the constructor through create alone gives a proxy that forwards to the seat but does
// not have it as a child.
std::shared_ptr<AutoPlayerProxyNode> AutoPlayerProxyNode::wrap(const std::shared_ptr<TavimorePlayerNode>& player) {
    auto proxy = Node::create<AutoPlayerProxyNode>(player);
    proxy->addNode(player);
    return proxy;
}

std::shared_ptr<quandrel::arbiter::ArbiterNode> AutoPlayerProxyNode::arbiter() const {
    return _player->arbiter();
}

void AutoPlayerProxyNode::setArbiter(const std::shared_ptr<quandrel::arbiter::ArbiterNode>& arbiter) {
    _player->setArbiter(arbiter);
}

std::shared_ptr<quandrel::arbiter::request::Request> AutoPlayerProxyNode::request() const {
    return _player->request();
}

void AutoPlayerProxyNode::setRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    _player->setRequest(request);
}

runtime::Value AutoPlayerProxyNode::processRequest() {
    const auto asked = request();
    for (const auto& child : nodes()) {
        // Children that are not plugins, the wrapped seat among them, give null here and are
        // passed over.
        auto* plugin = dynamic_cast<quandrel::arbiter::player::PlayerPluginNode*>(child.get());
        // The loop just finds out whether some plugin accepts; the base class then does the
        // processing. The qualified call keeps this override from calling itself again.
        if (plugin && plugin->canHandleRequest(asked)) return TavimorePlayerNode::processRequest();
    }
    return _player->processRequest();
}

}  // namespace tavimore::logic::player::auto_
