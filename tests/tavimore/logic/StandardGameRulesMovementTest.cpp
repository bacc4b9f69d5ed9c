// The movement, retreat and ancients-contact rules on small boards made to
// order, and the route search against the search over whole paths on
// random whole boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/LiteralRouteSearch.h"
#include "tavimore/logic/support/RandomBoard.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

using namespace logic_test_support::scenario;
using logic_test_support::LiteralRouteSearch;
using tavimore::logic::StandardGameRules;
using tavimore::model::reputation::AmbassadorTile;
using tavimore::model::reputation::ReputationType;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipType;
using runtime::Value;

namespace {

using Hexes = std::vector<int32_t>;

// The using-declaration makes enemyShipCountForHexIdx callable from the tests. Nothing is
// overridden, so what the tests exercise is the behaviour of StandardGameRules itself.
class OpenRules : public StandardGameRules {
public:
    using StandardGameRules::enemyShipCountForHexIdx;
};

// The centre and its six neighbours, listed clockwise from Forward; a step Forward lowers the row
// by one. The tie between equally short routes and the order of retreat hexes are both checked
// against this direction order.
const int32_t kCentre = 0;
const int32_t kF = hexIndex(0, -1);
const int32_t kFR = hexIndex(1, -1);
const int32_t kBR = hexIndex(1, 0);
const int32_t kB = hexIndex(0, 1);
const int32_t kBL = hexIndex(-1, 1);
const int32_t kFL = hexIndex(-1, 0);

// Three seats: First a Duduz (ancient allies), Second a Vedeviz, Third a
// Rerudo. The board is empty; each test lays its own tiles.
class MovementRulesTest : public ::testing::Test {
protected:
    // The tests assume that a hex holds a sector only if they laid one there, so the model's own
    // tiles have to go before the test body runs.
    void SetUp() override { clearBoard(*model); }

    // A tile open on every edge, laid on the hex.
    std::shared_ptr<Sector> open(int32_t index, int32_t number) {
        // The sector returned is the one lying on the board, so a test can change its ships or
        // owner later and the next rules call sees the change.
        auto sector = makeSector(number, allEdges());
        lay(*model, index, sector);
        return sector;
    }
    // Read from the design of the player's species rather than written as a number, because the
    // seats play different species and their designs need not share a speed.
    int32_t speed(const std::shared_ptr<PlayerColor>& color, const std::shared_ptr<ShipType>& type) {
        return model->playerModelForColor(color)->species()->shipDesignForType(*type)->speed();
    }
    // The reach of an Interceptor over exactly `steps` steps (a move factor of steps / speed).
    Hexes reach(const std::shared_ptr<PlayerColor>& color, int32_t source, int32_t steps, bool ignorePinned = false) {
        // The rules take a move factor, not a number of steps, so the budget is divided by the
        // speed: 3 steps at speed 1 give a factor of 3. At speed 2 the integer division would give
        // 1, which is only 2 steps, and the check on the remainder reports that.
        int32_t drive = speed(color, ShipType::Interceptor());
        EXPECT_EQ(steps % drive, 0) << "the test needs a budget that the design's speed divides";
        auto hexes = ignorePinned ? rules->destinationHexesWithIgnorePinnedRuleForMoveShipType(
                                        ShipType::Interceptor(), steps / drive, source, color, model)
                                  : rules->destinationHexesForMoveShipType(ShipType::Interceptor(), steps / drive,
                                                                           source, color, model);
        Hexes indexes;
        for (const auto& hex : *hexes) indexes.push_back(hex->idx());
        // Sorting frees the comparison from the order in which the search finds the hexes.
        // Expected lists must therefore be written in ascending index order, which on a row going
        // Forward puts the farthest hex first. The comparator yields -1, 0 or 1 without a
        // subtraction that could overflow.
        orvik::collection::CollectionUtil::sortVector(indexes,
                                                      [](int32_t a, int32_t b) { return (a > b) - (a < b); });
        return indexes;
    }
    // Every hex holding a sector, for route searches not bounded by a reach.
    orvik::collection::TypedListPtr<HexModel> everySector() {
        // Hexes without a sector are left out, so a route search given this list can only be
        // stopped by the rules on edges, pinning and allies, not by the range of a ship.
        auto hexes = orvik::collection::TypedList<HexModel>::create();
        const auto& all = *model->boardModel()->hexModels();
        for (int32_t i = 0; i < all.size(); ++i) {
            auto hex = all.at(i);
            if (hex->sector()) hexes->add(hex);
        }
        return hexes;
    }
    // Finds the best route with the rules and again with the literal search, expects both to
    // agree, and returns the hex indexes from start to end. The rules' ignore-pinned call has no
    // parameter for nonally while the literal search receives both flags, so do not set both to
    // true: the two sides would then answer different questions.
    Hexes route(const std::shared_ptr<PlayerColor>& color, int32_t from, int32_t to, bool nonally = false,
                bool ignorePinned = false) {
        auto possible = everySector();
        auto found = ignorePinned ? rules->bestRouteWithIgnorePinnedRuleToMoveShipType(ShipType::Interceptor(), from,
                                                                                       to, color, *possible, model)
                                  : rules->bestRouteToMoveShipType(ShipType::Interceptor(), from, to, color,
                                                                   *possible, nonally, model);
        auto literal = LiteralRouteSearch::bestRoute(*rules, from, to, color, *possible, model, nonally, ignorePinned);
        // Both searches must agree on whether there is a route at all. A fatal ASSERT cannot be
        // used here, since it needs a function returning void.
        EXPECT_EQ(found == nullptr, literal == nullptr);
        // An empty list stands for no route. It cannot be mistaken for a real one, because even
        // the route from a hex to itself holds one hex.
        if (!found) return {};
        Hexes indexes;
        for (const auto& hex : *found) indexes.push_back(hex->idx());
        // The test for null matters because the expectation above does not stop the function: if
        // only the literal search came back empty, this line still runs.
        EXPECT_TRUE(literal && literal->equals(Value(found)));
        return indexes;
    }
    // Works in one direction only: the holder gets a tile of the owner's colour, and the owner's
    // track is left alone. The track itself picks the slot to fill.
    void giveAmbassador(const std::shared_ptr<PlayerColor>& holder, const std::shared_ptr<PlayerColor>& owner) {
        auto& track = *model->playerModelForColor(holder)->reputationTrack();
        track.setReputationTile(std::make_shared<AmbassadorTile>(1, owner),
                                track.optimalIndexToReplaceForReputationType(ReputationType::Ambassador()));
    }

