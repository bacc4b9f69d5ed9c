// Routes, research plans and ship reservations planned during one walk.
#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "runtime/Value.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/board/BoardTestSupport.h"
#include "tavimore/model/player/aiplayer/aidecision/AIMoveRoute.h"
#include "tavimore/model/player/aiplayer/aidecision/AIReservedShipsForMove.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipsCount.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"

using namespace tavimore::model::player::aiplayer::aidecision;
using orvik::collection::ArrayList;
using runtime::Value;
using tavimore::model::board::HexModel;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

namespace {

// The checks below expect this one text whether the missing object is a route's hex list, its ship
// type or a hex's sector.
const char* const kNullReference = "Error #1009: Cannot access a property or method of a null object reference.";

// The hex belongs to no board. Tests read idx() back from it instead of writing out numbers, and
// hexes used together get different coordinates to keep their indexes apart.
std::shared_ptr<HexModel> hexAt(int32_t column, int32_t row) {
    auto hex = std::make_shared<HexModel>();
    hex->setColumn(column);
    hex->setRow(row);
    return hex;
}

std::shared_ptr<AIMoveRoute::HexList> hexes(std::initializer_list<std::shared_ptr<HexModel>> cells) {
    auto list = AIMoveRoute::HexList::create();
    for (const auto& cell : cells) list->add(cell);
    return list;
}

// The owner defaults to the first seat because setDrives changes that seat's blueprints, and
// movesCount asks the blueprint of the route's owner.
AIMoveRoutePtr route(const std::shared_ptr<ShipType>& type, std::initializer_list<std::shared_ptr<HexModel>> cells,
                     const std::shared_ptr<PlayerColor>& owner = PlayerColor::First()) {
    return std::make_shared<AIMoveRoute>(owner, type, hexes(cells));
}

std::vector<std::string> namesOf(const ArrayList& list) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.size(); ++i) names.push_back(list.get(i).string());
    return names;
}

// The first seat's blueprint of a type in a two-seat game, its drives all
// made the named part.
void setDrives(const tavimore::model::GameModelNode& model, const ShipType& type, const std::string& drive) {
    // This is the design the model itself goes on using, not a private copy: the speed read from
    // the model afterwards shows the new drives.
    auto design = model.shipDesignForTypeAndPlayerColor(type, PlayerColor::First());
    for (int32_t slot = 0; slot < design->size(); ++slot) {
        auto part = design->shipPartAtIndex(slot);
        // A slot may be empty, hence the null check. Drives are found by the word in their name,
        // so a second call can replace what the first one fitted, and a design without a drive is
        // left as it was.
        if (part && part->name().find("drive") != std::string::npos) {
            design->setShipPart(model.shipPartForName(drive), slot);
        }
    }
}

}  // namespace

TEST(AIMoveRoute, EndsIndexesAndLength) {
    auto a = hexAt(1, 2), b = hexAt(2, 2), c = hexAt(3, 1);
    auto three = route(ShipType::Cruiser(), {a, b, c});
    EXPECT_EQ(three->sourceHex(), a);
    EXPECT_EQ(three->destHex(), c);
    EXPECT_EQ(three->sourceHexIndex(), a->idx());
    EXPECT_EQ(three->destHexIndex(), c->idx());
    // Length counts steps, not hexes, so it is the size of the list minus one: three hexes give 2,
    // one gives 0 and an empty list gives -1.
    EXPECT_EQ(three->length(), 2);
    EXPECT_EQ(three->shipType(), ShipType::Cruiser());

    auto one = route(ShipType::Cruiser(), {b});
    EXPECT_EQ(one->sourceHex(), b);
    EXPECT_EQ(one->destHex(), b);
    EXPECT_EQ(one->length(), 0);

    auto empty = route(ShipType::Cruiser(), {});
    EXPECT_EQ(empty->sourceHex(), nullptr);
    EXPECT_EQ(empty->destHex(), nullptr);
    // With no hex at either end the index is -1, while the hex itself is null. The reservation
    // test further down relies on this value.
    EXPECT_EQ(empty->sourceHexIndex(), -1);
    EXPECT_EQ(empty->destHexIndex(), -1);
    EXPECT_EQ(empty->length(), -1);

    // The list is live and replaceable.
    empty->hexesInRoute()->add(a);
    // The hex was added through the list that the accessor returned, and the route sees it at once
    // because nothing about the ends was stored earlier.
    EXPECT_EQ(empty->sourceHexIndex(), a->idx());
    empty->setHexesInRoute(hexes({c, a}));
    EXPECT_EQ(empty->destHex(), a);

    // A route built without arguments has no list at all. That is not the same as an empty list:
    // it raises an error where the empty route answers -1 or null.
    auto none = std::make_shared<AIMoveRoute>();
    EXPECT_ERROR(none->length(), runtime::error::TypeError, kNullReference);
    EXPECT_ERROR(none->sourceHex(), runtime::error::TypeError, kNullReference);
}

