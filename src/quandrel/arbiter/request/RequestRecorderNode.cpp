/*
 * Records the answers an arbiter has processed and steps through a log during playback. The
 * arbiter's event drives onRequestProcessed, which advances _requestIndex in both modes. Comparing
 * that index with the log's count is the whole mode switch, so decoding, trimming or appending can
 * change the mode without any flag being set. Proxies read the current answer through
 * getNextRequest, which leaves the position alone until the arbiter's event arrives.
 */
#include "quandrel/arbiter/request/RequestRecorderNode.h"

#include <utility>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestLogEncoder.h"
#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"
#include "quandrel/arbiter/request/RequestRecorderEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"

namespace quandrel::arbiter::request {

// The property goes through the private Value accessors, and these call the virtual setArbiter, so
// a reference set by the node system moves the listener just as a direct call does.
ORVIK_DEFINE_CLASS(RequestRecorderNode, "quandrel.arbiter.request::RequestRecorderNode", core::Node,
                   .property("arbiter", "LocalReference", "@quandrel.arbiter::ArbiterNode",
                             &RequestRecorderNode::setArbiterValue, &RequestRecorderNode::arbiterValue)
                       .creator([] { return runtime::ObjectPtr(Node::create<RequestRecorderNode>()); }))

namespace {

constexpr const char* REQUESTS_KEY = "requests";

void trace(const char* kind, int32_t index, const std::string& playerName, const Request& request) {
    std::string line(kind);
    line += ' ';
    line += std::to_string(index);
    line += ' ';
    line += playerName;
    line += ' ';
    line += request.toString();
    runtime::Trace::line(line);
}

}  // namespace

RequestRecorderNode::RequestRecorderNode(std::string name)
    : Node(std::move(name)),
      _requestPlayedBackEvent(std::make_shared<RequestRecorderEvent>(RequestRecorderEvent::REQUEST_PLAYED_BACK)),
      _requestRecordedEvent(std::make_shared<RequestRecorderEvent>(RequestRecorderEvent::REQUEST_RECORDED)) {}

RequestRecorderNode::~RequestRecorderNode() = default;

void RequestRecorderNode::setArbiterValue(const runtime::Value& arbiter) {
    setArbiter(arbiter.cast<ArbiterNode>());
}

runtime::Value RequestRecorderNode::arbiterValue() const {
    return runtime::Value(_arbiter.lock());
}

void RequestRecorderNode::setArbiter(const std::shared_ptr<ArbiterNode>& arbiter) {
    // Built from the same object and method each time, so it matches the listener registered by an
    // earlier call and can remove it.
    const event::Listener listener = event::Listener::of(this, &RequestRecorderNode::onRequestProcessed);
    // Removing comes before adding, so setting the same arbiter again leaves one registration and
    // no answer is counted twice. An arbiter already destroyed needs no removal.
    if (std::shared_ptr<ArbiterNode> previous = _arbiter.lock()) {
        previous->removeEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST, listener);
    }
    _arbiter = arbiter;
    if (arbiter) {
        arbiter->addEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST, listener);
    }
}

std::shared_ptr<RequestPlaybackProxyNode> RequestRecorderNode::createPlaybackProxy(
    const std::shared_ptr<player::PlayerNode>& player) {
    return RequestPlaybackProxyNode::wrap(selfAs<RequestRecorderNode>(), player);
}

void RequestRecorderNode::decodeRecordedRequests(const std::string& requestData) {
    std::unique_ptr<orvik::object::ObjectInputStream> input =
        orvik::object::ObjectInputStream::readFromJSONString(requestData);
    // Read and checked whole before the log is replaced.
    RequestLog log = RequestLog::fromValue(input->readObject(REQUESTS_KEY));
    _requests = std::move(log);
    // Answers read from a document are new objects: a fresh encoder starts over.
    _encoder.reset();
}

// Encodes the whole log with a stream of its own and leaves _encoder untouched, which is why it
// can be const.
std::string RequestRecorderNode::encodeRecordedRequests() const {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(_requests.toPlainObject()), REQUESTS_KEY);
    return output.saveToJSONString();
}

void RequestRecorderNode::saveRecordedRequests(const std::filesystem::path& file) {
    orvik::object::ObjectOutputStream::saveTextToFile(file, encodedRecordedRequests());
}

const std::string& RequestRecorderNode::encodedRecordedRequests() {
    if (!_encoder) _encoder = std::make_unique<RequestLogEncoder>();
    return _encoder->encode(_requests);
}

