// The influence strategy: the Influence action's discs, the sectors taken
// over after the battles (the Vedeviz by their stricter rule) and the sectors
// given up in a bankruptcy, worked out on a copy.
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
#include "tavimore/logic/ai/strategies/action/AIInfluenceStrategy.h"
#include "tavimore/logic/ai/strategies/species/VedevizAIInfluenceStrategy.h"
#include "tavimore/logic/ai/conditions/AvailableHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

using namespace strategy_test_support;
using namespace logic_test_support::scenario;
using economy_condition_test_support::conditionFor;
using economy_condition_test_support::offerActions;
using economy_condition_test_support::offerCoreActions;
using logic_test_support::AIScenario;
using tavimore::logic::ai::strategies::AIStrategyFactory;
using tavimore::logic::ai::strategies::action::AIInfluenceStrategy;
using tavimore::logic::ai::strategies::species::VedevizAIInfluenceStrategy;
using tavimore::logic::request::action::InfluenceRequest;
using tavimore::logic::request::combat::TakeControlRequest;
using tavimore::logic::request::upkeep::BankruptcyRequest;
using tavimore::model::player::AICharacter;
using tavimore::model::species::SpeciesFactory;
using tavimore::logic::ai::conditions::AvailableHexesToInfluenceAICondition;
using tavimore::logic::ai::conditions::AvailableMustHaveHexesToInfluenceAICondition;

