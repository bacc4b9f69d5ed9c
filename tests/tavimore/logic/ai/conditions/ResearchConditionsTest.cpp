// The research conditions and the research-plan search.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/iterator/Iterator.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/strategies/research/AIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/trees/DecisionTreeFactory.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/AvailableTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/CanResearchAICondition.h"
#include "tavimore/logic/ai/conditions/CanResearchTechnologyWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/logic/ai/conditions/comparator/ResearchPlanByWeightComparator.h"
#include "tavimore/logic/ai/conditions/species/RerudoAvailableTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/species/VedevizAvailableMustHaveTechnologiesAICondition.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/research/technology/Technology.h"

using namespace logic_test_support::scenario;
using namespace economy_condition_test_support;
using logic_test_support::AIScenario;
using tavimore::logic::ai::helper::AIConfig;
using tavimore::logic::ai::strategies::research::AIChooseTechnologyStrategy;
using tavimore::logic::ai::trees::DecisionTreeFactory;
using tavimore::logic::ai::conditions::AvailableMustHaveTechnologiesAICondition;
using tavimore::logic::ai::conditions::AvailableTechnologiesAICondition;
using tavimore::logic::ai::conditions::CanResearchAICondition;
using tavimore::logic::ai::conditions::CanResearchTechnologyWithoutTradeAICondition;
using tavimore::logic::ai::conditions::comparator::ResearchPlanByWeightComparator;
using tavimore::logic::ai::conditions::species::RerudoAvailableTechnologiesAICondition;
using tavimore::logic::ai::conditions::species::VedevizAvailableMustHaveTechnologiesAICondition;
using tavimore::model::player::aiplayer::aidecision::AIResearchPlan;
using tavimore::model::research::technology::Technology;
using Names = std::vector<std::string>;

namespace {

// Accessors bound without a call, so they are used as Money(), Science() and Materials().
const auto& Money = ResourceType::Money;
const auto& Science = ResourceType::Science;
const auto& Materials = ResourceType::Materials;

// The species' own rules with the common terms left out, so that a plan's
// weight is the sum of the rules: "plasma-missile" 50, "neutron-bombs" 10,
// "starbase" 5, "gauss-shield" -2 (never planned). It records the science
// each weighed technology lacked.
class RulesOnlyStrategy : public AIChooseTechnologyStrategy {
public:
    using AIChooseTechnologyStrategy::AIChooseTechnologyStrategy;
    // Returns 0 so that nothing but the species' rules adds to a weight. The tests can then
    // compare weights with exact sums such as 10 + 5 = 15.
    double commonWeightForTechnology(const tavimore::model::research::technology::TechnologyPtr& technology,
                                     int32_t requiredTradeScience, const PlayerColorPtr&, const AIConfig&) override {
        needs[technology->name()] = requiredTradeScience;
        return 0;
    }
    // Keyed by name, so a later weighing of the same technology replaces the number kept from an
    // earlier one.
    std::map<std::string, int32_t> needs;
};

// Keeps the order of the list, which the comparisons rely on. Each element must hold a string.
Names namesOf(const orvik::collection::ArrayList& list) {
    Names names;
    for (int32_t i = 0; i < list.size(); ++i) names.push_back(list.get(i).string());
    return names;
}

Names namesOf(const AIResearchPlan& plan) { return namesOf(*plan.technologyNames()); }

class ResearchConditionsTest : public ::testing::Test {
protected:
    // Only s is given actions here. A test that makes its own scenario and runs the whole
    // condition offers them itself.
    ResearchConditionsTest() { offerActions(s, first); }