TEST(AIMoveRoute, MovesCountDividesByTheOwnersBlueprintSpeedRoundingUp) {
    game_model_test_support::Factories factories;
    auto model = factories.standard(game_model_test_support::firstSeats(2));
    auto a = hexAt(0, 0), b = hexAt(1, 0), c = hexAt(2, 0), d = hexAt(3, 0);

    setDrives(*model, *ShipType::Cruiser(), "nuclear-drive");
    // The expected counts below are worked out from this speed, so the test stops if the drives
    // did not give it.
    ASSERT_EQ(model->shipDesignForTypeAndPlayerColor(*ShipType::Cruiser(), PlayerColor::First())->speed(), 1);
    // Four hexes make three steps, and at speed 1 that takes three moves.
    EXPECT_EQ(route(ShipType::Cruiser(), {a, b, c, d})->movesCount(*model), 3);
    EXPECT_EQ(route(ShipType::Cruiser(), {a})->movesCount(*model), 0);

    setDrives(*model, *ShipType::Cruiser(), "fusion-drive");
    ASSERT_EQ(model->shipDesignForTypeAndPlayerColor(*ShipType::Cruiser(), PlayerColor::First())->speed(), 2);
    // Three steps at speed 2 are one and a half moves, which is rounded up to 2.
    EXPECT_EQ(route(ShipType::Cruiser(), {a, b, c, d})->movesCount(*model), 2);
    // Two steps at speed 2 divide evenly, so rounding up must not add a move here.
    EXPECT_EQ(route(ShipType::Cruiser(), {a, b, c})->movesCount(*model), 1);
    // Another seat's blueprint is not asked.
    EXPECT_EQ(route(ShipType::Cruiser(), {a, b, c, d}, PlayerColor::Second())->movesCount(*model), 3);

    // A blueprint without drive never divides by zero: a step is unreachable.
    ASSERT_EQ(model->shipDesignForTypeAndPlayerColor(*ShipType::Starbase(), PlayerColor::First())->speed(), 0);
    // One step at speed 0 gives the largest int32_t, a value callers can compare with but should
    // not add to, since any positive addition would overflow.
    EXPECT_EQ(route(ShipType::Starbase(), {a, b})->movesCount(*model), std::numeric_limits<int32_t>::max());
    // A route with no steps needs no moves, even when the ship cannot move at all.
    EXPECT_EQ(route(ShipType::Starbase(), {a})->movesCount(*model), 0);

    // The game has two seats, so the third colour has no blueprint to ask; the error names the
    // colour instead of reporting a null reference.
    EXPECT_ERROR(route(ShipType::Cruiser(), {a, b}, PlayerColor::Third())->movesCount(*model),
                 runtime::error::TypeError, "no player of colour Third in the game model");
    EXPECT_ERROR(route(nullptr, {a, b})->movesCount(*model), runtime::error::TypeError, kNullReference);
}

