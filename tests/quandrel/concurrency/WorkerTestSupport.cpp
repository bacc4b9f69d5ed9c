/*
 * Runs a worker program from a test and records what comes back. startProgram adds the event
 * listeners before the start and creates the channel in the callback it hands over. Each message
 * then goes to handle, which by default stores the reply, while hooks and events append to one log
 * in the order they run.
 */
#include "quandrel/concurrency/WorkerTestSupport.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::tests {

using concurrency::NoticeQueue;
using concurrency::SharingMode;
using concurrency::WorkerEvent;

ORVIK_DEFINE_CLASS(TestWorkerNode, "tests.worker::TestWorkerNode", concurrency::WorkerNode)

void TestWorkerNode::startProgram(const runtime::ClassInfo& program, bool withHandler) {
    for (const char* type : {WorkerEvent::STARTED, WorkerEvent::TERMINATED, WorkerEvent::FAILED}) {
        // The key pairs this node with the address of the type constant, so the three listeners
        // have different keys.
        addEventListener(type, event::Listener::keyed(this, reinterpret_cast<std::intptr_t>(type),
                                                      [this](event::Event& e) {
                                                          auto& we = static_cast<WorkerEvent&>(e);
                                                          if (!we.error().empty()) {
                                                              lastError = we.error();
                                                          }
                                                          log.push_back("event:" + e.type() + " running=" +
                                                                        (running() ? "true" : "false"));
                                                      }));
    }
    startBackgroundProcess(program, [this, withHandler] {
        if (withHandler) {
            createMessageChannel("comm", [this] { handle(); });
        } else {
            createMessageChannel("comm");
        }
    });
}

void TestWorkerNode::sendCommand(const std::string& command, const runtime::Value& payload) {
    send("comm", runtime::Value(command), SharingMode::Copy());
    send("comm", payload, SharingMode::Serialize());
}

void TestWorkerNode::handle() {
    ++handlerCalls;
    if (onMessage) {
        onMessage(*this);
        return;
    }
    // The number of stored replies decides the mode: at 0 a text is read with Copy, at 1 a payload
    // with Serialize, at 2 a text again. A message read by onMessage does not shift this turn
    // unless onMessage itself adds to received.
    const bool text = received.size() % 2 == 0;
    received.push_back(receive("comm", text ? SharingMode::Copy() : SharingMode::Serialize()));
}

void TestWorkerNode::onWorkerStarted() {
    log.push_back(std::string("hook:started running=") + (running() ? "true" : "false"));
}

void TestWorkerNode::onWorkerTerminated() {
    log.push_back(std::string("hook:terminated running=") + (running() ? "true" : "false"));
}

bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const std::shared_ptr<NoticeQueue>& queue = NoticeQueue::current();
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the clock, so one that already holds gives true even with a
    // limit of zero.
    while (!done()) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return false;
        }
        // The cast rounds down: with less than a millisecond left the wait is 0 and the loop polls
        // until the deadline.
        queue->waitFor(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now));
        queue->deliver();
    }
    return true;
}

}  // namespace quandrel::tests
