// The influence, colonisation and exploration conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/conditions/AvailableHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/CanColonizeAICondition.h"
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"
#include "tavimore/logic/ai/conditions/CanExploreMustHaveSectorsAICondition.h"
#include "tavimore/logic/ai/conditions/CanInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAICondition.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAfterInfluenceActionAICondition.h"
#include "tavimore/logic/ai/conditions/species/DuduzAvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/species/RerudoCanExploreMustHaveSectorsAICondition.h"
#include "tavimore/logic/ai/conditions/species/VedevizAvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/model/board/HexModelType.h"

using namespace logic_test_support::scenario;
using namespace economy_condition_test_support;
using logic_test_support::AIScenario;
using tavimore::logic::ai::conditions::AvailableHexesToInfluenceAICondition;
using tavimore::logic::ai::conditions::AvailableMustHaveHexesToInfluenceAICondition;
using tavimore::logic::ai::conditions::CanColonizeAICondition;
using tavimore::logic::ai::conditions::CanExploreAICondition;
using tavimore::logic::ai::conditions::CanExploreMustHaveSectorsAICondition;
using tavimore::logic::ai::conditions::CanInfluenceAICondition;
using tavimore::logic::ai::conditions::NotFullyColonizedSystemAfterInfluenceActionAICondition;
using tavimore::logic::ai::conditions::NotFullyColonizedSystemAICondition;
using tavimore::logic::ai::conditions::species::DuduzAvailableMustHaveHexesToInfluenceAICondition;
using tavimore::logic::ai::conditions::species::RerudoCanExploreMustHaveSectorsAICondition;
using tavimore::logic::ai::conditions::species::VedevizAvailableMustHaveHexesToInfluenceAICondition;
using tavimore::model::board::HexModelType;
using tavimore::model::ship::ShipType;

