/*
 * Runs one program class on a thread of its own and reports its progress to the thread that
 * constructed the worker. Both sides share a WorkerContext, which carries the published channels
 * and the termination flag. Reports travel as notices that hold only a weak pointer, so they do
 * nothing once the worker is gone. The owner has to deliver its queue, since onTerminated, which
 * joins the thread and sets _terminated, runs from there.
 */
#include "quandrel/concurrency/BackgroundWorker.h"

#include <exception>
#include <utility>

#include "quandrel/concurrency/BackgroundProcess.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"

namespace quandrel::concurrency {

// Reports go to the queue of the constructing thread, whichever thread calls start. The class info
// is kept as a pointer and must outlive the worker.
BackgroundWorker::BackgroundWorker(const runtime::ClassInfo& program)
    : _program(&program), _context(std::make_shared<WorkerContext>()), _ownerQueue(NoticeQueue::current()) {
    if (!program.isSubclassOf(BackgroundProcess::staticClass()) || !program.canCreate()) {
        throw runtime::error::ArgumentError("worker program class must be a " +
                                            BackgroundProcess::staticClass().qualifiedName() +
                                            " made without arguments: " + program.qualifiedName());
    }
}

BackgroundWorker::~BackgroundWorker() {
    // Has to come before the join: it closes the channels and the notice queue, so a worker
    // blocked on either wakes up and can end.
    _context->requestTermination();
    join();
}

void BackgroundWorker::setSharedProperty(const std::string& name, MessageChannelPtr channel) {
    _context->setSharedProperty(name, std::move(channel));
}

MessageChannelPtr BackgroundWorker::sharedProperty(const std::string& name) const {
    return _context->sharedProperty(name);
}

void BackgroundWorker::setReports(Reports reports) {
    _reports = std::move(reports);
}

void BackgroundWorker::start() {
    if (_started) {
        throw runtime::error::IllegalOperationError("worker already started");
    }
    _started = true;
    // The thread shares the context and the owner's queue but gets only a weak handle, so it does
    // not keep the worker alive. A worker not owned by a shared_ptr would yield an empty handle,
    // and its reports would be lost.
    _thread = std::thread(&BackgroundWorker::threadMain, _context, _program, _ownerQueue, weak_from_this());
}

void BackgroundWorker::terminate() {
    _context->requestTermination();
}

void BackgroundWorker::threadMain(WorkerContextPtr context, const runtime::ClassInfo* program,
                                  std::shared_ptr<NoticeQueue> owner, std::weak_ptr<BackgroundWorker> handle) {
    // Must precede program->create(), because the BackgroundProcess constructor tests the current
    // context.
    WorkerContext::setCurrent(context);
    const std::shared_ptr<NoticeQueue>& own = NoticeQueue::current();
    context->attachWorkerQueue(own);
    owner->post([handle] {
        if (auto h = handle.lock()) {
            h->onStarted();
        }
    });

    bool failed = false;
    std::string failure;
    try {
        // Everything the program makes lives inside this block, so it is
        // destroyed here, on the worker's thread, however the block ends.
        runtime::ObjectPtr object = program->create();
        if (auto process = std::dynamic_pointer_cast<BackgroundProcess>(object)) {
            process->run();
        }
        // requestTermination sets the flag before it closes the queue, so a wait ended by that
        // close finds the flag set here and the loop stops.
        while (!context->terminationRequested()) {
            own->wait();
            own->deliver();
        }
    } catch (const WorkerContext::Termination&) {
    } catch (const runtime::error::Error& e) {
        failed = true;
        failure = e.toString();
    } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
    } catch (...) {
        failed = true;
        failure = "unknown exception";
    }

    // A failed worker is terminated too: nothing more reaches it.
    context->requestTermination();
    // requestTermination returns early when another thread has already set the flag, perhaps
    // before that thread has closed the queue. Closing it here settles that.
    own->close();
    if (failed) {
        owner->post([handle, failure] {
            if (auto h = handle.lock()) {
                h->onFailed(failure);
            }
        });
    }
    // Posted after any failed notice from the same thread, so the owner sees them in that order.
    owner->post([handle] {
        if (auto h = handle.lock()) {
            h->onTerminated();
        }
    });
    WorkerContext::setCurrent(nullptr);
}

void BackgroundWorker::onStarted() {
    if (_reports.started) {
        _reports.started();
    }
}

void BackgroundWorker::onFailed(const std::string& error) {
    if (_reports.failed) {
        _reports.failed(error);
    }
}

void BackgroundWorker::onTerminated() {
    // The notice is posted shortly before the thread function returns; the join waits for the
    // remainder.
    join();
    _terminated = true;
    if (_reports.terminated) {
        // A copy: the report may make its receiver let go of this worker.
        std::function<void()> report = _reports.terminated;
        report();
    }
}

void BackgroundWorker::join() {
    // A worker that was never started, or was already joined by onTerminated, is not joinable, so
    // the destructor may call this again. A thread cannot join itself, hence the id test.
    if (_thread.joinable() && _thread.get_id() != std::this_thread::get_id()) {
        _thread.join();
    }
}

}  // namespace quandrel::concurrency