namespace {

// Message expected from the null cases below, in both the Influence and the take-control tests,
// always together with TypeError.
const char* const kNullReference = "Error #1009: Cannot access a property or method of a null object reference.";
// These three names are references to the accessor functions, not to their results. That is why
// they are used as Money(): the resource type is fetched when a test runs, not during static
// initialisation.
const auto& Money = ResourceType::Money;
const auto& Science = ResourceType::Science;
const auto& Materials = ResourceType::Materials;

// Builds the request a test expects. Both lists are set even when empty, since the strategy's own
// request has two lists in that case too.
std::shared_ptr<InfluenceRequest> influence(const std::vector<int32_t>& add, const std::vector<int32_t>& remove) {
    auto request = std::make_shared<InfluenceRequest>();
    request->setHexIndexesToAdd(ints(add));
    request->setHexIndexesToRemove(ints(remove));
    return request;
}

// An influence condition that also offers every own hex to give up.
class GivingUpCondition : public AvailableHexesToInfluenceAICondition {
public:
    using AvailableHexesToInfluenceAICondition::AvailableHexesToInfluenceAICondition;
    // Replaces just the removal test of the real condition; the choice of hexes to take stays the
    // inherited one. In this fixture the sector given up is own, the single one First was given
    // here.
    bool isValuableHexModelToRemove(const std::shared_ptr<HexModel>&, const tavimore::model::player::PlayerModelPtr&,
                                    const AIConfig&) const override {
        return true;
    }
};

// The seat's sector Forward of the centre and three unowned candidates
// beyond it, from the best (three free places) to the poorest (one).
class InfluenceAction : public ::testing::Test {
protected:
    // Own has to be laid before the three candidates, because their positions are worked out from
    // its index. Its one place is occupied. The action is offered last, once the map stands.
    InfluenceAction() {
        s.lay(0, {.number = 1});
        own = s.lay(s.next(0, F()), {.number = 201, .planets = {{money()}}}).owner(first).occupy(0, 0).index();
        best = s.lay(s.next(own, F()), {.number = 301, .planets = {{money(), money(), money()}}}).index();
        good = s.lay(s.next(own, FR()), {.number = 302, .planets = {{money(), money()}}}).index();
        poor = s.lay(s.next(own, FL()), {.number = 303, .planets = {{money()}}}).index();
        offerActions(s, first);
    }
    // The class is a parameter so that the plain, the must-have and the giving-up condition are
    // all prepared the same way. The number of discs the player could still use goes into the flow
    // data, where a walk through the graph would have left it: 5 is enough for hexes to be
    // offered, 1 leaves none.
    template <class C>
    std::shared_ptr<C> condition(int32_t potentialInfluences) {
        auto result = conditionFor<C>(s, first);
        result->flowData()->setPotentialInfluencesToUse(potentialInfluences);
        return result;
    }
    // Wraps the conditions, in the order given, into a walked route and asks the strategy for
    // First's requests.
    AIStrategy::RequestsPtr requestsWith(std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions) {
        return strategy.requestsWithConditions(route(std::move(conditions)), s.player(first));
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    AIInfluenceStrategy strategy{AICharacter::Medium(), s.config()};
    int32_t own = 0, best = 0, good = 0, poor = 0;
};

}  // namespace

// Of the three candidates the two best are expected, in order of worth, and poor is left out. The
// fulfilled FixedCondition in front is of another kind, so the strategy has to pass over it to
// reach the influence condition.
TEST_F(InfluenceAction, TwoOfferedHexesBothGetADiscAndNothingIsTakenBack) {
    auto offered = condition<AvailableHexesToInfluenceAICondition>(5);
    auto before = modelText(s.model());
    auto requests = requestsWith({std::make_shared<FixedCondition>(s.config(), true), offered});
    expectRequests(*requests, {influence({best, good}, {})});
    // Asking for requests must leave the model as it was. Because of that the next call, without
    // the FixedCondition, can be compared with the first answer.
    EXPECT_EQ(modelText(s.model()), before);
    expectRequests(*requestsWith({offered}), {requests->at(0)});
}

// The same potential of 5 as in the test above, but own is now given up. That counts against the
// two changes seen there: 2 - 1 = 1 disc is placed, and it goes to best.
TEST_F(InfluenceAction, DiscsTakenBackLeaveFewerToPlace) {
    expectRequests(*requestsWith({condition<GivingUpCondition>(5)}), {influence({best}, {own})});
}

TEST_F(InfluenceAction, NoMoreDiscsArePlacedThanTheTrackHoldsAfterTheActionsOwn) {
    // At this index the track has no disc left, so last - 2 stands for two discs and last - 1 for
    // one.
    const int32_t last = s.player(first)->influenceTrack()->influenceMaxIndex();
    // Two discs left: the action takes one, one hex gets the other.
    s.seat(first).influenceIndex(last - 2);
    expectRequests(*requestsWith({condition<AvailableHexesToInfluenceAICondition>(5)}), {influence({best}, {})});
    // One left: the action's own; a disc taken back is placed again.
    s.seat(first).influenceIndex(last - 1);
    expectRequests(*requestsWith({condition<AvailableHexesToInfluenceAICondition>(5)}), {influence({}, {})});
    // The action's own disc leaves 1 - 1 = 0. Giving up own brings back one, 0 + 1 = 1, and that
    // one goes to best.
    expectRequests(*requestsWith({condition<GivingUpCondition>(5)}), {influence({best}, {own})});
}

// The first condition has a potential of 1 and offers nothing, so it must be skipped. The second
// is fulfilled and is the one read, although a plain condition with the larger offer follows it.
// Swapping the last two would test something else.
TEST_F(InfluenceAction, TheFirstFulfilledInfluenceConditionOfTheRouteIsRead) {
    s.tile(good).occupy(0, 0);  // one free place: not a must-have
    auto requests = requestsWith({condition<AvailableHexesToInfluenceAICondition>(1),
                                  condition<AvailableMustHaveHexesToInfluenceAICondition>(5),
                                  condition<AvailableHexesToInfluenceAICondition>(5)});
    expectRequests(*requests, {influence({best}, {})});
}

// An empty route and an unfulfilled condition give the same answer: one request that changes
// nothing, not an empty list of requests.
TEST_F(InfluenceAction, WithoutAHexToTakeTheRequestPlacesNothing) {
    expectRequests(*requestsWith({}), {influence({}, {})});
    auto requests = requestsWith({condition<AvailableHexesToInfluenceAICondition>(1)});
    expectRequests(*requests, {influence({}, {})});
    auto request = std::dynamic_pointer_cast<InfluenceRequest>(requests->at(0));
    // Fatal on purpose, as the next two checks go through the pointer. They ask for the lists
    // themselves to exist, so a reader of the request can loop over them without a null test.
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->hexIndexesToAdd());
    EXPECT_TRUE(request->hexIndexesToRemove());
}

