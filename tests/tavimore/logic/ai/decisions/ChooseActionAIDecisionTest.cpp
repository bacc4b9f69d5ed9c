// The main-action decision: the walk's verdict becomes the action choice,
// followed by the answers of the verdict's strategy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"
#include "tavimore/logic/ai/decisions/ChooseActionAIDecision.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/action/ExploreTestSupport.h"
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"
#include "tavimore/logic/ai/graph/DecisionTreeTestSupport.h"
#include "tavimore/logic/ai/graph/SeatTree.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/species/SpeciesFactory.h"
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
namespace request = tavimore::logic::request;
using namespace stream_test_support;
using decision_tree_test_support::branch;
using decision_tree_test_support::Tree;
using decision_tree_test_support::verdict;
using logic_test_support::AIScenario;
using runtime::Value;
using strategy_test_support::FixedCondition;
using strategy_test_support::lines;
using strategy_test_support::modelText;
using tavimore::logic::ai::helper::AIConfig;
using tavimore::logic::ai::decisions::ChooseActionAIDecision;
using tavimore::logic::ai::strategies::AIStrategyFactory;
using tavimore::logic::ai::trees::DecisionTree;
using tavimore::logic::ai::conditions::AICondition;
using tavimore::model::ResourceType;
using tavimore::model::player::AICharacter;
using tavimore::model::player::AIPlayerProfile;
using tavimore::model::PlayerColor;
using tavimore::model::player::aiplayer::aidecision::AIShipSetFactory;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeScheduleFactory;
using tavimore::model::player::aiplayer::aidecision::AIVerdictType;
using Keys = std::vector<std::string>;
using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

const auto& first = PlayerColor::First();

// The decision walking a graph of the test's own: the given condition
// leads to the verdict when fulfilled, to Pass otherwise.
class ScriptedDecision : public ChooseActionAIDecision {
public:
    // The base is built without its two factories, which stay null. That is enough here, because
    // the override below supplies a graph that needs neither.
    ScriptedDecision(std::shared_ptr<AICondition> reason, std::shared_ptr<AIVerdictType> verdictType)
        : _reason(std::move(reason)), _verdictType(std::move(verdictType)) {}

protected:
    std::shared_ptr<DecisionTree> decisionTreeForPlayerModel(const tavimore::model::player::PlayerModelPtr&,
                                                             const AIConfig&) override {
        // The branch taken when the condition is not fulfilled comes first, and the one for a
        // fulfilled condition second. Swapping them would turn each scripted verdict into Pass.
        // The player and the configuration play no part in the graph.
        return std::make_shared<Tree>(branch(_reason, verdict(AIVerdictType::Pass()), verdict(_verdictType)));
    }

private:
    std::shared_ptr<AICondition> _reason;
    std::shared_ptr<AIVerdictType> _verdictType;
};

// Runs the decision once for the first seat and copies the requests into a vector, in order. The
// action choice is expected at index 0 and the follow-ups after it.
std::vector<RequestPtr> computed(ChooseActionAIDecision& decision, const AIScenario& s) {
    decision.compute(s.player(first), s.config());
    std::vector<RequestPtr> result;
    for (const auto& r : *decision.computedRequests()) result.push_back(r);
    return result;
}

int32_t choseIndex(const RequestPtr& r) {
    auto choose = std::dynamic_pointer_cast<request::action::ChooseActionRequest>(r);
    EXPECT_TRUE(choose);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // above and the function leaves here. The -2 differs from the -1 that indexOfKind gives for a
    // missing kind, so the two failures cannot match by accident.
    if (!choose) return -2;
    EXPECT_EQ(choose->playerColor(), first);
    return choose->choseActionIndex();
}

// Where the seat's offered actions hold the first of a kind; -1 for none.
int32_t indexOfKind(const tavimore::model::player::PlayerModel& player, const runtime::ClassInfo& kind) {
    // The index found here is what a choice request must carry, because the choice names an action
    // by its place in the seat's list. If a kind is offered twice, the first place counts.
    const auto& actions = *player.availableActions();
    for (int32_t i = 0; i < actions.size(); ++i) {
        if (kind.isInstance(*actions.at(i))) return i;
    }
    return -1;
}