// The entry must match both the seat's name and the current index, so a seat asked out of the
// recorded order gets the error, not another seat's answer.
std::shared_ptr<Request> RequestRecorderNode::getNextRequest(const player::PlayerNode& player) const {
    std::shared_ptr<Request> request = _requests.requestAt(player.name(), _requestIndex);
    if (!request) {
        throw runtime::error::ArgumentError("request for index " + std::to_string(_requestIndex) +
                                            " not found for player '" + player.name() + "'");
    }
    return request;
}

std::optional<std::string> RequestRecorderNode::getLastPlayerName() const {
    // Indices run across the whole game, so the seat that answered last is the one whose final
    // entry is count - 1: with 8 answers, index 7. An empty log has no entry to match and gives
    // none.
    const int32_t last = _requests.requestCount() - 1;
    for (const RequestLog::PlayerEntries& p : _requests.players()) {
        if (!p.entries.empty() && p.entries.back().index == last) {
            return p.playerName;
        }
    }
    return std::nullopt;
}

int32_t RequestRecorderNode::getLastRequestIndexForPlayer(std::string_view playerName) const {
    const RequestLog::PlayerEntries* p = _requests.find(playerName);
    return p && !p->entries.empty() ? p->entries.back().index : -1;
}

void RequestRecorderNode::trimLastRequests(int32_t count) {
    _requests.trim(count);
    // With 10 answers and requestIndex 10, trimming 3 leaves both at 7, and the next answer is
    // recorded at 7. A requestIndex of 4 stays, and playback goes on up to the new end.
    if (_requestIndex >= _requests.requestCount()) {
        _requestIndex = _requests.requestCount();
    }
}

void RequestRecorderNode::appendRequest(const std::string& playerName, int32_t index,
                                        std::shared_ptr<Request> request) {
    RequestLog::checkPlayerName(playerName);
    if (index != _requests.requestCount()) {
        throw runtime::error::ArgumentError("request index " + std::to_string(index) + " is not the next index " +
                                            std::to_string(_requests.requestCount()));
    }
    // _requestIndex stays behind on purpose: at count 5 and index 5 the append makes the count 6,
    // so playback is active until the arbiter reports answer 5.
    _requests.append(playerName, index, std::move(request));
}

void RequestRecorderNode::dispatchRecorderEvent(const std::shared_ptr<RequestRecorderEvent>& own, int32_t index,
                                                const std::string& playerName,
                                                const std::shared_ptr<Request>& request) {
    // A listener that makes the recorder send the same kind of event again
    // gets an event object of its own, so the outer delivery stays intact.
    std::shared_ptr<RequestRecorderEvent> event =
        own->isDispatching() ? std::make_shared<RequestRecorderEvent>(own->type()) : own;
    // Releases the request when the scope ends, also when a listener throws. It is declared after
    // the event pointer and so destroyed before it, which keeps the reference valid.
    struct Release {
        RequestRecorderEvent& e;
        ~Release() { e.releasePayload(); }
    };
    event->resetEvent(index, playerName, request);
    Release release{*event};
    dispatchEvent(*event);
}

void RequestRecorderNode::onRequestProcessed(ArbiterPlayerEvent& event) {
    // The seat asked, and its answer.
    const std::shared_ptr<player::PlayerNode> player = event.player();
    const std::shared_ptr<Request> answer = event.request();
    if (!player || !answer) {
        throw runtime::error::TypeError::nullReference();
    }
    // Holds the recorder alive until the method ends, even if a listener drops the last other
    // reference to it.
    std::shared_ptr<runtime::Object> keep = weak_from_this().lock();
    const std::string& name = player->name();
    const int32_t index = _requestIndex;
    if (playbackActive()) {
        // The index moves before the dispatch, so listeners see the recorder already at the next
        // answer while the event carries the old one: answer 3 is reported with requestIndex at 4.
        ++_requestIndex;
        dispatchRecorderEvent(_requestPlayedBackEvent, index, name, answer);
        trace("playback:", index, name, *answer);
        return;
    }
    // Recording never lets a seat named like the count overwrite it.
    _requests.append(name, index, answer);
    // Count and index grow together, say from 5 to 6, so the recorder stays in recording mode.
    // Advancing only after the append keeps the index in place if the append throws.
    ++_requestIndex;
    dispatchRecorderEvent(_requestRecordedEvent, index, name, answer);
    trace("recording:", index, name, *answer);
}

}  // namespace quandrel::arbiter::request