TEST_F(InfluenceAction, NullsAndAWithdrawnOfferAreNullReferences) {
    auto walked = route({condition<AvailableHexesToInfluenceAICondition>(5)});
    EXPECT_ERROR(strategy.requestsWithConditions(nullptr, s.player(first)), runtime::error::TypeError, kNullReference);
    EXPECT_ERROR(strategy.requestsWithConditions(walked, nullptr), runtime::error::TypeError, kNullReference);
    // The offer changes after the route was made. The route still holds its influence condition,
    // but the Influence action the strategy needs is no longer among the player's available
    // actions.
    offerCoreActions(s, first);
    EXPECT_ERROR(strategy.requestsWithConditions(walked, s.player(first)), runtime::error::TypeError, kNullReference);
}

namespace {

// Three sectors offered after the battles: one that has lost its discovery
// and has a single free place, one with its discovery and no place, one
// with two free places. First is a Duduz, Second a Vedeviz; each has two
// free discs.
class TakeControl : public ::testing::Test {
protected:
    // Lays the three sectors around the centre and keeps their indexes, since the tests below
    // compare the order in which they are taken. Two free discs for three offered sectors force a
    // choice.
    TakeControl() {
        s.lay(0, {.number = 1});
        a = s.lay(s.next(0, F()), {.number = 201, .planets = {{money()}}}).index();
        b = s.lay(s.next(0, FR()), {.number = 202, .discovery = true}).index();
        c = s.lay(s.next(0, BR()), {.number = 203, .planets = {{money(), science()}}}).index();
        s.round(3);
        for (const auto& color : {first, second}) freeDiscs(color, 2);
    }
    // Counts back from the end of the track: with count 2 the marker stands two short of the
    // maximum, with count 0 it stands on it and nothing can be taken.
    void freeDiscs(const std::shared_ptr<PlayerColor>& color, int32_t count) {
        const auto& track = *s.player(color)->influenceTrack();
        s.seat(color).influenceIndex(track.influenceMaxIndex() - count);
    }
    // Runs one take-control decision and returns the hexes chosen, in the order the strategy added
    // them. The shape of the answer is checked on the way: a single request of the right type that
    // carries the offered list along.
    std::vector<int32_t> taken(AIInfluenceStrategy& strategy, const std::shared_ptr<PlayerColor>& color,
                               const orvik::collection::ArrayListPtr& offered) {
        auto requests = strategy.takeControlRequestsWithHexIndexes(offered, s.player(color));
        EXPECT_EQ(requests->size(), 1);
        auto request = std::dynamic_pointer_cast<TakeControlRequest>(requests->at(0));
        EXPECT_TRUE(request);
        // ASSERT macros return void and cannot be used in a function with a result, so a request
        // of the wrong type is reported by the EXPECT above and ends the helper here, before the
        // pointer is used.
        if (!request) return {};
        // Compares the pointers, so the request has to hold the very list that was passed in and
        // not an equal copy.
        EXPECT_EQ(request->hexIndexes(), offered);
        std::vector<int32_t> result;
        for (int32_t i = 0; i < request->hexIndexesToAdd()->size(); ++i) {
            result.push_back(static_cast<int32_t>(request->hexIndexesToAdd()->get(i).number()));
        }
        return result;
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    AIInfluenceStrategy common{AICharacter::Medium(), s.config()};
    VedevizAIInfluenceStrategy vedeviz{AICharacter::Medium(), s.config()};
    int32_t a = 0, b = 0, c = 0;
};

}  // namespace

// With two discs the offer a, b, c gives a and b, whatever c is worth; with a single offer one
// disc simply stays unused. The common strategy does not rank the sectors here.
TEST_F(TakeControl, AsManyOfferedHexesAsThereAreFreeDiscsInOfferedOrder) {
    using Hexes = std::vector<int32_t>;
    EXPECT_EQ(taken(common, first, ints({a, b, c})), (Hexes{a, b}));
    EXPECT_EQ(taken(common, first, ints({c})), (Hexes{c}));
    EXPECT_EQ(taken(common, first, ints({})), Hexes{});
    freeDiscs(first, 0);
    EXPECT_EQ(taken(common, first, ints({a, b, c})), Hexes{});
    freeDiscs(second, 0);
    // Money of 9 is enough for the Vedeviz to be choosy, and c would pass their rule. The empty
    // answer therefore comes from the missing discs and not from a refusal.
    s.seat(second).resources(Money(), 9);
    EXPECT_EQ(taken(vedeviz, second, ints({a, b, c})), Hexes{});
}

// Money decides whether the stricter rule applies: at 5 it does, at 4 it does not. With 5, a is
// refused for its single free place, b passes through its discovery and c through its two places,
// which gives b and c.
TEST_F(TakeControl, TheVedevizPassOverAPoorSectorOnceTheyCanChoose) {
    using Hexes = std::vector<int32_t>;
    s.seat(second).resources(Money(), 5);
    auto before = modelText(s.model());
    EXPECT_EQ(taken(vedeviz, second, ints({a, b, c})), (Hexes{b, c}));  // the refused one costs no disc
    // Asked again on the unchanged model, the strategy must answer the same, so nothing may be
    // carried over from the first call.
    EXPECT_EQ(taken(vedeviz, second, ints({a, b, c})), (Hexes{b, c}));
    EXPECT_EQ(modelText(s.model()), before);
    s.seat(second).resources(Money(), 4);
    EXPECT_EQ(taken(vedeviz, second, ints({a, b, c})), (Hexes{a, b}));
    // Plenty of money would make them choosy, but in the last round the rule is off, so the first
    // two sectors offered are taken again.
    s.seat(second).resources(Money(), 50);
    s.lastRound();
    EXPECT_EQ(taken(vedeviz, second, ints({a, b, c})), (Hexes{a, b}));
}

TEST_F(TakeControl, TheVedevizRuleAsATable) {
    struct Case {
        std::string what;
        int32_t money;
        bool lastRound;
        bool discovery;
        int32_t freePlaces;
        bool accepted;
    };
    // A refusal needs four things at once: money of at least 5, a round before the last, no
    // discovery and fewer than two free places. The first two rows meet them all. Each of the
    // other four misses exactly one and is accepted, three of them without a single free place.
    const std::vector<Case> cases{
        {"poor and choosy", 5, false, false, 1, false},
        {"no place at all", 7, false, false, 0, false},
        {"too little money to choose", 4, false, false, 0, true},
        {"two places left", 5, false, false, 2, true},
        {"the discovery is still there", 5, false, true, 0, true},
        {"the last round", 5, true, false, 0, true},
    };
    // Within the loop c is the row and hides the fixture's sector of that name. A new scenario is
    // built per row, so a last round or a stock of money cannot leak into the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AIScenario game;
        game.lay(0, {.number = 1});
        // The planet gets the wanted number of free places plus one more that is filled at once.
        // Places count from 0, so with freePlaces 2 the extra one has index 2; with 0 the planet
        // has a single place, already occupied.
        std::vector<Place> places(static_cast<size_t>(c.freePlaces), money());
        places.push_back(science());
        auto tile = game.lay(game.next(0, F()), {.number = 201, .planets = {places}, .discovery = c.discovery});
        tile.occupy(0, c.freePlaces);
        game.round(3);
        if (c.lastRound) game.lastRound();
        game.seat(second).resources(Money(), c.money);
        VedevizAIInfluenceStrategy strategy{AICharacter::Hard(), game.config()};
        EXPECT_EQ(strategy.isInfluenceSectorOnHexModel(tile.hex(), game.player(second), game.config()), c.accepted);
        // The common strategy has to accept the same sector in every row. This pins each refusal
        // to the species' rule and not to the way the sector was laid.
        AIInfluenceStrategy base{AICharacter::Hard(), game.config()};
        EXPECT_TRUE(base.isInfluenceSectorOnHexModel(tile.hex(), game.player(second), game.config()));
    }
}

