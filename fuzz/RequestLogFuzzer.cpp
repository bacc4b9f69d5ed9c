// The request log as a saved game holds it: decoded into a recorder that
// already holds a log (a refused log must leave it as it was), then played
// back seat by seat, cut back, encoded and decoded again.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "quandrel/core/Node.h"
#include "runtime/Trace.h"

using quandrel::arbiter::request::Request;
using quandrel::arbiter::request::RequestRecorderNode;
using quandrel::core::Node;

namespace {

// Plays the whole log back through the recorder's own look-ups.
void playBack(const RequestRecorderNode& recorder) {
    const auto& log = recorder.requests();
    int32_t found = 0;
    for (const auto& seat : log.players()) {
        for (const auto& entry : seat.entries) {
            if (log.requestAt(seat.playerName, entry.index) != entry.request) {
                fuzz::fail("an entry of a decoded log is not found at its index");
            }
            ++found;
        }
    }
    if (found != log.requestCount()) fuzz::fail("a decoded log holds another number of entries than its count");
    for (int32_t i = 0; i < log.requestCount(); ++i) {
        int32_t seats = 0;
        for (const auto& seat : log.players()) {
            if (log.requestAt(seat.playerName, i)) ++seats;
        }
        if (seats != 1) fuzz::fail("index " + std::to_string(i) + " of a decoded log is answered by " +
                                   std::to_string(seats) + " seats");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto recorder = Node::create<RequestRecorderNode>();
    recorder->appendRequest("Red", 0, std::make_shared<Request>());
    const std::string before = recorder->encodeRecordedRequests();
    if (fuzz::refused([&] { recorder->decodeRecordedRequests(text); })) {
        if (recorder->encodeRecordedRequests() != before) fuzz::fail("a refused log changed the recorder's log");
        return 0;
    }
    playBack(*recorder);
    recorder->getLastPlayerName();
    std::string encoded;
    if (fuzz::refused([&] { encoded = recorder->encodeRecordedRequests(); })) return 0;
    auto second = Node::create<RequestRecorderNode>();
    if (fuzz::refused([&] { second->decodeRecordedRequests(encoded); })) {
        fuzz::fail("a log refuses its own encoding");
    }
    if (second->encodeRecordedRequests() != encoded) fuzz::fail("a log encodes differently after a round trip");
    recorder->trimLastRequests(recorder->requestCount() / 2);
    playBack(*recorder);
    return 0;
}