    // Must stay declared before model, whose initializer calls it; members are initialized in the
    // order of their declaration. GoogleTest builds a new fixture for each test, so changes to the
    // model do not leak into the next one.
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model = factories.standard(game_model_test_support::firstSeats(3));
    std::shared_ptr<OpenRules> rules = quandrel::core::Node::create<OpenRules>();
    // The four colours are held by reference, not copied, so the PlayerColor accessors have to
    // return references to objects that outlive the fixture.
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    const std::shared_ptr<PlayerColor>& third = PlayerColor::Third();
    const std::shared_ptr<PlayerColor>& ancient = PlayerColor::Ancient();
};

}  // namespace

TEST_F(MovementRulesTest, AStarbaseStaysAndAnyShipLeavesOnlyWhenItOutnumbersTheOthers) {
    auto home = open(kCentre, 1);
    open(kF, 102);
    home->setShips(1, *second, *ShipType::Starbase());
    EXPECT_FALSE(rules->canMoveShipTypeFrom(ShipType::Starbase(), kCentre, second, model));
    // A move factor of 3 with an open tile Forward would take a mobile ship out of the centre, so
    // a reach of just the own hex comes from the ship type.
    auto starbaseReach = rules->destinationHexesForMoveShipType(ShipType::Starbase(), 3, kCentre, second, model);
    ASSERT_EQ(starbaseReach->size(), 1);
    EXPECT_EQ(starbaseReach->at(0)->idx(), kCentre);

    // Two against two holds every ship of the type; three against two lets them go.
    home->setShips(1, *second, *ShipType::Interceptor());
    // Second now has two ships here, the Starbase and one Interceptor, against two Cruisers. The
    // Starbase counts in the balance although it cannot move itself.
    home->setShips(2, *third, *ShipType::Cruiser());
    EXPECT_FALSE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kCentre, second, model));
    // Each opposing ship holds one of the player's own: two Cruisers hold two ships, and with only
    // two present nothing is free.
    EXPECT_EQ(rules->pinnedShipsForPlayerColor(second, hexAt(*model, kCentre), model), 2);
    EXPECT_TRUE(rules->isAllShipsPinnedForPlayerColor(second, hexAt(*model, kCentre), model));
    // addShips raises the count where setShips replaces it. Three ships against two leave one
    // free, and that is enough for the Interceptor type to leave.
    home->addShips(1, *second, *ShipType::Interceptor());
    EXPECT_TRUE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kCentre, second, model));
    EXPECT_FALSE(rules->canMoveShipTypeFrom(ShipType::Cruiser(), kCentre, second, model)) << "no ship of that type";
    EXPECT_TRUE(rules->canMoveShipType(ShipType::Interceptor(), 1, kCentre, kF, second, model));
    EXPECT_FALSE(rules->canMoveShipType(ShipType::Interceptor(), 1, kCentre, kB, second, model)) << "no tile there";
    // A hex without a sector must give a plain false as a starting point.
    EXPECT_FALSE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kB, second, model));

    // Without a connected edge nothing leaves.
    clearBoard(*model);
    // Only this tile lacks edges; the one Forward is open all round. The ship stands alone, so
    // pinning plays no part and the missing connection is the sole reason for the refusal.
    auto closed = makeSector(1, {});
    closed->setShips(1, *second, *ShipType::Interceptor());
    lay(*model, kCentre, closed);
    open(kF, 102);
    EXPECT_FALSE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kCentre, second, model));
    // No ships at all counts as all pinned.
    EXPECT_EQ(rules->pinnedShipsForPlayerColor(third, hexAt(*model, kCentre), model), 0);
    EXPECT_TRUE(rules->isAllShipsPinnedForPlayerColor(third, hexAt(*model, kCentre), model));
}