// The optional third argument is a list to extend. The strategy must keep what is in it, append
// its own request and return the same list object, which the pointer comparison below checks.
TEST_F(TakeControl, TheRequestIsAppendedToTheListGiven) {
    auto result = AIStrategy::Requests::create();
    result->add(std::make_shared<InfluenceRequest>());
    auto offered = ints({c, a});
    auto requests = common.takeControlRequestsWithHexIndexes(offered, s.player(first), result);
    EXPECT_EQ(requests, result);
    // The expected request is built from fresh lists. Two free discs cover both sectors, so the
    // offered and the taken hexes are both c, a, still in the offered order.
    auto expected = std::make_shared<TakeControlRequest>(ints({c, a}));
    expected->setHexIndexesToAdd(ints({c, a}));
    expectRequests(*requests, {std::make_shared<InfluenceRequest>(), expected});
    EXPECT_ERROR(common.takeControlRequestsWithHexIndexes(nullptr, s.player(first)), runtime::error::TypeError,
                 kNullReference);
    EXPECT_ERROR(common.takeControlRequestsWithHexIndexes(offered, nullptr), runtime::error::TypeError,
                 kNullReference);
}

TEST(InfluenceStrategyFactory, OnlyTheVedevizGetTheirOwnInfluenceStrategy) {
    // Qualified names as reported by the runtime class information. They tell the two classes
    // apart even though the factory returns both through the same base type.
    const std::string package = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::";
    const std::string species = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.species::";
    const std::vector<std::pair<std::string, std::string>> cases{
        {SpeciesFactory::vedevizSpecies(), species + "VedevizAIInfluenceStrategy"},
        {SpeciesFactory::zadurSpecies(), package + "AIInfluenceStrategy"},
        {SpeciesFactory::zidevaradSpecies(), package + "AIInfluenceStrategy"},
        {SpeciesFactory::rerudoSpecies(), package + "AIInfluenceStrategy"},
        {SpeciesFactory::dazeroSpecies(), package + "AIInfluenceStrategy"},
        {SpeciesFactory::duduzSpecies(), package + "AIInfluenceStrategy"},
        {SpeciesFactory::terranDirectorateSpecies(), package + "AIInfluenceStrategy"},
    };
    AIScenario s;
    game_model_test_support::Factories factories;
    AIStrategyFactory factory;
    auto profile = std::make_shared<tavimore::model::player::AIPlayerProfile>("seat", AICharacter::Hard());
    for (const auto& [name, className] : cases) {
        // The catalogue lookup has a more general result type, hence the cast. The assertion stops
        // the test on a name the catalogue does not know, before the factory is handed a null
        // profile.
        auto speciesProfile = std::dynamic_pointer_cast<tavimore::model::species::PlayerSpeciesProfile>(
            factories.catalogue->species().speciesProfileForName(name));
        ASSERT_TRUE(speciesProfile) << name;
        auto made = factory.aiInfluenceStrategyForSpeciesProfile(speciesProfile, profile, s.config());
        auto again = factory.aiInfluenceStrategyForSpeciesProfile(speciesProfile, profile, s.config());
        EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(made)).qualifiedName(), className) << name;
        // Two calls with the same arguments must give two objects, so players of one species never
        // share a strategy. The checks after this one make sure the profile's character and the
        // scenario's model and helper reach the new object.
        EXPECT_NE(made, again) << name;
        EXPECT_EQ(made->aiCharacter(), AICharacter::Hard()) << name;
        EXPECT_EQ(made->aiConfig().gameModel(), s.model()) << name;
        EXPECT_EQ(made->aiConfig().aiHelper(), s.helper()) << name;
    }
}

