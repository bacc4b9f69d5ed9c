#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::arbiter::request {

class Request;
class RequestRecorderNode;

// An answer was recorded in the log, or played back from it; dispatched on
// the recorder, never bubbling.
class RequestRecorderEvent : public event::Event {
    ORVIK_CLASS(RequestRecorderEvent)
public:
    static constexpr const char* REQUEST_RECORDED = "requestRecordedEvent";
    static constexpr const char* REQUEST_PLAYED_BACK = "requestPlayerBackEvent";

    explicit RequestRecorderEvent(std::string type);
    ~RequestRecorderEvent() override;

    // The answer's index in the whole game (-1 before the first dispatch).
    int32_t requestIndex() const noexcept { return _requestIndex; }
    const std::string& playerName() const noexcept { return _playerName; }
    const std::shared_ptr<Request>& request() const noexcept { return _request; }
    // The target as a recorder, or null.
    RequestRecorderNode* recorder() const noexcept;

    // Stores the three, resets the event and returns it.
    RequestRecorderEvent& resetEvent(int32_t requestIndex, const std::string& playerName,
                                     std::shared_ptr<Request> request);

private:
    friend class RequestRecorderNode;
    // Drops the answer after a delivery, so the kept event holds nothing alive.
    void releasePayload() noexcept { _request.reset(); }

    int32_t _requestIndex = -1;
    std::string _playerName;
    std::shared_ptr<Request> _request;
};

}  // namespace quandrel::arbiter::request
