/*
 * Gives a seat's plugins their way to the game around them. The live model and the rules are weak
 * references declared as GlobalReference fields, while the seat is found anew on each call by
 * casting the parent node. The require methods turn a missing object into an error, so a plugin
 * can use their result without testing it; the plain getters hand back null instead.
 */
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player {

ORVIK_DEFINE_CLASS(TavimorePlayerPluginNode, "com.veltrane.logic.player::TavimorePlayerPluginNode",
                   quandrel::arbiter::player::PlayerPluginNode,
                   .field("gameModel", "GlobalReference", "GameRoot://GameModel", &TavimorePlayerPluginNode::_gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules",
                              &TavimorePlayerPluginNode::_gameRules))

TavimorePlayerPluginNode::TavimorePlayerPluginNode(std::string name) : PlayerPluginNode(std::move(name)) {}

TavimorePlayerPluginNode::~TavimorePlayerPluginNode() = default;

TavimorePlayerNode* TavimorePlayerPluginNode::tavimorePlayer() const noexcept {
    return dynamic_cast<TavimorePlayerNode*>(parentNode());
}

std::shared_ptr<model::player::PlayerModel> TavimorePlayerPluginNode::playerModel() const {
    TavimorePlayerNode* seat = tavimorePlayer();
    return seat ? seat->playerModel() : nullptr;
}

std::shared_ptr<model::GameModelNode> TavimorePlayerPluginNode::requireGameModel() const {
    // Locked once: the pointer that is tested is the one returned, so the model cannot expire
    // between the test and the caller's use.
    auto model = gameModel();
    if (!model) RulesSupport::throwNullReference();
    return model;
}

GameRulesNode& TavimorePlayerPluginNode::requireGameRules() const {
    // The reference carries no ownership, so the rules must be held elsewhere for as long as the
    // caller uses it.
    return RulesSupport::present(gameRules());
}

TavimorePlayerNode& TavimorePlayerPluginNode::requireTavimorePlayer() const {
    return RulesSupport::present(tavimorePlayer());
}

runtime::Value TavimorePlayerPluginNode::answerAsSeat(
    std::shared_ptr<quandrel::arbiter::request::Request> request) const {
    // The seat is looked up while the arguments are built, so under a parent of another kind the
    // error comes before anything is sent.
    return runtime::Value(quandrel::arbiter::ArbiterNode::sendRequestResult(
        std::move(request), requireTavimorePlayer().selfAs<TavimorePlayerNode>()));
}

}  // namespace tavimore::logic::player
