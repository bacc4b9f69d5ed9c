#pragma once

#include <memory>
#include <string>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::arbiter {
class ArbiterNode;
}
namespace quandrel::arbiter::request {
class Request;
}

namespace quandrel::arbiter::player {

class PluggablePlayerNode;

// A plugin of a pluggable seat: it answers some kinds of request, or answers
// in one way (from a queue, from a person's finished input, from the
// network). It has no state of its own and reaches everything through its
// seat. Plugins take and release their listeners in activate and deactivate.
class PlayerPluginNode : public core::Node {
    ORVIK_CLASS(PlayerPluginNode)
public:
    explicit PlayerPluginNode(std::string name = "PlayerPlugin");
    ~PlayerPluginNode() override;

    // True when this plugin answers the request. Plain error "this method has
    // to be implemented by a subclass" here.
    virtual bool canHandleRequest(const std::shared_ptr<request::Request>& request);
    // An answer, the arbiter's pause or stop token, or the seat's re-evaluate
    // token. The same plain error here.
    virtual runtime::Value processRequest();

    // The parent as a pluggable seat, or null.
    PluggablePlayerNode* player() const noexcept;

    // Hooks, empty here: the plugin becomes, or stops being, the active one.
    virtual void activate();
    virtual void deactivate();

    // The seat's; null (reading) or nothing (writing) without a pluggable seat.
    std::shared_ptr<ArbiterNode> arbiter() const;
    void setArbiter(const std::shared_ptr<ArbiterNode>& arbiter);
    std::shared_ptr<request::Request> request() const;
    void setRequest(const std::shared_ptr<request::Request>& request);
};

using PlayerPluginNodePtr = std::shared_ptr<PlayerPluginNode>;

}  // namespace quandrel::arbiter::player
