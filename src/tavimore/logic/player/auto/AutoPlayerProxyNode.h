#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"

namespace tavimore::logic::player::auto_ {

// Wraps a seat in a game with automatic combat: its own plugins
// ("AutoUpkeepPlugin", "AutoBattleRetreatRequestPlugin",
// "AutoAssignHitsRequestPlugin", "AutoAssignPlanetHitsRequestPlugin", in this
// order) answer hit assignments, retreats and the upkeep choice when there is
// nothing to choose; every other request goes to the wrapped seat, its last
// child and its only child that is a seat. It takes the seat's player model
// and name, and `arbiter` and `request` are the wrapped seat's, so the
// asking arbiter and the current request live on the innermost seat.
//
// Make one with wrap: the seat is added after the proxy is complete.
class AutoPlayerProxyNode : public TavimorePlayerNode {
    ORVIK_CLASS(AutoPlayerProxyNode)
public:
    // Type error for a null seat. The seat is not added here.
    explicit AutoPlayerProxyNode(std::shared_ptr<TavimorePlayerNode> player);
    ~AutoPlayerProxyNode() override;

    static std::shared_ptr<AutoPlayerProxyNode> wrap(const std::shared_ptr<TavimorePlayerNode>& player);

    const std::shared_ptr<TavimorePlayerNode>& player() const noexcept { return _player; }

    std::shared_ptr<quandrel::arbiter::ArbiterNode> arbiter() const override;
    void setArbiter(const std::shared_ptr<quandrel::arbiter::ArbiterNode>& arbiter) override;
    std::shared_ptr<quandrel::arbiter::request::Request> request() const override;
    void setRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;

    runtime::Value processRequest() override;

private:
    std::shared_ptr<TavimorePlayerNode> _player;
};

using AutoPlayerProxyNodePtr = std::shared_ptr<AutoPlayerProxyNode>;

}  // namespace tavimore::logic::player::auto_
