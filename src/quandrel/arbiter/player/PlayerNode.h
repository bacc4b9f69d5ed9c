#pragma once

#include <memory>
#include <string>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::arbiter {
class ArbiterNode;
}
namespace quandrel::arbiter::request {
class Request;
}

namespace quandrel::arbiter::player {

// A seat of the turn engine. It is a container so that it can hold plugins
// or a seat it wraps. Its name is its key in the request log.
//
// The arbiter sets `arbiter` and `request` when it asks the seat and clears
// them when the seat answers with a request; after a stop or pause answer
// they stay set, so that whoever paused can reach the arbiter later. Both are
// overridable, so that a proxy seat forwards them to the seat it wraps.
class PlayerNode : public core::ContainerNode {
    ORVIK_CLASS(PlayerNode)
public:
    explicit PlayerNode(std::string name = "Player");
    ~PlayerNode() override;

    virtual std::shared_ptr<ArbiterNode> arbiter() const;
    virtual void setArbiter(const std::shared_ptr<ArbiterNode>& arbiter);
    virtual std::shared_ptr<request::Request> request() const;
    virtual void setRequest(const std::shared_ptr<request::Request>& request);

    // An answer (a Request, usually through the arbiter's
    // requestProcessedResponse) or a seat token (stop, pause). Plain error
    // "this method has to be implemented by a subclass" here.
    virtual runtime::Value processRequest();

private:
    std::weak_ptr<ArbiterNode> _arbiter;
    std::shared_ptr<request::Request> _request;
};

using PlayerNodePtr = std::shared_ptr<PlayerNode>;

}  // namespace quandrel::arbiter::player