TEST_F(MovementRulesTest, TheReachStopsInAHexWhereTheOthersOutnumberTheMover) {
    // A row going Forward: centre, F, F+F, F+F+F.
    const int32_t k2 = hexIndex(0, -2);
    const int32_t k3 = hexIndex(0, -3);
    open(kCentre, 1)->setShips(1, *second, *ShipType::Interceptor());
    auto middle = open(kF, 102);
    open(k2, 201);
    open(k3, 301);
    // Three steps reach the end of the row. The source hex belongs to the reach too.
    EXPECT_EQ(reach(second, kCentre, 3), (Hexes{k3, k2, kF, kCentre}));

    // Two against two lets the ship through, one enemy against none stops it there.
    middle->setShips(2, *second, *ShipType::Cruiser());
    // Second's two Cruisers already offset Third's two, so the arriving Interceptor is the third
    // ship against two and may go on.
    middle->setShips(2, *third, *ShipType::Cruiser());
    EXPECT_EQ(reach(second, kCentre, 3), (Hexes{k3, k2, kF, kCentre}));
    // A count of zero removes the ships of that type.
    middle->setShips(0, *second, *ShipType::Cruiser());
    middle->setShips(1, *third, *ShipType::Cruiser());
    // The hex where the ship is stopped stays in the reach: it may be entered but not left, so
    // only the hexes behind it drop out.
    EXPECT_EQ(reach(second, kCentre, 3), (Hexes{kF, kCentre}));
    EXPECT_EQ(reach(second, kCentre, 3, true), (Hexes{k3, k2, kF, kCentre}));
    // The route helper offers every sector, so this failure is due to pinning in the only hex that
    // leads there, not to range.
    EXPECT_EQ(route(second, kCentre, k2), Hexes{});
    EXPECT_EQ(route(second, kCentre, k2, false, true), (Hexes{kCentre, kF, k2}));
    EXPECT_EQ(rules->enemyShipCountForHexIdx(kF, second, model), 1);

    // The centre's defence stops every species and holds every ship in it.
    middle->setShips(0, *third, *ShipType::Cruiser());
    // The defence is laid Forward of the centre hex, which shows that the rule goes by the
    // ancients' ship type and not by the place on the board.
    middle->setShips(1, *ancient, *ShipType::Dreadnought());
    // Three ships against one would leave two free by plain counting, and First is an ally of the
    // ancients besides. The Dreadnought overrides both.
    middle->setShips(3, *first, *ShipType::Interceptor());
    EXPECT_EQ(reach(second, kCentre, 3), (Hexes{kF, kCentre}));
    EXPECT_FALSE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kF, first, model));
    EXPECT_TRUE(rules->isAllShipsPinnedForPlayerColor(first, hexAt(*model, kF), model));
    EXPECT_FALSE(rules->canPlayerStandWithAncientOnHexModel(first, hexAt(*model, kF), model));
    // First has no ship at the centre. The route search judges the hexes and edges on the way and
    // does not ask whether a ship is there to move.
    EXPECT_EQ(route(first, kCentre, k2), Hexes{});
    EXPECT_EQ(route(first, kCentre, k2, false, true), (Hexes{kCentre, kF, k2}));
}

