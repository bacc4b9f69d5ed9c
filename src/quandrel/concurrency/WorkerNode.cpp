/*
 * Runs one background worker at a time for a node and turns that worker's reports into events
 * dispatched on the node. startBackgroundProcess makes the worker and its channel object, runs the
 * creation block, hooks up the reports and starts the worker last. From then on send goes to the
 * channel object, while receive works only from within a channel handler. The terminated report
 * drops both objects, after which the node can start a worker again.
 */
#include "quandrel/concurrency/WorkerNode.h"

#include <utility>

#include "quandrel/concurrency/BackgroundCommunicationChannel.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/UninitializedError.h"

namespace quandrel::concurrency {

ORVIK_DEFINE_CLASS(WorkerNode, "quandrel.concurrency::WorkerNode", core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<WorkerNode>()); }))

using runtime::Value;

// The three events are made once and reused for each report; eventFor steps in when one of them is
// still being delivered.
WorkerNode::WorkerNode(std::string name)
    : Node(std::move(name)),
      _startedEvent(std::make_shared<WorkerEvent>(WorkerEvent::STARTED)),
      _terminatedEvent(std::make_shared<WorkerEvent>(WorkerEvent::TERMINATED)),
      _failedEvent(std::make_shared<WorkerEvent>(WorkerEvent::FAILED)) {}

WorkerNode::~WorkerNode() {
    // The worker's reports must not reach a node that is gone.
    if (_worker) {
        _worker->setReports({});
    }
}

void WorkerNode::onWorkerStarted() {}

void WorkerNode::onWorkerTerminated() {}

void WorkerNode::startBackgroundProcess(const runtime::ClassInfo& program,
                                        const std::function<void()>& createMessageChannelsBlock) {
    // The channel object stays set until the terminated event has been delivered, so neither the
    // creation block nor a listener of that event can start another worker.
    if (_commChannel) {
        throw runtime::error::IllegalOperationError("worker already started");
    }
    auto worker = std::make_shared<BackgroundWorker>(program);
    _worker = worker;
    _commChannel = std::make_shared<BackgroundCommunicationChannel>(worker);
    if (createMessageChannelsBlock) {
        _creatingChannels = true;
        try {
            createMessageChannelsBlock();
        } catch (...) {
            // Back to the state before the call, so that a later start is not refused as already
            // started.
            _creatingChannels = false;
            _commChannel.reset();
            _worker.reset();
            throw;
        }
        _creatingChannels = false;
    }
    // The worker (owned by this node) reports only while it is this node's.
    worker->setReports(BackgroundWorker::Reports{
        [this] { onStartedReport(); },
        [this](const std::string& error) { onFailedReport(error); },
        [this] { onTerminatedReport(); },
    });
    worker->start();
}

// Leaves the node's own fields alone: onTerminatedReport clears them once the end is reported.
void WorkerNode::terminateBackgroundProcess() {
    if (!_worker) {
        throw runtime::error::IllegalOperationError("worker not running");
    }
    _worker->terminate();
}

void WorkerNode::createMessageChannel(const std::string& channelID, std::function<void()> channelMessageHandler) {
    if (!_creatingChannels || !_commChannel) {
        throw runtime::error::UninitializedError(
            "message channels can only be created inside the block given to startBackgroundProcess()");
    }
    ICommunicationChannel::MessageHandler wrapper;
    if (channelMessageHandler) {
        // Runs on the main thread only, like everything that reads the flags.
        wrapper = [this, handler = std::move(channelMessageHandler)](MessageChannel&) {
            _receivingMessage = true;
            // Cleared for each message, so every handler call gets one receive of its own.
            _receiveCalled = false;
            // Cleared in a destructor so that a handler that throws does not leave receive open
            // outside a handler.
            struct Clear {
                WorkerNode& node;
                ~Clear() {
                    node._receivingMessage = false;
                    node._receiveCalled = false;
                }
            } clear{*this};
            handler();
        };
    }
    _commChannel->createMessageChannel(channelID, std::move(wrapper));
}

void WorkerNode::send(const std::string& channelID, const Value& payload, const SharingModePtr& sharingMode) {
    if (!_commChannel) {
        throw runtime::error::IllegalOperationError("worker not running");
    }
    _commChannel->send(channelID, payload, sharingMode);
}

Value WorkerNode::receive(const std::string& channelID, const SharingModePtr& sharingMode) {
    if (!_receivingMessage) {
        throw runtime::error::Error("receive() can only be called inside a message channel handler function");
    }
    if (_receiveCalled) {
        throw runtime::error::Error(
            "receive() already called on this message channel handler call - wait for the next message to call it "
            "again");
    }
    // Set before the channel is asked, so a receive that throws has also used up this call's one
    // chance.
    _receiveCalled = true;
    return _commChannel->receive(channelID, sharingMode);
}

std::shared_ptr<WorkerEvent> WorkerNode::eventFor(const std::shared_ptr<WorkerEvent>& own) {
    // A listener that causes the same report again gets a fresh event, so the
    // outer delivery's event stays intact.
    return own->isDispatching() ? std::make_shared<WorkerEvent>(own->type()) : own;
}

void WorkerNode::onStartedReport() {
    // The hook or a listener may give up the last other reference to this node; this one keeps it
    // alive until the method ends.
    std::shared_ptr<runtime::Object> keepSelf = weak_from_this().lock();
    onWorkerStarted();
    std::shared_ptr<WorkerEvent> event = eventFor(_startedEvent);
    event->resetError({});
    dispatchEvent(*event);
}

// A failure has no hook, and the worker stays attached here; the trace line is written before any
// listener runs.
void WorkerNode::onFailedReport(const std::string& error) {
    std::shared_ptr<runtime::Object> keepSelf = weak_from_this().lock();
    runtime::Trace::line("worker failed: " + error);
    std::shared_ptr<WorkerEvent> event = eventFor(_failedEvent);
    event->resetError(error);
    dispatchEvent(*event);
}

void WorkerNode::onTerminatedReport() {
    std::shared_ptr<runtime::Object> keepSelf = weak_from_this().lock();
    // `running` stays true while the hook and the listeners run.
    onWorkerTerminated();
    std::shared_ptr<WorkerEvent> event = eventFor(_terminatedEvent);
    event->resetError({});
    dispatchEvent(*event);
    _worker.reset();
    _commChannel.reset();
}

}  // namespace quandrel::concurrency
