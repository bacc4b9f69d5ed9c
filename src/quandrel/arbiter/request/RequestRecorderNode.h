#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "quandrel/arbiter/request/RequestLog.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::arbiter {
class ArbiterNode;
class ArbiterPlayerEvent;
}  // namespace quandrel::arbiter
namespace quandrel::arbiter::player {
class PlayerNode;
}

namespace quandrel::arbiter::request {

class Request;
class RequestLogEncoder;
class RequestPlaybackProxyNode;
class RequestRecorderEvent;

// Keeps the request log of one game. It follows the first arbiter among its
// siblings and, on every "didProcessRequestEvent", either counts the answer
// as played back (while the log is ahead of the game: "requestPlayerBackEvent"
// and a "playback:" trace line) or appends it to the log
// ("requestRecordedEvent" and a "recording:" trace line). The seats' playback
// proxies answer from the log while it is ahead.
//
// To move the recorder to another arbiter, the game root removes the one
// before it adds the other.
class RequestRecorderNode : public core::Node {
    ORVIK_CLASS(RequestRecorderNode)
public:
    explicit RequestRecorderNode(std::string name = "RequestRecorder");
    ~RequestRecorderNode() override;

    // The arbiter followed, set and cleared by the node reference; setting
    // moves the recorder's listener from the previous arbiter to the new one.
    std::shared_ptr<ArbiterNode> arbiter() const noexcept { return _arbiter.lock(); }
    virtual void setArbiter(const std::shared_ptr<ArbiterNode>& arbiter);

    // True while the log is ahead of the game (requestIndex below requestCount).
    bool playbackActive() const noexcept { return _requestIndex < _requests.requestCount(); }
    // The index of the next answer, to be played back or recorded.
    int32_t requestIndex() const noexcept { return _requestIndex; }
    int32_t requestCount() const noexcept { return _requests.requestCount(); }
    // The log, for reading.
    const RequestLog& requests() const noexcept { return _requests; }

    // A new playback proxy for this recorder that wraps the seat.
    virtual std::shared_ptr<RequestPlaybackProxyNode> createPlaybackProxy(
        const std::shared_ptr<player::PlayerNode>& player);

    // Makes the "requests" member of the object stream document the log;
    // requestIndex stays as it was. The reader's errors for a text that is
    // not a document or lacks "requests" ("object for key 'requests' does not
    // exist"), a type error beginning "malformed request log: " for a log
    // that breaks its form; the log stays as it was on every error.
    void decodeRecordedRequests(const std::string& requestData);
    // The text of a new object stream document holding the log under "requests".
    std::string encodeRecordedRequests() const;
    // Saves the log, as the game does after every answer: the file holds the
    // file form of encodeRecordedRequests()'s document, byte for byte, and is
    // replaced whole (a temporary file beside it, then a rename). The answers
    // saved before are not encoded again, so a save costs the answers added
    // since the last one plus the file write. The errors of
    // ObjectOutputStream::saveTextToFile.
    void saveRecordedRequests(const std::filesystem::path& file);
    // The text of encodeRecordedRequests(), made as saveRecordedRequests
    // makes it (answers encoded by an earlier call are not encoded again),
    // for save files with a layout of their own; valid until the next call.
    const std::string& encodedRecordedRequests();

    // The answer of the seat's entry with the index requestIndex; argument
    // error "request for index <i> not found for player '<name>'" otherwise.
    std::shared_ptr<Request> getNextRequest(const player::PlayerNode& player) const;
    // The seat whose last entry has the index requestCount - 1, or none.
    std::optional<std::string> getLastPlayerName() const;
    // The index of the seat's last entry; -1 for "requestCount", a name that
    // is no key of the log, or an empty array.
    int32_t getLastRequestIndexForPlayer(std::string_view playerName) const;
    // Cuts the last count answers off the log and caps requestIndex at the
    // new count; a count above requestCount empties every array (their keys
    // stay), a negative count cuts nothing.
    void trimLastRequests(int32_t count);

    // Appends an answer that arrived from outside (a remote seat) to the log:
    // it must come at the next index (requestCount) and under a seat name
    // other than "requestCount"; argument errors otherwise. The recorder then
    // plays back again, and the proxies answer that seat from the log.
    void appendRequest(const std::string& playerName, int32_t index, std::shared_ptr<Request> request);

protected:
    // The listener of the arbiter's "didProcessRequestEvent".
    virtual void onRequestProcessed(ArbiterPlayerEvent& event);

    std::weak_ptr<ArbiterNode> _arbiter;
    int32_t _requestIndex = 0;
    std::shared_ptr<RequestRecorderEvent> _requestPlayedBackEvent;
    std::shared_ptr<RequestRecorderEvent> _requestRecordedEvent;
    RequestLog _requests;

private:
    // The encoded answers kept between saves, made at the first save.
    std::unique_ptr<RequestLogEncoder> _encoder;

    void setArbiterValue(const runtime::Value& arbiter);
    runtime::Value arbiterValue() const;
    void dispatchRecorderEvent(const std::shared_ptr<RequestRecorderEvent>& own, int32_t index,
                               const std::string& playerName, const std::shared_ptr<Request>& request);
};

using RequestRecorderNodePtr = std::shared_ptr<RequestRecorderNode>;

}  // namespace quandrel::arbiter::request
