/*
 * Puts a recorder in front of a seat: each question is answered from the log or by the seat
 * itself, decided anew at each call. The proxy only reads the log; the recorder moves its position
 * on when the arbiter reports the answer as processed.
 */
#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace quandrel::arbiter::request {

ORVIK_DEFINE_CLASS(RequestPlaybackProxyNode, "quandrel.arbiter.request::RequestPlaybackProxyNode", player::PlayerNode)

namespace {

const std::string& nameOf(const std::shared_ptr<RequestRecorderNode>& recorder,
                          const std::shared_ptr<player::PlayerNode>& player) {
    // Runs while the base class is built, before the members take over the two pointers, so both
    // are still set here and a null is refused before anything is dereferenced.
    if (!recorder || !player) {
        throw runtime::error::TypeError::nullReference();
    }
    return player->name();
}

}  // namespace

RequestPlaybackProxyNode::RequestPlaybackProxyNode(std::shared_ptr<RequestRecorderNode> recorder,
                                                   std::shared_ptr<player::PlayerNode> player)
    : PlayerNode(nameOf(recorder, player)), _recorder(std::move(recorder)), _player(std::move(player)) {}

RequestPlaybackProxyNode::~RequestPlaybackProxyNode() = default;

std::shared_ptr<ArbiterNode> RequestPlaybackProxyNode::arbiter() const {
    return _player->arbiter();
}

void RequestPlaybackProxyNode::setArbiter(const std::shared_ptr<ArbiterNode>& arbiter) {
    _player->setArbiter(arbiter);
}

std::shared_ptr<Request> RequestPlaybackProxyNode::request() const {
    return _player->request();
}

void RequestPlaybackProxyNode::setRequest(const std::shared_ptr<Request>& request) {
    _player->setRequest(request);
}

runtime::Value RequestPlaybackProxyNode::processRequest() {
    // With 5 logged answers and requestIndex 3 the log answers; at requestIndex 5 the seat is
    // asked. Asking twice before the recorder advances yields the same logged answer.
    if (_recorder->playbackActive()) {
        return runtime::Value(_recorder->getNextRequest(*_player));
    }
    return _player->processRequest();
}

}  // namespace quandrel::arbiter::request
