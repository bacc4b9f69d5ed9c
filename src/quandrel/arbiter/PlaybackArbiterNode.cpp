/*
 * Gates a replay in shouldExecuteNextPhase: the base test comes first, phases other than
 * send-request then pass, and the send-request phase passes only while the recorder still has
 * playback active and its request index is below the limit.
 */
#include "quandrel/arbiter/PlaybackArbiterNode.h"

#include "quandrel/arbiter/ArbiterInternal.h"
#include "quandrel/arbiter/phase/SendRequestPhase.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::arbiter {

ORVIK_DEFINE_CLASS(PlaybackArbiterNode, "quandrel.arbiter::PlaybackArbiterNode", ArbiterNode,
                   .field("requestRecorder", "LocalReference", "@quandrel.arbiter.request::RequestRecorderNode",
                          &PlaybackArbiterNode::_requestRecorder)
                       .creator([] { return runtime::ObjectPtr(Node::create<PlaybackArbiterNode>()); }))

PlaybackArbiterNode::PlaybackArbiterNode(std::string name) : ArbiterNode(std::move(name)) {}

PlaybackArbiterNode::~PlaybackArbiterNode() = default;

bool PlaybackArbiterNode::shouldExecuteNextPhase() const {
    if (!ArbiterNode::shouldExecuteNextPhase()) {
        return false;
    }
    if (activePhase() != ArbiterInternal::sendRequestPhase(*this)) {
        return true;
    }
    // Without a recorder there is no log to replay from.
    std::shared_ptr<request::RequestRecorderNode> recorder = _requestRecorder.lock();
    // With a limit of 3, request indexes 0, 1 and 2 pass and index 3 is held back. A limit of 0
    // holds back index 0, and a negative limit leaves only the playback test.
    return recorder && recorder->playbackActive() &&
           (_requestsToProcessCount < 0 || recorder->requestIndex() < _requestsToProcessCount);
}

}  // namespace quandrel::arbiter