TEST_F(MovementRulesTest, AncientAlliesPassTheAncientsButNotTheCentresDefence) {
    const int32_t k2 = hexIndex(0, -2);
    auto home = open(kCentre, 1);
    home->setShips(2, *first, *ShipType::Interceptor());
    home->setShips(1, *second, *ShipType::Interceptor());
    auto ancients = open(kF, 102);
    ancients->setShips(2, *ancient, *ShipType::Interceptor());
    // First's ownership matters for the retreat further down, which only leads into a player's own
    // sectors. The two ancients in it must not close it to First.
    ancients->setOwnerColor(first);
    open(k2, 201);
    // The ancients at home count against the Vedeviz, not against the Duduz.
    home->setShips(2, *ancient, *ShipType::Cruiser());
    // First counts two ships against Second's one, because the ancients are left out, so one is
    // held and one is free. Second counts one ship against First's two and the two ancients, so it
    // is held.
    EXPECT_TRUE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kCentre, first, model));
    EXPECT_FALSE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kCentre, second, model));
    EXPECT_EQ(rules->pinnedShipsForPlayerColor(first, hexAt(*model, kCentre), model), 1);
    home->setShips(0, *ancient, *ShipType::Cruiser());
    home->setShips(0, *second, *ShipType::Interceptor());

    // Twice the speed is a budget the speed always divides, and at any speed of at least 1 it
    // covers the two steps to k2.
    int32_t steps = speed(first, ShipType::Interceptor()) * 2;
    Hexes all = reach(first, kCentre, steps);
    EXPECT_NE(std::find(all.begin(), all.end(), k2), all.end());
    EXPECT_EQ(route(first, kCentre, k2), (Hexes{kCentre, kF, k2}));
    // The same two ancient ships give a count of 0 for their ally and 2 for Second.
    EXPECT_EQ(rules->enemyShipCountForHexIdx(kF, first, model), 0);
    EXPECT_EQ(rules->enemyShipCountForHexIdx(kF, second, model), 2);
    // A retreat into its own sector is open to the Duduz in spite of the ancients.
    auto retreat = rules->hexModelsToRetreatShipType(ShipType::Interceptor(), first, hexAt(*model, kCentre), model);
    ASSERT_NE(retreat, nullptr);
    EXPECT_EQ(retreat->at(0)->idx(), kF);

    // One Dreadnought closes the hex to the ally both ways, as a passage and as a retreat, even
    // though First still owns the sector. With no retreat left the result is nullptr, not an empty
    // list.
    ancients->setShips(1, *ancient, *ShipType::Dreadnought());
    EXPECT_EQ(route(first, kCentre, k2), Hexes{});
    EXPECT_EQ(rules->hexModelsToRetreatShipType(ShipType::Interceptor(), first, hexAt(*model, kCentre), model),
              nullptr);
}

TEST_F(MovementRulesTest, AnEdgeWithAWormholeOnOneSideIsCrossedOnlyWithTheGenerator) {
    // The shared edge is the centre's Forward edge, which has a wormhole. The other tile has its
    // single wormhole on its own Forward edge, pointing away from the centre, so only one side of
    // the crossing is open.
    auto home = makeSector(1, {F()});
    home->setShips(1, *second, *ShipType::Interceptor());
    lay(*model, kCentre, home);
    lay(*model, kF, makeSector(102, {F()}));
    EXPECT_EQ(route(second, kCentre, kF), Hexes{});
    // Without the generator the ship has no exit at all, so the question of leaving fails along
    // with the route; both answers turn once the technology is given.
    EXPECT_FALSE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kCentre, second, model));
    giveTechnology(*model, second, TechnologyFactory::wormholeGenerTechnology());
    EXPECT_EQ(route(second, kCentre, kF), (Hexes{kCentre, kF}));
    EXPECT_TRUE(rules->canMoveShipTypeFrom(ShipType::Interceptor(), kCentre, second, model));
}

