// The conditions of the root side of the trees: phase, conquered seat,
// upkeep, trade and alliance.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/ai/trees/DecisionTreeFactory.h"
#include "tavimore/logic/ai/conditions/CanAllianceAICondition.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/IsActionPhaseAICondition.h"
#include "tavimore/logic/ai/conditions/IsConqueredPlayerTurnWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/IsMainActionAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerConqueredAICondition.h"
#include "tavimore/logic/ai/conditions/IsUpkeepToAcceptAICondition.h"
#include "tavimore/logic/ai/conditions/IsUpkeepWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/species/VedevizIsUpkeepToAcceptAICondition.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/model/GamePhaseType.h"

using namespace logic_test_support::scenario;
using namespace economy_condition_test_support;
using logic_test_support::AIScenario;
using tavimore::logic::ai::helper::AIConfig;
using tavimore::logic::ai::trees::DecisionTreeFactory;
using tavimore::logic::ai::conditions::CanAllianceAICondition;
using tavimore::logic::ai::conditions::IsActionPhaseAICondition;
using tavimore::logic::ai::conditions::IsConqueredPlayerTurnWithoutTradeAICondition;
using tavimore::logic::ai::conditions::IsMainActionAICondition;
using tavimore::logic::ai::conditions::IsPlayerConqueredAICondition;
using tavimore::logic::ai::conditions::IsUpkeepToAcceptAICondition;
using tavimore::logic::ai::conditions::IsUpkeepWithoutTradeAICondition;
using tavimore::logic::ai::conditions::species::VedevizIsUpkeepToAcceptAICondition;

namespace {

// Bound to the accessor itself and not to its result, so each use below has to call it, as in
// Money().
const auto& Money = ResourceType::Money;
const auto& Science = ResourceType::Science;
const auto& Materials = ResourceType::Materials;

// GoogleTest builds a new fixture for each TEST_F, so s starts fresh in every test. Table-driven
// tests still make their own scenario inside the loop, because settings such as the round or the
// influence index would otherwise carry over from one case to the next.
class RootConditionsTest : public ::testing::Test {
protected:
    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
};

}  // namespace

// A new condition is made for each check, so that each one judges the model as it stands at that
// moment.
TEST_F(RootConditionsTest, TheActionPhaseIsTheSeatsOwnUntilItPasses) {
    s.phase(tavimore::model::GamePhaseType::Action());
    EXPECT_TRUE(conditionFor<IsActionPhaseAICondition>(s, first)->isFulfill());

    // Passing closes the phase for the passing seat alone: the same model must answer false for
    // the first seat and true for the second.
    s.model()->passWithPlayerColor(first);
    EXPECT_FALSE(conditionFor<IsActionPhaseAICondition>(s, first)->isFulfill());
    EXPECT_TRUE(conditionFor<IsActionPhaseAICondition>(s, PlayerColor::Second())->isFulfill());

    // A separate scenario is needed here. In s the first seat has already passed, so a false
    // answer there would say nothing about the phase.
    AIScenario upkeep;
    upkeep.phase(tavimore::model::GamePhaseType::Upkeep());
    EXPECT_FALSE(conditionFor<IsActionPhaseAICondition>(upkeep, first)->isFulfill());
}

// The same seat is offered the full set first and the core set second. The second call has to
// replace the first offer and not add to it, or the last check would still see a main action.
TEST_F(RootConditionsTest, TheMainActionIsOpenWhileMoreThanTheCoreActionsAreOffered) {
    offerActions(s, first);
    EXPECT_TRUE(conditionFor<IsMainActionAICondition>(s, first)->isFulfill());
    offerCoreActions(s, first);
    EXPECT_FALSE(conditionFor<IsMainActionAICondition>(s, first)->isFulfill());
}

// With no sector laid the seat counts as conquered. A sector owned by the second seat leaves that
// unchanged, so ownership decides and not the mere presence of a sector. One sector of its own is
// enough to end it.
TEST_F(RootConditionsTest, ASeatWithoutSectorsIsConquered) {
    EXPECT_TRUE(conditionFor<IsPlayerConqueredAICondition>(s, first)->isFulfill());
    s.lay(s.next(0, F()), {.number = 101}).owner(PlayerColor::Second());
    EXPECT_TRUE(conditionFor<IsPlayerConqueredAICondition>(s, first)->isFulfill());
    s.lay(s.next(0, B()), {.number = 102}).owner(first);
    EXPECT_FALSE(conditionFor<IsPlayerConqueredAICondition>(s, first)->isFulfill());
}

