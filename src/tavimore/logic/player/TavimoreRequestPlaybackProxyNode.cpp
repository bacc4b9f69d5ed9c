#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"

#include <string>
#include <utility>

#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/player/auto/AutoPlayerProxyNode.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player {

using quandrel::arbiter::player::PlayerNode;
using quandrel::arbiter::player::PluggablePlayerNode;
using quandrel::arbiter::request::RequestRecorderNode;

ORVIK_DEFINE_CLASS(TavimoreRequestPlaybackProxyNode, "com.veltrane.logic.player::TavimoreRequestPlaybackProxyNode",
                   quandrel::arbiter::request::RequestPlaybackProxyNode)

TavimoreRequestPlaybackProxyNode::TavimoreRequestPlaybackProxyNode(std::shared_ptr<RequestRecorderNode> recorder,
                                                                   std::shared_ptr<PlayerNode> player)
    : RequestPlaybackProxyNode(std::move(recorder), std::move(player)) {}

TavimoreRequestPlaybackProxyNode::~TavimoreRequestPlaybackProxyNode() = default;

std::shared_ptr<TavimoreRequestPlaybackProxyNode> TavimoreRequestPlaybackProxyNode::wrapSeat(
    std::shared_ptr<RequestRecorderNode> recorder, const std::shared_ptr<TavimorePlayerNode>& seat, bool autoCombat) {
    std::shared_ptr<PlayerNode> inner = seat;
    if (autoCombat) inner = auto_::AutoPlayerProxyNode::wrap(seat);
    return wrap<TavimoreRequestPlaybackProxyNode>(std::move(recorder), std::move(inner));
}

runtime::Value TavimoreRequestPlaybackProxyNode::processRequest() {
    if (!_recorder->playbackActive()) return _player->processRequest();
    resetPlayersState();
    std::shared_ptr<quandrel::arbiter::request::Request> recorded = _recorder->getNextRequest(*_player);
    std::shared_ptr<quandrel::arbiter::request::Request> asked = request();
    if (!asked || &recorded->getClass() != &asked->getClass()) {
        throw runtime::error::ArgumentError("recorded answer does not fit the request");
    }
    if (_checksAnswers) checkRecordedAnswer(*asked, *recorded);
    return runtime::Value(std::move(recorded));
}

void TavimoreRequestPlaybackProxyNode::checkRecordedAnswer(const quandrel::arbiter::request::Request& asked,
                                                           const quandrel::arbiter::request::Request& recorded) const {
    const auto* seat = dynamic_cast<const TavimorePlayerNode*>(_player.get());
    auto gameModel = seat ? seat->gameModel() : nullptr;
    auto rules = seat ? seat->gameRules() : nullptr;
    if (!rules) {
        throw runtime::error::ArgumentError("answer " + std::to_string(_recorder->requestIndex()) + " for seat " +
                                            _player->name() + " does not fit: the seat is not in a game");
    }
    const auto& player = seat->playerModel();
    request::check::AnswerCheck::check(asked, recorded, player ? player->color() : nullptr, gameModel, *rules,
                                       _recorder->requestIndex(), _player->name());
}

void TavimoreRequestPlaybackProxyNode::resetPlayersState() {
    for (PlayerNode* node = _player.get(); node;) {
        if (auto* pluggable = dynamic_cast<PluggablePlayerNode*>(node)) pluggable->resetActivePlugin();
        PlayerNode* next = nullptr;
        for (const auto& child : node->nodes()) {
            if ((next = dynamic_cast<PlayerNode*>(child.get()))) break;
        }
        node = next;
    }
}

}  // namespace tavimore::logic::player
