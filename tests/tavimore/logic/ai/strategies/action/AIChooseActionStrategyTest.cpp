// The choose-action strategy: the verdict's action among the available
// ones, else Pass, else the unset index.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIChooseActionStrategy.h"
#include "tavimore/logic/ai/graph/AIVerdict.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace {

namespace ability = tavimore::model::speciesability;
using tavimore::logic::ai::strategies::action::AIChooseActionStrategy;
using tavimore::logic::ai::graph::AIVerdict;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::player::AICharacter;
using tavimore::model::PlayerColor;
using tavimore::model::player::aiplayer::aidecision::AIVerdictType;
using AbilityPtr = std::shared_ptr<ability::SpeciesAbility>;

// A research action of a kind of its own still answers RD; a pass of a kind
// of its own is no Pass fallback.
class SpecialResearch : public ability::ResearchSpeciesAbility {
    ORVIK_CLASS(SpecialResearch)
};
class SpecialPass : public ability::coreability::PassSpeciesAbility {
    ORVIK_CLASS(SpecialPass)
};
// Each class is registered under its own name with its real parent, so it is a distinct runtime
// class that still counts as a kind of research or pass. A test by inheritance accepts it, while a
// test for the exact class does not.
ORVIK_DEFINE_CLASS(SpecialResearch, "tests.logic::SpecialResearch", ability::ResearchSpeciesAbility)
ORVIK_DEFINE_CLASS(SpecialPass, "tests.logic::SpecialPass", ability::coreability::PassSpeciesAbility)

struct ChooseAction : ::testing::Test {
    logic_test_support::AIScenario s;
    // Built from the scenario's config, so it must be declared after s.
    AIChooseActionStrategy strategy{AICharacter::Medium(), s.config()};

    // Replaces First's available actions in place. The position in the vector is the index the
    // strategy should answer with, so the order in a test's list is part of its expectation.
    void offer(const std::vector<AbilityPtr>& actions) {
        auto& list = *s.player(PlayerColor::First())->availableActions();
        list.clear();
        for (const auto& action : actions) list.add(action);
    }
    // Checks on the way that the verdict gives exactly one request and that it carries First's
    // colour, so the tests need to compare only the index.
    int32_t indexFor(const std::shared_ptr<AIVerdictType>& type) {
        // The route is empty: the choice depends on the verdict and the available actions, not on
        // any condition.
        auto requests = strategy.requestsForAIVerdict(std::make_shared<AIVerdict>(type),
                                                      strategy_test_support::route({}),
                                                      s.model()->playerModelForColor(PlayerColor::First()));
        EXPECT_EQ(requests->size(), 1);
        auto request = std::dynamic_pointer_cast<ChooseActionRequest>(requests->at(0));
        EXPECT_TRUE(request);
        EXPECT_EQ(request->playerColor(), PlayerColor::First());
        return request->choseActionIndex();
    }
};

AbilityPtr explore() { return std::make_shared<ability::ExploreSpeciesAbility>(1, 1); }
AbilityPtr research() { return std::make_shared<ability::ResearchSpeciesAbility>(1); }
AbilityPtr pass() { return std::make_shared<ability::coreability::PassSpeciesAbility>(); }
AbilityPtr move() { return std::make_shared<ability::MoveSpeciesAbility>(3); }

}  // namespace

