// The exploration and discovery rules on small boards made to order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipType.h"

using namespace logic_test_support::scenario;
using tavimore::logic::StandardGameRules;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipType;
using runtime::Value;

namespace {

// Two seats: First is a Duduz (ancient allies), Second a Vedeviz. The board
// is empty; each test lays its own tiles.
class ExplorationRulesTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test and calls this after the members below are
    // ready, so a tile laid or a stack replaced in one test cannot leak into the next.
    void SetUp() override { clearBoard(*model); }

    // Takes a hex index and looks up the hex model itself, so the tests can name places by
    // constant while the rule still receives the object it works on.
    bool canExplore(int32_t from, const Dir& direction, const std::shared_ptr<PlayerColor>& color) {
        return rules->canExploreFromHexModel(hexAt(*model, from), direction, color, model);
    }

    // Must stay declared before the model: members are initialised in declaration order, and the
    // model's initialiser already calls into the factories.
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model = factories.standard(game_model_test_support::firstSeats(2));
    std::shared_ptr<StandardGameRules> rules = quandrel::core::Node::create<StandardGameRules>();
    // These are references to the shared colour objects. Owner checks such as comparing
    // ownerColor() with a colour compare pointers, so the tests must use these very objects.
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    const std::shared_ptr<PlayerColor>& ancient = PlayerColor::Ancient();
};

const int32_t kCentre = 0;
// The arguments are column and row steps from the centre, so Forward is (0, -1) and Backward its
// opposite (0, 1). The index packs both into one number: hexIndex(7, 0) is 7 and hexIndex(0, 8) is
// 80000, as the error messages further down show.
const int32_t kForward = hexIndex(0, -1);
const int32_t kForwardRight = hexIndex(1, -1);
const int32_t kBackward = hexIndex(0, 1);

}  // namespace

TEST_F(ExplorationRulesTest, ExploringNeedsAFreeNeighbourOnTheBoardAnExploredHexAndTilesInTheRingsStack) {
    auto home = makeSector(1, {F(), BR()});
    // Ownership is enough to explore from a tile. No ship is placed here, so the answers below
    // depend on edges, targets and stacks alone.
    home->setOwnerColor(first);
    lay(*model, kCentre, home);
    EXPECT_TRUE(canExplore(kCentre, F(), first));
    EXPECT_TRUE(canExplore(kCentre, BR(), first));
    // No wormhole on the edge toward the target.
    EXPECT_FALSE(canExplore(kCentre, FR(), first));

    // The same call was true a moment ago. The Forward edge of the home tile is still open, so the
    // refusal comes from the target hex now holding a tile.
    lay(*model, kForward, makeSector(102, {}));
    EXPECT_FALSE(canExplore(kCentre, F(), first));
    // A hex without a tile cannot be explored from.
    EXPECT_FALSE(canExplore(kForwardRight, F(), first));

    // Off the board: the ring of radius 6 ends at column 6.
    auto edge = makeSector(301, allEdges());
    // With six open edges and an owner, this tile gives no reason of its own to refuse a
    // direction.
    edge->setOwnerColor(first);
    lay(*model, hexIndex(6, 0), edge);
    // BackwardRight adds (1, 0), which leads from column 6 to column 7, where there is no hex. The
    // answer is false, not an error. ForwardLeft leads back to (5, 0), which exists.
    EXPECT_FALSE(canExplore(hexIndex(6, 0), BR(), first));
    EXPECT_TRUE(canExplore(hexIndex(6, 0), FL(), first));

    // An empty stack for the target's ring, whatever its discard pile holds.
    model->discardInnerSectors()->addAll(*model->innerSectors());
    // The tiles were added to the discard pile first, so this shows that the rule does not fall
    // back on the pile. The setter swaps in a fresh list and does not clear the old one.
    model->setInnerSectors(orvik::collection::TypedList<Sector>::create());
    EXPECT_FALSE(canExplore(kCentre, BR(), first));
    // The target (5, 0) does not draw from the inner stack, so emptying that stack leaves this
    // exploration open. The stack is chosen by the target hex, not by the hex explored from.
    EXPECT_TRUE(canExplore(hexIndex(6, 0), FL(), first));
}

