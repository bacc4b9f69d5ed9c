/*
 * Builds the push message event with its one fixed type, and finds the sending back-end node by
 * casting the event's target.
 */
#include "tavimore/backend/BackendMessageEvent.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/backend/BackendNode.h"

namespace tavimore::backend {

ORVIK_DEFINE_CLASS(BackendMessageEvent, "com.veltrane.backend::BackendMessageEvent", quandrel::event::Event)

BackendMessageEvent::BackendMessageEvent() : Event(MESSAGE, false) {}

BackendNode* BackendMessageEvent::backend() const noexcept {
    return targetAs<BackendNode>();
}

}  // namespace tavimore::backend