// Both conditions run on the same scenario and must agree on being fulfilled. They differ in the
// type they trade toward: the conquered seat names Science, the upkeep names Money.
TEST_F(RootConditionsTest, TheLastRoundTradesTowardScienceOrMoneyWhileTradeBringsAny) {
    struct Case {
        bool lastRound;
        int32_t stock;  // of each type
        // Fulfilled means that no trade is called for, so the case with 30 of each type in the
        // last round is the one that is not fulfilled.
        bool fulfilled;
        bool named;
    };
    const std::vector<Case> cases = {
        {false, 30, true, false},  // before the last round: fulfilled, nothing named
        {true, 30, false, true},   // the last round with something to trade
        {true, 0, true, true},     // the last round with nothing: named with 0, fulfilled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastRound) + " " + std::to_string(c.stock));
        AIScenario g;
        if (c.lastRound) g.lastRound();
        // Every type gets the same stock, so a trade toward Science and a trade toward Money both
        // have something to draw on, or both have nothing.
        for (const auto& type : ResourceType::all()) g.seat(first).resources(type, c.stock);
        auto conquered = conditionFor<IsConqueredPlayerTurnWithoutTradeAICondition>(g, first);
        auto upkeep = conditionFor<IsUpkeepWithoutTradeAICondition>(g, first);
        EXPECT_EQ(conquered->isFulfill(), c.fulfilled);
        EXPECT_EQ(upkeep->isFulfill(), c.fulfilled);
        if (!c.named) {
            EXPECT_EQ(conquered->resourceTypeToTrade(), nullptr);
            EXPECT_EQ(upkeep->resourceTypeToTrade(), nullptr);
            EXPECT_EQ(conquered->resourcesCountToTrade(), 0);
            continue;
        }
        EXPECT_EQ(conquered->resourceTypeToTrade(), Science());
        EXPECT_EQ(upkeep->resourceTypeToTrade(), Money());
        // The expected count is asked from the rules instead of being written as a number, so the
        // test follows the seat's trade rate. It is read from the same model that the condition
        // judged.
        EXPECT_EQ(conquered->resourcesCountToTrade(),
                  g.rules()->maximalResourcesToObtainByTradeForResourceType(Science(), first, g.model()));
        EXPECT_EQ(upkeep->resourcesCountToTrade(),
                  g.rules()->maximalResourcesToObtainByTradeForResourceType(Money(), first, g.model()));
        // Ties the two results together: a count of 0 must come with a fulfilled condition, and a
        // positive count with an unfulfilled one.
        EXPECT_EQ(conquered->resourcesCountToTrade() == 0, c.fulfilled);
    }
}