namespace {

// Cubes sent back to each population track. The zero defaults let a test name just the tracks it
// expects to change.
struct Targets {
    int32_t money = 0, science = 0, materials = 0;
};

// All three tracks are entered in the map, those without a cube as 0, because the strategy's
// answer is expected to list them too.
std::shared_ptr<BankruptcyRequest> bankruptcy(const std::vector<int32_t>& hexes, const Targets& targets) {
    auto request = std::make_shared<BankruptcyRequest>();
    request->setHexIndexesToRemove(ints(hexes));
    auto map = orvik::collection::TypedMap<std::shared_ptr<ResourceType>, int32_t>::create();
    map->set(Money(), targets.money);
    map->set(Science(), targets.science);
    map->set(Materials(), targets.materials);
    request->setPopulationTargets(map);
    return request;
}

// First (a Duduz) in round 3 with seven discs out; each test lays the
// sectors it owns around the centre and sets its tracks and stock.
class Bankruptcy : public ::testing::Test {
protected:
    // Money 3, science 4 and materials 2 are starting positions that some tests replace. They
    // matter because a track can take a returned cube only while it has not reached its end.
    Bankruptcy() {
        s.lay(0, {.number = 1});
        s.round(3);
        s.seat(first).influenceIndex(7);
        tracks(3, 4, 2);
    }
    // The seat's sector on the centre's neighbour in that direction, with
    // the first `occupied` places of its one planet holding cubes.
    int32_t owned(const Dir& direction, int32_t number, const std::vector<Place>& places, int32_t occupied) {
        auto tile = s.lay(s.next(0, direction), {.number = number, .planets = {places}}).owner(first);
        for (int32_t i = 0; i < occupied; ++i) tile.occupy(0, i);
        return tile.index();
    }
    // Sets the three income positions. Each cube sent back moves its track down by one, and -1 is
    // the end: such a track takes no more.
    void tracks(int32_t money, int32_t science, int32_t materials) {
        s.seat(first).incomeIndex(Money(), money).incomeIndex(Science(), science).incomeIndex(Materials(), materials);
    }
    // The stock that makes the upkeep payable, at the current money income,
    // exactly once `discs` fewer discs are out.
    void payableWithDiscsFewer(int32_t discs) {
        // With no money in stock the rules give the bare balance after upkeep for the smaller
        // number of discs. Its negative is then the stock that brings this balance to exactly 0.
        // If the balance were -3, the stock would be 3. Call it after the tracks and the disc
        // count are set, since both enter the sum.
        auto player = s.player(first);
        player->setResources(0, *Money());
        int32_t base = s.rules()->moneyAfterUpkeepForPlayerModel(
            player, player->influenceTrack()->influenceIndex() - discs, s.model());
        player->setResources(-base, *Money());
    }
    // A debt so deep that giving up all the sectors a test lays cannot cover it.
    void neverPayable() { s.seat(first).resources(Money(), -1000); }
    // The helper's ranking for First, from the most to the least wanted, as a plain vector. Where
    // wild cubes go depends on it, so the tests assert it first: if the ranking shifts, that
    // assertion fails and not a puzzling target.
    std::vector<std::shared_ptr<ResourceType>> resourceOrder() const {
        auto all = orvik::collection::TypedList<ResourceType>::create();
        for (const auto& type : ResourceType::all()) all->add(type);
        std::vector<std::shared_ptr<ResourceType>> order;
        auto sorted = s.helper()->sortResourceTypes(*all, first, s.config());
        for (const auto& type : *sorted) order.push_back(type);
        return order;
    }
    AIStrategy::RequestsPtr requests() { return strategy.bankruptcyRequests(s.player(first)); }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    AIInfluenceStrategy strategy{AICharacter::Medium(), s.config()};
    using Order = std::vector<std::shared_ptr<ResourceType>>;
};

}  // namespace

