/*
 * Builds the connection event as one that does not bubble, and finds its back-end node by casting
 * the event's target.
 */
#include "tavimore/backend/BackendEvent.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/backend/BackendNode.h"

namespace tavimore::backend {

ORVIK_DEFINE_CLASS(BackendEvent, "com.veltrane.backend::BackendEvent", quandrel::event::Event)

BackendEvent::BackendEvent(std::string type) : Event(std::move(type), false) {}

BackendNode* BackendEvent::backend() const noexcept {
    return targetAs<BackendNode>();
}

}  // namespace tavimore::backend