TEST_F(ExplorationRulesTest, TheWormholeGeneratorOpensEveryEdgeOfASectorThePlayerMayExploreFrom) {
    // A tile without a single wormhole: whatever becomes possible later in the test comes from the
    // technology.
    auto home = makeSector(1, {});
    home->setOwnerColor(first);
    lay(*model, kCentre, home);
    for (const auto& direction : allEdges()) EXPECT_FALSE(canExplore(kCentre, direction, first));
    // When nothing can be explored, both list queries return null and not an empty list, so a
    // caller has to test the pointer before looping over it.
    EXPECT_EQ(rules->hexModelsToExploreFromHexModel(hexAt(*model, kCentre), first, model), nullptr);
    EXPECT_EQ(rules->hexIdxsToExploreFromHexIdx(kCentre, first, model), nullptr);

    giveTechnology(*model, first, TechnologyFactory::wormholeGenerTechnology());
    // One neighbour is filled so that the generator is seen to open edges, not to lift the rule
    // that the target must be free: six directions minus this one leaves five hexes.
    lay(*model, kBackward, makeSector(102, {}));
    auto hexes = rules->hexModelsToExploreFromHexModel(hexAt(*model, kCentre), first, model);
    ASSERT_NE(hexes, nullptr);
    // The indexes are copied out in the order returned, so the comparison checks the order of the
    // hexes as well as which ones are there.
    std::vector<int32_t> indexes;
    for (const auto& hex : *hexes) indexes.push_back(hex->idx());
    // Direction order, the explored Backward neighbour left out.
    std::vector<int32_t> expected{kForward, kForwardRight, hexIndex(1, 0), hexIndex(-1, 1), hexIndex(-1, 0)};
    EXPECT_EQ(indexes, expected);
    // The index form must agree with the model form entry by entry. Its list holds runtime values,
    // hence number() when comparing.
    auto idxs = rules->hexIdxsToExploreFromHexIdx(kCentre, first, model);
    ASSERT_NE(idxs, nullptr);
    ASSERT_EQ(idxs->size(), 5);
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(idxs->get(i).number(), expected[static_cast<size_t>(i)]);
    // The technology is the player's own: the other seat still needs a wormhole.
    EXPECT_FALSE(canExplore(kCentre, F(), second));
}