namespace {

// Bound to the function itself and not to its result, so a test writes Money() where it needs the
// resource type.
const auto& Money = ResourceType::Money;

// Keeps the order of the list, which lets a test check the ranking as well as the choice. A null
// list gives an empty vector, so null and empty look alike to the caller.
std::vector<int32_t> indexesOf(const orvik::collection::TypedListPtr<HexModel>& hexes) {
    std::vector<int32_t> indexes;
    if (hexes) {
        for (const auto& hex : *hexes) indexes.push_back(hex->idx());
    }
    return indexes;
}

// The seat's sector on the inner hex Forward of the centre, and beyond it
// three unowned candidates, from the best (three free places) to the
// poorest (one).
class InfluenceTest : public ::testing::Test {
protected:
    // The board grows outward from the centre: own must be laid before its three neighbours,
    // because their positions are taken from its index. The actions are offered last, when the
    // tiles and the seat's ownership are in place.
    InfluenceTest() {
        s.lay(0, {.number = 1});
        // The sector has a single place and occupy(0, 0) takes it, so the seat's own hex has
        // nothing free that could compete with the candidates.
        own = s.lay(s.next(0, F()), {.number = 201, .planets = {{money()}}}).owner(first).occupy(0, 0).index();
        best = s.lay(s.next(own, F()), {.number = 301, .planets = {{money(), money(), money()}}}).index();
        good = s.lay(s.next(own, FR()), {.number = 302, .planets = {{money(), money()}}}).index();
        poor = s.lay(s.next(own, FL()), {.number = 303, .planets = {{money()}}}).index();
        offerActions(s, first);
    }
    // Runs the condition C on a condition built for this call and returns the hexes it picked, in
    // its order. With write false the potential is left unset, which is a different input from
    // writing 0. The potential has to be in the flow data before isFulfill, because that call
    // makes the choice.
    template <class C>
    std::vector<int32_t> chosen(int32_t potential, bool write = true) {
        auto condition = conditionFor<C>(s, first);
        if (write) condition->flowData()->setPotentialInfluencesToUse(potential);
        bool fulfilled = condition->isFulfill();
        // The verdict and the list must agree: a condition that finds nothing reports false and
        // leaves the list null. An empty vector from chosen therefore stands for a refused
        // condition.
        EXPECT_EQ(fulfilled, condition->availableHexesToInfluence() != nullptr);
        // The choice of hexes to influence must never bring hexes to give up with it, so this is
        // checked on each use of chosen.
        EXPECT_EQ(condition->availableHexesToRemove(), nullptr);
        return indexesOf(condition->availableHexesToInfluence());
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    int32_t own = 0, best = 0, good = 0, poor = 0;
};

}  // namespace

// The same seat is asked twice on the same board and the offer alone changes between the two
// checks, so the verdict can depend on nothing else here.
TEST_F(InfluenceTest, InfluenceNeedsTheActionOffered) {
    EXPECT_TRUE(conditionFor<CanInfluenceAICondition>(s, first)->isFulfill());
    offerCoreActions(s, first);
    EXPECT_FALSE(conditionFor<CanInfluenceAICondition>(s, first)->isFulfill());
}

TEST_F(InfluenceTest, AtMostTheFactorAndThePotentialInfluencesAreChosenBestFirst) {
    using Hexes = std::vector<int32_t>;
    EXPECT_EQ(chosen<AvailableHexesToInfluenceAICondition>(0, false), Hexes{});  // never written
    // A potential of 1 picks no hex rather than one, so the count is not simply the smaller of
    // factor and potential. From 2 on that reading holds: a potential of 2 gives two hexes, and 5
    // is held to the factor and gives the same two.
    EXPECT_EQ(chosen<AvailableHexesToInfluenceAICondition>(1), Hexes{});
    EXPECT_EQ(chosen<AvailableHexesToInfluenceAICondition>(2), (Hexes{best, good}));
    EXPECT_EQ(chosen<AvailableHexesToInfluenceAICondition>(5), (Hexes{best, good}));  // the factor is 2
}

TEST_F(InfluenceTest, HexesWithTheSeatsShipsArePassedOver) {
    // The best candidate drops out and the others move up. The count stays at two, so poor, which
    // the factor shut out before, now gets the second slot.
    s.tile(best).ships(first, ShipType::Interceptor(), 1);
    EXPECT_EQ(chosen<AvailableHexesToInfluenceAICondition>(5), (std::vector<int32_t>{good, poor}));
}

TEST_F(InfluenceTest, MustHaveInfluenceWantsTwoFreePlacesBeforeTheLastRound) {
    using Hexes = std::vector<int32_t>;
    s.tile(good).occupy(0, 0);  // one free place left
    // Best has three free places, while good and poor have one each. The potential of 5 would
    // allow more hexes, yet the two weaker ones are not used to fill up the count.
    EXPECT_EQ(chosen<AvailableMustHaveHexesToInfluenceAICondition>(5), Hexes{best});
    EXPECT_EQ(chosen<DuduzAvailableMustHaveHexesToInfluenceAICondition>(5), Hexes{best});
    s.lastRound();
    // The last round turns the common must-have rule off altogether: best still has its three free
    // places and is refused all the same.
    EXPECT_EQ(chosen<AvailableMustHaveHexesToInfluenceAICondition>(5), Hexes{});
}

// Calls the hook of each condition directly, without isFulfill, so the offer, the factor and the
// potential play no part. The steps build on each other: money, ancients and the last round stay
// set once they are changed, so the order of the checks matters.
TEST_F(InfluenceTest, TheSpeciesHooksJudgeACandidateByItsOwnRule) {
    struct Case {
        std::string what;
        bool lastRound;
        int32_t money;
        bool common, mustHave, duduz, vedeviz;
    };
    // The candidates: best (3 places), poor (1 place), an empty sector, one
    // with an orbital only, and the poor one with ancients.
    const int32_t empty = s.lay(s.next(own, BR()), {.number = 304}).index();
    // No planets are given, so the orbital is the one thing that sets this sector apart from the
    // empty one.
    const int32_t orbital = s.lay(s.next(own, BL()), {.number = 305}).orbitals(1).index();
    auto player = s.player(first);
    // Looks the hex up at each call, and the scenario is captured by reference, so changes made to
    // tiles, money or round between two checks are seen by the next one.
    auto judge = [&](const auto& condition, int32_t hex) {
        return condition->isValuableHexModelToInfluence(s.hex(hex), player, s.config());
    };
    // The four conditions are built once and asked again after the state has changed, so their
    // hooks must judge by the present state and not by what held when they were built.
    auto common = conditionFor<AvailableHexesToInfluenceAICondition>(s, first);
    auto mustHave = conditionFor<AvailableMustHaveHexesToInfluenceAICondition>(s, first);
    auto duduz = conditionFor<DuduzAvailableMustHaveHexesToInfluenceAICondition>(s, first);
    auto vedeviz = conditionFor<VedevizAvailableMustHaveHexesToInfluenceAICondition>(s, first);
    s.seat(first).resources(Money(), 5);
    EXPECT_TRUE(judge(common, best));
    // One free place is enough for the common rule, whereas the must-have rule below refuses the
    // same hex. The empty sector fails even the common rule.
    EXPECT_TRUE(judge(common, poor));
    EXPECT_FALSE(judge(common, empty));
    EXPECT_TRUE(judge(mustHave, best));
    EXPECT_FALSE(judge(mustHave, poor));
    EXPECT_FALSE(judge(duduz, poor));
    // The rule is turned round here: the hex with the most planets is refused, and a sector
    // without planets is the one wanted, provided the money suffices.
    EXPECT_FALSE(judge(vedeviz, best));
    EXPECT_FALSE(judge(vedeviz, empty));  // 5 Money is not enough
    // One more Money flips the verdict on the same hex, which puts the limit at exactly 6.
    s.seat(first).resources(Money(), 6);
    EXPECT_TRUE(judge(vedeviz, empty));
    EXPECT_FALSE(judge(vedeviz, orbital));  // an orbital counts as a planet
    // Ancients and the last round are set together before the next checks, so the acceptance of
    // poor that follows rests on the pair and does not tell which of them is decisive.
    s.tile(poor).ancients(1);
    s.lastRound();
    EXPECT_FALSE(judge(mustHave, best));
    EXPECT_TRUE(judge(duduz, poor));
    // The last round alone does not make a hex valuable to this variant: the empty sector has
    // neither planets nor ancients and stays refused.
    EXPECT_FALSE(judge(duduz, empty));
    // No hex is ever given up.
    EXPECT_FALSE(common->isValuableHexModelToRemove(s.hex(own), player, s.config()));
}

namespace {

class ColonizationTest : public ::testing::Test {
protected:
    // Planet 0 has a money place and an advanced science place, planet 1 has materials and money.
    // With (1, 1) occupied, the free places are (0, 0), (0, 1) and (1, 0), and the tests below
    // reckon with these three.
    ColonizationTest() {
        s.lay(0, {.number = 1});
        hex = s.lay(s.next(0, F()), {.number = 201, .planets = {{money(), science(true)}, {materials(), money()}}})
                  .owner(first)
                  .occupy(1, 1)
                  .index();
        s.lay(s.next(0, B()), {.number = 202, .planets = {{money()}}});  // not the seat's
    }
    // A place is named by planet and by position on that planet, both counted from zero. The
    // defaulted comparison lets whole vectors be checked at once, order included.
    struct Place {
        int32_t planet;
        int32_t place;
        bool operator==(const Place&) const = default;
    };
    // Reads the result that isFulfill left behind, so the condition must have been evaluated
    // first. A null list is returned as no places.
    static std::vector<Place> placesOf(const NotFullyColonizedSystemAICondition& condition) {
        std::vector<Place> places;
        if (!condition.potentialColonizations()) return places;
        for (const auto& info : *condition.potentialColonizations()) {
            // The list says where a cube could go and leaves open which resource it would be.
            // EXPECT is needed because ASSERT returns without a value and does not compile in a
            // function that returns a vector.
            EXPECT_EQ(info->resourceType(), nullptr);
            places.push_back({info->planetIndex(), info->populationPlaceIndex()});
        }
        return places;
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    int32_t hex = 0;
};

}  // namespace

TEST_F(ColonizationTest, FreePlacesTheSeatMayUseAreListedInBoardOrder) {
    using Places = std::vector<Place>;
    auto condition = conditionFor<NotFullyColonizedSystemAICondition>(s, first);
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_EQ(placesOf(*condition), (Places{{0, 0}, {1, 0}}));  // the advanced place wants its technology
    EXPECT_EQ(condition->potentialColonizations()->at(0)->hexIndex(), hex);

    // A new condition is built for each listing, so an evaluation from an earlier step cannot
    // answer for the changed seat. The verdict is dropped on purpose; the call is made to fill the
    // list.
    auto listed = [&] {
        auto fresh = conditionFor<NotFullyColonizedSystemAICondition>(s, first);
        fresh->isFulfill();
        return placesOf(*fresh);
    };
    s.seat(first).technology("advanced-labs");
    // The technology opens (0, 1), which appears between the other two and not at the end: the
    // order is by planet, then by place.
    EXPECT_EQ(listed(), (Places{{0, 0}, {0, 1}, {1, 0}}));

    s.seat(first).trackFull(Money());  // no money cube left to place
    // The money place (0, 0) drops out. The science place stays because the technology from the
    // step before is still there, and the materials place was never tied to money.
    EXPECT_EQ(listed(), (Places{{0, 1}, {1, 0}}));

    // Together with (1, 1) from the fixture this takes all four places, and the list is then null,
    // not empty.
    s.tile(hex).occupy(0, 0).occupy(0, 1).occupy(1, 0);
    auto full = conditionFor<NotFullyColonizedSystemAICondition>(s, first);
    EXPECT_FALSE(full->isFulfill());
    EXPECT_EQ(full->potentialColonizations(), nullptr);
}

TEST_F(ColonizationTest, AfterInfluenceOnlyTheShipsBeyondTheMaximumCount) {
    auto player = s.player(first);
    // Exactly the maximum is the boundary case: no ship is beyond it, so the condition fails
    // although free places exist.
    player->setCurrentColonyShips(player->maximalColonyShips());
    auto condition = conditionFor<NotFullyColonizedSystemAfterInfluenceActionAICondition>(s, first);
    EXPECT_FALSE(condition->isFulfill());
    EXPECT_FALSE(condition->isEvaluated());  // asked again, it tests again
    EXPECT_EQ(condition->potentialColonizations(), nullptr);
    player->setCurrentColonyShips(player->maximalColonyShips() + 1);
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_TRUE(condition->isEvaluated());
    // One ship is beyond the maximum, yet both open places are listed: the surplus decides whether
    // the condition holds, not how many places it names.
    EXPECT_EQ(condition->potentialColonizations()->size(), 2);
}

TEST_F(ColonizationTest, ColonizingNeedsColonyShipsLeft) {
    auto player = s.player(first);
    // The test relies on a species that has colony ships at all, so it stops here if the
    // scenario's default species has none.
    ASSERT_GT(player->species()->colonyShips(), 0);
    player->setCurrentColonyShips(1);
    offerActions(s, first);
    EXPECT_TRUE(conditionFor<CanColonizeAICondition>(s, first)->isFulfill());
    player->setCurrentColonyShips(0);
    // The actions are offered anew after the count has changed, so that the verdict is taken on an
    // offer that matches the seat's present ships.
    offerActions(s, first);
    EXPECT_FALSE(conditionFor<CanColonizeAICondition>(s, first)->isFulfill());
}

namespace {

class ExplorationTest : public ::testing::Test {
protected:
    ExplorationTest() { s.lay(0, {.number = 1}); }

