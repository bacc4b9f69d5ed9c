// The research strategy: the plan's research request and the artifact
// packets' resources.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIResearchStrategy.h"
#include "tavimore/logic/EconomyRulesFixture.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"

namespace {

using namespace strategy_test_support;
using tavimore::logic::ai::strategies::action::AIResearchStrategy;
using tavimore::logic::request::action::ResearchRequest;
using tavimore::logic::request::action::research::ArtifactKeyRequest;
using tavimore::model::player::AICharacter;
using tavimore::model::research::technology::TechnologyFactory;
using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

// Runs the research strategy over routes of preset conditions for the First seat and compares the
// requests it returns with ones built by research() and packets(). A plan that holds the artifact
// key technology yields two requests, the research first and the packets second; the other plans
// here yield the research alone. Stocks and sectors have to be set before the strategy is called,
// since the packets depend on both.
struct Research : ::testing::Test {
    logic_test_support::AIScenario s;
    // Declared after s because it is built from s.config(); members are initialised in declaration
    // order.
    AIResearchStrategy strategy{AICharacter::Medium(), s.config()};

    const tavimore::model::player::PlayerModel& seat() const { return *s.player(PlayerColor::First()); }
    void stocks(int32_t money, int32_t science, int32_t materials) {
        s.seat(PlayerColor::First())
            .resources(ResourceType::Money(), money)
            .resources(ResourceType::Science(), science)
            .resources(ResourceType::Materials(), materials);
    }
    // Tiles without planets on free hexes, held by the colour.
    void sectors(int32_t count, bool isArtifact, const std::shared_ptr<PlayerColor>& owner = PlayerColor::First()) {
        for (int32_t i = 0; i < count; ++i) {
            // The free hex is looked up anew for each tile, since the tile just laid takes up the
            // hex found before it.
            economy_rules_fixture::laySector(*s.model(), economy_rules_fixture::freeHex(*s.model(), 0), owner,
                                             isArtifact);
        }
    }
    int32_t idx(const std::string& name) const { return s.model()->idxForTechnologyName(name); }
    RequestPtr research(const std::vector<std::string>& names) const {
        auto request = std::make_shared<ResearchRequest>();
        for (const auto& name : names) request->addResearchTechnology(idx(name));
        return request;
    }
    static RequestPtr packets(int32_t count, const std::vector<std::shared_ptr<ResourceType>>& resources) {
        auto request = std::make_shared<ArtifactKeyRequest>(count);
        for (const auto& type : resources) request->addResource(type);
        return request;
    }
    AIStrategy::RequestsPtr requestsFor(const std::vector<std::string>& plan) {
        auto condition = std::make_shared<PresetResearchCondition>(s.config(), true, plan);
        // The fixed condition is fulfilled but carries no plan, so the strategy has to pass over
        // it to reach the preset one.
        return strategy.requestsWithConditions(route({std::make_shared<FixedCondition>(s.config(), true), condition}),
                                               s.player(PlayerColor::First()));
    }
};

const std::string& artifactKey() { return TechnologyFactory::artifactKeyTechnology(); }
const std::string& plasmaCannon() { return TechnologyFactory::plasmaCannonTechnology(); }

}  // namespace

TEST_F(Research, OneTechnologyIsOneResearchRequest) {
    expectRequests(*requestsFor({plasmaCannon()}), {research({plasmaCannon()})});
}

TEST_F(Research, ArtifactKeyAddsOnePacketPerOwnedArtifactSector) {
    stocks(3, 3, 3);
    sectors(2, true);
    sectors(1, false);
    // Two of the three sectors have an artifact, hence two packets. All stocks are 3 and the tie
    // goes to Materials; that packet raises the copied Materials stock, so the next tie, between
    // Science and Money, goes to Science.
    expectRequests(*requestsFor({artifactKey(), plasmaCannon()}),
                   {research({artifactKey(), plasmaCannon()}),
                    packets(2, {ResourceType::Materials(), ResourceType::Science()})});
    // The packets were tried on a copy: the seat's stocks are as they were.
    EXPECT_EQ(s.player(PlayerColor::First())->resourcesForType(*ResourceType::Materials()), 3);
    EXPECT_EQ(s.player(PlayerColor::First())->resourcesForType(*ResourceType::Science()), 3);
}

TEST_F(Research, WithoutArtifactSectorsThePacketRequestIsEmpty) {
    // Second holds the only artifact sector laid here, so First counts none. The packet request is
    // still made, with count 0 and no resources.
    sectors(1, true, PlayerColor::Second());
    expectRequests(*requestsFor({artifactKey()}), {research({artifactKey()}), packets(0, {})});
}

TEST_F(Research, EachPacketTakesTheScarcestStock) {
    struct Case {
        int32_t money, science, materials;
        std::shared_ptr<ResourceType> expected;
    };
    // The lowest stock wins, and ties go to Materials, then Science, then Money: 2/5/2 gives
    // Materials over Money, and 1/1/4 gives Science over Money.
    const std::vector<Case> cases{
        {3, 3, 3, ResourceType::Materials()}, {2, 5, 2, ResourceType::Materials()},
        {1, 1, 4, ResourceType::Science()},   {1, 4, 4, ResourceType::Money()},
        {4, 1, 4, ResourceType::Science()},   {4, 4, 1, ResourceType::Materials()},
    };
    for (const auto& c : cases) {
        stocks(c.money, c.science, c.materials);
        auto resources = strategy.resourcesForArtifactKeyTechnologyWithPacketsCount(1, seat(), s.config());
        // A mismatch ends the test here, so at(0) is not reached on an empty list.
        ASSERT_EQ(resources->size(), 1);
        EXPECT_EQ(resources->at(0), c.expected) << c.money << "/" << c.science << "/" << c.materials;
    }
    // From empty stocks each packet has to count towards the next choice: if the stocks stayed at
    // 0 between packets, all three would be Materials.
    stocks(0, 0, 0);
    auto three = strategy.resourcesForArtifactKeyTechnologyWithPacketsCount(3, seat(), s.config());
    ASSERT_EQ(three->size(), 3);
    EXPECT_EQ(three->at(0), ResourceType::Materials());
    EXPECT_EQ(three->at(1), ResourceType::Science());
    EXPECT_EQ(three->at(2), ResourceType::Money());
}

TEST_F(Research, TheFirstFulfilledResearchConditionGivesThePlan) {
    auto requests = strategy.requestsWithConditions(
        route({std::make_shared<PresetResearchCondition>(s.config(), false, std::vector<std::string>{artifactKey()}),
               std::make_shared<PresetResearchCondition>(s.config(), true, std::vector<std::string>{plasmaCannon()}),
               std::make_shared<PresetResearchCondition>(s.config(), true, std::vector<std::string>{artifactKey()})}),
        s.model()->playerModelForColor(PlayerColor::First()));
    // The first plan is not fulfilled and the third comes too late. Either of them would have put
    // the artifact key in the request and added a packet request.
    expectRequests(*requests, {research({plasmaCannon()})});
}

TEST_F(Research, WithoutAPlanTheRequestResearchesNothing) {
    auto requests = strategy.requestsWithConditions(
        route({std::make_shared<FixedCondition>(s.config(), true),
               std::make_shared<PresetResearchCondition>(s.config(), false, std::vector<std::string>{plasmaCannon()})}),
        s.model()->playerModelForColor(PlayerColor::First()));
    // One research request is still sent, with no technologies: the fulfilled condition has no
    // plan, and the one with a plan is not fulfilled.
    expectRequests(*requests, {research({})});
}
