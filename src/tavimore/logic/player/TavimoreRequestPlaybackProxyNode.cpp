/*
 * Decides for each request whether the recorder's log or the wrapped node answers it. In playback
 * the recorded answer passes two gates, first its class and then its fit to the game, and a
 * failure at either ends in refuse, which throws. Outside playback the request goes straight to
 * the wrapped node and neither gate applies. The walk that resets plugins and the lookup of
 * colour, model and rules both start from the wrapped node.
 */
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"

#include <string>
#include <utility>

#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "orvik/enum/Enum.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/player/auto/AutoPlayerProxyNode.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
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
    // The chain is then playback proxy, automatic-combat proxy, seat, so an answer from the log
    // bypasses the automatic proxy as well.
    if (autoCombat) inner = auto_::AutoPlayerProxyNode::wrap(seat);
    return wrap<TavimoreRequestPlaybackProxyNode>(std::move(recorder), std::move(inner));
}

runtime::Value TavimoreRequestPlaybackProxyNode::processRequest() {
    if (!_recorder->playbackActive()) return _player->processRequest();
    // The wrapped nodes are not asked to process a request that the log answers, so a plugin still
    // active from an earlier request has to be cleared here.
    resetPlayersState();
    std::shared_ptr<quandrel::arbiter::request::Request> recorded = _recorder->getNextRequest(*_player);
    std::shared_ptr<quandrel::arbiter::request::Request> asked = request();
    // An answer of another class is refused as every other refusal is,
    // checked or not: no state can apply it.
    if (!asked) refuse("the seat was asked nothing");
    // The class objects are compared by address, so a recorded answer of a subclass is refused
    // too, where a dynamic cast would let it through.
    if (&recorded->getClass() != &asked->getClass()) {
        refuse("it is a " + std::string(recorded->getClass().name()) + ", the request a " +
               std::string(asked->getClass().name()));
    }
    // Turning the checks off skips this call alone; the class test above still holds, so both
    // requests are of one class when the check starts.
    if (_checksAnswers) checkRecordedAnswer(*asked, *recorded);
    return runtime::Value(std::move(recorded));
}

void TavimoreRequestPlaybackProxyNode::checkRecordedAnswer(const quandrel::arbiter::request::Request& asked,
                                                           const quandrel::arbiter::request::Request& recorded) const {
    std::shared_ptr<model::PlayerColor> color;
    std::shared_ptr<model::GameModelNode> gameModel;
    std::shared_ptr<GameRulesNode> rules;
    if (const auto* seat = dynamic_cast<const TavimorePlayerNode*>(_player.get())) {
        // A seat without a player model leaves the colour null, and that null is passed on to the
        // check.
        if (seat->playerModel()) color = seat->playerModel()->color();
        gameModel = seat->gameModel();
        rules = seat->gameRules();
    } else {
        // Another kind of seat: its name is its colour, and the game is the
        // one of the nearest container that holds a model and rules.
        color = std::dynamic_pointer_cast<model::PlayerColor>(
            orvik::enum_::Enum::enumForName(name(), model::PlayerColor::staticClass()));
        // Climbs until rules is set, which happens only together with a model, so both come from
        // one container. If the parent holds just "GameModel" and the grandparent holds both, the
        // first step leaves rules null and the second replaces the parent's model with the
        // grandparent's.
        for (const quandrel::core::ContainerNode* node = parentNode(); node && !rules; node = node->parentNode()) {
            auto modelNode = node->getNodeByName("GameModel");
            auto rulesNode = node->getNodeByName("GameRules");
            // Assigned at every step, even to null, so that a model found without rules is not
            // later paired with the rules of a container higher up.
            gameModel = modelNode ? modelNode->selfAs<model::GameModelNode>() : nullptr;
            rules = rulesNode && gameModel ? rulesNode->selfAs<GameRulesNode>() : nullptr;
        }
    }
    // refuse does not return, so rules can be dereferenced in the next statement.
    if (!rules) refuse("the seat is not in a game");
    request::check::AnswerCheck::check(asked, recorded, color, gameModel, *rules, _recorder->requestIndex(), name());
}

void TavimoreRequestPlaybackProxyNode::refuse(const std::string& fault) const {
    // The entry number is read from the recorder at the moment of the throw, and the name is the
    // proxy's own, not the wrapped node's.
    throw runtime::error::ArgumentError("answer " + std::to_string(_recorder->requestIndex()) + " for seat " + name() +
                                        " does not fit: " + fault);
}

void TavimoreRequestPlaybackProxyNode::resetPlayersState() {
    // Follows a single path down and not the whole tree. A node that is not pluggable is passed
    // through without a reset, and its first seat child is still visited.
    for (PlayerNode* node = _player.get(); node;) {
        if (auto* pluggable = dynamic_cast<PluggablePlayerNode*>(node)) pluggable->resetActivePlugin();
        PlayerNode* next = nullptr;
        for (const auto& child : node->nodes()) {
            // A failed cast leaves next null, so when no child is a seat the outer loop ends after
            // this node.
            if ((next = dynamic_cast<PlayerNode*>(child.get()))) break;
        }
        node = next;
    }
}

}  // namespace tavimore::logic::player
