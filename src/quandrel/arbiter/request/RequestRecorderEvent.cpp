/*
 * Carries one log entry to the recorder's listeners. The recorder keeps an event per kind and
 * refills it through resetEvent before a dispatch, then drops the request, so a listener that
 * needs the answer later must keep its own pointer.
 */
#include "quandrel/arbiter/request/RequestRecorderEvent.h"

#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::arbiter::request {

ORVIK_DEFINE_CLASS(RequestRecorderEvent, "quandrel.arbiter.request::RequestRecorderEvent", event::Event)

RequestRecorderEvent::RequestRecorderEvent(std::string type) : Event(std::move(type), false) {}

RequestRecorderEvent::~RequestRecorderEvent() = default;

RequestRecorderNode* RequestRecorderEvent::recorder() const noexcept {
    return targetAs<RequestRecorderNode>();
}

// The index and name outlast the delivery; only the request is released.
RequestRecorderEvent& RequestRecorderEvent::resetEvent(int32_t requestIndex, const std::string& playerName,
                                                       std::shared_ptr<Request> request) {
    _requestIndex = requestIndex;
    _playerName = playerName;
    _request = std::move(request);
    reset();
    return *this;
}

}  // namespace quandrel::arbiter::request
