/*
 * Defines the event that hands a back-end response to listeners; backend() gets its node by
 * viewing the event's target as a BackendNode.
 */
#include "tavimore/backend/BackendResponseEvent.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/backend/BackendNode.h"

namespace tavimore::backend {

ORVIK_DEFINE_CLASS(BackendResponseEvent, "com.veltrane.backend::BackendResponseEvent", quandrel::event::Event)

BackendResponseEvent::BackendResponseEvent() : Event(RESPONSE, false) {}

BackendNode* BackendResponseEvent::backend() const noexcept {
    return targetAs<BackendNode>();
}

}  // namespace tavimore::backend
