#include "tavimore/logic/state/AbstractStateNode.h"

#include <utility>

#include "orvik/random/Random.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/PlayerHelper.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/IGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::state {

using quandrel::arbiter::ArbiterNode;

ORVIK_DEFINE_CLASS(AbstractStateNode, "com.veltrane.logic.state::AbstractStateNode",
                   quandrel::arbiter::state::StateNode,
                   .field("gameModel", "GlobalReference", "GameRoot://GameModel", &AbstractStateNode::_gameModel)
                       .field("gameRules", "GlobalReference", "GameRoot://GameRules", &AbstractStateNode::_gameRules)
                       .property("gameRoot", "GlobalReference", "GameRoot://", &AbstractStateNode::setGameRootValue,
                                 &AbstractStateNode::gameRootValue))

AbstractStateNode::AbstractStateNode(std::string name) : StateNode(std::move(name)) {}

AbstractStateNode::~AbstractStateNode() = default;

namespace {

// The root a state was last given on this thread and its generator
// interface: every push and pop of a state sets the reference again, and
// the cross-cast to the interface is dear. The node is held weakly, so a
// root that is gone is never answered for a new one at the same address;
// while it lives, its address tells it without taking a count, and the
// interface (the same object) lives as long.
struct LastRoot {
    const runtime::Object* address = nullptr;
    std::weak_ptr<runtime::Object> node;
    std::weak_ptr<IGameRoot> root;
    IGameRoot* rootAddress = nullptr;
};

}  // namespace

void AbstractStateNode::setGameRootValue(const runtime::Value& value) {
    if (!value.isObject()) {
        // Null or no value clears; another kind is the runtime's coercion error.
        (void)value.cast<IGameRoot>();
        _gameRoot.reset();
        _gameRootNode.reset();
        _random = nullptr;
        _statePool = nullptr;
        return;
    }
    thread_local LastRoot last;
    const runtime::ObjectPtr& node = value.object();
    if (node.get() != last.address || last.node.expired()) {
        // A root that cannot give the generator is the runtime's coercion
        // error, as any reference to a node of the wrong class.
        std::shared_ptr<IGameRoot> root = value.cast<IGameRoot>();
        last.address = node.get();
        last.node = node;
        last.root = root;
        last.rootAddress = root.get();
    }
    _gameRoot = last.root;
    _gameRootNode = node;
    _random = last.rootAddress->logicRandom();
    _statePool = last.rootAddress->statePool();
}

runtime::Value AbstractStateNode::gameRootValue() const {
    return runtime::Value(_gameRootNode.lock());
}

std::shared_ptr<model::GameModelNode> AbstractStateNode::requireGameModel() const {
    auto model = _gameModel.lock();
    if (!model) RulesSupport::throwNullReference();
    return model;
}

std::shared_ptr<GameRulesNode> AbstractStateNode::requireGameRules() const {
    auto rules = _gameRules.lock();
    if (!rules) RulesSupport::throwNullReference();
    return rules;
}

orvik::random::Random& AbstractStateNode::requireRandom() const {
    return RulesSupport::present(_random);
}

std::shared_ptr<quandrel::arbiter::player::PlayerNode> AbstractStateNode::seatForPlayerColor(
    const std::shared_ptr<model::PlayerColor>& color) const {
    auto arbiterNode = arbiter();
    const auto& players = RulesSupport::present(RulesSupport::present(arbiterNode).players());
    return PlayerHelper::playerForPlayerColor(color, players, *requireGameModel());
}

runtime::Value AbstractStateNode::pushStateResult(std::shared_ptr<quandrel::arbiter::state::StateNode> state) const {
    return runtime::Value(ArbiterNode::executeStateResult(std::move(state)));
}

runtime::Value AbstractStateNode::previousStateResult() const {
    return ArbiterNode::executePreviousStateResult();
}

runtime::Value AbstractStateNode::currentStateResult() const {
    return ArbiterNode::executeCurrentStateResult();
}

runtime::Value AbstractStateNode::sendRequestToPlayerColor(std::shared_ptr<quandrel::arbiter::request::Request> request,
                                                          const std::shared_ptr<model::PlayerColor>& color) const {
    auto seat = seatForPlayerColor(color);
    if (!seat) {
        throw runtime::error::TypeError("no seat for the colour " + (color ? color->toString() : std::string("null")));
    }
    return runtime::Value(ArbiterNode::sendRequestResult(std::move(request), seat));
}

}  // namespace tavimore::logic::state