// The standard influence track's upkeep: 0, 0, -1, -2, -3, -5, -7, -10, -13, -17, -21, -25, -30.
TEST_F(RootConditionsTest, TheUpkeepEstimateReservesWhatUpkeepTakesBeyondTheIncome) {
    struct Case {
        std::string what;
        int32_t money;
        int32_t income;
        int32_t influenceIndex;
        int32_t mainActions;
        int32_t sectorsWithoutPlaces;
        int32_t emergencySectors;  // one usable place each
        // Stock plus income minus the upkeep read one index past influenceIndex, after sectors
        // given up have moved the index back. Index 4 reads index 5: 5 + 2 - 5 = 2. With two empty
        // sectors it reads 4 + 1 - 2 = 3, which costs 2: 5 + 2 - 2 = 5.
        int32_t estimate;
        // The part of that upkeep which the income does not cover, never below 0: 5 - 2 = 3 for an
        // income of 2, and 0 for an income of 6. It is also 0 when the upkeep is refused.
        int32_t reserved;    // Money, when accepted
        int32_t influences;  // potentialInfluencesToUse, when accepted
    };
    // The estimate given at index 12, the end of the track, where there is no further upkeep to
    // read. The 50 money and 6 income of that case make no difference to it.
    const int32_t none = IsUpkeepToAcceptAICondition::noDiscLeft();
    // The last two cases differ only in the main actions done. With none done the emergency sector
    // is given up, index 4 is read and 1 + 2 - 3 = 0 is accepted. With three done the sector
    // stays, index 5 is read and 1 + 2 - 5 = -2 is refused.
    const std::vector<Case> cases = {
        // 5 + 2 - 5: 3 of the 5 are reserved; one more disc (index 5) keeps 2 - 5 + 3 = 0.
        {"income 2", 5, 2, 4, 0, 0, 0, 2, 3, 2},
        // 5 + 6 - 5 is more than the stock: nothing reserved; indexes 5 and 6 still paid.
        {"income 6", 5, 6, 4, 0, 0, 0, 6, 0, 3},
        {"the last index", 50, 6, 12, 0, 0, 0, none, 0, 0},
        // Two sectors given up: the disc's upkeep is read at index 3.
        {"two empty sectors", 5, 2, 4, 0, 2, 0, 5, 0, 3},
        // Too few actions: the emergency sector goes too (index 4, upkeep -3).
        {"an emergency sector", 1, 2, 4, 0, 0, 1, 0, 1, 1},
        {"three actions done", 1, 2, 4, 3, 0, 1, -2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AIScenario g;
        g.seat(first)
            .resources(Money(), c.money)
            .income(Money(), c.income)
            .influenceIndex(c.influenceIndex)
            .mainActions(c.mainActions);
        const std::vector<Dir> directions = {F(), FR(), BR(), B(), BL(), FL()};
        // Shared by both loops, so that an empty sector and an emergency sector never land on the
        // same hex. The two counts of a case may add up to six at most, the number of directions.
        size_t next = 0;
        for (int32_t i = 0; i < c.sectorsWithoutPlaces; ++i) {
            // No planets are given, which makes this a sector without places. The emergency
            // sectors below get one money place each and their own number range.
            g.lay(g.next(0, directions[next++]), {.number = 201 + i}).owner(first);
        }
        for (int32_t i = 0; i < c.emergencySectors; ++i) {
            g.lay(g.next(0, directions[next++]), {.number = 211 + i, .planets = {{money()}}}).owner(first);
        }
        auto condition = conditionFor<IsUpkeepToAcceptAICondition>(g, first);
        EXPECT_EQ(condition->moneyEstimateAfterUpkeepWithStrategicBankruptcy(), c.estimate);
        EXPECT_EQ(condition->isFulfill(), c.estimate >= 0);
        const auto& data = *condition->flowData();
        // A refused upkeep leaves the key out of the flow data, and the getter then reads 0. That
        // is why the refused cases list 0 influences.
        EXPECT_EQ(data.contains(DecisionTreeFactory::potentialInfluencesToUse()), c.estimate >= 0);
        EXPECT_EQ(data.potentialInfluencesToUse(), c.influences);
        // A reservation of 0 is not recorded at all. The key is therefore missing in the accepted
        // case with income 6 too, and its absence must not be read as a refusal.
        EXPECT_EQ(data.contains(DecisionTreeFactory::reservedResources()), c.reserved > 0);
        EXPECT_EQ(condition->reservedResourcesForResourceType(*Money()), c.reserved);
    }
}

TEST_F(RootConditionsTest, TheVedevizUpkeepRefusesAnIncomeEatenByTheNextDisc) {
    struct Case {
        int32_t income;
        bool fulfilled;
    };
    // Index 8 costs 13: 3 - 13 is the limit, 4 - 13 is above it.
    for (const Case& c : std::vector<Case>{{3, false}, {4, true}}) {
        SCOPED_TRACE(c.income);
        AIScenario g;
        // Index 7 makes the next disc the one at index 8. The stock of 20 keeps the common
        // estimate positive for both incomes (20 + 3 - 13 = 10 and 20 + 4 - 13 = 11), so only the
        // species' own limit can tell the two cases apart.
        g.seat(first).resources(Money(), 20).income(Money(), c.income).influenceIndex(7);
        auto common = conditionFor<IsUpkeepToAcceptAICondition>(g, first);
        auto vedeviz = conditionFor<VedevizIsUpkeepToAcceptAICondition>(g, first);
        EXPECT_TRUE(common->isFulfill());
        EXPECT_EQ(vedeviz->isFulfill(), c.fulfilled);
        // The common reservation stays either way.
        EXPECT_EQ(vedeviz->reservedResourcesForResourceType(*Money()), 13 - c.income);
        // Unlike a refusal by the common condition, a refusal by the species' limit leaves the
        // common result in the flow data. Code that reads this key must not take it as proof that
        // the Vedeviz condition was fulfilled.
        EXPECT_TRUE(vedeviz->flowData()->contains(DecisionTreeFactory::potentialInfluencesToUse()));
    }
}

// The first judgement is kept by the condition. At first 5 + 2 - 5 = 2 is accepted with 3
// reserved. With the money gone a new judgement would give 0 + 2 - 5 = -3 and refuse, yet the same
// object still answers true and still reserves 3.
TEST_F(RootConditionsTest, TheUpkeepIsJudgedOnce) {
    s.seat(first).resources(Money(), 5).income(Money(), 2).influenceIndex(4);
    auto condition = conditionFor<IsUpkeepToAcceptAICondition>(s, first);
    EXPECT_TRUE(condition->isFulfill());
    s.seat(first).resources(Money(), 0);
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_EQ(condition->reservedResourcesForResourceType(*Money()), 3);
}

namespace {

// Diplomacy as the test needs it: open or not, and the colours the rules allow.
class AllianceRules : public tavimore::logic::StandardGameRules {
public:
    bool diplomacy = true;
    // Handed out in exactly this order, which lets a test check that the condition keeps the order
    // of the rules.
    std::vector<std::shared_ptr<PlayerColor>> partners;

    // Ignores the model, so diplomacy can be switched on even for a game of three, which has none
    // under the scenario's own rules.
    bool isDiplomacyAvailableForGameMode(const Ptr<GameModel>&) override { return diplomacy; }
    TypedListPtr<PlayerColor> possiblePlayerColorsToAlliance(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                             const TypedListPtr<PlayerColor>& result) override {
        // A list passed in by the caller is extended and returned; a new one is made only when
        // none is given.
        auto list = result ? result : TypedList<PlayerColor>::create();
        for (const auto& color : partners) list->add(color);
        return list;
    }
};

}  // namespace

TEST_F(RootConditionsTest, AnAllianceNeedsDiplomacyAWillingSeatAndTheDiplomacyAction) {
    struct Case {
        std::string what;
        bool diplomacy;
        bool willing;
        bool offered;
        bool fulfilled;
        // The expected size of the partner list. It is not looked at when diplomacy is off,
        // because the loop moves on before reaching it.
        size_t partners;
    };
    const std::vector<Case> cases = {
        {"all there", true, true, true, true, 2},
        {"no diplomacy in this game", false, true, true, false, 0},
        {"an unwilling seat", true, false, true, false, 0},
        {"diplomacy not offered", true, true, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AIScenario g(game_model_test_support::firstSeats(3));
        auto rules = quandrel::core::Node::create<AllianceRules>();
        rules->diplomacy = c.diplomacy;
        // The third seat is put before the second on purpose: finding it at position 0 later shows
        // that the list is not sorted by seat.
        rules->partners = {PlayerColor::Third(), PlayerColor::Second()};
        // With no cube left to offer on any track the seat refuses every partner.
        if (!c.willing) g.seat(first).trackFull(Money()).trackFull(Science()).trackFull(Materials());
        if (c.offered) {
            offerActions(g, first);
        } else {
            offerNoActions(g, first);
        }
        // The configuration is put together by hand because the condition must run on
        // AllianceRules. conditionFor() takes just the scenario and has no place for other rules,
        // so the flow data is set by hand as well.
        AIConfig config(g.model(), rules, g.helper());
        auto condition = std::make_shared<CanAllianceAICondition>(first, config);
        condition->setFlowData(std::make_shared<FlowData>());
        EXPECT_EQ(condition->isFulfill(), c.fulfilled);
        // Without diplomacy the list is null, while an unwilling seat gets a list that exists but
        // is empty. Callers have to handle both.
        if (!c.diplomacy) {
            EXPECT_EQ(condition->playerColorsToAlliance(), nullptr);
            continue;
        }
        ASSERT_NE(condition->playerColorsToAlliance(), nullptr);
        // When the diplomacy action is not offered the condition is unfulfilled, yet both partners
        // are still listed. A filled list alone does not mean that an alliance can be made now.
        ASSERT_EQ(static_cast<size_t>(condition->playerColorsToAlliance()->size()), c.partners);
        if (c.partners > 0) {
            EXPECT_EQ(condition->playerColorsToAlliance()->at(0), PlayerColor::Third());
        }
    }
}

// The counterpart to the test above, with the scenario's own rules. The actions are offered, so
// the refusal cannot come from a missing diplomacy action.
TEST_F(RootConditionsTest, AGameOfThreeHasNoAlliances) {
    AIScenario g(game_model_test_support::firstSeats(3));
    offerActions(g, first);
    auto condition = conditionFor<CanAllianceAICondition>(g, first);
    EXPECT_FALSE(condition->isFulfill());
    EXPECT_EQ(condition->playerColorsToAlliance(), nullptr);
}
