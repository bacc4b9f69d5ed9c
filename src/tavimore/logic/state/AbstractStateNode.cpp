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
// the cross-cast to the interface is dear. Held weakly, so a root that is
// gone is never answered for a new one at the same address.
struct LastRoot {
    std::weak_ptr<runtime::Object> node;
    std::weak_ptr<IGameRoot> root;
};

std::shared_ptr<IGameRoot> gameRootOf(const runtime::Value& value) {
    thread_local LastRoot last;
    const runtime::Object* node = value.isObject() ? value.get() : nullptr;
    if (node) {
        auto known = last.node.lock();
        if (known.get() == node) {
            if (auto root = last.root.lock()) return root;
        }
    }
    // A root that cannot give the generator is the runtime's coercion error,
    // as any reference to a node of the wrong class.
    std::shared_ptr<IGameRoot> root = value.cast<IGameRoot>();
    if (node && root) {
        last.node = value.object();
        last.root = root;
    }
    return root;
}

}  // namespace

void AbstractStateNode::setGameRootValue(const runtime::Value& value) {
    std::shared_ptr<IGameRoot> root = gameRootOf(value);
    _gameRoot = root;
    _gameRootNode = value.as<runtime::Object>();
    _random = root ? root->logicRandom() : nullptr;
    _statePool = root ? root->statePool() : nullptr;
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
