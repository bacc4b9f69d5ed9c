#pragma once

#include <memory>
#include <optional>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"
#include "tavimore/backend/BackendResponse.h"

namespace tavimore::backend {

class BackendNode;

// The answer to a request the back-end node sent, successful or not, with
// the request's event key (none for the sign-in's own requests and the
// challenge requests). Never bubbles.
class BackendResponseEvent : public quandrel::event::Event {
    ORVIK_CLASS(BackendResponseEvent)
public:
    static constexpr const char* RESPONSE = "responseBackendErrorEvent";

    BackendResponseEvent();

    BackendNode* backend() const noexcept;
    const std::optional<std::string>& requestEventKey() const noexcept { return _requestEventKey; }
    const BackendResponsePtr& response() const noexcept { return _response; }

    BackendResponseEvent& resetResponse(std::optional<std::string> key, BackendResponsePtr response) {
        _requestEventKey = std::move(key);
        _response = std::move(response);
        reset();
        return *this;
    }

private:
    std::optional<std::string> _requestEventKey;
    BackendResponsePtr _response;
};

}  // namespace tavimore::backend
