#pragma once

#include <memory>

#include "quandrel/arbiter/phase/ExecuteStatePhase.h"

namespace quandrel::arbiter::request {
class Request;
}

namespace quandrel::arbiter::phase {

// Hands a seat's answer to the current state (executeWithResponse) and
// dispatches "didExecuteStateWithResponseEvent"; the result is interpreted
// like that of execute, so a state may follow an answer with a new request.
class ExecuteStateWithResponsePhase : public ExecuteStatePhase {
public:
    ExecuteStateWithResponsePhase();
    ~ExecuteStateWithResponsePhase() override;

    const std::shared_ptr<request::Request>& response() const noexcept { return _response; }
    void setResponse(std::shared_ptr<request::Request> response) noexcept { _response = std::move(response); }

    void deactivate() override;

protected:
    runtime::Value executeState(ArbiterNode& arbiter, state::StateNode& state) override;

private:
    std::shared_ptr<request::Request> _response;
};

}  // namespace quandrel::arbiter::phase