TEST_F(MovementRulesTest, OfTheShortestRoutesTheOneWhoseStepsComeFirstInDirectionOrderIsTaken) {
    // Every hex within three steps Forward and ForwardRight of the centre.
    int32_t number = 100;
    // The patch is wide enough to offer several shortest routes to the targets below, so the
    // choice among them is really tested. Positions that fall off the board are skipped by the
    // null test on hexAt.
    for (int32_t column = -1; column <= 3; ++column) {
        for (int32_t row = -4; row <= 1; ++row) {
            int32_t index = hexIndex(column, row);
            if (index == kCentre) {
                open(kCentre, 1);
            } else if (hexAt(*model, index)) {
                open(index, ++number);
            }
        }
    }
    // Forward then ForwardRight before ForwardRight then Forward.
    EXPECT_EQ(route(second, kCentre, hexIndex(1, -2)), (Hexes{kCentre, kF, hexIndex(1, -2)}));
    // With the same first step the second decides: Forward, Forward, ForwardRight.
    EXPECT_EQ(route(second, kCentre, hexIndex(1, -3)), (Hexes{kCentre, kF, hexIndex(0, -2), hexIndex(1, -3)}));
    // A blocked first choice gives the next one.
    hexAt(*model, kF)->sector()->setShips(1, *third, *ShipType::Interceptor());
    // One enemy and no ship of Second's make the Forward hex a stopping hex. The other two-step
    // route, ForwardRight then Forward, is just as short and takes over.
    EXPECT_EQ(route(second, kCentre, hexIndex(1, -2)), (Hexes{kCentre, kFR, hexIndex(1, -2)}));
    // A stopping hex may end the route.
    EXPECT_EQ(route(second, kCentre, kF), (Hexes{kCentre, kF}));
}

TEST_F(MovementRulesTest, ARouteToItselfIsOneHexAndMovingAlongItReordersTheArrivals) {
    auto home = open(kCentre, 1);
    home->setShips(1, *second, *ShipType::Interceptor());
    home->setShips(1, *third, *ShipType::Interceptor());
    // The Cruisers keep Second present in the sector while its Interceptor is taken up and set
    // down again, which decides the first history check below.
    home->setShips(2, *second, *ShipType::Cruiser());
    EXPECT_EQ(route(second, kCentre, kCentre), (Hexes{kCentre}));
    auto self = orvik::collection::TypedList<HexModel>::create();
    self->add(hexAt(*model, kCentre));
    // Start and end are the same hex, so the ship is removed and added in one sector and the count
    // must come back to 1.
    rules->moveShipType(ShipType::Interceptor(), *self, second, model);
    EXPECT_EQ(home->shipsPerPlayerAndType(*second, *ShipType::Interceptor()), 1);
    // Other ships of the mover keep its place in the history.
    EXPECT_EQ(home->playerColorsArrivalHistory()->at(0), second);
    // Now the Interceptor is Second's last ship here. Lifting it takes Second out of the sector,
    // so it comes back as a new arrival behind Third.
    home->setShips(0, *second, *ShipType::Cruiser());
    rules->moveShipType(ShipType::Interceptor(), *self, second, model);
    EXPECT_EQ(home->playerColorsArrivalHistory()->at(0), third);
    EXPECT_EQ(home->playerColorsArrivalHistory()->at(1), second);

    // A real move touches only the two ends, never the player's stock.
    const int32_t k2 = hexIndex(0, -2);
    auto middle = open(kF, 102);
    auto end = open(k2, 201);
    int32_t stock = model->playerModelForColor(second)->shipsForType(*ShipType::Interceptor());
    // The hex list itself is needed for the move, so the rules are called directly. The
    // Interceptor faces one enemy ship at the centre and would count as pinned, yet a route is
    // expected: pinning at the start is a matter for canMoveShipTypeFrom, so callers have to ask
    // that first.
    auto path = rules->bestRouteToMoveShipType(ShipType::Interceptor(), kCentre, k2, second, *everySector(), false,
                                               model);
    ASSERT_NE(path, nullptr);
    rules->moveShipType(ShipType::Interceptor(), *path, second, model);
    EXPECT_EQ(home->shipsPerPlayerAndType(*second, *ShipType::Interceptor()), 0);
    // The ship passes through without leaving a trace in the sector between.
    EXPECT_EQ(middle->allShipsPerPlayer(*second), 0);
    EXPECT_EQ(end->shipsPerPlayerAndType(*second, *ShipType::Interceptor()), 1);
    EXPECT_EQ(model->playerModelForColor(second)->shipsForType(*ShipType::Interceptor()), stock);
}

