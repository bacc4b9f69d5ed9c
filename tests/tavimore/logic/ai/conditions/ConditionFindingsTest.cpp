// The conditions the strategies read: the without-trade base is fulfilled
// and names nothing; the upgrade planner holds no findings before it is
// evaluated.
#include <gtest/gtest.h>

#include <memory>

#include "tavimore/logic/ai/graph/DecisionTreeTestSupport.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanUpgradeForAdvanceAICondition.h"

using decision_tree_test_support::Decision;
using tavimore::model::PlayerColor;

TEST(ConditionFindings, TheWithoutTradeBaseIsFulfilledAndNamesNothing) {
    Decision decision;
    tavimore::logic::ai::conditions::CanDoWithoutTradeAICondition condition(PlayerColor::First(), decision.config);
    EXPECT_TRUE(condition.isFulfill());
    EXPECT_EQ(condition.resourceTypeToTrade(), nullptr);
    EXPECT_EQ(condition.resourcesCountToTrade(), 0);
}

TEST(ConditionFindings, TheUpgradePlannerStartsWithoutFindings) {
    Decision decision;
    tavimore::logic::ai::conditions::CanUpgradeForAdvanceAICondition upgrade(PlayerColor::First(), decision.config);
    EXPECT_EQ(upgrade.shipPartsToAdd()->size(), 0);
    EXPECT_EQ(upgrade.shipPartsToRemove()->size(), 0);
}
