#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::concurrency {

class WorkerNode;

// A worker node's report of its worker's life: started, terminated, and
// failed (an exception escaped the worker program; terminated follows).
// Never bubbles.
class WorkerEvent : public event::Event {
    ORVIK_CLASS(WorkerEvent)
public:
    static constexpr const char* STARTED = "startedWorkerEvent";
    static constexpr const char* TERMINATED = "terminatedWorkerEvent";
    static constexpr const char* FAILED = "failedWorkerEvent";

    explicit WorkerEvent(std::string type);

    // The target as a worker node, or null.
    WorkerNode* workerNode() const noexcept;
    // For "failedWorkerEvent": the error's text form; empty otherwise.
    const std::string& error() const noexcept { return _error; }

private:
    friend class WorkerNode;
    WorkerEvent& resetError(std::string error) {
        _error = std::move(error);
        reset();
        return *this;
    }

    std::string _error;
};

}  // namespace quandrel::concurrency
