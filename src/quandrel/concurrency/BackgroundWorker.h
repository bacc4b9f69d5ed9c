#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "quandrel/concurrency/MessageChannel.h"
#include "quandrel/concurrency/WorkerContext.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel::concurrency {

class NoticeQueue;

// The runtime's background worker, held by the thread that made it (the
// main side). Its program is a built-in entry, never loaded from anywhere: a
// registered BackgroundProcess class that the worker's own thread makes
// without arguments and whose entry (BackgroundProcess::main) it then runs;
// afterwards the thread serves its notices (worker-side channel handlers)
// until it is terminated. The worker's objects, its scene among them, are
// made, used and destroyed on that thread only.
//
// The state reports reach the owner through its notice queue (see
// NoticeQueue), in this order: started; failed (an exception escaped the
// program: its text), when it happened; terminated (after the thread has let
// go of everything it made).
//
// Termination is cooperative: the program's next channel operation (or its
// idle wait) ends it. A program that computes without touching a channel
// ends when it next does so.
class BackgroundWorker : public std::enable_shared_from_this<BackgroundWorker> {
public:
    struct Reports {
        std::function<void()> started;
        std::function<void(const std::string& error)> failed;
        std::function<void()> terminated;
    };

    // `program` must be a registered BackgroundProcess class that can be
    // made without arguments (an argument error otherwise).
    explicit BackgroundWorker(const runtime::ClassInfo& program);
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;
    // Terminates the worker and waits for its thread.
    ~BackgroundWorker();

    const runtime::ClassInfo& program() const noexcept { return *_program; }
    const WorkerContextPtr& context() const noexcept { return _context; }

    void setSharedProperty(const std::string& name, MessageChannelPtr channel);
    MessageChannelPtr sharedProperty(const std::string& name) const;

    // Where the reports go (run on the owner's thread); set before start.
    void setReports(Reports reports);
    // Starts the thread. An illegal-operation error when it was started before.
    void start();
    bool started() const noexcept { return _started; }
    // Asks the worker to end; returns at once. The terminated report follows.
    void terminate();
    // True once the terminated report has been handled.
    bool terminated() const noexcept { return _terminated; }

private:
    static void threadMain(WorkerContextPtr context, const runtime::ClassInfo* program,
                           std::shared_ptr<NoticeQueue> owner, std::weak_ptr<BackgroundWorker> handle);
    void onStarted();
    void onFailed(const std::string& error);
    void onTerminated();
    void join();

    const runtime::ClassInfo* _program;
    WorkerContextPtr _context;
    std::shared_ptr<NoticeQueue> _ownerQueue;
    Reports _reports;
    std::thread _thread;
    bool _started = false;
    bool _terminated = false;
};

using BackgroundWorkerPtr = std::shared_ptr<BackgroundWorker>;

}  // namespace quandrel::concurrency