// The seat offers every action kind, in the given order (Pass last unless
// reversed).
struct EveryAction {
    explicit EveryAction(bool reversed = false) {
        s.seat(first).computer(AICharacter::Medium());
        // The order fixes the indexes that tests use: Explore is 0, Influence 1, Move 5 and Pass
        // 9. Reversed, Pass is 0, Move 4 and Explore 9. A new kind put in before Pass shifts the
        // literal indexes in the tests below.
        std::vector<std::shared_ptr<ability::SpeciesAbility>> offered{
            std::make_shared<ability::ExploreSpeciesAbility>(1, 1),
            std::make_shared<ability::InfluenceSpeciesAbility>(2),
            std::make_shared<ability::ResearchSpeciesAbility>(1),
            std::make_shared<ability::UpgradeSpeciesAbility>(2),
            std::make_shared<ability::BuildSpeciesAbility>(2),
            std::make_shared<ability::MoveSpeciesAbility>(3),
            std::make_shared<ability::coreability::ColonizeSpeciesAbility>(),
            std::make_shared<ability::coreability::TradeSpeciesAbility>(),
            std::make_shared<ability::coreability::DiplomacySpeciesAbility>(),
            std::make_shared<ability::coreability::PassSpeciesAbility>()};
        // The braces build a complete new vector from the old one before it is assigned, so the
        // list is not overwritten while it is still being read.
        if (reversed) offered = {offered.rbegin(), offered.rend()};
        // The seat's own list is changed through the reference. Clearing it first makes the
        // indexes start at 0 with the actions given here.
        auto& actions = *s.player(first)->availableActions();
        actions.clear();
        for (const auto& action : offered) actions.add(action);
    }
    int32_t indexOf(const runtime::ClassInfo& kind) const { return indexOfKind(*s.player(first), kind); }
    // The scenario has its initialiser here, so it is ready before the constructor body above uses
    // it, although it is declared last.
    AIScenario s{game_model_test_support::firstSeats(4)};
};

}  // namespace

TEST(ChooseActionAIDecision, StoresItsTwoFactoriesAfterTheComputedRequests) {
    // The inherited key comes first and the two factories follow, also when both are null: a
    // missing factory still has its key in the stored form.
    EXPECT_EQ(writtenKeys(Value(std::make_shared<ChooseActionAIDecision>())),
              (Keys{"computedRequests", "aiShipSetFactory", "aiUpgradeScheduleFactory"}));
    ChooseActionAIDecision bare;
    EXPECT_EQ(bare.aiShipSetFactory(), nullptr);
    EXPECT_EQ(bare.aiUpgradeScheduleFactory(), nullptr);
    EXPECT_TRUE(bare.computedRequests()->isEmpty());

    // Null factories must survive the round trip as null, and must not be replaced by newly made
    // ones.
    auto none = roundTripAs<ChooseActionAIDecision>(Value(std::make_shared<ChooseActionAIDecision>()));
    EXPECT_EQ(none->aiShipSetFactory(), nullptr);
    EXPECT_EQ(none->aiUpgradeScheduleFactory(), nullptr);

    auto both = roundTripAs<ChooseActionAIDecision>(Value(std::make_shared<ChooseActionAIDecision>(
        std::make_shared<AIShipSetFactory>(), std::make_shared<AIUpgradeScheduleFactory>())));
    EXPECT_TRUE(both->aiShipSetFactory());
    EXPECT_TRUE(both->aiUpgradeScheduleFactory());
    EXPECT_TRUE(both->computedRequests()->isEmpty());
}

TEST(ChooseActionAIDecision, PassIsTheChoiceAlone) {
    EveryAction game;
    // The condition is not fulfilled, so the walk ends at Pass although Influence is the scripted
    // verdict.
    ScriptedDecision decision(std::make_shared<FixedCondition>(game.s.config(), false), AIVerdictType::Influence());
    auto answers = computed(decision, game.s);
    ASSERT_EQ(answers.size(), 1u) << ::testing::PrintToString(lines(*decision.computedRequests()));
    // Pass is the last of the ten offered actions, hence index 9. The check on the size above
    // shows that no follow-up is added.
    EXPECT_EQ(choseIndex(answers[0]), 9);
}

