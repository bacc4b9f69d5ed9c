/*
 * Declares the event by which the push node tells its listeners of a new device token.
 */
#pragma once

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::notifications {

class PushNotificationsNode;

// The device token has arrived. Never bubbles.
class PushNotificationsEvent : public quandrel::event::Event {
    ORVIK_CLASS(PushNotificationsEvent)
public:
    static constexpr const char* DEVICE_TOKEN_RECEIVED = "deviceTokenReceivedPushNotificationsEvent";

    // Carries no token itself: listeners read it from the node.
    PushNotificationsEvent();
    PushNotificationsNode* pushNotifications() const noexcept;
};

}  // namespace tavimore::notifications
