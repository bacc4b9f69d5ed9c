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

namespace quandrel::arbiter::state {

// A state of the turn engine. The arbiter executes the state on top of the
// stack; execute and executeWithResponse return what comes next: a state
// (arbiter.executeStateResult), a request for a seat (sendRequestResult) or
// one of the state tokens (stop, execute current, execute previous).
//
// `arbiter` is set only while execute or executeWithResponse runs and its
// did-event is delivered; `request` holds the answer only while
// executeWithResponse runs and its did-event is delivered. A state that is
// executed again after returning to it must continue its work.
class StateNode : public core::Node {
    ORVIK_CLASS(StateNode)
public:
    explicit StateNode(std::string name = "StateNode");
    ~StateNode() override;

    // Plain error "this method has to be implemented by a subclass" here.
    virtual runtime::Value execute();
    virtual runtime::Value executeWithResponse();

    std::shared_ptr<ArbiterNode> arbiter() const noexcept { return _arbiter.lock(); }
    void setArbiter(const std::shared_ptr<ArbiterNode>& arbiter) noexcept { _arbiter = arbiter; }
    const std::shared_ptr<request::Request>& request() const noexcept { return _request; }
    void setRequest(std::shared_ptr<request::Request> request) noexcept { _request = std::move(request); }

private:
    std::weak_ptr<ArbiterNode> _arbiter;
    std::shared_ptr<request::Request> _request;
};

using StateNodePtr = std::shared_ptr<StateNode>;

}  // namespace quandrel::arbiter::state
