// The trade strategy: what the first failed without-trade condition was
// short of, from the first resource that can give a unit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AITradeStrategy.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace {

using namespace strategy_test_support;
using logic_test_support::AIScenario;
using tavimore::logic::ai::strategies::action::AITradeStrategy;
using tavimore::logic::request::action::TradeRequest;
using tavimore::model::player::AICharacter;
using tavimore::model::species::SpeciesFactory;
using TypePtr = std::shared_ptr<ResourceType>;

// Gives the trade strategy a seat with set stocks and a route of conditions, and compares its
// single trade request with one built by trade(). shortOf() makes the condition that names the
// missing resource and how many units are missing. The strategy turns that into a source, a
// destination and the number of source resources to pay, which is whole units times the species'
// ratio. These three names refer to the ResourceType functions, so they are called, as in Money().
const auto& Money = ResourceType::Money;
const auto& Science = ResourceType::Science;
const auto& Materials = ResourceType::Materials;

std::shared_ptr<TradeRequest> trade(const TypePtr& source, const TypePtr& destination, int32_t count) {
    auto request = std::make_shared<TradeRequest>();
    request->setSourceResource(source);
    request->setDestResource(destination);
    request->setSourceResourcesCount(count);
    return request;
}

// First: Duduz (3 for 1); Fifth: Zadur (4 for 1); Sixth: Terran (2 for 1).
struct Trade : ::testing::Test {
    AIScenario s{{{PlayerColor::First(), SpeciesFactory::duduzSpecies()},
                  {PlayerColor::Fifth(), SpeciesFactory::zadurSpecies()},
                  {PlayerColor::Sixth(), SpeciesFactory::terranDirectorateSpecies()}}};
    // Built from s.config(), so it has to stay below s.
    AITradeStrategy strategy{AICharacter::Medium(), s.config()};

    void stocks(const std::shared_ptr<PlayerColor>& color, int32_t money, int32_t science, int32_t materials) {
        s.seat(color).resources(Money(), money).resources(Science(), science).resources(Materials(), materials);
    }
    // The answer is whether the condition is fulfilled. The default of false makes it a failed
    // condition, the kind the strategy serves; a null type is a failure that names no resource.
    std::shared_ptr<PresetWithoutTradeCondition> shortOf(const TypePtr& type, int32_t count, bool answer = false) {
        return std::make_shared<PresetWithoutTradeCondition>(s.config(), answer, type, count);
    }
    AIStrategy::RequestsPtr requestsWith(std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions,
                                         const std::shared_ptr<PlayerColor>& color = PlayerColor::First()) {
        return strategy.requestsWithConditions(route(std::move(conditions)), s.player(color));
    }
};

}  // namespace

TEST_F(Trade, TwoMaterialsShortAtThreeForOne) {
    struct Case {
        int32_t money, science;
        TypePtr source;
        int32_t count;
    };
    // Two units cost 6. Science is tried first and pays for as many units as it can: 5 buys one
    // for 3. With 9 money and 3 science it still pays for just one unit, as the sources are not
    // combined or compared. Money is used once science is below 3, and with 2 of each there is no
    // source, though the destination stays Materials.
    const std::vector<Case> cases{
        {0, 9, Science(), 6}, {0, 6, Science(), 6}, {0, 5, Science(), 3}, {9, 3, Science(), 3},
        {6, 2, Money(), 6},   {4, 2, Money(), 3},   {2, 2, nullptr, 0},
    };
    for (const auto& c : cases) {
        stocks(PlayerColor::First(), c.money, c.science, 9);
        auto requests = requestsWith({std::make_shared<FixedCondition>(s.config(), true), shortOf(Materials(), 2)});
        SCOPED_TRACE(::testing::Message() << "money " << c.money << ", science " << c.science);
        expectRequests(*requests, {trade(c.source, Materials(), c.count)});
    }
}

TEST_F(Trade, ScienceIsBoughtWithMoneyFirstThenMaterials) {
    stocks(PlayerColor::First(), 3, 0, 9);
    // Four units would cost 12, but 3 money pays for one, and that is enough for money to be
    // chosen over the 9 materials.
    expectRequests(*requestsWith({shortOf(Science(), 4)}), {trade(Money(), Science(), 3)});
    stocks(PlayerColor::First(), 2, 0, 9);
    // With 2 money no unit can be paid for, so materials give all 9 for three of the four units.
    expectRequests(*requestsWith({shortOf(Science(), 4)}), {trade(Materials(), Science(), 9)});
    // Money is bought with materials, then science.
    stocks(PlayerColor::First(), 0, 6, 2);
    // The 2 materials are below the price of a unit, so science pays 3 of its 6 for the one unit
    // needed.
    expectRequests(*requestsWith({shortOf(Money(), 1)}), {trade(Science(), Money(), 3)});
}

TEST_F(Trade, TheSpeciesRatioSetsTheCost) {
    stocks(PlayerColor::Sixth(), 0, 9, 0);
    // Two units cost 2 x 2 = 4 here and 2 x 4 = 8 for Fifth, both within the 9 science held.
    expectRequests(*requestsWith({shortOf(Materials(), 2)}, PlayerColor::Sixth()), {trade(Science(), Materials(), 4)});
    stocks(PlayerColor::Fifth(), 0, 9, 0);
    expectRequests(*requestsWith({shortOf(Materials(), 2)}, PlayerColor::Fifth()), {trade(Science(), Materials(), 8)});
}

TEST_F(Trade, TheFirstFailedConditionNamingAResourceIsServed) {
    stocks(PlayerColor::First(), 9, 9, 9);
    // The first condition is fulfilled and the second names no resource, so both are passed over.
    // Money is served, two units for 6 materials, and the last condition is not reached.
    auto requests = requestsWith({shortOf(Science(), 1, true), shortOf(nullptr, 3), shortOf(Money(), 2),
                                  shortOf(Science(), 1)});
    expectRequests(*requests, {trade(Materials(), Money(), 6)});
}

TEST_F(Trade, WithoutAShortfallTheTradeIsOfNothing) {
    stocks(PlayerColor::First(), 9, 9, 9);
    // The fixed condition fails but names no shortage, and the other one is fulfilled. The request
    // is still sent, here with no destination either, and an empty route gives the same.
    expectRequests(*requestsWith({std::make_shared<FixedCondition>(s.config(), false), shortOf(Materials(), 2, true)}),
                   {trade(nullptr, nullptr, 0)});
    expectRequests(*requestsWith({}), {trade(nullptr, nullptr, 0)});
}
