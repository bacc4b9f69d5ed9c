/*
 * Lets a strategy be tested without the real rules deciding anything. The preset classes derive
 * from the condition classes the strategies look for, but replace their evaluation with fixed
 * data, which becomes readable once a condition has been evaluated. A test either walks a graph or
 * calls route() to get that done, passes the conditions to a strategy and hands the result to
 * expectRequests. All preset conditions speak for the first player, so the strategy has to be run
 * for that player too.
 */
#pragma once

// Conditions with preset answers and findings, standing in for the graph's
// conditions on a route, and helpers to compare the requests a strategy
// returns with the ones expected.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/Value.h"
#include "support/StreamTestSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/ai/conditions/AvailableTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/CanAllianceAICondition.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanUpgradeForAdvanceAICondition.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"

namespace strategy_test_support {

using tavimore::logic::ai::helper::AIConfig;
using tavimore::logic::ai::strategies::AIStrategy;
using tavimore::logic::request::action::upgrade::ShipUpgradeInfo;
using tavimore::model::ResourceType;
using tavimore::model::PlayerColor;
using Conditions = orvik::collection::TypedList<tavimore::logic::ai::conditions::AICondition>;

// Any other condition of a route, with a fixed answer.
class FixedCondition : public tavimore::logic::ai::conditions::AICondition {
public:
    FixedCondition(const AIConfig& config, bool answer) : AICondition(PlayerColor::First(), config), _answer(answer) {}
    void evaluate() override {
        // The base step comes first and the preset answer second, so that the preset answer is the
        // last one written. The other preset conditions keep the same order.
        AICondition::evaluate();
        setResult(_answer);
    }

private:
    bool _answer;
};

// The research-plan condition with its plan (kept only when fulfilled, as
// the condition does).
class PresetResearchCondition : public tavimore::logic::ai::conditions::AvailableTechnologiesAICondition {
public:
    // The base class gets null as its first argument. That is enough here because the override
    // below does not run the base class's own evaluation.
    PresetResearchCondition(const AIConfig& config, bool answer, std::vector<std::string> names)
        : AvailableTechnologiesAICondition(nullptr, PlayerColor::First(), config),
          _answer(answer),
          _names(std::move(names)) {}
    void evaluate() override {
        // Calls AICondition directly and skips the evaluation of AvailableTechnologiesAICondition,
        // so no plan is worked out from the model and the names given to the constructor are what
        // the strategy sees.
        AICondition::evaluate();
        setResult(_answer);
        if (!_answer) return;
        auto list = orvik::collection::ArrayList::create();
        for (const auto& name : _names) list->add(runtime::Value(name));
        // With a true answer and no names the condition still gets a plan, one with an empty list;
        // with a false answer no plan is set at all. The names keep the order given.
        auto plan = std::make_shared<tavimore::model::player::aiplayer::aidecision::AIResearchPlan>();
        plan->setTechnologyNames(list);
        setAIResearchPlan(plan);
    }

private:
    bool _answer;
    std::vector<std::string> _names;
};

// Offers the partners in the order given. Unlike the research condition it sets them whatever the
// answer is, and without partners the list is empty, not null.
class PresetAllianceCondition : public tavimore::logic::ai::conditions::CanAllianceAICondition {
public:
    PresetAllianceCondition(const AIConfig& config, bool answer, std::vector<std::shared_ptr<PlayerColor>> partners)
        : CanAllianceAICondition(PlayerColor::First(), config), _answer(answer), _partners(std::move(partners)) {}
    void evaluate() override {
        AICondition::evaluate();
        setResult(_answer);
        // A new list is built per evaluation, so evaluating twice does not list a partner twice.
        auto list = orvik::collection::TypedList<PlayerColor>::create();
        for (const auto& color : _partners) list->add(color);
        setPlayerColorsToAlliance(list);
    }

private:
    bool _answer;
    std::vector<std::shared_ptr<PlayerColor>> _partners;
};

// A without-trade condition short of `count` units of `type` (null: names
// no resource).
class PresetWithoutTradeCondition : public tavimore::logic::ai::conditions::CanDoWithoutTradeAICondition {
public:
    PresetWithoutTradeCondition(const AIConfig& config, bool answer, std::shared_ptr<ResourceType> type, int32_t count)
        : CanDoWithoutTradeAICondition(PlayerColor::First(), config),
          _answer(answer),
          _type(std::move(type)),
          _count(count) {}
    void evaluate() override {
        AICondition::evaluate();
        setResult(_answer);
        // The shortage is set for either answer, because this condition matters to the trade
        // strategy just when it fails: a test passes false together with, say, materials and 2.
        setResourceTypeToTrade(_type);
        setResourcesCountToTrade(_count);
    }

private:
    bool _answer;
    std::shared_ptr<ResourceType> _type;
    int32_t _count;
};

// Carries a planned ship change as parts to add and parts to remove; the second list may be left
// out when a test is about additions alone.
class PresetUpgradeCondition : public tavimore::logic::ai::conditions::CanUpgradeForAdvanceAICondition {
public:
    PresetUpgradeCondition(const AIConfig& config, bool answer, std::vector<std::shared_ptr<ShipUpgradeInfo>> toAdd,
                           std::vector<std::shared_ptr<ShipUpgradeInfo>> toRemove = {})
        : CanUpgradeForAdvanceAICondition(PlayerColor::First(), config),
          _answer(answer),
          _toAdd(std::move(toAdd)),
          _toRemove(std::move(toRemove)) {}
    void evaluate() override {
        AICondition::evaluate();
        setResult(_answer);
        // The parts are appended to lists that the condition already owns, not set as new lists,
        // and also when the answer is false.
        for (const auto& info : _toAdd) shipPartsToAdd()->add(info);
        for (const auto& info : _toRemove) shipPartsToRemove()->add(info);
    }

private:
    bool _answer;
    std::vector<std::shared_ptr<ShipUpgradeInfo>> _toAdd;
    std::vector<std::shared_ptr<ShipUpgradeInfo>> _toRemove;
};

// A route as a walk leaves it: every condition evaluated, in order.
inline std::shared_ptr<Conditions> route(std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions) {
    auto list = Conditions::create();
    for (const auto& condition : conditions) {
        // Called for its effect, the answer being dropped: it makes the condition evaluate itself,
        // and without that the strategy would find no preset findings on it.
        condition->isFulfill();
        list->add(condition);
    }
    return list;
}

// The requests as text, one line each, for readable failures.
inline std::vector<std::string> lines(const AIStrategy::Requests& requests) {
    std::vector<std::string> result;
    // A null entry is written as "null", so a faulty list can still be printed in a failure
    // message.
    for (const auto& request : requests) result.push_back(request ? request->toString() : "null");
    return result;
}

// The model as the object stream writes it, to show that a strategy left it
// as it found it.
inline std::string modelText(const std::shared_ptr<tavimore::model::GameModelNode>& model) {
    // Take the text before and after the strategy runs and compare the two strings; a change shows
    // if the stream writes the changed part.
    return stream_test_support::text(
        stream_test_support::written(runtime::Value(std::static_pointer_cast<runtime::Object>(model))).document());
}

// A list of hex indexes (or other ints) as the requests hold them.
inline orvik::collection::ArrayListPtr ints(const std::vector<int32_t>& values) {
    auto list = orvik::collection::ArrayList::create();
    // Each number is wrapped as a runtime value, since the list is untyped; no input gives an
    // empty list, not null.
    for (int32_t value : values) list->add(runtime::Value(value));
    return list;
}

// Same classes and answers, in the same order.
inline void expectRequests(const AIStrategy::Requests& actual,
                           const std::vector<std::shared_ptr<quandrel::arbiter::request::Request>>& expected) {
    // The sizes must agree before the loop, which runs to the actual size and would otherwise read
    // past the end of the expected vector. An assertion in a helper leaves the helper, not the
    // test that called it.
    ASSERT_EQ(actual.size(), static_cast<int32_t>(expected.size())) << ::testing::PrintToString(lines(actual));
    for (int32_t i = 0; i < actual.size(); ++i) {
        const auto& request = actual.at(i);
        ASSERT_TRUE(request) << i;
        // Compares the class objects by address, so a request of a derived class does not pass for
        // its base, whatever equals says. The expected entries must not be null, as they are used
        // unchecked.
        EXPECT_EQ(&request->getClass(), &expected[i]->getClass()) << i << ": " << request->toString();
        EXPECT_TRUE(request->equals(runtime::Value(std::static_pointer_cast<runtime::Object>(expected[i]))))
            << i << ": " << request->toString() << " expected " << expected[i]->toString();
    }
}

}  // namespace strategy_test_support