// Each verdict's follow-up is its strategy's answer, here with nothing on
// the route to act on; the action's place in the list changes only the
// index chosen.
TEST(ChooseActionAIDecision, FollowUpsDependOnlyOnTheVerdictsKind) {
    struct Case {
        std::shared_ptr<AIVerdictType> verdict;
        const runtime::ClassInfo& action;
        const runtime::ClassInfo& followUp;
    };
    // Ten verdicts lead to nine kinds of action, as MakeWar and Fortify both choose Move and are
    // both followed by a move request. Each row names the verdict, the action whose index is
    // expected and the class of the follow-up.
    const std::vector<Case> cases{
        {AIVerdictType::Expand(), ability::ExploreSpeciesAbility::staticClass(),
         request::action::ExploreRequest::staticClass()},
        {AIVerdictType::Influence(), ability::InfluenceSpeciesAbility::staticClass(),
         request::action::InfluenceRequest::staticClass()},
        {AIVerdictType::RD(), ability::ResearchSpeciesAbility::staticClass(),
         request::action::ResearchRequest::staticClass()},
        {AIVerdictType::Upgrade(), ability::UpgradeSpeciesAbility::staticClass(),
         request::action::UpgradeRequest::staticClass()},
        {AIVerdictType::Mobilize(), ability::BuildSpeciesAbility::staticClass(),
         request::action::BuildRequest::staticClass()},
        {AIVerdictType::MakeWar(), ability::MoveSpeciesAbility::staticClass(),
         request::action::MoveRequest::staticClass()},
        {AIVerdictType::Fortify(), ability::MoveSpeciesAbility::staticClass(),
         request::action::MoveRequest::staticClass()},
        {AIVerdictType::Manage(), ability::coreability::ColonizeSpeciesAbility::staticClass(),
         request::action::ColonizeRequest::staticClass()},
        {AIVerdictType::Trade(), ability::coreability::TradeSpeciesAbility::staticClass(),
         request::action::TradeRequest::staticClass()},
        {AIVerdictType::Alliance(), ability::coreability::DiplomacySpeciesAbility::staticClass(),
         request::action::DiplomacyRequest::staticClass()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.verdict->toString());
        // One entry for each order of the actions: the bool of the loop below serves as the index,
        // with false for 0 and true for 1.
        std::vector<std::string> followUps[2];
        for (bool reversed : {false, true}) {
            // Each pass gets a game of its own, so nothing done in the first order can affect the
            // second.
            EveryAction game(reversed);
            ScriptedDecision decision(std::make_shared<FixedCondition>(game.s.config(), true), c.verdict);
            auto answers = computed(decision, game.s);
            ASSERT_EQ(answers.size(), 2u) << ::testing::PrintToString(lines(*decision.computedRequests()));
            // The expected index is looked up in the game at hand because it changes with the
            // order. For Expand it is 0 in the first pass and 9 in the second.
            EXPECT_EQ(choseIndex(answers[0]), game.indexOf(c.action));
            EXPECT_TRUE(c.followUp.isInstance(*answers[1])) << answers[1]->toString();
            followUps[reversed] = {answers[1]->toString()};
        }
        // The follow-ups come from two separate games, so their text is compared. Equal text shows
        // that the place of the action affects the choice alone.
        EXPECT_EQ(followUps[0], followUps[1]);
    }
}

// No hex to influence: the seat still answers the influence request, placing
// and removing nothing.
TEST(ChooseActionAIDecision, InfluenceWithNoHexToInfluenceAnswersWithEmptyLists) {
    EveryAction game;
    ScriptedDecision decision(std::make_shared<FixedCondition>(game.s.config(), true), AIVerdictType::Influence());
    auto answers = computed(decision, game.s);
    ASSERT_EQ(answers.size(), 2u);
    // Influence stands second in the offered list, hence index 1.
    EXPECT_EQ(choseIndex(answers[0]), 1);
    auto influence = std::dynamic_pointer_cast<request::action::InfluenceRequest>(answers[1]);
    ASSERT_TRUE(influence);
    // The lists must exist even with nothing to place or remove. These assertions come first
    // because the checks below dereference both lists.
    ASSERT_TRUE(influence->hexIndexesToAdd());
    ASSERT_TRUE(influence->hexIndexesToRemove());
    EXPECT_TRUE(influence->hexIndexesToAdd()->isEmpty());
    EXPECT_TRUE(influence->hexIndexesToRemove()->isEmpty());
}

