// The helper's board queries and costs on small boards made to order.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using tavimore::logic::ai::helper::AIHelperNode;
using tavimore::logic::request::action::build::BuildingShipInfo;
using tavimore::model::combat::Fleet;
using tavimore::model::player::aiplayer::aidecision::AIMoveRoute;
using tavimore::model::player::aiplayer::aidecision::AIRouteMap;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;

namespace {

// The text expected when a helper query runs into a null object; it is compared together with the
// error type, TypeError.
const char* const kNullReference = "Error #1009: Cannot access a property or method of a null object reference.";

// A null list comes out as an empty vector, so this cannot tell null from empty. Where the
// difference matters, the test compares the list with nullptr itself.
std::vector<int32_t> indexesOf(const orvik::collection::TypedListPtr<HexModel>& hexes) {
    std::vector<int32_t> indexes;
    if (hexes) {
        for (const auto& hex : *hexes) indexes.push_back(hex->idx());
    }
    return indexes;
}

// Unlike indexesOf this takes the list by reference, so the caller dereferences its pointer first
// and must know that it is not null.
std::vector<int32_t> numbersOf(const orvik::collection::TypedList<Sector>& sectors) {
    std::vector<int32_t> numbers;
    for (const auto& sector : sectors) numbers.push_back(sector->sectorNumber());
    return numbers;
}

// First (Duduz) and Second (Vedeviz) on an empty board.
class AIHelperBoardTest : public ::testing::Test {
protected:
    // Must stay declared before helper: members are initialised in declaration order, and helper
    // is bound to the node that s.helper() gives.
    AIScenario s;
    const AIHelperNode& helper = *s.helper();
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
};

}  // namespace

