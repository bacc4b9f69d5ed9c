#pragma once

#include <functional>
#include <memory>
#include <string>

#include "quandrel/concurrency/BackgroundWorker.h"
#include "quandrel/concurrency/ICommunicationChannel.h"
#include "quandrel/concurrency/SharingMode.h"
#include "quandrel/concurrency/WorkerEvent.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel::concurrency {

// A node of the main scene that runs a worker program in a background
// worker, creates its channels, talks to it and reports its start and end
// ("startedWorkerEvent", "terminatedWorkerEvent"; "failedWorkerEvent" with a
// trace line when an exception escaped the program, before it terminates).
//
// The reports and the channel handlers run on the main thread when its
// notices are delivered (NoticeQueue; the display root does it once per
// frame), never in the middle of other scene code. Subclasses use the
// protected operations; only the two hooks may be overridden.
class WorkerNode : public core::Node {
    ORVIK_CLASS(WorkerNode)
public:
    explicit WorkerNode(std::string name = "Worker");
    // Terminates a running worker and waits for its thread.
    ~WorkerNode() override;

    // From the worker's creation until its termination has been reported.
    bool running() const noexcept { return _worker != nullptr; }

protected:
    // Called before the matching event; empty here.
    virtual void onWorkerStarted();
    virtual void onWorkerTerminated();

    // Starts `program`, a registered BackgroundProcess class, in a new
    // worker. The block (no arguments) is where channels are created: it
    // runs after the worker and its channel object exist and before the
    // worker starts. Errors: a channel object exists (illegal-operation error
    // "worker already started"); `program` is no BackgroundProcess class
    // that can be made without arguments (argument error). When the block
    // throws, nothing is started and the error goes on.
    void startBackgroundProcess(const runtime::ClassInfo& program,
                                const std::function<void()>& createMessageChannelsBlock = {});
    // Illegal-operation error "worker not running" without a worker.
    void terminateBackgroundProcess();
    // Only inside the creation block (an uninitialized-state error
    // otherwise). The handler (no arguments) runs once per arrived message.
    void createMessageChannel(const std::string& channelID, std::function<void()> channelMessageHandler = {});
    // Illegal-operation error "worker not running" without a channel object.
    void send(const std::string& channelID, const runtime::Value& payload, const SharingModePtr& sharingMode);
    // Only inside a channel handler's call, once per call (plain errors).
    runtime::Value receive(const std::string& channelID, const SharingModePtr& sharingMode);

private:
    void onStartedReport();
    void onFailedReport(const std::string& error);
    void onTerminatedReport();
    std::shared_ptr<WorkerEvent> eventFor(const std::shared_ptr<WorkerEvent>& own);

    BackgroundWorkerPtr _worker;
    bool _creatingChannels = false;
    ICommunicationChannelPtr _commChannel;
    bool _receivingMessage = false;
    bool _receiveCalled = false;
    std::shared_ptr<WorkerEvent> _startedEvent;
    std::shared_ptr<WorkerEvent> _terminatedEvent;
    std::shared_ptr<WorkerEvent> _failedEvent;
};

}  // namespace quandrel::concurrency
