/*
 * Passes the type on to the base event with bubbling off, and finds the sending provider through
 * the event's target, so the event keeps no provider pointer of its own.
 */
#include "tavimore/concurrency/ConcurrencyProviderEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"

namespace tavimore::concurrency {

ORVIK_DEFINE_CLASS(ConcurrencyProviderEvent, "com.veltrane.concurrency::ConcurrencyProviderEvent",
                   quandrel::event::Event)

ConcurrencyProviderEvent::ConcurrencyProviderEvent(std::string type) : Event(std::move(type), false) {}

ConcurrencyProviderNode* ConcurrencyProviderEvent::concurrencyProvider() const noexcept {
    return targetAs<ConcurrencyProviderNode>();
}

}  // namespace tavimore::concurrency