TEST_F(MovementRulesTest, NoRouteOutsideTheHexesGivenOrIntoAnAllysSector) {
    const int32_t k2 = hexIndex(0, -2);
    open(kCentre, 1)->setShips(1, *second, *ShipType::Interceptor());
    auto ally = open(kF, 102);
    open(k2, 201);
    // The list of allowed hexes is binding even for the destination: the neighbour is open and
    // adjacent, but it is not listed, so there is no route.
    auto onlyStart = orvik::collection::TypedList<HexModel>::create();
    onlyStart->add(hexAt(*model, kCentre));
    EXPECT_EQ(rules->bestRouteToMoveShipType(ShipType::Interceptor(), kCentre, kF, second, *onlyStart, false, model),
              nullptr);

    // No ambassador tile: the same route with or without the ally rule.
    EXPECT_EQ(route(second, kCentre, k2, true), (Hexes{kCentre, kF, k2}));
    ally->setOwnerColor(third);
    // Second holds Third's tile, which makes Third an ally. Only the calls with the flag set to
    // true take notice of that.
    giveAmbassador(second, third);
    EXPECT_EQ(route(second, kCentre, k2, false), (Hexes{kCentre, kF, k2}));
    EXPECT_EQ(route(second, kCentre, k2, true), Hexes{});
    // The ally's sector is closed as a destination as well as a passage, unlike a hex with enemy
    // ships, where a route may end.
    EXPECT_EQ(route(second, kCentre, kF, true), Hexes{});
    // Around the ally's sector by ForwardLeft.
    open(kFL, 103);
    // This tile links the ForwardLeft hex to k2. The detour runs ForwardLeft, Forward,
    // ForwardRight: three steps instead of the two through the ally's sector.
    open(hexIndex(-1, -1), 202);
    EXPECT_EQ(route(second, kCentre, k2, true), (Hexes{kCentre, kFL, hexIndex(-1, -1), k2}));
}

TEST_F(MovementRulesTest, AlliesOnTheRouteStartIncludedAreListedOnceInTheOrderMet) {
    const int32_t k2 = hexIndex(0, -2);
    auto start = open(kCentre, 1);
    auto middle = open(kF, 102);
    auto end = open(k2, 201);
    giveAmbassador(second, third);
    giveAmbassador(second, first);
    auto path = orvik::collection::TypedList<HexModel>::create();
    for (int32_t index : {kCentre, kF, k2}) path->add(hexAt(*model, index));
    // Holding ambassadors is not enough to be listed: nobody owns or occupies a hex on the path
    // yet, and the result is an empty list rather than null.
    EXPECT_TRUE(rules->playersWithBreakAlliancesDuringMove(*path, second, model)->isEmpty());

    // Third appears twice, with ships at the start and at the end, and First only as the owner of
    // the middle sector. The ancients at the end are no ambassador partner and must not be listed.
    start->setShips(1, *third, *ShipType::Interceptor());
    middle->setOwnerColor(first);
    end->setShips(1, *third, *ShipType::Cruiser());
    end->setShips(1, *ancient, *ShipType::Cruiser());
    auto given = orvik::collection::TypedList<PlayerColor>::create();
    auto colors = rules->playersWithBreakAlliancesDuringMove(*path, second, model, given);
    // When the caller passes a list, that same object is filled and returned, not a copy.
    EXPECT_EQ(colors, given);
    ASSERT_EQ(colors->size(), 2);
    EXPECT_EQ(colors->at(0), third);
    EXPECT_EQ(colors->at(1), first);
}