    // The research track holds exactly these technologies.
    void offer(AIScenario& g, const Names& names) const {
        auto& track = *g.model()->researchTrack();
        // The technologies are copied out before anything is removed, because removing them while
        // the iterator still walks the track would change the collection under it.
        std::vector<tavimore::model::research::technology::TechnologyPtr> all;
        auto walk = track.technologies()->iterator();
        while (walk->hasNext()) all.push_back(walk->next().as<Technology>());
        // A technology can lie on the track more than once, so it is removed until its count is 0.
        // If the copied list names it again, the inner loop simply finds nothing left to do.
        for (const auto& technology : all) {
            while (track.technologyCount(technology) > 0) track.removeTechnology(technology);
        }
        // A name given twice puts two copies on the track.
        for (const auto& name : names) track.addTechnology(g.model()->technologyWithName(name));
    }
    // The distinct technologies on offer in the track's own order.
    static Names offerOrder(const AIScenario& g) {
        // The track's own order need not be the order in which offer() added the names. Tests that
        // check the order of plans build their expectation from this list and not from the names
        // they offered.
        Names names;
        auto walk = g.model()->researchTrack()->technologies()->iterator();
        while (walk->hasNext()) names.push_back(walk->next().as<Technology>()->name());
        return names;
    }
    // Asked from the rules for the seat and the model at hand. Tests set stocks relative to it,
    // such as one science short, and so do not depend on the actual prices.
    int32_t cost(const AIScenario& g, const std::string& name,
                 const std::shared_ptr<PlayerColor>& color = PlayerColor::First()) const {
        return g.rules()->currentTechnologyCost(g.model()->technologyWithName(name), color, g.model());
    }
    std::shared_ptr<RulesOnlyStrategy> strategy(const AIScenario& g) const {
        return std::make_shared<RulesOnlyStrategy>(tavimore::model::player::AICharacter::Medium(), g.config());
    }
    // The plan search from the configuration's model itself, no reservations.
    AvailableTechnologiesAICondition::PlansPtr search(const AIScenario& g, const std::shared_ptr<PlayerColor>& color,
                                                      int32_t depth) const {
        // Calls the search directly and skips isFulfill(), so the test sets the depth itself. A
        // depth of 0 gives null and not an empty list, so callers have to check the result before
        // using it.
        auto condition = conditionFor<AvailableTechnologiesAICondition>(g, color, strategy(g));
        auto player = g.player(color);
        return condition->prepareResearchScheduleWithTechnologySet(
            *g.model()->researchTrack()->technologies(), nullptr, player, g.config(), player, g.config(), depth, depth);
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
};

}  // namespace

// The core actions do not include research, so offering them in place of the full set closes the
// condition.
TEST_F(ResearchConditionsTest, ResearchIsPossibleWhileTheActionIsOffered) {
    EXPECT_TRUE(conditionFor<CanResearchAICondition>(s, first)->isFulfill());
    offerCoreActions(s, first);
    EXPECT_FALSE(conditionFor<CanResearchAICondition>(s, first)->isFulfill());
}

TEST_F(ResearchConditionsTest, TheMustHaveListFollowsTheSeatsTechnologiesAndAdvancedPlaces) {
    const Names always = {"plasma-missile", "neutron-bombs", "monolith", "advanced-robotics", "starbase"};
    // Takes its names by value and appends them to the fixed part. The results are compared as
    // vectors, so the order of the names counts as well as the names themselves.
    auto with = [&](Names more) {
        Names names = always;
        names.insert(names.end(), more.begin(), more.end());
        return names;
    };
    // The seat does not own plasma-missile yet, which is what brings plasma-cannon and
    // improved-hull into the list.
    EXPECT_EQ(conditionFor<AvailableMustHaveTechnologiesAICondition>(s, first)->mustHaveTechnologyNames(),
              with({"plasma-cannon", "improved-hull"}));
    // The Vedeviz list is the common one with quantum-grid added at the end.
    EXPECT_EQ(conditionFor<VedevizAvailableMustHaveTechnologiesAICondition>(s, first)->mustHaveTechnologyNames(),
              with({"plasma-cannon", "improved-hull", "quantum-grid"}));

    AIScenario g;
    // Owning plasma-missile replaces plasma-cannon and improved-hull with positron-computer. The
    // fixed part still names plasma-missile, because this list is not filtered by what the seat
    // owns; that happens when the condition is judged.
    g.seat(first).technology("plasma-missile");
    // One advanced place of each kind, occupied or not, then a second for science and materials.
    g.lay(g.next(0, F()), {.number = 201, .planets = {{science(true), money(true), materials(true)}}}).owner(first);
    // The thresholds differ by type: a single advanced money place already calls for
    // advanced-economy, while one science place and one materials place call for nothing yet.
    EXPECT_EQ(conditionFor<AvailableMustHaveTechnologiesAICondition>(g, first)->mustHaveTechnologyNames(),
              with({"positron-computer", "advanced-economy"}));
    // The second science place and the second materials place lie in another sector, so places are
    // counted over all of the seat's sectors. One of them is occupied and still counts. This adds
    // advanced-labs and advanced-mining.
    g.lay(g.next(0, B()), {.number = 202, .planets = {{science(true), materials(true)}}}).owner(first).occupy(0, 0);
    EXPECT_EQ(conditionFor<AvailableMustHaveTechnologiesAICondition>(g, first)->mustHaveTechnologyNames(),
              with({"positron-computer", "advanced-labs", "advanced-economy", "advanced-mining"}));
}

TEST_F(ResearchConditionsTest, MustHaveTechnologiesOnOfferAndNotOwnedAreNamedForTheWalk) {
    // Each name tests one filter: gauss-shield is on offer but not a must-have, neutron-bombs is a
    // must-have but owned by the seat, and starbase passes both.
    offer(s, {"gauss-shield", "starbase", "neutron-bombs", "neutron-bombs"});
    s.seat(first).technology("neutron-bombs");
    auto condition = conditionFor<AvailableMustHaveTechnologiesAICondition>(s, first);
    EXPECT_TRUE(condition->isFulfill());
    ASSERT_NE(condition->flowData()->availableMustHaveTechnologyNames(), nullptr);
    EXPECT_EQ(namesOf(*condition->flowData()->availableMustHaveTechnologyNames()), Names{"starbase"});

    // Replaces the whole offer, so starbase is gone and no must-have remains that the seat could
    // still take.
    offer(s, {"gauss-shield", "neutron-bombs"});
    auto none = conditionFor<AvailableMustHaveTechnologiesAICondition>(s, first);
    EXPECT_FALSE(none->isFulfill());
    // The key is left out instead of being set to an empty list. The plan choice takes a missing
    // key to mean that no technology is demanded, and picks the heaviest plan.
    EXPECT_FALSE(none->flowData()->contains(DecisionTreeFactory::availableMustHaveTechnologyNames()));
}

TEST_F(ResearchConditionsTest, DepthOneGivesOneSinglePlanPerWorthwhileTechnology) {
    // Two copies of starbase must still give a single plan, since plans are made per technology
    // and not per copy on the track.
    offer(s, {"neutron-bombs", "starbase", "starbase", "gauss-shield", "plasma-missile"});
    // Enough science for any of them, so no plan depends on trade.
    s.seat(first).resources(Science(), 100);
    auto plans = search(s, first, 1);
    ASSERT_NE(plans, nullptr);
    Names expected;
    for (const auto& name : offerOrder(s)) {
        // Its weight of -2 keeps it out of the plans although the seat could pay for it.
        if (name != "gauss-shield") expected.push_back(name);
    }
    // Has to hold before the loop below reads the plans by index.
    ASSERT_EQ(static_cast<size_t>(plans->size()), expected.size());
    const std::map<std::string, double> weights = {{"neutron-bombs", 10}, {"starbase", 5}, {"plasma-missile", 50}};
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto& plan = *plans->at(static_cast<int32_t>(i));
        EXPECT_EQ(namesOf(plan), Names{expected[i]});
        EXPECT_EQ(plan.weight(), weights.at(expected[i]));
        EXPECT_EQ(plan.scienceToTrade(), 0);
    }
    EXPECT_EQ(search(s, first, 0), nullptr);  // no research count
}

