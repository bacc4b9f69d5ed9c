#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::arbiter::request {
class RequestRecorderNode;
}

namespace quandrel::arbiter {

// A synchronous arbiter that replays the recorder's log at full speed. Its
// run ends before the send-request phase of the first request it may not
// replay (the log is not ahead any more, or the index limit is reached);
// that phase stays active, holding its request with none of its events
// sent, for the live arbiter to take over (AsyncArbiterNode::continueExecution).
// It lives only for the replay and is never paused.
class PlaybackArbiterNode : public ArbiterNode {
    ORVIK_CLASS(PlaybackArbiterNode)
public:
    explicit PlaybackArbiterNode(std::string name = "PlaybackArbiter");
    ~PlaybackArbiterNode() override;

    // The sibling recorder, set and cleared by the node reference.
    std::shared_ptr<request::RequestRecorderNode> requestRecorder() const noexcept { return _requestRecorder.lock(); }
    void setRequestRecorder(const std::shared_ptr<request::RequestRecorderNode>& recorder) noexcept {
        _requestRecorder = recorder;
    }
    // The replay stops at the answer with this index; -1 means no limit.
    int32_t requestsToProcessCount() const noexcept { return _requestsToProcessCount; }
    void setRequestsToProcessCount(int32_t count) noexcept { _requestsToProcessCount = count; }

protected:
    bool shouldExecuteNextPhase() const override;

private:
    std::weak_ptr<request::RequestRecorderNode> _requestRecorder;
    int32_t _requestsToProcessCount = -1;
};

using PlaybackArbiterNodePtr = std::shared_ptr<PlaybackArbiterNode>;

}  // namespace quandrel::arbiter