TEST_F(MovementRulesTest, RetreatsGoToConnectedOwnSectorsFreeOfOthersInDirectionOrder) {
    auto battle = open(kCentre, 1);
    battle->setShips(2, *second, *ShipType::Cruiser());
    // The first entry spells out std::pair so that the element type can be deduced; the braced
    // entries after it follow that type.
    for (auto [index, number] : {std::pair{kF, 102}, {kFR, 103}, {kBR, 104}, {kB, 105}}) {
        open(index, number)->setOwnerColor(second);
    }
    // Owned and connected, but another player's ship in it rules the hex out.
    hexAt(*model, kFR)->sector()->setShips(1, *third, *ShipType::Interceptor());
    // Owned and empty, but without a single open edge, so the retreat cannot reach it.
    lay(*model, kBL, makeSector(106, {}))->sector()->setOwnerColor(second);
    auto hexes = rules->hexModelsToRetreatShipType(ShipType::Cruiser(), second, hexAt(*model, kCentre), model);
    ASSERT_NE(hexes, nullptr);
    Hexes indexes;
    for (const auto& hex : *hexes) indexes.push_back(hex->idx());
    // The list is compared unsorted, because the order of directions is part of the rule: Forward,
    // BackwardRight, Backward.
    EXPECT_EQ(indexes, (Hexes{kF, kBR, kB}));
    EXPECT_TRUE(rules->canRetreatShipType(ShipType::Cruiser(), kCentre, kB, second, model));
    EXPECT_FALSE(rules->canRetreatShipType(ShipType::Cruiser(), kCentre, kFR, second, model));

    // Neither the ancients nor Third own a sector on this board, and a Starbase does not move. The
    // answer in such cases is nullptr, so callers must test for it before reading the list.
    EXPECT_EQ(rules->hexModelsToRetreatShipType(ShipType::Cruiser(), ancient, hexAt(*model, kCentre), model), nullptr);
    EXPECT_EQ(rules->hexModelsToRetreatShipType(ShipType::Starbase(), second, hexAt(*model, kCentre), model),
              nullptr);
    EXPECT_EQ(rules->hexModelsToRetreatShipType(ShipType::Cruiser(), third, hexAt(*model, kCentre), model), nullptr);
    EXPECT_FALSE(rules->canRetreatShipType(ShipType::Cruiser(), kCentre, kB, third, model));

    // No count is passed: a retreat takes all of the player's ships of the type, here both
    // Cruisers.
    rules->retreatShipType(ShipType::Cruiser(), kCentre, kB, second, model);
    EXPECT_EQ(battle->allShipsPerPlayer(*second), 0);
    EXPECT_EQ(hexAt(*model, kB)->sector()->shipsPerPlayerAndType(*second, *ShipType::Cruiser()), 2);
}

TEST_F(MovementRulesTest, AncientsAreInContactThroughUnownedSectorsWithoutAncients) {
    const int32_t k2 = hexIndex(0, -2);
    const int32_t k3 = hexIndex(0, -3);
    open(kCentre, 1)->setOwnerColor(second);
    open(kF, 102);
    auto far = open(k2, 201);
    far->setShips(1, *ancient, *ShipType::Interceptor());
    auto own = open(k3, 301);
    own->setShips(1, *ancient, *ShipType::Interceptor());
    own->setOwnerColor(third);
    // Third's own ancients' hex at once; the other through the empty unowned hex.
    auto contact = rules->hexModelsWithAncientForPlayerColor(second, false, model);
    ASSERT_NE(contact, nullptr);
    // The ancients in k3 are missing from Second's list. The hex k2 is itself in contact, but
    // since it is unowned and holds ancients the search does not go on through it.
    ASSERT_EQ(contact->size(), 1);
    EXPECT_EQ(contact->at(0)->idx(), k2);
    // The trailing underscore keeps this result apart from the fixture's colour of the same name.
    auto third_ = rules->hexModelsWithAncientForPlayerColor(third, false, model);
    ASSERT_NE(third_, nullptr);
    EXPECT_EQ(third_->size(), 2);

    // Never through an unowned sector holding ancients.
    hexAt(*model, kF)->sector()->setShips(1, *ancient, *ShipType::Cruiser());
    // The neighbouring hex now holds ancients, so it is in contact and also blocks the way to k2,
    // which was found a moment ago.
    contact = rules->hexModelsWithAncientForPlayerColor(second, false, model);
    ASSERT_NE(contact, nullptr);
    Hexes indexes;
    for (const auto& hex : *contact) indexes.push_back(hex->idx());
    EXPECT_EQ(indexes, (Hexes{kF}));
    // First owns no sector here, so the search has nowhere to begin.
    EXPECT_EQ(rules->hexModelsWithAncientForPlayerColor(first, false, model), nullptr);

    // Through another's sector only where its owner may stand with the ancients.
    hexAt(*model, kF)->sector()->setShips(0, *ancient, *ShipType::Cruiser());
    hexAt(*model, kF)->sector()->setOwnerColor(first);
    far->setShips(0, *ancient, *ShipType::Interceptor());
    // Ancients are still standing in Third's sector at k3, so this null does not mean that the
    // board is free of them.
    EXPECT_EQ(rules->hexModelsWithAncientForPlayerColor(second, true, model), nullptr);
    hexAt(*model, kF)->sector()->setShips(1, *ancient, *ShipType::Cruiser());
    far->setShips(1, *ancient, *ShipType::Interceptor());
    contact = rules->hexModelsWithAncientForPlayerColor(second, true, model);
    ASSERT_NE(contact, nullptr);
    EXPECT_EQ(contact->size(), 2);
    // Same board as the call before, with only the flag changed. Second's one sector borders a
    // tile owned by First, and without the flag the search does not enter it.
    EXPECT_EQ(rules->hexModelsWithAncientForPlayerColor(second, false, model), nullptr);
}

