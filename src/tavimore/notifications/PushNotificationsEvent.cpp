/*
 * Builds the token event with its fixed type and no bubbling, and gives listeners typed access to
 * the node that dispatched it.
 */
#include "tavimore/notifications/PushNotificationsEvent.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/notifications/PushNotificationsNode.h"

namespace tavimore::notifications {

ORVIK_DEFINE_CLASS(PushNotificationsEvent, "com.veltrane.notifications::PushNotificationsEvent", quandrel::event::Event)

PushNotificationsEvent::PushNotificationsEvent() : Event(DEVICE_TOKEN_RECEIVED, false) {}

// The pointer is not owning.
PushNotificationsNode* PushNotificationsEvent::pushNotifications() const noexcept {
    return targetAs<PushNotificationsNode>();
}

}  // namespace tavimore::notifications