    // Lays unowned tiles on every empty hex of the ring.
    static void fill(AIScenario& g, const std::shared_ptr<HexModelType>& ring) {
        // Numbers run up from 401, away from the 1 and the 201 and 202 used for the other tiles,
        // so no two tiles of a test share one. Hexes that already hold a sector are skipped, which
        // keeps the seat's own tile in place.
        int32_t number = 401;
        for (const auto& hex : *g.model()->boardModel()->hexModels()) {
            // The rings are compared as shared pointers, so this matches by identity: both sides
            // must be the same HexModelType object.
            if (hex->idx() != 0 && !hex->sector() && hex->hexModelType() == ring) {
                g.lay(hex->idx(), {.number = number++});
            }
        }
    }
    struct Verdicts {
        bool any, mustHave, rerudo;
        bool operator==(const Verdicts&) const = default;
    };
    // Each condition is built and evaluated separately on the same scenario. The order of the
    // initialisers must follow the fields any, mustHave, rerudo, since all three are plain bools
    // and a swap would compile.
    Verdicts verdicts(const AIScenario& g) const {
        return {conditionFor<CanExploreAICondition>(g, first)->isFulfill(),
                conditionFor<CanExploreMustHaveSectorsAICondition>(g, first)->isFulfill(),
                conditionFor<RerudoCanExploreMustHaveSectorsAICondition>(g, first)->isFulfill()};
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
};

}  // namespace

TEST_F(ExplorationTest, EmptyPositionsAreListedByRingOnce) {
    const int32_t a = s.lay(s.next(0, F()), {.number = 201}).owner(first).index();
    const int32_t b = s.lay(s.next(0, FR()), {.number = 202}).owner(first).index();
    offerActions(s, first);
    auto condition = conditionFor<CanExploreAICondition>(s, first);
    EXPECT_TRUE(condition->isFulfill());
    // The middle hex beyond both sectors is reachable from each.
    const int32_t shared = s.next(a, FR());
    // Guards the geometry the test rests on: if the two steps led to different hexes, the count of
    // one below would prove nothing about duplicates.
    ASSERT_EQ(s.next(b, F()), shared);
    auto middle = indexesOf(condition->middleHexModelsToExplore());
    EXPECT_EQ(std::count(middle.begin(), middle.end(), shared), 1);
    for (const auto& hex : *condition->innerHexModelsToExplore()) EXPECT_EQ(hex->hexModelType(), HexModelType::Inner());
    for (const auto& hex : *condition->middleHexModelsToExplore())
        EXPECT_EQ(hex->hexModelType(), HexModelType::Middle());
    // Both own sectors lie in the inner ring, so no outer hex is within reach. The list itself is
    // still there and empty, unlike the null results of the influence conditions.
    EXPECT_TRUE(condition->outerHexModelsToExplore()->isEmpty());
    EXPECT_EQ(condition->countOfHexModelsToExplore(),
              condition->innerHexModelsToExplore()->size() + condition->middleHexModelsToExplore()->size());
    // Without this the loop over the inner list could pass by having nothing to check. The shared
    // hex found above does the same for the middle list.
    EXPECT_FALSE(condition->innerHexModelsToExplore()->isEmpty());
}

TEST_F(ExplorationTest, TheVariantsNeedTheirRings) {
    // ownRing is where the seat's one sector lies, and filled names the rings closed off
    // afterwards. What remains open next to the seat decides the expected verdicts.
    struct Case {
        std::string what;
        std::shared_ptr<HexModelType> ownRing;
        std::vector<std::shared_ptr<HexModelType>> filled;
        Verdicts expected;
    };
    // From row to row the open rings shrink and the verdicts fall away one by one. Without middle
    // positions rerudo fails while mustHave still holds on the inner ones; with outer positions
    // alone, just the general condition is left.
    const std::vector<Case> cases = {
        {"inner and middle positions", HexModelType::Inner(), {}, {true, true, true}},
        {"only inner positions", HexModelType::Inner(), {HexModelType::Middle()}, {true, true, false}},
        {"only outer positions",
         HexModelType::Middle(),
         {HexModelType::Inner(), HexModelType::Middle()},
         {true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a scenario of its own, because tiles laid for one case would close
        // positions in the next.
        AIScenario g;
        g.lay(0, {.number = 1});
        for (const auto& hex : *g.model()->boardModel()->hexModels()) {
            // The first hex of the ring is taken and the loop ends there. It must be laid before
            // fill runs, otherwise an unowned tile would already occupy it.
            if (hex->idx() != 0 && hex->hexModelType() == c.ownRing) {
                g.lay(hex->idx(), {.number = 201}).owner(first);
                break;
            }
        }
        for (const auto& ring : c.filled) fill(g, ring);
        offerActions(g, first);
        EXPECT_EQ(verdicts(g), c.expected);
        offerCoreActions(g, first);  // the main action taken: Explore is no longer offered
        EXPECT_EQ(verdicts(g), (Verdicts{false, false, false}));
    }
}
