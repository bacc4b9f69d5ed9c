#pragma once

// Small conditions and graphs for the tests of the decision graph's walk.

#include <functional>
#include <memory>
#include <utility>

#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/ai/graph/AIVerdict.h"
#include "tavimore/logic/ai/trees/DecisionTree.h"
#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

namespace decision_tree_test_support {

using tavimore::logic::ai::helper::AIConfig;
using tavimore::logic::ai::graph::AIVerdict;
using tavimore::logic::ai::graph::AIVerdictPtr;
using tavimore::logic::ai::trees::DecisionTree;
using tavimore::logic::ai::graph::DecisionTreeNode;
using tavimore::logic::ai::graph::DecisionTreeNodePtr;
using tavimore::logic::ai::graph::FlowData;
using tavimore::logic::ai::conditions::AICondition;
using tavimore::model::PlayerColor;
using tavimore::model::player::aiplayer::aidecision::AIVerdictType;

// A two-seat game with the configuration a decision would get.
struct Decision {
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model = factories.standard(game_model_test_support::firstSeats(2));
    AIConfig config{model, quandrel::core::Node::create<tavimore::logic::StandardGameRules>(),
                    quandrel::core::Node::create<tavimore::logic::ai::helper::AIHelperNode>()};
};

// A condition that answers as told, counts its evaluations and runs an
// effect on the flow data when it evaluates.
class ScriptedCondition : public AICondition {
public:
    using Effect = std::function<void(ScriptedCondition&)>;

    ScriptedCondition(const AIConfig& config, bool answer, Effect effect = nullptr,
                      const std::shared_ptr<PlayerColor>& color = PlayerColor::First())
        : AICondition(color, config), answer(answer), _effect(std::move(effect)) {}

    void evaluate() override {
        AICondition::evaluate();
        ++evaluations;
        if (_effect) _effect(*this);
        setResult(answer);
    }
    FlowData& data() const { return walkData(); }

    bool answer;
    int evaluations = 0;

private:
    Effect _effect;
};

// A condition whose evaluate only calls the base: it reports fulfilled.
class PlainCondition : public AICondition {
public:
    using AICondition::AICondition;
};

inline std::shared_ptr<ScriptedCondition> condition(const AIConfig& config, bool answer,
                                                    ScriptedCondition::Effect effect = nullptr) {
    return std::make_shared<ScriptedCondition>(config, answer, std::move(effect));
}

inline AIVerdictPtr verdict(const std::shared_ptr<AIVerdictType>& type) { return std::make_shared<AIVerdict>(type); }

// Gives a condition its two children: followed when not fulfilled, and when fulfilled.
template <class C>
std::shared_ptr<C> branch(std::shared_ptr<C> node, const DecisionTreeNodePtr& no, const DecisionTreeNodePtr& yes) {
    node->addChildNode(no);
    node->addChildNode(yes);
    return node;
}

// A graph from its root.
class Tree : public DecisionTree {
public:
    explicit Tree(DecisionTreeNodePtr root) { setRootNode(std::move(root)); }
};

}  // namespace decision_tree_test_support
