// The colonise strategy: the free places of the route's colonisation
// condition ranked, planned on a copy track by track, as many as there are
// colony ships to use.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/object/ObjectUtil.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIColonizeStrategy.h"
#include "tavimore/logic/ai/strategies/comparator/ColonizationInfoByPriorityComparator.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAICondition.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAfterInfluenceActionAICondition.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

using namespace strategy_test_support;
using namespace logic_test_support::scenario;
using economy_condition_test_support::conditionFor;
using logic_test_support::AIScenario;
using tavimore::logic::ai::strategies::AIStrategyFactory;
using tavimore::logic::ai::strategies::action::AIColonizeStrategy;
using tavimore::logic::ai::strategies::comparator::
    ColonizationInfoByPriorityComparator;
using tavimore::logic::request::action::ColonizeRequest;
using tavimore::logic::request::action::colonize::ColonizationInfo;
using tavimore::model::player::AICharacter;
using tavimore::model::species::SpeciesFactory;
using tavimore::logic::ai::conditions::NotFullyColonizedSystemAfterInfluenceActionAICondition;
using tavimore::logic::ai::conditions::NotFullyColonizedSystemAICondition;

namespace {

// Lays out one owned sector, asks the strategy for its request and compares that with one built by
// hand. The usual path is that owned() creates the planets, ships(), room() or the seat's indices
// set the limits, and requestsWith() hands a route of conditions to the strategy. Conditions,
// strategy and expected values share one scenario, so the board has to be ready before a condition
// is evaluated. The last test stands apart and checks what the factory builds for four species.
const char* const kNullReference = "Error #1009: Cannot access a property or method of a null object reference.";
const auto& Money = ResourceType::Money;
const auto& Science = ResourceType::Science;
const auto& Materials = ResourceType::Materials;
using TypePtr = std::shared_ptr<ResourceType>;
using Order = std::vector<TypePtr>;

// A cube expected in a request. Planet and place count from 0 in the order given to owned(), so
// {hex, 1, 0, Money()} is the first place of the second planet, used with money.
struct Cube {
    int32_t hex, planet, place;
    TypePtr type;
};

// The ship count is the one the player has, not the number of cubes: colonize(2, false, ...) may
// carry a single cube. A cancelled request is written without cubes.
std::shared_ptr<ColonizeRequest> colonize(int32_t ships, bool canceled, const std::vector<Cube>& cubes = {}) {
    auto request = std::make_shared<ColonizeRequest>(ships);
    request->setIsCanceled(canceled);
    for (const auto& cube : cubes) request->colonize(cube.hex, cube.planet, cube.place, cube.type);
    return request;
}

// First (a Duduz) in round 3 owns the sector Forward of the centre; each
// test gives it its planets. Low science and materials incomes with seven
// discs out make money the most wanted, then materials, then science.
class Colonize : public ::testing::Test {
protected:
    Colonize() {
        s.lay(0, {.number = 1});
        s.round(3);
        s.seat(first).influenceIndex(7).incomeIndex(Money(), 2).incomeIndex(Science(), 1).incomeIndex(Materials(), 1);
    }
    // Keeps the index of the new sector in hex. The member starts at 0, which is the centre's
    // index, so an expectation that names hex is only right once this has run.
    int32_t owned(const std::vector<std::vector<Place>>& planets) {
        hex = s.lay(s.next(0, F()), {.number = 201, .planets = planets}).owner(first).index();
        return hex;
    }
    void ships(int32_t count) { s.player(first)->setCurrentColonyShips(count); }
    // The track can place only that many more cubes.
    void room(const TypePtr& type, int32_t cubes) {
        // The index stops that many steps short of the last one, size - 1. On a track of 12
        // entries, room for one cube would set index 10 and leave only the step to 11.
        const int32_t size = s.player(first)->populationTrack()->incomeSizeForResourceType(type);
        s.seat(first).incomeIndex(type, size - 1 - cubes);
    }
    // The ordinary condition is the default; a test names another class to have the same places
    // judged by that rule.
    template <class C = NotFullyColonizedSystemAICondition>
    std::shared_ptr<C> condition() {
        return conditionFor<C>(s, first);
    }
    AIStrategy::RequestsPtr requestsWith(std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions) {
        return strategy.requestsWithConditions(route(std::move(conditions)), s.player(first));
    }
    // The ranking comes from the scenario's own helper, most wanted first. Tests assert it before
    // relying on it, so a change in the ranking shows up there and not as a puzzling mismatch in a
    // request.
    Order resourceOrder() const {
        auto all = orvik::collection::TypedList<ResourceType>::create();
        for (const auto& type : ResourceType::all()) all->add(type);
        Order order;
        auto sorted = s.helper()->sortResourceTypes(*all, first, s.config());
        for (const auto& type : *sorted) order.push_back(type);
        return order;
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    // Built from s.config(). Members are initialised in the order they are declared, so s has to
    // stay above this one.
    AIColonizeStrategy strategy{AICharacter::Medium(), s.config()};
    int32_t hex = 0;
};

}  // namespace

TEST_F(Colonize, OneShipGoesToTheWildPlaceRatherThanTheMoneyOne) {
    owned({{money()}, {universal()}});
    ships(1);
    ASSERT_EQ(resourceOrder(), (Order{Money(), Materials(), Science()}));
    // Taken before the request, so that a cube left on the real model by the planning shows as a
    // difference below.
    auto before = modelText(s.model());
    // The first condition is fulfilled but lists no places, so the strategy has to look past it to
    // the colonisation condition.
    auto requests = requestsWith({std::make_shared<FixedCondition>(s.config(), true), condition()});
    expectRequests(*requests, {colonize(1, false, {{hex, 1, 0, Money()}})});
    EXPECT_EQ(modelText(s.model()), before);
    // The same answer is due without the leading condition; the request checked above serves as
    // the expected one.
    expectRequests(*requestsWith({condition()}), {requests->at(0)});
}

TEST_F(Colonize, APlannedCubeThatFillsATrackDropsTheNextPlaceOfIt) {
    owned({{money(), money()}});
    ships(2);
    room(Money(), 1);
    // The first cube takes the one free step of the money track, the second place then finds the
    // track full and is left out, although a ship remains. The request still says 2 ships.
    expectRequests(*requestsWith({condition()}), {colonize(2, false, {{hex, 0, 0, Money()}})});
}

TEST_F(Colonize, AfterAnInfluenceActionOnlyTheShipsBeyondTheMaximumAreUsed) {
    // Three places against two usable ships: the cut after the second place is what tells the two
    // conditions apart.
    owned({{science(), science(), science()}});
    const int32_t maximum = s.player(first)->maximalColonyShips();
    ships(maximum + 2);
    auto afterInfluence = condition<NotFullyColonizedSystemAfterInfluenceActionAICondition>();
    // The request keeps the count the state sends.
    expectRequests(*requestsWith({afterInfluence}),
                   {colonize(maximum + 2, false, {{hex, 0, 0, Science()}, {hex, 0, 1, Science()}})});
    // The ordinary condition uses every ship.
    expectRequests(*requestsWith({condition()}), {colonize(maximum + 2, false,
                                                           {{hex, 0, 0, Science()},
                                                            {hex, 0, 1, Science()},
                                                            {hex, 0, 2, Science()}})});
}

TEST_F(Colonize, AWildPlaceTakesTheMostWantedTrackWithRoomThenTheNext) {
    owned({{universal(), universal()}});
    ships(2);
    s.seat(first).influenceIndex(11);  // a rich money track is still wanted with one disc left
    // One free step on money: the first wild place uses it, so the second falls to materials, the
    // next in the order asserted below.
    room(Money(), 1);
    ASSERT_EQ(resourceOrder(), (Order{Money(), Materials(), Science()}));
    expectRequests(*requestsWith({condition()}),
                   {colonize(2, false, {{hex, 0, 0, Money()}, {hex, 0, 1, Materials()}})});
}

TEST_F(Colonize, WithoutAShipAPlaceOrTheConditionTheRequestIsCancelled) {
    owned({{money()}});
    ships(0);
    expectRequests(*requestsWith({condition()}), {colonize(0, true)});
    ships(2);
    // The route was walked while the track had room; it is full now.
    auto walked = condition();
    // Called for the places it collects, not for its result. It has to come before trackFull(),
    // since the test is about a place that was open when listed and is closed when planned.
    walked->isFulfill();
    s.seat(first).trackFull(Money());
    expectRequests(*requestsWith({walked}), {colonize(2, true)});
    // A route without a colonisation condition gives no places to plan. The answer is again one
    // cancelled request, not an empty list.
    expectRequests(*requestsWith({std::make_shared<FixedCondition>(s.config(), true)}), {colonize(2, true)});
    // A null route and a null player are not treated like a lack of places: both throw instead of
    // giving a cancelled request.
    EXPECT_ERROR(strategy.requestsWithConditions(nullptr, s.player(first)), runtime::error::TypeError, kNullReference);
    EXPECT_ERROR(strategy.requestsWithConditions(route({}), nullptr), runtime::error::TypeError, kNullReference);
}

TEST_F(Colonize, PlacesAreRankedByTheResourcesTheyAcceptLeastWantedSingleFirst) {
    owned({{money(), science(), materials(), universal()}});
    s.tile(hex).orbitals(1);  // planet 1
    ASSERT_EQ(resourceOrder(), (Order{Money(), Materials(), Science()}));
    auto all = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& type : ResourceType::all()) all->add(type);
    // The comparator is given the resources from most to least wanted; that list decides between
    // places that accept a single resource.
    ColonizationInfoByPriorityComparator ranked(s.helper()->sortResourceTypes(*all, first, s.config()), s.model());
    auto place = [&](int32_t planet, int32_t index) {
        return runtime::Value(std::make_shared<ColonizationInfo>(nullptr, hex, planet, index));
    };
    // -1 puts the first argument ahead, 1 puts it behind and 0 ranks them equal.
    EXPECT_EQ(ranked.compare(place(0, 3), place(1, 0)), -1);  // wild before orbital
    EXPECT_EQ(ranked.compare(place(1, 0), place(0, 0)), -1);  // orbital before a single resource
    EXPECT_EQ(ranked.compare(place(0, 1), place(0, 2)), -1);  // science, the least wanted, first
    EXPECT_EQ(ranked.compare(place(0, 0), place(0, 2)), 1);   // money, the most wanted, last
    EXPECT_EQ(ranked.compare(place(0, 3), place(0, 3)), 0);
    // Planet 0 has places 0 to 3, so index 9 finds none. A value that is no ColonizationInfo at
    // all ends in the same error.
    EXPECT_ERROR(ranked.compare(place(0, 9), place(0, 0)), runtime::error::TypeError, kNullReference);
    EXPECT_ERROR(ranked.compare(runtime::Value(1), place(0, 0)), runtime::error::TypeError, kNullReference);

