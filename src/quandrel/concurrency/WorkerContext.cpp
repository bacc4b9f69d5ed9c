/*
 * Holds what a worker's thread and its owner share: channels by name, the termination flag and the
 * worker's notice queue, behind one mutex. Requesting termination closes the channels and the
 * queue, which wakes whoever waits on them. A thread-local slot tells code which worker it runs
 * in.
 */
#include "quandrel/concurrency/WorkerContext.h"

#include <utility>

#include "quandrel/concurrency/NoticeQueue.h"

namespace quandrel::concurrency {

namespace {
std::shared_ptr<WorkerContext>& currentSlot() {
    // Null on a thread that has not called setCurrent.
    thread_local std::shared_ptr<WorkerContext> context;
    return context;
}
}  // namespace

const std::shared_ptr<WorkerContext>& WorkerContext::current() {
    return currentSlot();
}

void WorkerContext::setCurrent(std::shared_ptr<WorkerContext> context) {
    currentSlot() = std::move(context);
}

void WorkerContext::setSharedProperty(const std::string& name, MessageChannelPtr channel) {
    bool closeNow = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _sharedProperties[name] = channel;
        // Read under the lock that stores the channel, so either requestTermination finds the
        // channel in the map or this call sees the flag and closes it.
        closeNow = _terminationRequested;
    }
    if (closeNow && channel) {
        channel->close();
    }
}

MessageChannelPtr WorkerContext::sharedProperty(const std::string& name) const {
    std::lock_guard<std::mutex> lock(_mutex);
    auto it = _sharedProperties.find(name);
    return it == _sharedProperties.end() ? nullptr : it->second;
}

void WorkerContext::requestTermination() {
    std::vector<MessageChannelPtr> channels;
    std::shared_ptr<NoticeQueue> queue;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // Only the first call does the closing; a later one may return before that is finished.
        if (_terminationRequested) {
            return;
        }
        _terminationRequested = true;
        for (const auto& [name, channel] : _sharedProperties) {
            channels.push_back(channel);
        }
        queue = _workerQueue;
    }
    // Works on copies outside the lock, because each close takes the channel's own mutex.
    for (const MessageChannelPtr& c : channels) {
        if (c) {
            c->close();
        }
    }
    if (queue) {
        queue->close();
    }
}

bool WorkerContext::terminationRequested() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _terminationRequested;
}

// The exception unwinds the program to threadMain, which treats it as a normal end.
void WorkerContext::checkRunning() const {
    if (terminationRequested()) {
        throw Termination{};
    }
}

void WorkerContext::attachWorkerQueue(std::shared_ptr<NoticeQueue> queue) {
    bool closeNow = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _workerQueue = queue;
        // Covers termination requested before the thread attached its queue; without it the idle
        // wait could miss the request.
        closeNow = _terminationRequested;
    }
    if (closeNow && queue) {
        queue->close();
    }
}

}  // namespace quandrel::concurrency