TEST_F(ExplorationRulesTest, OnASectorOfSomeoneElseThePlayerNeedsAShipThatIsNotPinned) {
    // Open edges on every side and empty neighbours take tiles and wormholes out of the question,
    // so ownership and ship counts decide each case below.
    auto sector = makeSector(1, allEdges());
    auto hex = lay(*model, kCentre, sector);
    // The explorer's ships are Interceptors, own of them. The other side is described by colour,
    // count and type, and a null otherColor means that nobody else is there.
    struct Case {
        const char* what;
        std::shared_ptr<PlayerColor> owner;
        std::shared_ptr<PlayerColor> explorer;
        int32_t own;
        std::shared_ptr<PlayerColor> otherColor;
        int32_t others;
        std::shared_ptr<ShipType> otherType;
        bool explorable;
    };
    // An owner needs no ship. Anyone else needs one more ship than the others hold: two against
    // one pins min(2, 1) = 1 and frees one, while one against one frees none. The Duduz leave
    // ancients out of that count, so one ship beside two ancient Interceptors is free, but an
    // ancient Dreadnought pins even three.
    const std::vector<Case> cases{
        {"own sector, no ships", first, first, 0, nullptr, 0, nullptr, true},
        {"own sector, outnumbered", first, first, 0, second, 3, ShipType::Cruiser(), true},
        {"unowned, no ships", nullptr, first, 0, nullptr, 0, nullptr, false},
        {"unowned, one free ship", nullptr, first, 1, nullptr, 0, nullptr, true},
        {"another's sector, one free ship", second, first, 1, nullptr, 0, nullptr, true},
        {"one ship against one", nullptr, first, 1, second, 1, ShipType::Interceptor(), false},
        {"two ships against one", nullptr, first, 2, second, 1, ShipType::Interceptor(), true},
        {"an ancient ally beside ancients", nullptr, first, 1, ancient, 2, ShipType::Interceptor(), true},
        {"another species beside ancients", nullptr, second, 1, ancient, 1, ShipType::Interceptor(), false},
        {"an ancient ally at the centre's defence", nullptr, first, 3, ancient, 1, ShipType::Dreadnought(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one sector and setShips replaces a single count, so counts from the
        // previous case would stay and distort this one unless they are set to zero first.
        for (const auto& color : PlayerColor::all()) {
            for (const auto& type : ShipType::all()) sector->setShips(0, *color, *type);
        }
        // A null owner is a legal value here and makes the sector unowned again.
        sector->setOwnerColor(c.owner);
        sector->setShips(c.own, *c.explorer, *ShipType::Interceptor());
        // Cases without another side carry a null colour and type, which must not be dereferenced.
        if (c.otherColor) sector->setShips(c.others, *c.otherColor, *c.otherType);
        EXPECT_EQ(canExplore(kCentre, F(), c.explorer), c.explorable);
        // With no own ships the query says that all are pinned, even for an owner who may explore.
        // With own ships in these cases, being able to explore and having a free ship come to the
        // same thing, hence the negation.
        EXPECT_EQ(rules->isAllShipsPinnedForPlayerColor(c.explorer, hex, model), c.own == 0 || !c.explorable);
    }
}

TEST_F(ExplorationRulesTest, PinnedShipsAreTheSmallerOfOwnAndOthersAndAllOfThemAtTheCentresDefence) {
    auto sector = makeSector(1, allEdges());
    auto hex = lay(*model, kCentre, sector);
    // Zero ships are the edge case: none are pinned, yet the "all pinned" query is true because no
    // ship is left free.
    EXPECT_EQ(rules->pinnedShipsForPlayerColor(second, hex, model), 0);
    EXPECT_TRUE(rules->isAllShipsPinnedForPlayerColor(second, hex, model));

    // For Second the others are one Cruiser of First and one ancient Interceptor, two in all. The
    // smaller of 3 and 2 is 2, so one of the three ships can still move.
    sector->setShips(3, *second, *ShipType::Interceptor());
    sector->setShips(1, *first, *ShipType::Cruiser());
    sector->setShips(1, *ancient, *ShipType::Interceptor());
    EXPECT_EQ(rules->pinnedShipsForPlayerColor(second, hex, model), 2);
    EXPECT_FALSE(rules->isAllShipsPinnedForPlayerColor(second, hex, model));
    // The Duduz do not count the ancients against themselves.
    EXPECT_EQ(rules->pinnedShipsForPlayerColor(first, hex, model), 1);
    // First has a single ship against the three of Second. The pinned count stops at the number of
    // own ships, min(1, 3) = 1, and that is all of them.
    EXPECT_TRUE(rules->isAllShipsPinnedForPlayerColor(first, hex, model));

    // Second now faces three ships: a Cruiser, an ancient Interceptor and this Dreadnought. All
    // three of its own are pinned. The Dreadnought also ends the truce between the Duduz and the
    // ancients on this hex.
    sector->setShips(1, *ancient, *ShipType::Dreadnought());
    EXPECT_EQ(rules->pinnedShipsForPlayerColor(second, hex, model), 3);
    EXPECT_TRUE(rules->isAllShipsPinnedForPlayerColor(second, hex, model));
    EXPECT_FALSE(rules->canPlayerStandWithAncientOnHexModel(first, hex, model));
    // Without the Dreadnought an ancient Interceptor remains, and the alliance holds again. The
    // sector and hex forms of the query are asked in the same state; the Vedeviz have no such
    // alliance.
    sector->setShips(0, *ancient, *ShipType::Dreadnought());
    EXPECT_TRUE(rules->canPlayerStandWithAncientOnHexModel(first, hex, model));
    EXPECT_TRUE(rules->canPlayerStandWithAncientOnSector(first, sector, model));
    EXPECT_FALSE(rules->canPlayerStandWithAncientOnSector(second, sector, model));
    // With no ancients left the answer is false even for an ally. The query asks whether there are
    // ancients here whom the player may stand beside, so false does not by itself mean that the
    // player is barred.
    sector->setShips(0, *ancient, *ShipType::Interceptor());
    EXPECT_FALSE(rules->canPlayerStandWithAncientOnSector(first, sector, model));
    // A colour without a seat has no species to ask.
    EXPECT_ERROR(rules->canPlayerStandWithAncientOnSector(PlayerColor::Fifth(), sector, model),
                 runtime::error::TypeError, "no player of colour Fifth in the game model");
}

TEST_F(ExplorationRulesTest, DrawingTakesTheTopTilesOfTheRingsStackWithoutRemovingThem) {
    // Stacks with known numbers make the draw order visible: index 0 is the top of the stack.
    model->setMiddleSectors(stackOf({201, 202, 203}));
    model->setOuterSectors(stackOf({301}));
    const int32_t middleHex = hexIndex(0, -2);
    const int32_t outerHex = hexIndex(0, -3);
    // The hex's ring picks the stack, so these checks stop the test early if the chosen
    // coordinates do not lie in the rings the later lines rely on.
    ASSERT_EQ(hexAt(*model, middleHex)->hexModelType(), tavimore::model::board::HexModelType::Middle());
    ASSERT_EQ(hexAt(*model, outerHex)->hexModelType(), tavimore::model::board::HexModelType::Outer());

    EXPECT_EQ(rules->sectorToExploreForHexIndex(middleHex, model)->sectorNumber(), 201);
    EXPECT_EQ(numbersOf(*rules->sectorsToExploreForHexIndex(middleHex, 2, model)), (std::vector<int32_t>{201, 202}));
    // Two tiles are asked for and one is there. The request is cut to the size of the stack and
    // does not fail.
    EXPECT_EQ(numbersOf(*rules->sectorsToExploreForHexIndex(outerHex, 2, model)), (std::vector<int32_t>{301}));
    // A list handed in is appended to and returned itself: 999 stays in front, and of the five
    // tiles asked for the three existing ones follow.
    auto given = orvik::collection::TypedList<Sector>::create();
    given->add(makeSector(999, {}));
    auto result = rules->sectorsToExploreForHexIndex(middleHex, 5, model, given);
    EXPECT_EQ(result, given);
    EXPECT_EQ(numbersOf(*result), (std::vector<int32_t>{999, 201, 202, 203}));
    // Drawing only looks at the stacks. A tile leaves its stack when it is placed or discarded, so
    // repeating a draw before that gives the same tiles.
    EXPECT_EQ(numbersOf(*model->middleSectors()), (std::vector<int32_t>{201, 202, 203}));
    EXPECT_EQ(numbersOf(*model->outerSectors()), (std::vector<int32_t>{301}));

    model->setOuterSectors(orvik::collection::TypedList<Sector>::create());
    // On an empty stack the two forms differ: the single draw reads index 0 and raises a
    // RangeError, while the list form returns an empty list. A caller of the single form must know
    // that the stack has tiles.
    EXPECT_ERROR(rules->sectorToExploreForHexIndex(outerHex, model), runtime::error::RangeError, "Index: 0, Size: 0");
    EXPECT_TRUE(rules->sectorsToExploreForHexIndex(outerHex, 2, model)->isEmpty());
    // Index 7 is column 7, one past the edge. The missing hex is reported as a TypeError before a
    // stack comes into play.
    EXPECT_ERROR(rules->sectorToExploreForHexIndex(hexIndex(7, 0), model), runtime::error::TypeError,
                 "no hex model at hex index 7");
}

TEST_F(ExplorationRulesTest, PlacingTurnsTheTileAndTakesItOffItsStackAndDiscardingMovesItToThePile) {
    model->setInnerSectors(stackOf({101, 102}));
    model->setOuterSectors(stackOf({301, 302}));
    // The sizes are remembered and not assumed to be zero, so the checks measure only what these
    // calls add.
    int32_t exploredBefore = model->exploredOuterSectors()->size();

    // Tile 102 is second in the stack. Removal goes by the tile handed in, not by position, so 101
    // must remain afterwards.
    auto inner = model->innerSectors()->at(1);
    rules->exploreSector(inner, kForward, BL(), model);
    EXPECT_EQ(hexAt(*model, kForward)->sector(), inner);
    EXPECT_EQ(inner->direction(), BL());
    // Placing a tile gives it no owner. Taking the sector is a separate step with its own rules.
    EXPECT_EQ(inner->ownerColor(), nullptr);
    EXPECT_EQ(numbersOf(*model->innerSectors()), (std::vector<int32_t>{101}));
    // An inner tile leaves the list of explored outer sectors alone; the outer tile placed below
    // is appended at its end.
    EXPECT_EQ(model->exploredOuterSectors()->size(), exploredBefore);
    EXPECT_EQ(model->boardModel()->hexModelForSectorNumber(102), hexAt(*model, kForward));

    auto outer = model->outerSectors()->at(0);
    rules->exploreSector(outer, hexIndex(0, -3), F(), model);
    EXPECT_EQ(numbersOf(*model->outerSectors()), (std::vector<int32_t>{302}));
    ASSERT_EQ(model->exploredOuterSectors()->size(), exploredBefore + 1);
    EXPECT_EQ(model->exploredOuterSectors()->at(exploredBefore), outer);

    // After 301 has gone, index 0 is tile 302, the last in the stack.
    auto discarded = model->outerSectors()->at(0);
    int32_t pileBefore = model->discardOuterSectors()->size();
    // Cancelling moves the tile from the outer stack to the end of the outer discard pile and
    // leaves the hex empty, so the place can be explored again.
    rules->cancelExploreSector(discarded, hexIndex(3, -3), model);
    EXPECT_TRUE(model->outerSectors()->isEmpty());
    ASSERT_EQ(model->discardOuterSectors()->size(), pileBefore + 1);
    EXPECT_EQ(model->discardOuterSectors()->at(pileBefore), discarded);
    EXPECT_EQ(hexAt(*model, hexIndex(3, -3))->sector(), nullptr);

    // A tile that is not in the ring's stack is still placed.
    auto stray = makeSector(105, {});
    // Taking a tile off a stack that does not hold it changes nothing and raises no error: 101 is
    // still there afterwards.
    rules->exploreSector(stray, kBackward, F(), model);
    EXPECT_EQ(hexAt(*model, kBackward)->sector(), stray);
    EXPECT_EQ(numbersOf(*model->innerSectors()), (std::vector<int32_t>{101}));
}

TEST_F(ExplorationRulesTest, WormholesConnectWhenBothHalvesMeetOrOneWithTheGenerator) {
    // The centre's tile turned by one step: its printed Forward edge faces ForwardRight.
    auto centre = makeSector(1, {F()});
    // The last argument turns the tile as it is laid. Wormhole queries take directions on the
    // board, so the printed Forward opening answers to ForwardRight from here on.
    lay(*model, kCentre, centre, FR());
    EXPECT_TRUE(centre->isWormHoleForHexDirection(*FR()));
    auto neighbour = makeSector(102, {BL()});
    lay(*model, kForwardRight, neighbour);
    // ForwardRight from the centre and BackwardLeft from the neighbour name the same shared edge.
    // Both halves are open, so the connection holds from either side without a technology.
    EXPECT_TRUE(rules->isConnectionWithSector(centre, FR(), first, model));
    EXPECT_TRUE(rules->isConnectionWithSector(neighbour, BL(), first, model));

    // Half a wormhole: none on either side toward Forward; toward Backward
    // only the neighbour's, which faces the centre.
    lay(*model, kForward, makeSector(103, {}));
    // This tile lies Backward of the centre and opens Forward, toward it, while the centre's own
    // Backward edge is closed: exactly one half of a wormhole.
    auto other = makeSector(104, {F()});
    lay(*model, kBackward, other);
    EXPECT_FALSE(rules->isConnectionWithSector(centre, F(), first, model));
    EXPECT_FALSE(rules->isConnectionWithSector(centre, B(), first, model));
    EXPECT_FALSE(rules->isConnectionWithSector(other, F(), first, model));
    // The generator makes one half enough but not none. Forward has zero halves and stays closed;
    // Backward has one and opens from both ends. It counts for its owner only, so Second still
    // gets false.
    giveTechnology(*model, first, TechnologyFactory::wormholeGenerTechnology());
    EXPECT_FALSE(rules->isConnectionWithSector(centre, F(), first, model));
    EXPECT_TRUE(rules->isConnectionWithSector(centre, B(), first, model));
    EXPECT_TRUE(rules->isConnectionWithSector(other, F(), first, model));
    EXPECT_FALSE(rules->isConnectionWithSector(centre, B(), second, model));
    // No tile on the neighbour never connects.
    EXPECT_FALSE(rules->isConnectionWithSector(centre, BR(), first, model));
}

TEST_F(ExplorationRulesTest, ADiscoveryIsTakenOnlyWithoutShipsOfAnyOtherColourTheAncientsIncluded) {
    auto sector = makeSector(1, allEdges(), true);
    auto hex = lay(*model, kCentre, sector);
    // A hex without a tile also answers true, so this query alone does not prove that there is a
    // discovery to pick up.
    EXPECT_TRUE(rules->canPlayerDiscover(first, hexAt(*model, kForward), model));
    // Neither ownership nor a ship of one's own is required. What matters is that no other colour
    // has ships here.
    EXPECT_TRUE(rules->canPlayerDiscover(first, hex, model));
    sector->setShips(2, *first, *ShipType::Interceptor());
    EXPECT_TRUE(rules->canPlayerDiscover(first, hex, model));
    // The alliance does not help here: unlike exploring, taking a discovery is refused to the
    // Duduz while an ancient ship is present.
    sector->setShips(1, *ancient, *ShipType::Interceptor());
    EXPECT_FALSE(rules->canPlayerDiscover(first, hex, model));
    EXPECT_FALSE(rules->canPlayerDiscover(second, hex, model));
    sector->setShips(0, *ancient, *ShipType::Interceptor());
    // Now both players have ships on the hex, so each bars the other. Removing First's
    // Interceptors below leaves Second alone and able to take it.
    sector->setShips(1, *second, *ShipType::Starbase());
    EXPECT_FALSE(rules->canPlayerDiscover(first, hex, model));
    EXPECT_FALSE(rules->canPlayerDiscover(second, hex, model));
    sector->setShips(0, *first, *ShipType::Interceptor());
    EXPECT_TRUE(rules->canPlayerDiscover(second, hex, model));
    // Once the sector's discovery flag is cleared the query refuses, even with no rival present.
    sector->setIsDiscovery(false);
    EXPECT_FALSE(rules->canPlayerDiscover(second, hex, model));
}

namespace {

// The build limit and the cheapest technologies, answered as the test says.
class DiscoveryRules : public StandardGameRules {
public:
    // Overriding this hook lets isDiscoveryAvailable run its real code while the test decides the
    // answer. The type and count asked for are kept so that the question itself can be checked.
    bool checkLimitsForBuildShip(const Ptr<ShipType>& shipType, int32_t count, const Ptr<PlayerColor>&,
                                 const Ptr<GameModel>&) override {
        askedShipType = shipType;
        askedCount = count;
        return roomForCruiser;
    }
    // Appends to the list it is given and returns that same list, so the caller gets back the very
    // object it passed in.
    ArrayListPtr cheapestTechnologyIdxesForPlayerColor(const Ptr<PlayerColor>&, const Ptr<GameModel>&,
                                                       const ArrayListPtr& result) override {
        for (int32_t index : cheapest) result->add(Value(index));
        return result;
    }
    // The scratch list is left empty by the query that used it.
    const ArrayListPtr& indexes() const { return scratchIndexes(); }

    bool roomForCruiser = true;
    std::vector<int32_t> cheapest;
    std::shared_ptr<ShipType> askedShipType;
    int32_t askedCount = 0;
};

}  // namespace

TEST_F(ExplorationRulesTest, AnAncientRewardIsAvailableOnlyWhenItCanBeTakenEveryOtherTileAlways) {
    auto discoveryRules = quandrel::core::Node::create<DiscoveryRules>();
    auto ship = std::make_shared<tavimore::model::discovery::AncientShipDiscovery>(2);
    auto technology = std::make_shared<tavimore::model::discovery::AncientTechnologyDiscovery>(2);
    auto money = std::make_shared<tavimore::model::discovery::ResourceDiscovery>(
        2, tavimore::model::ResourceType::Money(), 8);
    auto part = std::make_shared<tavimore::model::discovery::AncientShipPartDiscovery>(2, 0);

    EXPECT_TRUE(discoveryRules->isDiscoveryAvailable(ship, first, model));
    // The question behind an ancient ship is whether one more Cruiser fits within the player's
    // limit.
    EXPECT_EQ(discoveryRules->askedShipType, ShipType::Cruiser());
    EXPECT_EQ(discoveryRules->askedCount, 1);
    discoveryRules->roomForCruiser = false;
    EXPECT_FALSE(discoveryRules->isDiscoveryAvailable(ship, first, model));

    // The list of cheapest technologies is still empty, so there is nothing to hand out and the
    // reward is unavailable.
    EXPECT_FALSE(discoveryRules->isDiscoveryAvailable(technology, first, model));
    discoveryRules->cheapest = {4, 7};
    EXPECT_TRUE(discoveryRules->isDiscoveryAvailable(technology, first, model));
    // The stub appends to the list it is given, so indexes left over from this call would make a
    // later query see technologies that are not on offer.
    EXPECT_TRUE(discoveryRules->indexes()->isEmpty());

    // Room for a Cruiser is still denied at this point, yet money and ship parts are available:
    // their answer does not depend on that limit.
    EXPECT_TRUE(discoveryRules->isDiscoveryAvailable(money, first, model));
    EXPECT_TRUE(discoveryRules->isDiscoveryAvailable(part, first, model));
}

TEST_F(ExplorationRulesTest, MissingObjectsAreTypeErrorsRatherThanFollowedNulls) {
    const char* nullReference = "Error #1009: Cannot access a property or method of a null object reference.";
    lay(*model, kCentre, makeSector(1, allEdges()));
    // A null hex, direction or model is reported as a catchable TypeError, and each is tried alone
    // with the other arguments valid.
    EXPECT_ERROR(rules->canExploreFromHexModel(nullptr, F(), first, model), runtime::error::TypeError, nullReference);
    EXPECT_ERROR(rules->canExploreFromHexModel(hexAt(*model, kCentre), nullptr, first, model),
                 runtime::error::TypeError, nullReference);
    EXPECT_ERROR(rules->canExploreFromHexModel(hexAt(*model, kCentre), F(), first, nullptr),
                 runtime::error::TypeError, nullReference);
    EXPECT_ERROR(rules->hexIdxsToExploreFromHexIdx(hexIndex(0, 8), first, model), runtime::error::TypeError,
                 "no hex model at hex index 80000");
    // A tile that is not on the board has no neighbours to connect with.
    EXPECT_ERROR(rules->isConnectionWithSector(makeSector(105, allEdges()), F(), first, model),
                 runtime::error::TypeError, nullReference);
    EXPECT_ERROR(rules->exploreSector(nullptr, kForward, F(), model), runtime::error::TypeError, nullReference);
    // The failed call must leave the board as it was, with no half-placed tile on the hex.
    EXPECT_EQ(hexAt(*model, kForward)->sector(), nullptr);
    // A colour without a seat: no ships, no exploring; ships there ask for its species.
    EXPECT_FALSE(rules->canExploreFromHexModel(hexAt(*model, kCentre), F(), PlayerColor::Sixth(), model));
    hexAt(*model, kCentre)->sector()->setShips(1, *PlayerColor::Sixth(), *ShipType::Interceptor());
    EXPECT_ERROR(rules->canExploreFromHexModel(hexAt(*model, kCentre), F(), PlayerColor::Sixth(), model),
                 runtime::error::TypeError, "no player of colour Sixth in the game model");
}

TEST_F(ExplorationRulesTest, WithTheStandardRulesAnAncientRewardFollowsTheCruiserLimitAndTheResearchTrack) {
    auto counts = orvik::collection::ArrayList::create();
    for (int32_t count : {0, 1, 0, 0}) counts->add(Value(count));
    auto ship = std::make_shared<tavimore::model::discovery::AncientShipDiscovery>(2, counts);
    auto player = model->playerModelForColor(first);
    int32_t limit = player->species()->shipsLimitForType(*ShipType::Cruiser());
    // The limit is read from the species, so the test holds for whatever number that is. If it
    // were 4, three Cruisers would leave room for the rewarded one and four would not.
    player->setShips(limit - 1, *ShipType::Cruiser());
    EXPECT_TRUE(rules->isDiscoveryAvailable(ship, first, model));
    player->setShips(limit, *ShipType::Cruiser());
    EXPECT_FALSE(rules->isDiscoveryAvailable(ship, first, model));

    auto technology = std::make_shared<tavimore::model::discovery::AncientTechnologyDiscovery>(2);
    auto offered = model->researchTrack()->technologies();
    // The list is the track's own, so clearing it here empties the offer that the rule looks at.
    offered->clear();
    EXPECT_FALSE(rules->isDiscoveryAvailable(technology, first, model));
    auto grid = model->technologyWithName(TechnologyFactory::quantumGridTechnology());
    // A technology the player already has could not show that the offer alone makes the reward
    // available, so the test stops here if that is the case.
    ASSERT_FALSE(player->technologyTrack()->hasTechnologyWithName(grid->name()));
    model->researchTrack()->addTechnology(grid);
    EXPECT_TRUE(rules->isDiscoveryAvailable(technology, first, model));
}
