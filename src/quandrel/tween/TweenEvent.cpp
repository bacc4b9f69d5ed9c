/*
 * Builds tween events with bubbling off and recovers the sending tween by casting the event's
 * target, so listeners need no separate reference.
 */
#include "quandrel/tween/TweenEvent.h"

#include "quandrel/tween/AbstractTweenNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::tween {

ORVIK_DEFINE_CLASS(TweenEvent, "quandrel.tween::TweenEvent", event::Event)

TweenEvent::TweenEvent(std::string type) : Event(std::move(type), false) {}

AbstractTweenNode* TweenEvent::tween() const noexcept {
    return targetAs<AbstractTweenNode>();
}

}  // namespace quandrel::tween
