#pragma once

#include <memory>

#include "quandrel/arbiter/phase/ExecutionPhase.h"
#include "runtime/Value.h"

namespace quandrel::arbiter::request {
class Request;
}

namespace quandrel::arbiter::phase {

// Asks the request's seat: "willProcessRequestEvent" (once per activation),
// the seat's processRequest until it answers with a request, then
// "didProcessRequestEvent" with the answer (once per activation), then the
// execute-state-with-response phase. Stops and pauses are tested after each
// event; a pause answer counts as one pause and the seat is asked the same
// request again when the engine next runs.
class SendRequestPhase : public ExecutionPhase {
public:
    SendRequestPhase();
    ~SendRequestPhase() override;

    const std::shared_ptr<request::Request>& request() const noexcept { return _request; }
    void setRequest(std::shared_ptr<request::Request> request) noexcept { _request = std::move(request); }
    // The held answer; null until the seat has answered with a request.
    const std::shared_ptr<request::Request>& response() const noexcept { return _response; }
    bool willEventSent() const noexcept { return _willEventSent; }
    bool didEventSent() const noexcept { return _didEventSent; }

    std::shared_ptr<ExecutionPhase> run(ArbiterNode& arbiter) override;
    void deactivate() override;

private:
    std::shared_ptr<request::Request> _request;
    std::shared_ptr<request::Request> _response;
    bool _willEventSent = false;
    bool _didEventSent = false;
};

}  // namespace quandrel::arbiter::phase
