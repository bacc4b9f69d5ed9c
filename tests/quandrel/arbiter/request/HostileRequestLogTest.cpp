// Request logs found by fuzzing that broke their own rule and failed only in
// playback, and one whose refusal crashed while it was freed: each a small
// document, now refused with the log left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "quandrel/core/Node.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using quandrel::arbiter::request::Request;
using quandrel::arbiter::request::RequestRecorderNode;
using quandrel::core::Node;

namespace {

const std::string kRequest = R"({"className":"quandrel.arbiter.request::Request","members":{}})";

// A log document: record 0 is the log, then the given records.
std::string logDocument(const std::string& logMembers, const std::string& records) {
    return R"({"serializedObjects":[{"className":"Object","members":{)" + logMembers + "}}" +
           (records.empty() ? "" : "," + records) + R"(],"globalKeys":{"requests":{"objectIndex":0}}})";
}

std::string ref(int i) {
    return R"({"objectIndex":)" + std::to_string(i) + "}";
}

std::string entry(int index, int request) {
    return R"({"className":"Object","members":{"index":)" + std::to_string(index) + R"(,"request":)" + ref(request) +
           "}}";
}

std::string seat(const std::string& entries) {
    int n = entries.empty() ? 0 : 1 + static_cast<int>(std::count(entries.begin(), entries.end(), ','));
    return R"({"className":"Array","members":{"arrLength":)" + std::to_string(n) + (entries.empty() ? "" : ",") +
           entries + "}}";
}

TEST(HostileRequestLog, LogsThatBreakTheirRuleAreRefused) {
    // Finding 6: each was accepted and failed only when played back.
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    } cases[] = {
        {"a count with no entries", logDocument(R"("requestCount":5)", ""),
         "'requestCount' 5 does not match the 0 entries"},
        {"the largest count", logDocument(R"("requestCount":2147483647)", ""),
         "'requestCount' 2147483647 does not match the 0 entries"},
        {"index 0 under two seats",
         logDocument(R"("requestCount":2,"A":)" + ref(1) + R"(,"B":)" + ref(2),
                     seat(R"("0":)" + ref(3)) + "," + seat(R"("0":)" + ref(4)) + "," + entry(0, 5) + "," +
                         entry(0, 6) + "," + kRequest + "," + kRequest),
         "entry 0 of player 'B' has the index 0 of another entry"},
        {"one answer in two entries",
         logDocument(R"("requestCount":2,"A":)" + ref(1) + R"(,"B":)" + ref(2),
                     seat(R"("0":)" + ref(3)) + "," + seat(R"("0":)" + ref(4)) + "," + entry(0, 5) + "," +
                         entry(1, 5) + "," + kRequest),
         "entry 0 of player 'B' holds the request of another entry"},
    };
    auto recorder = Node::create<RequestRecorderNode>();
    recorder->appendRequest("A", 0, std::make_shared<Request>());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_ERROR(recorder->decodeRecordedRequests(c.text), runtime::error::TypeError,
                     "malformed request log: " + c.message);
        EXPECT_EQ(recorder->requestCount(), 1);
    }
    // The sound form of the same log reads.
    recorder->decodeRecordedRequests(logDocument(R"("requestCount":2,"A":)" + ref(1) + R"(,"B":)" + ref(2),
                                                 seat(R"("0":)" + ref(3)) + "," + seat(R"("0":)" + ref(4)) + "," +
                                                     entry(1, 5) + "," + entry(0, 6) + "," + kRequest + "," + kRequest));
    EXPECT_EQ(recorder->requestCount(), 2);
    EXPECT_EQ(recorder->getLastPlayerName(), "A");
}

TEST(HostileRequestLog, ARefusedLogWithALongChainIsFreed) {
    // Finding 1: a log holding a chain of 20,000 plain objects was refused,
    // then freeing it overflowed the stack.
    std::string records = R"({"className":"Array","members":{"arrLength":20000)";
    for (int i = 0; i < 20000; ++i) records += ",\"" + std::to_string(i) + "\":" + ref(i + 2);
    records += "}}";
    for (int i = 0; i < 20000; ++i) {
        records += R"(,{"className":"Object","members":{"next":)" +
                   (i == 0 ? std::string(R"({"thisIsANullObject":true})") : ref(i + 1)) + "}}";
    }
    auto recorder = Node::create<RequestRecorderNode>();
    EXPECT_ERROR(recorder->decodeRecordedRequests(logDocument(R"("requestCount":0,"A":)" + ref(1), records)),
                 runtime::error::TypeError, "malformed request log: 'requestCount' 0 does not match the 20000 entries");
    EXPECT_EQ(recorder->requestCount(), 0);
}

}  // namespace