TEST(AIResearchPlan, InitialisersStartNewListsAndCloneCopiesTheNames) {
    AIResearchPlan plan;
    EXPECT_EQ(plan.weight(), 0);
    EXPECT_EQ(plan.scienceToTrade(), 0);
    // A new plan already owns an empty list, so callers may add names without creating one first.
    ASSERT_NE(plan.technologyNames(), nullptr);
    EXPECT_TRUE(plan.technologyNames()->isEmpty());

    plan.initializeWithWeight(1.5, 3);
    EXPECT_EQ(plan.weight(), 1.5);
    EXPECT_EQ(plan.scienceToTrade(), 3);
    EXPECT_TRUE(plan.technologyNames()->isEmpty());

    plan.initializeWithTechnologyName(2.25, "starbase", 1);
    EXPECT_EQ(namesOf(*plan.technologyNames()), (std::vector<std::string>{"starbase"}));

    auto given = ArrayList::create();
    given->add(Value("plasma-cannon"));
    given->add(Value("monolith"));
    plan.initializeWithTechnologyNames(4, given, 0);
    // The name "starbase" from the call before is gone: each initialiser replaces the names and
    // does not add to them.
    EXPECT_EQ(namesOf(*plan.technologyNames()), (std::vector<std::string>{"plasma-cannon", "monolith"}));
    // The plan keeps its own list, so a caller can go on using the one it passed in; it is passed
    // again below.
    EXPECT_NE(plan.technologyNames(), given);
    // A null list is taken as no names, and the plan still ends up with a list that can be used.
    plan.initializeWithTechnologyNames(4, nullptr, 0);
    EXPECT_TRUE(plan.technologyNames()->isEmpty());

    auto original = std::make_shared<AIResearchPlan>();
    original->initializeWithTechnologyNames(4, given, 2);
    // clone() returns a more general pointer, so the cast also checks that the copy really is a
    // research plan.
    auto copy = std::dynamic_pointer_cast<AIResearchPlan>(original->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->weight(), 4);
    EXPECT_EQ(copy->scienceToTrade(), 2);
    // The copy is changed in both its list and its weight, so a list shared with the original
    // would show up as a third name there.
    copy->technologyNames()->add(Value("advanced-labs"));
    copy->setWeight(7);
    EXPECT_EQ(namesOf(*copy->technologyNames()),
              (std::vector<std::string>{"plasma-cannon", "monolith", "advanced-labs"}));
    EXPECT_EQ(namesOf(*original->technologyNames()), (std::vector<std::string>{"plasma-cannon", "monolith"}));
    EXPECT_EQ(original->weight(), 4);
    // No value equality: a list finds a plan only by identity.
    auto list = ArrayList::create();
    list->add(Value(original));
    EXPECT_FALSE(list->contains(Value(copy)));
}

TEST(AIShipsCount, OneCountPerShipTypeFromZero) {
    AIShipsCount count;
    // Types that were never added answer 0 instead of raising an error.
    for (const auto& type : ShipType::all()) EXPECT_EQ(count.shipsForType(*type), 0);
    count.addShips(2, *ShipType::Dreadnought());
    count.addShips(3, *ShipType::Dreadnought());
    // Counts are not held at zero: adding -1 to an untouched type gives -1, while 2 and 3 for the
    // dreadnought add up to 5.
    count.addShips(-1, *ShipType::Interceptor());
    EXPECT_EQ(count.shipsForType(*ShipType::Dreadnought()), 5);
    EXPECT_EQ(count.shipsForType(*ShipType::Interceptor()), -1);
    EXPECT_EQ(count.shipsForType(*ShipType::Cruiser()), 0);
    // A default-made type is not one of the enumeration's values and has index -1. It has no place
    // in the counts, so it is refused instead of being read as 0.
    ShipType stray;
    EXPECT_ERROR(count.shipsForType(stray), runtime::error::RangeError, "ship type index out of range: -1");
}

