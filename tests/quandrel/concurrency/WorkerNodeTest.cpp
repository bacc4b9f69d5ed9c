/*
 * Exercises worker nodes from the main side against small programs that run on a worker's own
 * thread. A typical test starts a program on a TestWorkerNode, sends messages over the "comm"
 * channel, pumps until the expected replies or a change of the running flag show up, and then
 * compares what the node collected. Replies and life cycle reports reach the node through pumping,
 * so the assertions about them come after a pumpUntil. Several programs loop forever and end by
 * termination or by a thrown error, which is why most tests finish with terminateAndWait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/ObjectUtil.h"
#include "quandrel/concurrency/BackgroundProcess.h"
#include "quandrel/concurrency/SharingMode.h"
#include "quandrel/concurrency/WorkerTestSupport.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using quandrel::concurrency::BackgroundProcess;
using quandrel::concurrency::SharingMode;
using quandrel::concurrency::WorkerEvent;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::tests::pumpUntil;
using quandrel::tests::TestWorkerNode;
using runtime::Value;
using Lines = std::vector<std::string>;

namespace {

// Reads a command text (Copy) and its payload (Serialize) in a loop and
// answers "echo:<command>#<n>" and the payload, n counting the commands in
// its own scene; the command "fail" throws.
class EchoProgram : public BackgroundProcess {
    ORVIK_CLASS(EchoProgram)
protected:
    // The order of the calls is the protocol: command, then payload, each read with its own mode,
    // and the two answers in the same order and modes. A sender that leaves out the payload leaves
    // the loop blocked in the second receive, except after "fail".
    void run() override {
        // Built anew for each run, so the numbering starts again at 1 when a node restarts its
        // worker.
        auto scene = Node::create<SceneNode>("WorkerScene");
        auto commands = Node::create<ContainerNode>("Commands");
        scene->addNode(commands);
        createMessageChannel("comm");
        while (true) {
            const std::string command = receive("comm", SharingMode::Copy()).toString();
            // Tested before the payload is read, so "fail" can be sent on its own. The exception
            // leaves run() and ends the program.
            if (command == "fail") {
                throw runtime::error::RangeError("boom");
            }
            Value payload = receive("comm", SharingMode::Serialize());
            // Added before the count is taken, so the first command is answered with #1, not #0.
            commands->addNode(Node::create<Node>(command));
            send("comm", Value("echo:" + command + "#" + std::to_string(commands->nodeCount())), SharingMode::Copy());
            send("comm", payload, SharingMode::Serialize());
        }
    }
};
ORVIK_DEFINE_CLASS(EchoProgram, "tests.worker::EchoProgram", BackgroundProcess)

// Answers from a channel handler on the worker's thread: "handled:<text>".
class HandlerProgram : public BackgroundProcess {
    ORVIK_CLASS(HandlerProgram)
protected:
    void run() override {
        // run() returns as soon as the handler is attached; messages that arrive later are still
        // answered by it. Each call takes one message and sends one reply.
        createMessageChannel("comm", [this](quandrel::concurrency::MessageChannel&) {
            Value text = receive("comm", SharingMode::Copy());
            send("comm", Value("handled:" + text.toString()), SharingMode::Copy());
        });
    }
};
ORVIK_DEFINE_CLASS(HandlerProgram, "tests.worker::HandlerProgram", BackgroundProcess)

// Reads every message with Copy and sends it back with Copy.
class MirrorProgram : public BackgroundProcess {
    ORVIK_CLASS(MirrorProgram)
protected:
    void run() override {
        createMessageChannel("comm");
        while (true) {
            // Reading with Copy whatever mode the sender chose is the point: a message sent with
            // Serialize comes back as the raw document instead of the rebuilt value.
            send("comm", receive("comm", SharingMode::Copy()), SharingMode::Copy());
        }
    }
};
ORVIK_DEFINE_CLASS(MirrorProgram, "tests.worker::MirrorProgram", BackgroundProcess)

// Reports the worker side's channel errors over "comm", then waits.
class ChannelErrorsProgram : public BackgroundProcess {
    ORVIK_CLASS(ChannelErrorsProgram)
protected:
    void run() override {
        // Turns the outcome of a call into text, so that an error raised on the worker can be sent
        // to the main side and compared there. Errors outside the runtime's Error class would
        // still leave run().
        auto tryTo = [this](const std::function<void()>& f) {
            try {
                f();
                return std::string("no error");
            } catch (const runtime::error::Error& e) {
                return e.toString();
            }
        };
        // Tried while no channel is attached yet, so the text is kept until "comm" can carry it.
        std::string notCreated = tryTo([this] { createMessageChannel("nope"); });
        createMessageChannel("comm");
        std::string twice = tryTo([this] { createMessageChannel("comm"); });
        std::string unknownSend = tryTo([this] { send("other", Value(1), SharingMode::Copy()); });
        std::string unknownReceive = tryTo([this] { receive("other", SharingMode::Copy()); });
        // The sending order here is the order in which the test lists its expected texts.
        for (const std::string& line : {notCreated, twice, unknownSend, unknownReceive}) {
            send("comm", Value(line), SharingMode::Copy());
        }
        // Still attached after the refused second attachment.
        send("comm", receive("comm", SharingMode::Copy()), SharingMode::Copy());
    }
};
ORVIK_DEFINE_CLASS(ChannelErrorsProgram, "tests.worker::ChannelErrorsProgram", BackgroundProcess)

// Attaches and never reads.
class DeafProgram : public BackgroundProcess {
    ORVIK_CLASS(DeafProgram)
protected:
    // Returns with the channel attached, so whatever is sent to it stays unread and termination
    // can be tested with a full queue.
    void run() override { createMessageChannel("comm"); }
};
ORVIK_DEFINE_CLASS(DeafProgram, "tests.worker::DeafProgram", BackgroundProcess)

std::shared_ptr<TestWorkerNode> startedNode(const runtime::ClassInfo& program, bool withHandler = true) {
    auto node = Node::create<TestWorkerNode>("Worker");
    // The node counts as running when this returns, but its started hook and event are not waited
    // for; a test that reads the log must pump first.
    node->startProgram(program, withHandler);
    return node;
}

bool hasLine(const Lines& log, const std::string& line) {
    for (const auto& l : log) {
        // Compares whole lines, including the "running=" part, not a prefix.
        if (l == line) return true;
    }
    return false;
}

void terminateAndWait(TestWorkerNode& node) {
    // Terminating a stopped node throws, so a worker that has already ended is skipped here.
    if (node.running()) {
        node.terminateBackgroundProcess();
        // The flag stays true until the worker's end has been reported, hence the pumping. A
        // failed ASSERT leaves this helper, not the calling test.
        ASSERT_TRUE(pumpUntil([&] { return !node.running(); }));
    }
}

}  // namespace

TEST(WorkerNode, EchoesCopyAndSerializeMessagesInOrder) {
    auto node = startedNode(EchoProgram::staticClass());
    // A list with a number and a text, sent once directly and once nested in a plain object, to
    // show that both shapes survive serialization.
    auto list = orvik::collection::ArrayList::create();
    list->add(Value(1));
    list->add(Value("two"));
    auto plain = std::make_shared<runtime::PlainObject>(
        std::initializer_list<std::pair<std::string, Value>>{{"x", Value(2.5)}, {"list", Value(list)}});
    // Sent before the worker reads anything: they wait for it, in order.
    node->sendCommand("first", Value(list));
    // A null payload still travels as a message of its own, so the replies keep their text and
    // payload pairs.
    node->sendCommand("second", Value(nullptr));
    node->sendCommand("third", Value(plain));
    // Three commands with two replies each make 6. Even positions hold the echo texts and odd
    // positions the payloads.
    ASSERT_TRUE(pumpUntil([&] { return node->received.size() == 6; }));

    EXPECT_EQ(node->handlerCalls, 6);  // one handler call per arrived message
    EXPECT_EQ(node->received[0].toString(), "echo:first#1");
    auto listBack = node->received[1].as<orvik::collection::ArrayList>();
    ASSERT_TRUE(listBack);
    // Another object with equal content: the payload was rebuilt on the way, not shared between
    // the threads.
    EXPECT_NE(listBack.get(), list.get());
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(Value(listBack), Value(list)));
    EXPECT_EQ(node->received[2].toString(), "echo:second#2");
    EXPECT_TRUE(node->received[3].isNull());
    EXPECT_EQ(node->received[4].toString(), "echo:third#3");
    auto plainBack = node->received[5].as<runtime::PlainObject>();
    ASSERT_TRUE(plainBack);
    EXPECT_EQ(plainBack->get("x").number(), 2.5);
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(plainBack->get("list"), Value(list)));
    // The hook runs before the event, and the node already reports itself as running in both.
    EXPECT_EQ(node->log[0], "hook:started running=true");
    EXPECT_EQ(node->log[1], "event:startedWorkerEvent running=true");
    terminateAndWait(*node);
}

TEST(WorkerNode, ReceivesOncePerHandlerCall) {
    auto node = startedNode(EchoProgram::staticClass());
    // A running worker is not enough: outside a handler call receive() is refused, whether or not
    // a message is waiting.
    EXPECT_ERROR(node->receive("comm", SharingMode::Copy()), runtime::error::Error,
                 "receive() can only be called inside a message channel handler function");
    std::vector<std::string> seen;
    // The one command brings two messages and so two handler calls. The first takes nothing; the
    // second reads "echo:a#1", the older message, and then tries to read again.
    node->onMessage = [&](TestWorkerNode& n) {
        if (n.handlerCalls == 1) {
            // The first call leaves its message queued: the next receive takes it first.
            return;
        }
        // seen is still empty on the second call, so the echo text is read with Copy, the mode it
        // was sent with.
        seen.push_back(n.receive("comm", seen.empty() ? SharingMode::Copy() : SharingMode::Serialize()).toString());
        try {
            // The payload reply is already queued at this point, so the refusal comes from the
            // limit of one receive per call and not from an empty queue.
            n.receive("comm", SharingMode::Copy());
            seen.push_back("no error");
        } catch (const runtime::error::Error& e) {
            seen.push_back(e.message());
        }
    };
    node->sendCommand("a", Value("payload"));
    ASSERT_TRUE(pumpUntil([&] { return node->handlerCalls == 2; }));
    EXPECT_EQ(seen, (Lines{"echo:a#1",
                           "receive() already called on this message channel handler call - wait for the next "
                           "message to call it again"}));
    // The permission to receive ends with the handler call; the payload left in the queue does not
    // extend it.
    EXPECT_ERROR(node->receive("comm", SharingMode::Copy()), runtime::error::Error,
                 "receive() can only be called inside a message channel handler function");
    terminateAndWait(*node);
}

TEST(WorkerNode, StartedAndTerminatedEventsAndRestart) {
    auto node = Node::create<TestWorkerNode>("Worker");
    EXPECT_EQ(node->name(), "Worker");
    EXPECT_FALSE(node->running());
    // A node that was never started refuses termination in the same way as one whose worker has
    // ended.
    EXPECT_ERROR(node->terminateBackgroundProcess(), runtime::error::IllegalOperationError, "worker not running");
    node->startProgram(EchoProgram::staticClass());
    EXPECT_TRUE(node->running());
    // The refused second start leaves the first worker untouched, as the log of exactly two lines
    // below shows.
    EXPECT_ERROR(node->startProgram(EchoProgram::staticClass()), runtime::error::IllegalOperationError,
                 "worker already started");
    // Waits for both start lines before terminating, so the full log comparison below has a fixed
    // order.
    ASSERT_TRUE(pumpUntil([&] { return node->log.size() == 2; }));
    node->terminateBackgroundProcess();
    EXPECT_TRUE(node->running());  // until the report has come
    ASSERT_TRUE(pumpUntil([&] { return !node->running(); }));
    // The flag is still true inside the terminated hook and event and drops afterwards. Waiting
    // for it to become false therefore guarantees that all four lines are present.
    EXPECT_EQ(node->log, (Lines{"hook:started running=true", "event:startedWorkerEvent running=true",
                                "hook:terminated running=true", "event:terminatedWorkerEvent running=true"}));

    // A new start is accepted and the new worker works.
    node->log.clear();
    // Emptied so that the wait for two messages counts replies of the new worker alone.
    node->received.clear();
    node->startProgram(EchoProgram::staticClass());
    node->sendCommand("again", Value(7));
    ASSERT_TRUE(pumpUntil([&] { return node->received.size() == 2; }));
    // #1 again: the second worker has its own scene and carries nothing over from the first.
    EXPECT_EQ(node->received[0].toString(), "echo:again#1");
    EXPECT_EQ(node->received[1].number(), 7);
    terminateAndWait(*node);
}

TEST(WorkerNode, TerminationWhileMessagesArePending) {
    // Unread messages on both sides, and a worker blocked in receive.
    auto deaf = startedNode(DeafProgram::staticClass());
    auto echo = startedNode(EchoProgram::staticClass());
    // Each command is two messages, so 100 go to each worker. The deaf one reads none of them; how
    // far the echo gets depends on timing.
    for (int i = 0; i < 50; ++i) {
        deaf->sendCommand("x" + std::to_string(i), Value(i));
        echo->sendCommand("y" + std::to_string(i), Value(i));
    }
    // Both are terminated before any pumping, so replies the echo has already sent are still
    // waiting on the main side.
    deaf->terminateBackgroundProcess();
    echo->terminateBackgroundProcess();
    // Sending to a worker that is on its way out loses nothing of the main side's.
    echo->sendCommand("late", Value(1));
    ASSERT_TRUE(pumpUntil([&] { return !deaf->running() && !echo->running(); }));
    // The terminated line is searched for instead of comparing the whole log, because the check is
    // just that the end was reported.
    EXPECT_TRUE(hasLine(deaf->log, "event:terminatedWorkerEvent running=true"));
    EXPECT_TRUE(hasLine(echo->log, "event:terminatedWorkerEvent running=true"));
    // Whatever the echo answered before it ended came in order.
    for (size_t i = 0; i < echo->received.size(); i += 2) {
        // Texts sit at even positions: i = 4 is the third reply, "echo:y2#3". No fixed count is
        // expected, and an empty list passes too.
        EXPECT_EQ(echo->received[i].toString(), "echo:y" + std::to_string(i / 2) + "#" + std::to_string(i / 2 + 1));
    }
}

TEST(WorkerNode, DestroyingTheNodeEndsItsWorker) {
    auto node = startedNode(EchoProgram::staticClass());
    // Gives the worker something to answer, so a reply may be under way when the node goes.
    node->sendCommand("a", Value(1));
    node.reset();  // waits for the worker's thread; its later reports reach nothing
    // The condition is true from the start, so this expects no message, just a normal return with
    // the node gone.
    EXPECT_TRUE(pumpUntil([] { return true; }));
}

TEST(WorkerNode, WorkerFailureIsReportedByEventAndTraceLine) {
    Lines traced;
    // Installed before the worker starts so that no trace line is missed. The sink refers to the
    // local vector, so it has to be replaced before that vector goes out of scope.
    runtime::Trace::Sink previous = runtime::Trace::setSink([&](std::string_view l) { traced.emplace_back(l); });
    auto node = startedNode(EchoProgram::staticClass());
    // Sent without a payload, because the program throws before it would read one.
    node->send("comm", Value("fail"), SharingMode::Copy());
    ASSERT_TRUE(pumpUntil([&] { return !node->running(); }));
    runtime::Trace::setSink(previous);
    // Exactly one line is expected: a failure is traced once, and the termination that follows
    // adds nothing.
    EXPECT_EQ(traced, (Lines{"worker failed: RangeError: boom"}));
    EXPECT_EQ(node->lastError, "RangeError: boom");
    // A failure ends the worker as well: the failed event comes first, then the usual terminated
    // hook and event. The running flag is still true through all of them.
    EXPECT_EQ(node->log, (Lines{"hook:started running=true", "event:startedWorkerEvent running=true",
                                "event:failedWorkerEvent running=true", "hook:terminated running=true",
                                "event:terminatedWorkerEvent running=true"}));
}

TEST(WorkerNode, WorkerSideHandlersAnswerOnTheWorkersThread) {
    auto node = startedNode(HandlerProgram::staticClass());
    // The program answers with a single Copy message per text, so one Copy read per call collects
    // everything.
    node->onMessage = [](TestWorkerNode& n) { n.received.push_back(n.receive("comm", SharingMode::Copy())); };
    for (const char* text : {"one", "two", "three"}) {
        node->send("comm", Value(text), SharingMode::Copy());
    }
    // Three texts sent and one reply each; the comparisons below also rely on the replies keeping
    // the sending order.
    ASSERT_TRUE(pumpUntil([&] { return node->received.size() == 3; }));
    EXPECT_EQ(node->received[0].toString(), "handled:one");
    EXPECT_EQ(node->received[1].toString(), "handled:two");
    EXPECT_EQ(node->received[2].toString(), "handled:three");
    terminateAndWait(*node);
}

TEST(WorkerNode, CopiesCrossAsCopiesAndDocumentsAsPlainData) {
    auto node = startedNode(MirrorProgram::staticClass());
    node->onMessage = [](TestWorkerNode& n) { n.received.push_back(n.receive("comm", SharingMode::Copy())); };
    // A number and a text, so that both the length and an element can be checked after the round
    // trip.
    auto array = std::make_shared<runtime::Array>(std::initializer_list<Value>{Value(1), Value("b")});
    node->send("comm", Value(array), SharingMode::Copy());
    // Read with Copy on the worker, a Serialize message is its document.
    node->send("comm", Value(42), SharingMode::Serialize());
    node->send("comm", Value(true), nullptr);  // no mode counts as Copy
    ASSERT_TRUE(pumpUntil([&] { return node->received.size() == 3; }));

    auto arrayBack = node->received[0].as<runtime::Array>();
    ASSERT_TRUE(arrayBack);
    // The array came back with equal content but as another object, so later changes to one side's
    // array cannot show up in the other's.
    EXPECT_NE(arrayBack.get(), array.get());
    EXPECT_EQ(arrayBack->length(), 2u);
    EXPECT_EQ(arrayBack->get(1).toString(), "b");
    // 42 was serialized when sent and then only copied, so what arrives is the document around it,
    // with the value stored under "payload" in "globalKeys".
    auto document = node->received[1].as<runtime::PlainObject>();
    ASSERT_TRUE(document);
    EXPECT_TRUE(document->get("serializedObjects").is<runtime::Array>());
    auto globals = document->get("globalKeys").as<runtime::PlainObject>();
    ASSERT_TRUE(globals);
    EXPECT_EQ(globals->get("payload").number(), 42);
    EXPECT_EQ(node->received[2].boolean(), true);

    // A copied text read as a document: the object stream refuses it.
    node->onMessage = [](TestWorkerNode& n) {
        // Caught inside the handler, so the refusal becomes an ordinary entry in received and the
        // wait below can count it.
        try {
            n.receive("comm", SharingMode::Serialize());
        } catch (const runtime::error::TypeError& e) {
            n.received.push_back(Value(e.message()));
        }
    };
    node->send("comm", Value("text"), SharingMode::Copy());
    // Three messages from the first part are still in the list, so the refusal is the fourth
    // entry.
    ASSERT_TRUE(pumpUntil([&] { return node->received.size() == 4; }));
    EXPECT_EQ(node->received[3].toString(), "malformed object stream document: the document is not a JSON object");
    terminateAndWait(*node);
}

TEST(WorkerNode, ChannelErrorsOnTheWorkerSide) {
    auto node = startedNode(ChannelErrorsProgram::staticClass());
    node->onMessage = [](TestWorkerNode& n) { n.received.push_back(n.receive("comm", SharingMode::Copy())); };
    // The worker reads this after sending its four reports, so its echo comes fifth. That it comes
    // back at all shows the channel survived the refused calls.
    node->send("comm", Value("still there"), SharingMode::Copy());
    ASSERT_TRUE(pumpUntil([&] { return node->received.size() == 5; }));
    std::vector<std::string> texts;
    for (const Value& v : node->received) texts.push_back(v.toString());
    // These texts begin with the error's class name because the worker sent toString(); checks on
    // message() elsewhere have no such prefix.
    EXPECT_EQ(texts, (Lines{"ArgumentError: channel 'nope' not created by the main process",
                            "ArgumentError: channel 'comm' already exists",
                            "ArgumentError: channel 'other' is does not exist",
                            "ArgumentError: channel 'other' is does not exist", "still there"}));
    terminateAndWait(*node);
}

TEST(WorkerNode, MainSideErrors) {
    auto node = Node::create<TestWorkerNode>("Worker");
    // Nothing has been started, so the refusal concerns the worker and the channel name plays no
    // part.
    EXPECT_ERROR(node->send("comm", Value(1), SharingMode::Copy()), runtime::error::IllegalOperationError,
                 "worker not running");
    EXPECT_ERROR(node->createMessageChannel("comm"), runtime::error::UninitializedError,
                 "message channels can only be created inside the block given to startBackgroundProcess()");
    // ContainerNode is a node class, not a worker program. The start is refused with the class
    // named in the message, and the node stays stopped.
    EXPECT_ERROR(node->startBackgroundProcess(ContainerNode::staticClass()), runtime::error::ArgumentError,
                 "worker program class must be a quandrel.concurrency::BackgroundProcess made without arguments: "
                 "quandrel.core::ContainerNode");
    EXPECT_FALSE(node->running());

    // A block that fails starts nothing.
    EXPECT_ERROR(node->startBackgroundProcess(EchoProgram::staticClass(),
                                              [] { throw runtime::error::RangeError("no channels"); }),
                 runtime::error::RangeError, "no channels");
    // The block's own exception reaches the caller unchanged, and the node can still be started,
    // as the next call does.
    EXPECT_FALSE(node->running());

    node->startProgram(EchoProgram::staticClass());
    // Checked with a worker running, so that the error is about the channel name; a stopped node
    // would report "worker not running", as above.
    EXPECT_ERROR(node->send("other", Value(1), SharingMode::Copy()), runtime::error::ArgumentError,
                 "channel 'other' is does not exist");
    terminateAndWait(*node);
}

TEST(BackgroundProcess, DoesNothingOutsideAWorker) {
    Lines traced;
    runtime::Trace::Sink previous = runtime::Trace::setSink([&](std::string_view l) { traced.emplace_back(l); });
    // Makes the program directly on the main side. Its endless loop must not start here: the call
    // returns an object, and one trace line tells that nothing was run.
    auto made = EchoProgram::staticClass().create();
    runtime::Trace::setSink(previous);
    EXPECT_TRUE(made);
    EXPECT_EQ(traced, (Lines{"foreground execution not supported for workers - doing nothing"}));
}

TEST(SharingMode, HasCopyThenSerialize) {
    // The modes form a closed set of two; adding one means revisiting this count and the index
    // check below.
    ASSERT_EQ(SharingMode::all().size(), 2u);
    EXPECT_EQ(SharingMode::Copy()->value(), "Copy");
    EXPECT_EQ(SharingMode::Serialize()->value(), "Serialize");
    EXPECT_EQ(SharingMode::Copy()->index(), 0);
}