// A verdict whose action the seat is not offered falls back to Pass, and
// nothing follows: the game asks nothing after Pass.
TEST(ChooseActionAIDecision, AVerdictWithoutItsActionOfferedPassesAlone) {
    EveryAction game;
    auto& actions = *game.s.player(first)->availableActions();
    // Removing Influence moves every action behind it down by one, so Pass is now at 8 instead of
    // 9. That is why the last check looks the index up instead of using a literal.
    actions.removeAt(game.indexOf(ability::InfluenceSpeciesAbility::staticClass()));
    ScriptedDecision decision(std::make_shared<FixedCondition>(game.s.config(), true), AIVerdictType::Influence());
    auto answers = computed(decision, game.s);
    ASSERT_EQ(answers.size(), 1u) << ::testing::PrintToString(lines(*decision.computedRequests()));
    EXPECT_EQ(choseIndex(answers[0]), game.indexOf(ability::coreability::PassSpeciesAbility::staticClass()));
}

// Expand: the choice, the exploration, then the discovery answers when the
// explored tile reveals one.
TEST(ChooseActionAIDecision, ExpandFollowsTheExplorationWithItsDiscoveries) {
    using namespace logic_test_support::scenario;
    for (bool withDiscovery : {false, true}) {
        SCOPED_TRACE(withDiscovery ? "discovery" : "no discovery");
        explore_test_support::ExploreGame game;
        // The seat becomes a computer player before its profile is used. The strategies asked for
        // below take that profile as an AIPlayerProfile.
        game.s.seat(first).computer(AICharacter::Medium());
        game.s.round(2);
        const int32_t target = game.next(0, FR());
        // Two tiles are stacked, and only the first, 102, depends on the loop's flag. The rest of
        // the setup is the same in both passes, so the flag alone decides whether discovery
        // answers follow.
        game.s.model()->setInnerSectors(explore_test_support::stack(
            {explore_test_support::tile(102, allEdges(), withDiscovery), explore_test_support::tile(103, allEdges())}));
        // One discovery lies on the pile in both passes. Without a tile that reveals it, it must
        // not lead to an answer.
        auto tiles = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
        tiles->add(std::make_shared<tavimore::model::discovery::ResourceDiscovery>(2, ResourceType::Money(), 8));
        game.s.model()->setDiscoveries(tiles);
        game.s.model()->setCurrentDiscoveryIndex(0);
        // Taken after all of the setup, so a later difference in the text can only come from the
        // decision itself.
        const std::string before = modelText(game.s.model());

        // The preset condition does two jobs: being fulfilled, it leads the walk to Expand, and it
        // carries the target hex that the exploration must then use.
        ScriptedDecision decision(game.preset({target}), AIVerdictType::Expand());
        auto answers = computed(decision, game.s);
        // Compared before the strategies are called directly below, so that a change made by them
        // could not be blamed on the decision.
        EXPECT_EQ(modelText(game.s.model()), before);

        const auto& player = game.s.player(first);
        auto profile = std::dynamic_pointer_cast<AIPlayerProfile>(player->profile());
        // The strategy reports the number of discoveries through this variable. It starts at -1,
        // which is neither of the expected values, so a strategy that never sets it fails the
        // check below.
        int32_t discoveries = -1;
        // The expected answers come from asking the strategy directly, with a route that holds the
        // same preset condition. The test therefore checks how the decision joins the answers
        // together, not what the strategy itself picks.
        auto expected = AIStrategyFactory()
                            .aiExploreStrategyForSpeciesProfile(player->species(), profile, game.s.config())
                            ->requestsWithConditions(strategy_test_support::route({game.preset({target})}), player,
                                                     discoveries);
        ASSERT_EQ(discoveries, withDiscovery ? 1 : 0);
        if (withDiscovery) {
            // The discovery strategy is given the number just reported, and its answers go behind
            // the exploration, in the order the decision must produce.
            auto found = AIStrategyFactory()
                             .aiDiscoveryStrategyForSpeciesProfile(player->species(), profile, game.s.config())
                             ->requests(player, discoveries);
            for (const auto& r : *found) expected->add(r);
        }
        // The 1 stands for the action choice, which is not part of the strategies' answers. An
        // assertion is needed because the loop at the end reads answers up to that size.
        ASSERT_EQ(answers.size(), static_cast<size_t>(1 + expected->size()))
            << ::testing::PrintToString(lines(*decision.computedRequests()));
        EXPECT_EQ(choseIndex(answers[0]), indexOfKind(*player, ability::ExploreSpeciesAbility::staticClass()));
        auto explore = std::dynamic_pointer_cast<request::action::ExploreRequest>(answers[1]);
        ASSERT_TRUE(explore);
        // The hex is also checked against the target itself, so the test does not rest on the
        // comparison with the strategy's answer alone.
        EXPECT_EQ(explore->hexIndex(), target);
        EXPECT_FALSE(explore->isCanceled());
        // With a discovery the order is choice at 0, exploration at 1 and discovery at 2.
        if (withDiscovery) {
            EXPECT_TRUE(std::dynamic_pointer_cast<request::discovery::DiscoveryRequest>(answers[2]));
        }
        // Entry i of the expected list stands at i + 1 in the answers, behind the choice. These
        // are separate objects, so they are compared by value.
        for (int32_t i = 0; i < expected->size(); ++i) {
            EXPECT_TRUE(answers[i + 1]->equals(Value(std::static_pointer_cast<runtime::Object>(expected->at(i)))))
                << answers[i + 1]->toString();
        }
    }
}

