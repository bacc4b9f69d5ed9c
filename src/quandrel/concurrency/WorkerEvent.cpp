/*
 * Builds the non-bubbling event that a worker node dispatches from its own reports, and reads the
 * event's target back as that node.
 */
#include "quandrel/concurrency/WorkerEvent.h"

#include "quandrel/concurrency/WorkerNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::concurrency {

ORVIK_DEFINE_CLASS(WorkerEvent, "quandrel.concurrency::WorkerEvent", event::Event)

WorkerEvent::WorkerEvent(std::string type) : Event(std::move(type), false) {}

WorkerNode* WorkerEvent::workerNode() const noexcept {
    return targetAs<WorkerNode>();
}

}  // namespace quandrel::concurrency