TEST_F(ChooseAction, EachVerdictTakesItsOwnAction) {
    // Pass stands at index 0 on purpose for the check: a verdict that missed its action would fall
    // back to Pass and answer 0, which no case but the Pass verdict expects.
    offer({pass(), explore(), std::make_shared<ability::BuildSpeciesAbility>(2), move(),
           std::make_shared<ability::coreability::ColonizeSpeciesAbility>(), research(),
           std::make_shared<ability::coreability::DiplomacySpeciesAbility>(),
           std::make_shared<ability::coreability::TradeSpeciesAbility>(),
           std::make_shared<ability::UpgradeSpeciesAbility>(2), std::make_shared<ability::InfluenceSpeciesAbility>(2)});
    // Eleven verdicts share ten actions, because Fortify and MakeWar both take the move at index
    // 3.
    const std::vector<std::pair<std::shared_ptr<AIVerdictType>, int32_t>> cases{
        {AIVerdictType::Expand(), 1}, {AIVerdictType::Mobilize(), 2}, {AIVerdictType::Fortify(), 3},
        {AIVerdictType::Manage(), 4}, {AIVerdictType::MakeWar(), 3},  {AIVerdictType::RD(), 5},
        {AIVerdictType::Alliance(), 6}, {AIVerdictType::Pass(), 0},   {AIVerdictType::Trade(), 7},
        {AIVerdictType::Upgrade(), 8}, {AIVerdictType::Influence(), 9},
    };
    for (const auto& [verdict, index] : cases) EXPECT_EQ(indexFor(verdict), index) << verdict->toString();
}

TEST_F(ChooseAction, FirstMatchThenPassThenUnset) {
    offer({explore(), research(), pass()});
    EXPECT_EQ(indexFor(AIVerdictType::RD()), 1);
    EXPECT_EQ(indexFor(AIVerdictType::Expand()), 0);
    // Nothing in the list upgrades, so the answer is the Pass action at index 2 and not an unset
    // index.
    EXPECT_EQ(indexFor(AIVerdictType::Upgrade()), 2);

    offer({explore(), move(), move(), pass()});
    // With moves at 1 and 2, the earlier one is taken.
    EXPECT_EQ(indexFor(AIVerdictType::Fortify()), 1);
    EXPECT_EQ(indexFor(AIVerdictType::MakeWar()), 1);

    offer({explore(), research()});
    // Neither a match nor a Pass is on offer, so the request is still sent, but with the unset
    // index.
    EXPECT_EQ(indexFor(AIVerdictType::Upgrade()), ChooseActionRequest::unsetIndex());
    offer({});
    // Even the Pass verdict needs a Pass action in the list; an empty list gives -1.
    EXPECT_EQ(indexFor(AIVerdictType::Pass()), -1);
}

TEST_F(ChooseAction, DerivedActionsMatchTheirVerdictButNotThePassFallback) {
    offer({explore(), std::make_shared<SpecialResearch>(), std::make_shared<SpecialPass>(), pass()});
    EXPECT_EQ(indexFor(AIVerdictType::RD()), 1);
    // The Pass verdict matches by kind, so the derived pass at 2 comes before the plain one at 3.
    EXPECT_EQ(indexFor(AIVerdictType::Pass()), 2);
    // No trade is on offer, so the fallback searches for a plain Pass. It steps over the derived
    // one at 2 and answers 3.
    EXPECT_EQ(indexFor(AIVerdictType::Trade()), 3);
}

TEST_F(ChooseAction, AnswersWithTheSeatsOwnColour) {
    offer({pass()});
    // offer() fills only First's list, so Second's index is left unchecked here; the test concerns
    // the colour, which must follow the player passed in.
    auto requests = strategy.requestsForAIVerdict(std::make_shared<AIVerdict>(AIVerdictType::Pass()),
                                                  strategy_test_support::route({}),
                                                  s.model()->playerModelForColor(PlayerColor::Second()));
    ASSERT_EQ(requests->size(), 1);
    EXPECT_EQ(std::dynamic_pointer_cast<ChooseActionRequest>(requests->at(0))->playerColor(), PlayerColor::Second());
}

TEST_F(ChooseAction, NullArgumentsAreNullReferences) {
    const std::string text = "Error #1009: Cannot access a property or method of a null object reference.";
    auto player = s.model()->playerModelForColor(PlayerColor::First());
    // One argument is null at a time, first the verdict and then the player, so each error can be
    // traced to a single cause.
    EXPECT_ERROR(strategy.requestsForAIVerdict(nullptr, strategy_test_support::route({}), player),
                 runtime::error::TypeError, text);
    EXPECT_ERROR(strategy.requestsForAIVerdict(std::make_shared<AIVerdict>(AIVerdictType::Pass()),
                                               strategy_test_support::route({}), nullptr),
                 runtime::error::TypeError, text);
}
