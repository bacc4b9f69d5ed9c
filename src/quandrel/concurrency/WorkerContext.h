#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "quandrel/concurrency/MessageChannel.h"

namespace quandrel::concurrency {

class NoticeQueue;

// What the main side and one background worker share: the worker's shared
// properties (the message channels published to it) and its termination.
// Everything here is safe to use from both threads. On the worker's own
// thread it is the current context; elsewhere there is none.
class WorkerContext {
public:
    // Thrown on the worker's thread out of a channel operation once the
    // worker is to end; the worker's entry catches it. It is no
    // std::exception, so a program's own error handling lets it pass
    // (worker programs must not swallow every exception with `catch (...)`).
    struct Termination {};

    WorkerContext() = default;
    WorkerContext(const WorkerContext&) = delete;
    WorkerContext& operator=(const WorkerContext&) = delete;

    // The context of the worker in which the calling thread runs, or null
    // on a thread that is no background worker (the main thread).
    static const std::shared_ptr<WorkerContext>& current();

    // The shared properties (set by the main side before the worker starts).
    void setSharedProperty(const std::string& name, MessageChannelPtr channel);
    // The property, or null when it was never set.
    MessageChannelPtr sharedProperty(const std::string& name) const;

    // Asks the worker to end: every published channel is closed (waiting
    // receives return) and the worker's notice queue too. Returns at once.
    void requestTermination();
    bool terminationRequested() const;
    // On the worker's thread: throws Termination once the worker is to end.
    void checkRunning() const;

    // The worker's notice queue (attached by the worker's thread when it begins).
    void attachWorkerQueue(std::shared_ptr<NoticeQueue> queue);

private:
    friend class BackgroundWorker;
    static void setCurrent(std::shared_ptr<WorkerContext> context);

    mutable std::mutex _mutex;
    std::map<std::string, MessageChannelPtr> _sharedProperties;
    std::shared_ptr<NoticeQueue> _workerQueue;
    bool _terminationRequested = false;
};

using WorkerContextPtr = std::shared_ptr<WorkerContext>;

}  // namespace quandrel::concurrency