    // The strategy plans them in that order, each with a resource.
    auto walked = condition();
    ASSERT_TRUE(walked->isFulfill());
    // The resources are assigned on records of the sorted list, while the condition's own list
    // stays untouched, as the last loop checks.
    auto kept = strategy.sortPotentialColonizationsByPriority(walked->potentialColonizations(), s.player(first),
                                                              s.config());
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const auto& info : *kept) {
        order.emplace_back(info->planetIndex(), info->populationPlaceIndex());
        EXPECT_TRUE(info->resourceType());
    }
    // Wild, orbital, science, materials, money: the same order the pairwise comparisons above
    // give.
    EXPECT_EQ(order, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {1, 0}, {0, 1}, {0, 2}, {0, 0}}));
    // The condition's own records keep no resource.
    for (const auto& info : *walked->potentialColonizations()) EXPECT_FALSE(info->resourceType());
}

TEST(ColonizeStrategyFactory, EverySpeciesGetsTheSameColonizeStrategy) {
    AIScenario s;
    game_model_test_support::Factories factories;
    AIStrategyFactory factory;
    // Beginner differs from the Medium of the fixture above, and the check on aiCharacter() shows
    // that the level comes from this profile.
    auto profile = std::make_shared<tavimore::model::player::AIPlayerProfile>("seat", AICharacter::Beginner());
    for (const auto& name : {SpeciesFactory::vedevizSpecies(), SpeciesFactory::zadurSpecies(),
                             SpeciesFactory::rerudoSpecies(), SpeciesFactory::terranDirectorateSpecies()}) {
        auto speciesProfile = std::dynamic_pointer_cast<tavimore::model::species::PlayerSpeciesProfile>(
            factories.catalogue->species().speciesProfileForName(name));
        // The cast gives null for a profile of another kind; the test then stops before the
        // factory is called with it.
        ASSERT_TRUE(speciesProfile) << name;
        auto made = factory.aiColonizeStrategyForSpeciesProfile(speciesProfile, profile, s.config());
        // The class is compared by its full name, so a subclass made for just one species would
        // show here.
        EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(made)).qualifiedName(),
                  "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIColonizeStrategy")
            << name;
        // A second call with the same arguments has to give another object: strategies are not
        // shared.
        EXPECT_NE(made, factory.aiColonizeStrategyForSpeciesProfile(speciesProfile, profile, s.config())) << name;
        EXPECT_EQ(made->aiCharacter(), AICharacter::Beginner()) << name;
        EXPECT_EQ(made->aiConfig().gameModel(), s.model()) << name;
    }
}