TEST(AIReservedShipsForMove, RoutesAndCountsPerHex) {
    auto a = hexAt(1, 1), b = hexAt(2, 1), c = hexAt(3, 1);
    AIReservedShipsForMove reserved;
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Cruiser(), a->idx()), 0);

    auto map = AIRouteMap::create();
    map->add(route(ShipType::Cruiser(), {a, b}));
    // Two routes of one type that start on the same hex add up, giving 2 cruisers on a.
    map->add(route(ShipType::Cruiser(), {a, c}));
    map->add(route(ShipType::Dreadnought(), {b, c}));
    reserved.reserveShipsByMapRoute(*map);
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Cruiser(), a->idx()), 2);
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Dreadnought(), b->idx()), 1);
    // Ships are reserved where a route starts, not where it ends: a cruiser route leads to b, yet
    // no cruiser is reserved there.
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Cruiser(), b->idx()), 0);

    reserved.reserveShipsByAIMoveRoute(*route(ShipType::Cruiser(), {b, a}));
    reserved.reserveShipType(*ShipType::Cruiser(), c->idx());
    reserved.reserveShipTypeWithCount(*ShipType::Cruiser(), 4, c->idx());
    // A reservation without a count adds one ship, and the next call adds four more, making 5.
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Cruiser(), c->idx()), 5);
    // The total runs over the hexes: 2 on a, 1 on b and 5 on c make 8.
    EXPECT_EQ(reserved.allShipsCountReservedForShipType(*ShipType::Cruiser()), 8);
    EXPECT_EQ(reserved.allShipsCountReservedForShipType(*ShipType::Starbase()), 0);

    reserved.removeReservationOnHexIndex(a->idx());
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Cruiser(), a->idx()), 0);
    // Just the two cruisers on a are dropped, leaving 1 on b and 5 on c.
    EXPECT_EQ(reserved.allShipsCountReservedForShipType(*ShipType::Cruiser()), 6);
    reserved.removeReservationOnHexIndex(a->idx());  // nothing left there

    // An empty route reserves on no hex (-1).
    reserved.reserveShipsByAIMoveRoute(*route(ShipType::Interceptor(), {}));
    // The index -1 of the missing source hex is used like any other key, so the ship is still
    // counted, although on no real hex.
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Interceptor(), -1), 1);
    EXPECT_ERROR(reserved.reserveShipsByAIMoveRoute(*route(nullptr, {a})), runtime::error::TypeError, kNullReference);
}

TEST(AIReservedShipsForMove, AHexReservesEveryShipOfTheColourInItsSector) {
    auto board = board_test::standardBoard();
    auto hex = board->hexCenter();
    auto sector = board_test::sector(101);
    // The sector mixes two colours and several types so the checks can tell whether colour, type
    // and number are each respected.
    sector->addShips(2, *PlayerColor::First(), *ShipType::Cruiser());
    sector->addShips(1, *PlayerColor::First(), *ShipType::Starbase());
    sector->addShips(3, *PlayerColor::Second(), *ShipType::Interceptor());
    hex->setSector(sector);

    AIReservedShipsForMove reserved;
    // One cruiser is reserved beforehand to show that reserving by hex adds to what is there: 1
    // plus the 2 in the sector gives 3.
    reserved.reserveShipType(*ShipType::Cruiser(), hex->idx());
    reserved.reserveShipsByHexModel(*hex, *PlayerColor::First());
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Cruiser(), hex->idx()), 3);
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Starbase(), hex->idx()), 1);
    // The three interceptors belong to the second seat and must not be counted for the first.
    EXPECT_EQ(reserved.shipsCountReservedForShipType(*ShipType::Interceptor(), hex->idx()), 0);

    auto empty = board_test::cellAt(*board, 1, 0);
    ASSERT_NE(empty, nullptr);
    // The error below depends on this cell having no sector, so that is made certain first.
    ASSERT_EQ(empty->sector(), nullptr);
    EXPECT_ERROR(reserved.reserveShipsByHexModel(*empty, *PlayerColor::First()), runtime::error::TypeError,
                 kNullReference);
}
