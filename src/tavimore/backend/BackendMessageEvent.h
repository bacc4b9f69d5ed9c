/*
 * Carries one push message to the listeners in an event object that its sender can fill again for
 * the next message.
 */
#pragma once

#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"
#include "tavimore/backend/BackendResponse.h"

namespace tavimore::backend {

class BackendNode;

// Every push message of the back-end, of any kind. Never bubbles.
class BackendMessageEvent : public quandrel::event::Event {
    ORVIK_CLASS(BackendMessageEvent)
public:
    static constexpr const char* MESSAGE = "messageBackendMessageEvent";

    BackendMessageEvent();

    BackendNode* backend() const noexcept;
    const BackendResponsePtr& message() const noexcept { return _message; }

    // Not to be called during a dispatch, as listeners still to come would see the new message;
    // BackendNode uses a fresh event then.
    BackendMessageEvent& resetMessage(BackendResponsePtr message) {
        _message = std::move(message);
        reset();
        return *this;
    }

private:
    BackendResponsePtr _message;
};

}  // namespace tavimore::backend