TEST_F(Bankruptcy, APayableUpkeepGivesUpNothing) {
    owned(F(), 201, {money()}, 1);
    s.seat(first).resources(Money(), 100);
    expectRequests(*requests(), {bankruptcy({}, {})});
    // Without sectors there is nothing to give up, whatever the debt.
    s.tile(s.next(0, F())).owner(nullptr);
    neverPayable();
    expectRequests(*requests(), {bankruptcy({}, {})});
}

// Rich is laid first, so the expected order cannot come from the order of laying. With one disc
// fewer, 7 - 1 = 6, poor alone is enough and sends back 1 cube; with two fewer rich follows and
// adds its 2, which makes science 3.
TEST_F(Bankruptcy, ThePoorestSectorGoesFirstUntilTheUpkeepIsPayable) {
    const int32_t rich = owned(F(), 201, {science(), science(), science()}, 2);
    const int32_t poor = owned(FR(), 202, {science()}, 1);
    payableWithDiscsFewer(1);
    auto before = modelText(s.model());
    auto answer = requests();
    expectRequests(*answer, {bankruptcy({poor}, {.science = 1})});
    EXPECT_EQ(modelText(s.model()), before);
    // The answer is a proposal: the sector still belongs to First afterwards, and asking again
    // gives an equal request.
    EXPECT_EQ(s.tile(poor).sector()->ownerColor(), first);
    expectRequests(*requests(), {answer->at(0)});
    payableWithDiscsFewer(2);
    expectRequests(*requests(), {bankruptcy({poor, rich}, {.science = 3})});
}

