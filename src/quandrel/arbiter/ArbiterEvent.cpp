/*
 * Builds each engine event as a non-bubbling one and finds the arbiter through the event's target
 * instead of storing a reference.
 */
#include "quandrel/arbiter/ArbiterEvent.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::arbiter {

ORVIK_DEFINE_CLASS(ArbiterEvent, "quandrel.arbiter::ArbiterEvent", event::Event)

ArbiterEvent::ArbiterEvent(std::string type) : Event(std::move(type), false) {}

ArbiterNode* ArbiterEvent::arbiter() const noexcept {
    return targetAs<ArbiterNode>();
}

}  // namespace quandrel::arbiter