TEST_F(ResearchConditionsTest, ATechnologyTradeCanPayForIsPlannedWithItsShortfall) {
    // Duduz trades 3 for 1: one science short is within reach, two are not.
    for (int32_t shortfall : {1, 2}) {
        SCOPED_TRACE(shortfall);
        AIScenario g;
        offerActions(g, first);
        offer(g, {"neutron-bombs", "plasma-missile"});
        // The stock is set below the price of plasma-missile by exactly the shortfall, so the
        // missing science is 1 or 2 whatever the price is.
        const int32_t science = cost(g, "plasma-missile") - shortfall;
        // Guards the setup: the second case expects a fall back to neutron-bombs, which needs a
        // stock that can pay for it without trade.
        ASSERT_GE(science, cost(g, "neutron-bombs"));
        // With no money, whatever trade brings in has to come from the materials.
        g.seat(first).resources(Science(), science).resources(Money(), 0).resources(Materials(), 9);
        auto condition = conditionFor<AvailableTechnologiesAICondition>(g, first, strategy(g));
        EXPECT_TRUE(condition->isFulfill());
        const auto& plan = *condition->aiResearchPlan();
        // Compares pointers: the walk receives the very plan object that the condition holds, not
        // a copy of it.
        EXPECT_EQ(condition->flowData()->researchPlan(), condition->aiResearchPlan());
        // With one science missing the plan of weight 50 still wins over the one of weight 10 and
        // carries the 1 to trade. With two missing it is no candidate, and the lighter plan is
        // chosen with nothing to trade.
        if (shortfall == 1) {
            EXPECT_EQ(namesOf(plan), Names{"plasma-missile"});
            EXPECT_EQ(plan.scienceToTrade(), 1);
        } else {
            EXPECT_EQ(namesOf(plan), Names{"neutron-bombs"});
            EXPECT_EQ(plan.scienceToTrade(), 0);
        }
    }
}

