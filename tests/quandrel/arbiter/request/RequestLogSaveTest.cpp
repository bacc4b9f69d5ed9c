/*
 * Checks that the saved file and the encoded text of a request log equal a fresh encoding of the
 * whole log after each change. The tests change the log by playing games, appending answers,
 * trimming and reading a log back, then save and compare byte for byte. Answers with nested,
 * repeated and shared objects are used because their records refer to one another, so a new answer
 * may have to point at a record written earlier.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ScratchFolder.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderEvent.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "quandrel/arbiter/support/ToyGame.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dictionary.h"
#include "runtime/PlainObject.h"

using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::request::Request;
using quandrel::arbiter::request::RequestRecorderEvent;
using quandrel::arbiter::request::RequestRecorderNode;
using quandrel::core::Node;
using quandrel::event::Listener;
using quandrel::tests::arbiter::PickRequest;
using quandrel::tests::arbiter::ToyGame;
using quandrel::tests::arbiter::TraceCapture;
using runtime::Value;

namespace quandrel::tests::arbiter {

// An answer that holds a graph of its own: nested records, markers, texts
// that need escapes, and optionally an object shared with another answer.
class GraphRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(GraphRequest)
public:
    void readObject(orvik::object::ObjectInputStream& input) override {
        Request::readObject(input);
        // Reads back just the label and the payload; the other members written below stay in the
        // document unread. As the later of the two written labels wins, a label "a" comes back as
        // "a!".
        label = input.readString("label");
        payload = input.readObject("payload");
    }
    void writeObject(orvik::object::ObjectOutputStream& output) const override {
        Request::writeObject(output);
        output.writeString(Value(label), "label");
        // A fraction and, below, an explicit null put two more kinds of value into the record
        // besides texts and objects.
        output.writeNumber(0.25, "quarter");
        output.writeObject(payload, "payload");
        output.writeObject(Value(nullptr), "nothing");
        output.writeString(Value(label + "!"), "label");  // written twice: the later value wins in place
    }
    std::string toString() const override { return "[GraphRequest " + label + "]"; }
    std::string label;
    // May be the same object in several answers, which is how a test gets a record shared between
    // them.
    Value payload;
};
ORVIK_DEFINE_CLASS(GraphRequest, "tests.arbiter::GraphRequest", quandrel::arbiter::request::Request)

}  // namespace quandrel::tests::arbiter

namespace {

using quandrel::tests::arbiter::GraphRequest;

// Gives each test its own folder and log file, and counts the saves that matched.
class RequestLogSave : public ::testing::Test {
protected:
    void SetUp() override {
        // A memory file system where there is one we may write (every save
        // flushes its file to disk), else the temporary folder.
        try {
            folder = tavimore::test::ScratchFolder::fresh("tavimore-log-save", "/dev/shm");
        } catch (const std::runtime_error&) {
            folder = tavimore::test::ScratchFolder::fresh("tavimore-log-save");
        }
        file = folder / "requests.log";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The file form of the whole log's document.
    static std::string wholeFileForm(const RequestRecorderNode& recorder) {
        // The file is the text behind its length in four bytes, highest byte first. A text of 300
        // bytes starts with 0, 0, 1, 44: 300 >> 8 is 1, and the cast to char keeps the low eight
        // bits of 300, which are 44.
        const std::string text = recorder.encodeRecordedRequests();
        std::string bytes;
        const auto n = static_cast<uint32_t>(text.size());
        for (int shift : {24, 16, 8, 0}) bytes += static_cast<char>(n >> shift);
        return bytes + text;
    }
    std::string fileBytes() const {
        // Binary mode keeps line ends and the length bytes as they are on disk. A file that cannot
        // be opened reads as an empty string and so fails the comparison.
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Saves and compares with the whole encoding.
    void saveAndCompare(RequestRecorderNode& recorder, const std::string& when) {
        recorder.saveRecordedRequests(file);
        // ASSERT returns from this function alone: after a mismatch the calling test goes on, but
        // the save is not counted.
        ASSERT_EQ(fileBytes(), wholeFileForm(recorder)) << when;
        ++saves;
    }

    static std::shared_ptr<GraphRequest> graph(const std::string& label, Value payload = Value(nullptr)) {
        auto r = std::make_shared<GraphRequest>();
        r->label = label;
        r->payload = std::move(payload);
        return r;
    }
    // Builds a payload that is awkward to encode. For n = 7 the array holds 7 at index 0 and, with
    // indices 1 and 2 skipped, an object with objectIndex 7 and x 10.5 at index 3.
    static Value nested(int32_t n) {
        auto array = std::make_shared<runtime::Array>();
        array->push(Value(n));
        array->set(3, Value(std::make_shared<runtime::PlainObject>(
                          std::initializer_list<std::pair<std::string, Value>>{{"objectIndex", Value(n)},
                                                                               {"x", Value(1.5 * n)}})));
        auto dictionary = std::make_shared<runtime::Dictionary>();
        // "objectIndex" is also the member that marks a reference in the document, so ordinary
        // data under that name must not be mistaken for one. The same array under two keys makes a
        // repeated object within one answer.
        dictionary->set(Value("objectIndex"), Value(array));
        dictionary->set(Value("again"), Value(array));
        return Value(dictionary);
    }

    std::filesystem::path folder;
    std::filesystem::path file;
    int saves = 0;
};

TEST_F(RequestLogSave, TheFileIsTheWholeEncodingAfterEveryAnswerOfALongGame) {
    ToyGame game(true, 400);
    auto arbiter = game.addArbiter<ArbiterNode>("Arbiter");
    // Saving from the event compares the file after each answer while the game is still running,
    // not just once at the end.
    game.recorder->addEventListener(RequestRecorderEvent::REQUEST_RECORDED, Listener::keyed(this, [&] {
                                        saveAndCompare(*game.recorder,
                                                       "answer " + std::to_string(game.recorder->requestCount()));
                                    }));
    game.pushGame();
    TraceCapture quiet;
    arbiter->beginExecution();
    EXPECT_EQ(game.recorder->requestCount(), 400);
    // Matching saves alone are counted, so 400 shows both that the event came for each answer and
    // that each file was right.
    EXPECT_EQ(saves, 400);
}

TEST_F(RequestLogSave, TheEncodedTextIsTheWholeEncodingForFilesOfAnotherLayout) {
    ToyGame game(true, 40);
    auto arbiter = game.addArbiter<ArbiterNode>("Arbiter");
    game.recorder->addEventListener(RequestRecorderEvent::REQUEST_RECORDED, Listener::keyed(this, [&] {
                                        // Two methods one letter apart: encodeRecordedRequests
                                        // gives the reference text, and encodedRecordedRequests
                                        // must return the same.
                                        ASSERT_EQ(game.recorder->encodedRecordedRequests(),
                                                  game.recorder->encodeRecordedRequests());
                                        ++saves;
                                    }));
    game.pushGame();
    TraceCapture quiet;
    arbiter->beginExecution();
    EXPECT_EQ(saves, 40);
    // Cutting answers off must be reflected in the text as well, not just appending them.
    game.recorder->trimLastRequests(7);
    EXPECT_EQ(game.recorder->encodedRecordedRequests(), game.recorder->encodeRecordedRequests());
}

TEST_F(RequestLogSave, AnswersWithGraphsSeatsWithEscapedNamesTrimsAndReadLogs) {
    auto recorder = Node::create<RequestRecorderNode>();
    saveAndCompare(*recorder, "empty log");
    // The second name holds a quote, a backslash, a two-byte UTF-8 character and a newline, so the
    // seat keys themselves need escaping.
    const std::vector<std::string> seats{"A", "s\"\\\xc3\xa9\n", "C"};
    bool trimmed = false;
    for (int32_t i = 0; i < 60; ++i) {
        // As 7 % 3 is 1, this walks the seats in turn: i = 0, 1, 2, 3 gives seats 0, 1, 2, 0.
        const std::string& seat = seats[static_cast<size_t>(i * 7 % 3)];
        std::shared_ptr<Request> answer;
        if (i % 4 == 0) {
            auto pick = std::make_shared<PickRequest>(i);
            pick->value = -i;
            answer = pick;
        } else {
            answer = graph("answer " + std::to_string(i) + " \"q\"", nested(i));
        }
        recorder->appendRequest(seat, i, answer);
        saveAndCompare(*recorder, "answer " + std::to_string(i));
        // At i = 25 the log holds 26 answers and the trim leaves 19, so i becomes 18 and the loop
        // goes on with index 19, the next free one. The flag is needed because i passes 25 again;
        // without it the loop would trim there forever.
        if (i == 25 && !trimmed) {
            trimmed = true;
            recorder->trimLastRequests(7);
            saveAndCompare(*recorder, "after the trim");
            i = recorder->requestCount() - 1;
        }
    }
    // Read back: new answer objects, the same bytes.
    const std::string text = recorder->encodeRecordedRequests();
    auto read = Node::create<RequestRecorderNode>();
    // From here the file is compared with the encoding of the recorder that read the log, so the
    // objects it decoded are what gets written.
    read->decodeRecordedRequests(text);
    saveAndCompare(*read, "read log");
    read->appendRequest("A", read->requestCount(), graph("late"));
    saveAndCompare(*read, "read log and one more");
    // More than the log holds: the trim empties it instead of failing.
    read->trimLastRequests(1000);
    saveAndCompare(*read, "emptied log");
}

TEST_F(RequestLogSave, AnswersThatShareAnObjectStillGiveTheWholeEncoding) {
    auto recorder = Node::create<RequestRecorderNode>();
    const Value shared = nested(7);
    recorder->appendRequest("A", 0, graph("first", shared));
    saveAndCompare(*recorder, "first");
    // An answer without a payload on another seat lies between the two that share an object.
    recorder->appendRequest("B", 1, graph("second"));
    saveAndCompare(*recorder, "second");
    // Stored as a reference to the first answer's record.
    recorder->appendRequest("B", 2, graph("third", shared));
    saveAndCompare(*recorder, "third");
    // Goes back to seat A after two answers of B, with a payload of its own following the shared
    // one.
    recorder->appendRequest("A", 3, graph("fourth", nested(8)));
    saveAndCompare(*recorder, "fourth");
}

}  // namespace
