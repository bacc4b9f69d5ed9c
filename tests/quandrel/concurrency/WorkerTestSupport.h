#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/concurrency/SharingMode.h"
#include "quandrel/concurrency/WorkerEvent.h"
#include "quandrel/concurrency/WorkerNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::tests {

// A worker node whose protected operations the tests call. Every arrived
// message runs `onMessage` (by default: the replies of the echo program, a
// text with Copy and then a payload with Serialize, in turn).
class TestWorkerNode : public concurrency::WorkerNode {
    ORVIK_CLASS(TestWorkerNode)
public:
    using WorkerNode::WorkerNode;
    using WorkerNode::createMessageChannel;
    using WorkerNode::receive;
    using WorkerNode::send;
    using WorkerNode::startBackgroundProcess;
    using WorkerNode::terminateBackgroundProcess;

    // Starts the program with the one channel "comm" (with a handler, or none).
    void startProgram(const runtime::ClassInfo& program, bool withHandler = true);
    // "comm" with the default mode pair: a text with Copy, a payload with Serialize.
    void sendCommand(const std::string& command, const runtime::Value& payload);

    std::function<void(TestWorkerNode&)> onMessage;
    int32_t handlerCalls = 0;
    std::vector<runtime::Value> received;
    // Hooks and events as "hook:started", "event:startedWorkerEvent running=true", ...
    std::vector<std::string> log;
    std::string lastError;

protected:
    void onWorkerStarted() override;
    void onWorkerTerminated() override;

private:
    void handle();
};

// Delivers the main thread's notices, waiting for them without spinning,
// until `done` holds or the time limit has passed; false when it never held.
bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(30));

}  // namespace quandrel::tests
