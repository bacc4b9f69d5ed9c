/*
 * Defines the runtime class of the dispatcher interface, whose operations stay abstract.
 */
#include "quandrel/event/IEventDispatcher.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::event {

ORVIK_DEFINE_CLASS(IEventDispatcher, "quandrel.event::IEventDispatcher", void)

}  // namespace quandrel::event