// The wild place can hold money, so that sector comes after poor and rich, but before the one with
// a place for money alone. Science receives 1 from poor, 2 from rich and the wild cube, 4 in all,
// and money its own 1.
TEST_F(Bankruptcy, StillInDebtEverySectorGoesInTheBankruptcyOrder) {
    // Without money first, then without a money-only place, then the rest;
    // poorest first within each group.
    const int32_t rich = owned(F(), 201, {science(), science(), science()}, 2);
    const int32_t withMoney = owned(FR(), 202, {money()}, 1);
    const int32_t poor = owned(BR(), 203, {science()}, 1);
    const int32_t wild = owned(B(), 204, {universal()}, 1);
    neverPayable();
    ASSERT_EQ(resourceOrder(), (Order{Money(), Materials(), Science()}));
    auto before = modelText(s.model());
    expectRequests(*requests(), {bankruptcy({poor, rich, wild, withMoney}, {.money = 1, .science = 4})});
    EXPECT_EQ(modelText(s.model()), before);
}

TEST_F(Bankruptcy, WildCubesGoToTheLeastWantedTrackThatCanTakeThemMoneyLast) {
    struct Case {
        int32_t science, materials;
        Targets targets;
    };
    // Money is the least wanted here, and still the last resort.
    const std::vector<Case> cases{
        {2, 2, {.science = 1}},
        {-1, 2, {.materials = 1}},
        {-1, -1, {.money = 1}},
    };
    const int32_t wild = owned(F(), 201, {universal()}, 1);
    s.seat(first).influenceIndex(2).trackFull(Money());
    // Worked out once before the loop, because the rows change science and materials and neither
    // enters the money balance.
    payableWithDiscsFewer(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "science " << c.science << ", materials " << c.materials);
        // The rows close one track after the other. Science at 2 takes the cube; at -1 it passes
        // to materials; with both at -1 money is the last one left.
        s.seat(first).incomeIndex(Science(), c.science).incomeIndex(Materials(), c.materials);
        ASSERT_EQ(resourceOrder(), (Order{Materials(), Science(), Money()}));
        expectRequests(*requests(), {bankruptcy({wild}, c.targets)});
    }
}

TEST_F(Bankruptcy, TwoSectorsWithAWildCubeEachSendBackExactlyTwoWildCubes) {
    const int32_t one = owned(F(), 201, {universal(), science()}, 2);
    const int32_t two = owned(FR(), 202, {universal(), science()}, 2);
    // Science at 2 has room for exactly three cubes: 2, 1, 0, -1. Four come back, two of science
    // and two wild, so the last one must find another track. Judging each sector against the
    // untouched track would wrongly give science 4.
    tracks(3, 2, 2);
    neverPayable();
    ASSERT_EQ(resourceOrder(), (Order{Money(), Materials(), Science()}));
    // Science takes both single cubes and the first wild one; the second
    // finds science at its end and goes to materials.
    expectRequests(*requests(), {bankruptcy({one, two}, {.science = 3, .materials = 1})});
}

TEST_F(Bankruptcy, OrbitalCubesGoToScienceThenMoneyThenMaterials) {
    struct Case {
        int32_t money, science;
        Targets targets;
    };
    const std::vector<Case> cases{
        {3, 2, {.science = 1}},
        {3, -1, {.money = 1}},
        {-1, -1, {.materials = 1}},
    };
    // A sector without planets whose single cube sits in the orbital, so the targets show the
    // orbital's rule and nothing else.
    auto tile = s.lay(s.next(0, F()), {.number = 201}).owner(first).orbitals(1).occupy(0, 0);
    neverPayable();
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "money " << c.money << ", science " << c.science);
        tracks(c.money, c.science, 2);
        // The ranking is the same in all rows and puts money first. A wild cube would go to
        // materials in the second row, where that track still stands at 2; the orbital cube goes
        // to money instead.
        ASSERT_EQ(resourceOrder(), (Order{Money(), Materials(), Science()}));
        expectRequests(*requests(), {bankruptcy({tile.index()}, c.targets)});
    }
}