TEST_F(MovementRulesTest, TheRouteEqualsTheSearchOverWholePathsOnRandomBoards) {
    // A fixed seed makes the run repeatable, so the board number in a failure message leads back
    // to the same position.
    orvik::random::Random random(2024);
    int32_t compared = 0;
    int32_t found = 0;
    for (int32_t board = 0; board < 60; ++board) {
        logic_test_support::layRandomBoard(*model, random);
        // Every third board adds an ally: board 0 gives Second a tile of Third's, board 3 one of
        // First's.
        if (board % 3 == 0) giveAmbassador(second, board % 2 ? first : third);
        // The second half of the boards with the wormhole generator.
        if (board == 30) giveTechnology(*model, second, TechnologyFactory::wormholeGenerTechnology());
        const auto& hexes = *model->boardModel()->hexModels();
        for (int32_t trial = 0; trial < 6; ++trial) {
            // A draw that lands on a hex without a sector is skipped and not repeated, so a board
            // may contribute fewer than six starting points.
            auto start = hexes.at(static_cast<int32_t>(random.nextUnsignedInteger() % hexes.size()));
            if (!start->sector()) continue;
            for (bool ignorePinned : {false, true}) {
                // The reach serves twice, as the set of ends to try and as the hexes the route may
                // use. It takes no account of allies, so a search that avoids them can fail to
                // reach an end in this list.
                auto possible =
                    ignorePinned ? rules->destinationHexesWithIgnorePinnedRuleForMoveShipType(
                                       ShipType::Interceptor(), 2, start->idx(), second, model)
                                 : rules->destinationHexesForMoveShipType(ShipType::Interceptor(), 2, start->idx(),
                                                                          second, model);
                for (const auto& end : *possible) {
                    for (bool nonally : {false, true}) {
                        // The ignore-pinned search of the rules has no switch for avoiding allies,
                        // so this combination has nothing to compare.
                        if (ignorePinned && nonally) continue;
                        auto fast = ignorePinned ? rules->bestRouteWithIgnorePinnedRuleToMoveShipType(
                                                       ShipType::Interceptor(), start->idx(), end->idx(), second,
                                                       *possible, model)
                                                 : rules->bestRouteToMoveShipType(ShipType::Interceptor(),
                                                                                  start->idx(), end->idx(), second,
                                                                                  *possible, nonally, model);
                        auto literal = LiteralRouteSearch::bestRoute(*rules, start->idx(), end->idx(), second,
                                                                     *possible, model, nonally, ignorePinned);
                        // Counted before the null test, because agreeing that there is no route is
                        // a comparison too.
                        ++compared;
                        ASSERT_EQ(fast == nullptr, literal == nullptr)
                            << "board " << board << " from " << start->idx() << " to " << end->idx();
                        if (!fast) continue;
                        ++found;
                        // The literal result cannot be null here: the assertion above matched the
                        // two, and the case without a route has already moved on.
                        ASSERT_TRUE(literal->equals(Value(fast)))
                            << "board " << board << " from " << start->idx() << " to " << end->idx();
                    }
                }
            }
        }
    }
    // The boards give routes of every kind, not only the trivial ones.
    EXPECT_GT(compared, 2000);
    // More than half of the comparisons must have a route, and the next line demands at least one
    // without, so neither outcome can drop out of the test unnoticed.
    EXPECT_GT(found, compared / 2);
    EXPECT_LT(found, compared);
}