// The doubles are compared exactly, which works because each is expected to be the very constant
// written here and not the result of arithmetic.
TEST(AIHelperNode, TheConstantsOfTheAI) {
    EXPECT_EQ(AIHelperNode::combatRange(), 5);
    EXPECT_EQ(AIHelperNode::optimalUpgradesCount(), 2);
    EXPECT_EQ(AIHelperNode::battlesCountInSingleSimulation(), 10);
    EXPECT_EQ(AIHelperNode::minimalChanceForAttackForBeginner(), 0.9);
    EXPECT_EQ(AIHelperNode::minimalChanceForAttackInLastRound(), 0.5);
    EXPECT_EQ(AIHelperNode::minimalChanceForAttackAncients(), 0.8);
    EXPECT_EQ(AIHelperNode::minimalChanceForAttack(), 0.7);
    EXPECT_EQ(AIHelperNode::minimalChanceForDefenceBuilding(), 0.5);
    EXPECT_EQ(AIHelperNode::minimalChanceForNotRetreat(), 0.3);
    // As the largest int32_t it compares above every real distance or move count, but adding a
    // positive number to it would overflow. It has to be passed on as it is, not summed.
    EXPECT_EQ(AIHelperNode::unreachable(), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(quandrel::core::Node::create<AIHelperNode>()->name(), "AIHelperNode");
}

// The board is not empty: it holds one sector, but of the other seat, so the empty results come
// from the ownership filter.
TEST_F(AIHelperBoardTest, ASeatWithoutSectorsGetsEmptyListsAndNoHexesForNoSectors) {
    s.lay(0, {.number = 1}).owner(second);
    auto player = s.player(first);
    EXPECT_TRUE(helper.playerOwnedSectorsForPlayerModel(player, s.config())->isEmpty());
    EXPECT_TRUE(helper.playerOwnedHexModelsForPlayerModel(player, s.config())->isEmpty());
    EXPECT_TRUE(helper.neighborHexModelsForPlayerModel(player, s.config())->isEmpty());
    EXPECT_EQ(helper.spaceStructuresCountForSpaceStructureType(SpaceStructureType::Orbital(), player, s.config()), 0);
    // An empty list of sectors gives null, while the player queries above give an empty list for
    // the same situation. A caller of fromSectorsToHexes has to check for null before looping.
    EXPECT_EQ(helper.fromSectorsToHexes(*orvik::collection::TypedList<Sector>::create(), s.config()), nullptr);
}

// Of the four tiles, 103 belongs to Second and 104 to nobody, so only 102 and 1 may appear. 102
// comes ahead of 1, so the result does not follow ascending sector numbers.
TEST_F(AIHelperBoardTest, OwnedSectorsAndTheirHexesComeInBoardOrder) {
    int32_t f = s.next(0, F()), b = s.next(0, B()), fr = s.next(0, FR());
    s.lay(f, {.number = 102}).owner(first);
    s.lay(fr, {.number = 103}).owner(second);
    s.lay(0, {.number = 1}).owner(first);
    s.lay(b, {.number = 104});

    auto sectors = helper.playerOwnedSectorsForPlayerModel(s.player(first), s.config());
    EXPECT_EQ(numbersOf(*sectors), (std::vector<int32_t>{102, 1}));
    EXPECT_EQ(indexesOf(helper.playerOwnedHexModelsForPlayerModel(s.player(first), s.config())),
              (std::vector<int32_t>{f, 0}));
    // Any list of sectors, in the order given.
    auto mixed = orvik::collection::TypedList<Sector>::create();
    // Sector 104 has no owner and is still translated: this query maps sectors to hexes and does
    // not filter by seat.
    mixed->add(s.tile(b).sector());
    mixed->add(s.tile(0).sector());
    EXPECT_EQ(indexesOf(helper.fromSectorsToHexes(*mixed, s.config())), (std::vector<int32_t>{b, 0}));
    // A sector off the board has no hex.
    mixed->add(makeSector(105, {}));
    // One sector without a hex fails the whole call. It is not skipped, and the two hexes found
    // for the earlier sectors are not returned.
    EXPECT_ERROR(helper.fromSectorsToHexes(*mixed, s.config()), runtime::error::TypeError, kNullReference);
}

// First owns the centre, b and fl. A neighbour is listed when it is not First's own and both tiles
// have a wormhole on the shared edge, and it keeps the place where the search first met it.
TEST_F(AIHelperBoardTest, NeighboursNeedWormholesOnBothEdgesAndAreListedOnceWhereFirstFound) {
    int32_t f = s.next(0, F()), fr = s.next(0, FR()), br = s.next(0, BR()), b = s.next(0, B()),
            fl = s.next(0, FL());
    // The hex beyond FL in direction FR is the centre's F neighbour: reached from both owned sectors.
    ASSERT_EQ(s.next(fl, FR()), f);
    // With f bordering both the centre and fl, a search that did not drop duplicates would list f
    // twice.
    s.lay(0, {.number = 1}).owner(first);
    s.lay(f, {.number = 102});
    s.lay(fr, {.number = 103}).owner(second);
    // Its only wormhole faces away from the centre until the tile is turned toward it.
    auto oneSided = s.lay(br, {.number = 104, .wormholes = {F()}});
    s.lay(b, {.number = 105}).owner(first);
    s.lay(fl, {.number = 106}).owner(first);
    // Beyond FL's open edge, a tile without wormholes.
    s.lay(s.next(fl, F()), {.number = 107, .wormholes = {}});

    EXPECT_EQ(indexesOf(helper.neighborHexModelsForPlayerModel(s.player(first), s.config())),
              (std::vector<int32_t>{f, fr}));
    // Same search with a further filter: f is a neighbour but has no owner, so only Second's fr is
    // left.
    EXPECT_EQ(indexesOf(helper.neighborHexModelsOwnedByOthersForPlayerModel(s.player(first), s.config())),
              (std::vector<int32_t>{fr}));

    // The tile lies to the BR of the centre, so the edge they share is its FL edge. Turning its
    // single wormhole there opens both sides, and br joins the list after fr.
    oneSided.rotated(FL());
    // Checks that the turn really put the wormhole on the FL edge, so that a failure below points
    // at the neighbour search and not at the set-up.
    ASSERT_TRUE(oneSided.sector()->isWormHoleForHexDirection(*FL()));
    EXPECT_EQ(indexesOf(helper.neighborHexModelsForPlayerModel(s.player(first), s.config())),
              (std::vector<int32_t>{f, fr, br}));
    // Second's sector sees the centre (BackwardLeft) before F (ForwardLeft).
    EXPECT_EQ(indexesOf(helper.neighborHexModelsForPlayerModel(s.player(second), s.config())),
              (std::vector<int32_t>{0, f}));
}

// The value of a hex is the sector's printed points plus the number of monoliths times what one is
// worth to the colour asked about.
TEST_F(AIHelperBoardTest, VictoryPointsCountMonolithsAtTheSeatsValue) {
    auto tile = s.lay(0, {.number = 1, .victoryPoints = 2});
    EXPECT_EQ(helper.victoryPointsForHexModel(tile.hex(), first, s.config()), 2);
    tile.monoliths(2);
    // The worth of a monolith is read from the seat's species, so the expected sum follows the
    // game data. If one were worth 3, the tile would give 2 + 2 * 3 = 8.
    auto monolith = std::dynamic_pointer_cast<tavimore::model::structure::MonolithStructure>(
        s.player(first)->species()->spacesStructureForType(*SpaceStructureType::Monolith()));
    ASSERT_NE(monolith, nullptr);
    EXPECT_EQ(helper.victoryPointsForHexModel(tile.hex(), first, s.config()), 2 + 2 * monolith->victoryPoints());
    // A hex on which no sector was laid is an error, not a hex worth 0, so callers must ask only
    // about hexes with a sector.
    EXPECT_ERROR(helper.victoryPointsForHexModel(s.hex(s.next(0, F())), first, s.config()), runtime::error::TypeError,
                 kNullReference);
    // A colour that no seat plays fails with its own message, since the lookup of the player comes
    // up empty although the hex is valid.
    EXPECT_ERROR(helper.victoryPointsForHexModel(tile.hex(), PlayerColor::Third(), s.config()),
                 runtime::error::TypeError, "no player of colour Third in the game model");
}

// Advanced science comes to 3: two places in sector 1, one of them occupied, and one in sector
// 103. Second's science place in 102 is left out.
TEST_F(AIHelperBoardTest, StructuresAndAdvancedPlacesAreCountedOverTheSeatsSectors) {
    s.lay(0, {.number = 1, .planets = {{science(true), money(true)}, {materials(), science(true)}}})
        .owner(first)
        .occupy(0, 0)
        .monoliths(1)
        .orbitals(2);
    // Another seat's sector with an orbital and an advanced science place: if ownership were
    // ignored, the counts below would be 3 orbitals and 4 science places.
    s.lay(s.next(0, F()), {.number = 102, .planets = {{science(true)}}}).owner(second).orbitals(1);
    // A place accepting science first and money second counts for science only.
    s.lay(s.next(0, B()), {.number = 103, .planets = {{Place{{ResourceType::Science(), ResourceType::Money()}, true}}}})
        .owner(first);

    auto player = s.player(first);
    // Structures are counted one by one, not by sector: a single sector with two orbitals gives 2.
    EXPECT_EQ(helper.spaceStructuresCountForSpaceStructureType(SpaceStructureType::Orbital(), player, s.config()), 2);
    EXPECT_EQ(helper.spaceStructuresCountForSpaceStructureType(SpaceStructureType::Monolith(), player, s.config()), 1);
    // Places, not planets, occupied or not.
    EXPECT_EQ(helper.advancedPopulationPlanetsForResourceType(ResourceType::Science(), player, s.config()), 3);
    // Only the money place of sector 1 counts. The place in 103 also takes money, but as its
    // second resource.
    EXPECT_EQ(helper.advancedPopulationPlanetsForResourceType(ResourceType::Money(), player, s.config()), 1);
    // Sector 1 does have a materials place, but it was made without the advanced flag.
    EXPECT_EQ(helper.advancedPopulationPlanetsForResourceType(ResourceType::Materials(), player, s.config()), 0);
}

TEST_F(AIHelperBoardTest, CostsOfShipsAtTheOwnersBlueprints) {
    // Expected costs are read from the seat's current blueprints, so the test checks the
    // multiplication and not a particular price.
    auto cost = [&](const std::shared_ptr<ShipType>& type) {
        return s.player(first)->species()->shipDesignForType(*type)->cost();
    };
    auto fleet = std::make_shared<Fleet>();
    fleet->initializeWithPlayerColor(first);
    fleet->addFleetUnit(ShipType::Cruiser());
    fleet->addFleetUnit(ShipType::Cruiser());
    EXPECT_EQ(helper.shipsCost(ShipType::Cruiser(), fleet, s.config()), 2 * cost(ShipType::Cruiser()));
    // A type the fleet does not hold costs 0 and is no error.
    EXPECT_EQ(helper.shipsCost(ShipType::Dreadnought(), fleet, s.config()), 0);

    auto variant = orvik::collection::TypedList<BuildingShipInfo>::create();
    // A variant without ships is valid and costs nothing.
    EXPECT_EQ(helper.variantCostFor(*variant, s.player(first)), 0);
    // The second argument is the number of ships, so this entry is three interceptors and the next
    // a single dreadnought.
    variant->add(std::make_shared<BuildingShipInfo>(ShipType::Interceptor(), 3, -1));
    variant->add(std::make_shared<BuildingShipInfo>(ShipType::Dreadnought(), 1, -1));
    EXPECT_EQ(helper.variantCostFor(*variant, s.player(first)),
              3 * cost(ShipType::Interceptor()) + cost(ShipType::Dreadnought()));
}

TEST_F(AIHelperBoardTest, MovesOfARoadMapAddUpAndAShipThatCannotMoveIsUnreachable) {
    // The hexes carry no sectors in this test: counting moves needs only the length of a road and
    // the speed of the ship.
    auto hexes = [&](std::vector<int32_t> indexes) {
        auto list = orvik::collection::TypedList<HexModel>::create();
        for (int32_t index : indexes) list->add(s.hex(index));
        return list;
    };
    int32_t f = s.next(0, F()), ff = s.next(f, F()), fff = s.next(ff, F());
    auto roads = AIRouteMap::create();
    // A map without roads needs no moves, which is different from one that cannot be flown.
    EXPECT_EQ(helper.movesCountOfRoadMap(*roads, s.config()), 0);

    int32_t speed = s.model()->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), first)->speed();
    // The expected count below divides by the speed, so zero has to be ruled out first.
    ASSERT_GT(speed, 0);
    roads->add(std::make_shared<AIMoveRoute>(first, ShipType::Interceptor(), hexes({0, f, ff, fff})));
    roads->add(std::make_shared<AIMoveRoute>(first, ShipType::Interceptor(), hexes({0, f})));
    // A road lists its starting hex, so four hexes are three steps. Each road is rounded up to
    // whole moves by itself: at speed 2 the first takes (3 + 1) / 2 = 2 and the second 1, together
    // 3, although the four steps pooled would fit into 2.
    EXPECT_EQ(helper.movesCountOfRoadMap(*roads, s.config()), (3 + speed - 1) / speed + 1);

    // Starbases have no drive: a road with a step for one is never flown.
    roads->add(std::make_shared<AIMoveRoute>(first, ShipType::Starbase(), hexes({0, f})));
    // One road that cannot be flown makes the whole map unreachable, and the moves already counted
    // for the other two roads are dropped, not added.
    EXPECT_EQ(helper.movesCountOfRoadMap(*roads, s.config()), AIHelperNode::unreachable());
}