TEST_F(ResearchConditionsTest, ReservationsAreTakenBeforeTradeIsCountedOn) {
    struct Case {
        std::string what;
        std::shared_ptr<ResourceType> reserved;
        int32_t amount;
        int32_t scienceToTrade;  // -1: no plan
    };
    // The science stock equals the price exactly. Reserving 1 science leaves the seat 1 short,
    // which the 9 materials can cover. Reserving the materials alone does no harm, as nothing has
    // to be traded. Reserving both leaves it 1 short with nothing to trade, so no plan is found.
    const std::vector<Case> cases = {
        {"nothing reserved", Money(), 0, 0},
        {"a science reserved: trade makes up for it", Science(), 1, 1},
        {"the materials for trade reserved", Materials(), 9, 0},
        {"both", Science(), 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AIScenario g;
        offerActions(g, first);
        offer(g, {"plasma-missile"});
        g.seat(first).resources(Science(), cost(g, "plasma-missile")).resources(Money(), 0).resources(Materials(), 9);
        auto condition = conditionFor<AvailableTechnologiesAICondition>(g, first, strategy(g));
        // Has to come before isFulfill(), because the search works on what is left after the
        // reservations. The first case adds 0, which changes nothing.
        condition->addReservedResourcesForResourceType(*c.reserved, c.amount);
        // A case holds one reservation, so the second one is added by matching the case's text.
        // Changing that text in the table would silently drop it.
        if (c.what == "both") condition->addReservedResourcesForResourceType(*Materials(), 9);
        EXPECT_EQ(condition->isFulfill(), c.scienceToTrade >= 0);
        // An expected -1 stands for no plan, so the plan must not be read in that case.
        if (c.scienceToTrade >= 0) {
            EXPECT_EQ(condition->aiResearchPlan()->scienceToTrade(), c.scienceToTrade);
        }
        // The configuration's model is never touched.
        EXPECT_EQ(g.player(first)->resourcesForType(*Science()), cost(g, "plasma-missile"));
        // Planning a technology does not research it: the seat's own track stays as it was.
        EXPECT_FALSE(g.player(first)->technologyTrack()->hasTechnologyWithName("plasma-missile"));
    }
}

TEST_F(ResearchConditionsTest, DepthTwoGivesEachFirstTechnologysLongerPlansBeforeItsSinglePlan) {
    offer(s, {"neutron-bombs", "starbase", "gauss-shield"});
    s.seat(first).resources(Science(), 100);
    auto plans = search(s, first, 2);
    ASSERT_NE(plans, nullptr);
    std::vector<Names> expected;
    Names order;
    for (const auto& name : offerOrder(s)) {
        if (name != "gauss-shield") order.push_back(name);
    }
    // For an order of a and b this builds {a, b}, {a}, {b, a}, {b}. Plans that start with the same
    // technology stay together, the longer ones first, and both orders of a pair appear as plans
    // of their own.
    for (const auto& name : order) {
        for (const auto& second : order) {
            if (second != name) expected.push_back({name, second});
        }
        expected.push_back({name});
    }
    std::vector<Names> found;
    for (const auto& plan : *plans) found.push_back(namesOf(*plan));
    EXPECT_EQ(found, expected);
    for (const auto& plan : *plans) {
        // The weight of a pair is the sum of its parts, 10 + 5 = 15, whichever of the two comes
        // first.
        EXPECT_EQ(plan->weight(),
                  plan->technologyNames()->size() == 2 ? 15 : (namesOf(*plan)[0] == "starbase" ? 5 : 10));
    }
    // Science for one of the two only: no plan of two.
    AIScenario g;
    offer(g, {"neutron-bombs", "starbase"});
    // The stock covers the dearer of the two, so either one can be paid for alone but not both.
    // Money and materials are 0 so that trade cannot make up the difference.
    g.seat(first)
        .resources(Science(), std::max(cost(g, "neutron-bombs"), cost(g, "starbase")))
        .resources(Money(), 0)
        .resources(Materials(), 0);
    auto singles = search(g, first, 2);
    ASSERT_NE(singles, nullptr);
    for (const auto& plan : *singles) EXPECT_EQ(plan->technologyNames()->size(), 1);
}

TEST_F(ResearchConditionsTest, TheHeaviestPlanIsChosenUnlessTheWalkNamedMustHaveTechnologies) {
    offer(s, {"neutron-bombs", "starbase", "plasma-missile"});
    s.seat(first).resources(Science(), 100);
    struct Case {
        std::string what;
        Names mustHave;  // empty: none named
        Names chosen;    // empty: no plan
    };
    // In the third case plasma-missile weighs 50 but is not demanded. Of the two that are,
    // neutron-bombs with 10 beats starbase with 5, although starbase is named first. In the last
    // case the demanded monolith is not on offer, and the result is no plan at all, not a fall
    // back to the heaviest.
    const std::vector<Case> cases = {
        {"no must-have", {}, {"plasma-missile"}},
        {"starbase must be had", {"starbase"}, {"starbase"}},
        {"the first must-have of the heaviest plan", {"starbase", "neutron-bombs"}, {"neutron-bombs"}},
        {"must-haves no plan holds", {"monolith"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto condition = conditionFor<AvailableTechnologiesAICondition>(s, first, strategy(s));
        if (!c.mustHave.empty()) {
            auto names = orvik::collection::ArrayList::create();
            for (const auto& name : c.mustHave) names->add(runtime::Value(name));
            // Stands in for the must-have condition that would run earlier in the walk. The names
            // reach the plan choice through the flow data, so they must be there before
            // isFulfill() is called.
            condition->flowData()->setAvailableMustHaveTechnologyNames(names);
        }
        EXPECT_EQ(condition->isFulfill(), !c.chosen.empty());
        if (c.chosen.empty()) {
            EXPECT_EQ(condition->aiResearchPlan(), nullptr);
            // Without a plan the key is missing as well, so a later step cannot pick up an empty
            // plan.
            EXPECT_FALSE(condition->flowData()->contains(DecisionTreeFactory::researchPlan()));
            continue;
        }
        EXPECT_EQ(namesOf(*condition->aiResearchPlan()), c.chosen);
    }
}

TEST_F(ResearchConditionsTest, TheRerudoPlanBringsMissilesOrHullsOrTwoTechnologiesBeforeTheLastRound) {
    // Makes a plan by hand with no science to trade, so the choice among plans can be tested
    // without running a search.
    auto plan = [](const Names& names, double weight) {
        auto list = orvik::collection::ArrayList::create();
        for (const auto& name : names) list->add(runtime::Value(name));
        auto result = std::make_shared<AIResearchPlan>();
        result->initializeWithTechnologyNames(weight, list, 0);
        return result;
    };
    auto schedule = [&](std::vector<std::shared_ptr<AIResearchPlan>> plans) {
        auto list = AvailableTechnologiesAICondition::Plans::create();
        for (const auto& p : plans) list->add(p);
        return list;
    };
    const auto& third = PlayerColor::Third();
    // Three seats are needed because the condition is judged for the third one.
    AIScenario g(game_model_test_support::firstSeats(3));
    auto rerudo = conditionFor<RerudoAvailableTechnologiesAICondition>(g, third, strategy(g));
    auto singles = schedule({plan({"starbase"}, 5), plan({"neutron-bombs"}, 10)});
    // Neither plan has a missile or a hull, and neither has two technologies. Before the last
    // round the choice is then null, even though there are plans to choose from.
    EXPECT_EQ(rerudo->researchPlanBasedOnResearchSchedule(singles), nullptr);
    auto hull = plan({"improved-hull"}, 1);
    // The content decides before the weight does: the hull plan weighs 1 and is still taken over
    // the starbase plan with 5.
    EXPECT_EQ(rerudo->researchPlanBasedOnResearchSchedule(schedule({plan({"starbase"}, 5), hull})), hull);
    auto pair = plan({"starbase", "neutron-bombs"}, 15);
    // Having two technologies also qualifies a plan, so the pair with 15 is taken although a
    // single one weighs 20.
    EXPECT_EQ(rerudo->researchPlanBasedOnResearchSchedule(schedule({plan({"neutron-bombs"}, 20), pair})), pair);
    // The walk's must-have technologies do not matter to it.
    auto names = orvik::collection::ArrayList::create();
    names->add(runtime::Value(std::string("monolith")));
    rerudo->flowData()->setAvailableMustHaveTechnologyNames(names);
    // The pair does not contain the demanded monolith and is chosen all the same. The common
    // condition finds no plan when its must-have technologies are in none of them.
    EXPECT_EQ(rerudo->researchPlanBasedOnResearchSchedule(schedule({pair})), pair);
    // The condition was made before this call and still follows the new round, so the round is
    // read when a plan is chosen. In the last round the demand on the content is dropped, and the
    // heavier single plan, 10 against 5, is returned from the same list that gave null before.
    g.lastRound();
    auto heaviest = rerudo->researchPlanBasedOnResearchSchedule(singles);
    ASSERT_NE(heaviest, nullptr);
    EXPECT_EQ(namesOf(*heaviest), Names{"neutron-bombs"});
    // No schedule at all is accepted too and gives no plan.
    EXPECT_EQ(rerudo->researchPlanBasedOnResearchSchedule(nullptr), nullptr);
}

TEST_F(ResearchConditionsTest, TheRerudoSearchPlansTwoTechnologiesForItsResearchFactor) {
    const auto& third = PlayerColor::Third();
    AIScenario g(game_model_test_support::firstSeats(3));
    offerActions(g, third);
    offer(g, {"neutron-bombs", "starbase"});
    // Enough science for both technologies, so the number of them in the plan is limited by the
    // research factor and not by the price.
    g.seat(third).resources(Science(), 100);
    auto rerudo = conditionFor<RerudoAvailableTechnologiesAICondition>(g, third, strategy(g));
    EXPECT_TRUE(rerudo->isFulfill());
    // It is not the last round and neither technology is a missile or a hull. Plans of a single
    // one would therefore have been turned down, and the search has to reach depth two to give any
    // plan.
    EXPECT_EQ(rerudo->aiResearchPlan()->technologyNames()->size(), 2);
    EXPECT_EQ(rerudo->aiResearchPlan()->weight(), 15);
}

TEST_F(ResearchConditionsTest, ResearchWithoutTradeNeedsAPlanWithNothingToTrade) {
    for (int32_t need : {3, 0}) {
        SCOPED_TRACE(need);
        auto condition = conditionFor<CanResearchTechnologyWithoutTradeAICondition>(s, first);
        auto plan = std::make_shared<AIResearchPlan>();
        plan->initializeWithTechnologyName(10, "starbase", need);
        // The condition takes the plan from the flow data, so the plan has to be set there before
        // isFulfill() runs.
        condition->flowData()->setResearchPlan(plan);
        EXPECT_EQ(condition->isFulfill(), need == 0);
        // A plan with science still to trade names Science and the exact amount, here 3. With a
        // need of 0 the type is null and the count is 0.
        EXPECT_EQ(condition->resourceTypeToTrade(), need > 0 ? Science() : nullptr);
        EXPECT_EQ(condition->resourcesCountToTrade(), need);
    }
}

TEST_F(ResearchConditionsTest, PlansRankHeaviestFirst) {
    ResearchPlanByWeightComparator comparator;
    auto light = std::make_shared<AIResearchPlan>();
    light->initializeWithWeight(1, 0);
    auto heavy = std::make_shared<AIResearchPlan>();
    heavy->initializeWithWeight(2, 0);
    // A positive result puts the first argument after the second, so sorting with this comparator
    // brings the heaviest plan to the front.
    EXPECT_EQ(comparator.compare(runtime::Value(light), runtime::Value(heavy)), 1);
    EXPECT_EQ(comparator.compare(runtime::Value(heavy), runtime::Value(light)), -1);
    EXPECT_EQ(comparator.compare(runtime::Value(heavy), runtime::Value(heavy)), 0);
    // Two comparators are not equal just because they are of the same type.
    EXPECT_FALSE(comparator.equals(runtime::Value(std::make_shared<ResearchPlanByWeightComparator>())));
    EXPECT_EQ(comparator.hashCode(), 0);
}