// With the real graph of the seat's species (one sector, nothing to defend
// or attack: the walk ends at Expand): the choice of Explore, then the
// exploration, and the model the decision reasoned on is left as it was.
TEST(ChooseActionAIDecision, TheSeatsOwnGraphExpandsAndLeavesTheModelAsItWas) {
    using namespace logic_test_support::scenario;
    for (const auto& species : {tavimore::model::species::SpeciesFactory::terranRepublicSpecies(),
                                tavimore::model::species::SpeciesFactory::zadurSpecies()}) {
        SCOPED_TRACE(species);
        seat_tree::SeatTree seat(species);
        // The single sector lies next to hex 0, belongs to the first seat and has one of its two
        // planets occupied.
        seat.s.lay(seat.s.next(0, F()), {.number = 101, .planets = {{money(), science()}}}).owner(first).occupy(0, 0);
        // The actions must be on offer before the decision runs, or the verdict would fall back to
        // Pass and the exploration would not follow.
        economy_condition_test_support::offerActions(seat.s, first);
        const std::string before = modelText(seat.s.model());
        // This decision walks its own graph, unlike the scripted one, and so is given both of the
        // seat's factories.
        ChooseActionAIDecision decision(seat.shipSets, seat.schedules);
        auto answers = computed(decision, seat.s);
        // At least two answers are asked for, not exactly two, as discovery answers may follow the
        // exploration.
        ASSERT_GE(answers.size(), 2u);
        const auto& player = *seat.s.player(first);
        const int32_t index = choseIndex(answers[0]);
        // This rules out the -1 that indexOfKind gives when Explore is not offered. Without it, a
        // choice of -1 would equal that result and the next check would pass for the wrong reason.
        ASSERT_GE(index, 0);
        EXPECT_EQ(index, indexOfKind(player, ability::ExploreSpeciesAbility::staticClass()));
        EXPECT_TRUE(request::action::ExploreRequest::staticClass().isInstance(*answers[1])) << answers[1]->toString();
        // The text of the whole model is compared, so the decision may reason on the model but
        // must leave it as it found it.
        EXPECT_EQ(modelText(seat.s.model()), before);
    }
}

TEST(ChooseActionAIDecision, ANullSeatIsANullReference) {
    AIScenario s;
    // The null seat must surface as a TypeError with exactly this message. The decision here has
    // no factories either, and it is the seat that is reported.
    EXPECT_ERROR(ChooseActionAIDecision().compute(nullptr, s.config()), runtime::error::TypeError,
                 "Error #1009: Cannot access a property or method of a null object reference.");
}
