/*
 * Checks how a fleet numbers, finds, removes, copies and compares its units, and how a unit
 * reaches back to its fleet. Fleets are built in two ways: from the ships on a hex, set up by
 * battleHex, or from a colour and a list of types with fleetOf. IDs start at 1 and rise with each
 * added unit, so the tests address units by their place in that list. A unit does not keep its
 * fleet alive, so a test must hold the fleet while it asks a unit for its owner. The last test
 * removes units on two threads, each with fleets of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "CombatTestSupport.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "orvik/collection/CollectionUtil.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using namespace combat_test_support;
using combat::Fleet;
using combat::FleetPtr;
using combat::FleetUnit;
using runtime::Value;

namespace {

// The IDs follow the list of types: {Cruiser, Interceptor, Cruiser} gives cruisers 1 and 3 and
// interceptor 2.
FleetPtr fleetOf(const std::shared_ptr<PlayerColor>& color, std::initializer_list<std::shared_ptr<ShipType>> types) {
    auto fleet = std::make_shared<Fleet>();
    fleet->initializeWithPlayerColor(color);
    for (const auto& type : types) fleet->addFleetUnit(type);
    return fleet;
}

// Gives the IDs in the order in which the fleet returns its units. A test that expects a fixed
// list of several IDs has to sort them first.
std::vector<int32_t> ids(const Fleet& fleet) {
    std::vector<int32_t> result;
    for (const Value& v : *fleet.allFleetUnits()) result.push_back(v.cast<FleetUnit>()->ID());
    return result;
}

}  // namespace

// The dreadnought is listed first but gets the last ID, since the numbers follow the ship types
// and not the order of placing: interceptors 1 and 2, dreadnought 3. Ships of another colour on
// the same hex are left out.
TEST(Fleet, FromTheBoardNumbersTheUnitsInShipTypeOrder) {
    auto [board, hex] = battleHex({{PlayerColor::Second(), ShipType::Dreadnought(), 1},
                                   {PlayerColor::Second(), ShipType::Interceptor(), 2},
                                   {PlayerColor::Fourth(), ShipType::Cruiser(), 1}});
    auto fleet = Fleet::fleetForPlayerColor(PlayerColor::Second(), hex);
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(fleet->ownerColor(), PlayerColor::Second());
    // The counter holds the last ID given, not the next one to give.
    EXPECT_EQ(fleet->currentID(), 3);
    EXPECT_EQ(fleet->fleetUnit(1)->shipType(), ShipType::Interceptor());
    EXPECT_EQ(fleet->fleetUnit(2)->shipType(), ShipType::Interceptor());
    EXPECT_EQ(fleet->fleetUnit(3)->shipType(), ShipType::Dreadnought());
    for (int32_t id = 1; id <= 3; ++id) {
        EXPECT_EQ(fleet->fleetUnit(id)->fleet(), fleet);
        EXPECT_EQ(fleet->fleetUnit(id)->ownerColor(), PlayerColor::Second());
        EXPECT_EQ(fleet->fleetUnit(id)->damages(), 0);
    }
    // The cruiser on this hex belongs to Fourth, so it does not count for this fleet.
    EXPECT_EQ(fleet->shipCount(ShipType::Cruiser()), 0);
}

// The answer is null and not an empty fleet, so a caller has to test it before use. A null colour
// is treated as a colour without ships, not as an error.
TEST(Fleet, AColourWithoutShipsOnTheHexGetsNoFleet) {
    auto [board, hex] = battleHex({{PlayerColor::Second(), ShipType::Interceptor(), 1}});
    EXPECT_EQ(Fleet::fleetForPlayerColor(PlayerColor::Third(), hex), nullptr);
    EXPECT_EQ(Fleet::fleetForPlayerColor(nullptr, hex), nullptr);
}

TEST(Fleet, AHexThatCannotHoldShipsIsRefused) {
    EXPECT_ERROR(Fleet::fleetForPlayerColor(PlayerColor::First(), nullptr), runtime::error::TypeError,
                 "a fleet is built from the ships on a hex model, not null");
    // The plain board is used here because battleHex would put a tile on the centre cell, and the
    // missing tile is the case wanted.
    auto board = board_test::standardBoard();
    EXPECT_ERROR(Fleet::fleetForPlayerColor(PlayerColor::First(), board->hexCenter()), runtime::error::TypeError,
                 "hex model 0 has no sector tile");
}

// The three units get 1, 2 and 3. After 2 is removed the starbase becomes 4, so an ID kept from
// earlier can never come to mean another unit.
TEST(Fleet, IdsAreNeverReused) {
    auto fleet = fleetOf(PlayerColor::First(), {ShipType::Interceptor(), ShipType::Interceptor(), ShipType::Cruiser()});
    fleet->removeFleetUnit(2);
    fleet->removeFleetUnit(9);  // not held: nothing happens
    fleet->addFleetUnit(ShipType::Starbase());
    auto held = ids(*fleet);
    // The map's order is not the point here.
    orvik::collection::CollectionUtil::sortVector(held,
                                                  [](int32_t a, int32_t b) { return a < b ? -1 : (a > b ? 1 : 0); });
    EXPECT_EQ(held, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(fleet->fleetUnit(2), nullptr);

    // Clearing drops the units but leaves the counter at 4, which is why the next unit gets 5 and
    // not 1.
    fleet->clearFleet();
    EXPECT_EQ(fleet->allFleetUnits()->size(), 0);
    fleet->addFleetUnit(ShipType::Cruiser());
    EXPECT_EQ(ids(*fleet), (std::vector<int32_t>{5}));
}

TEST(Fleet, RemovingAShipTypeLeavesTheOthersAndReleasesTheUnits) {
    auto fleet = fleetOf(PlayerColor::First(), {ShipType::Cruiser(), ShipType::Interceptor(), ShipType::Cruiser()});
    // A weak pointer lets the test see whether the unit is gone. A shared pointer would itself
    // keep the unit alive.
    std::weak_ptr<FleetUnit> cruiser = fleet->fleetUnit(1);
    fleet->removeFleetUnits(ShipType::Cruiser());
    EXPECT_EQ(ids(*fleet), (std::vector<int32_t>{2}));
    EXPECT_EQ(fleet->fleetUnit(2)->shipType(), ShipType::Interceptor());
    EXPECT_TRUE(cruiser.expired());  // the snapshot keeps nothing alive
    // Removing a type the fleet does not hold changes nothing and raises no error.
    fleet->removeFleetUnits(ShipType::Starbase());
    EXPECT_EQ(fleet->shipCount(ShipType::Interceptor()), 1);
}

TEST(Fleet, UnitsOfATypeAreAListOrNothing) {
    auto fleet = fleetOf(PlayerColor::First(), {ShipType::Cruiser(), ShipType::Interceptor(), ShipType::Cruiser()});
    // No unit of the type gives null, not an empty list, while shipCount answers 0 in such a case.
    // Callers must check before they ask for the size.
    EXPECT_EQ(fleet->fleetUnits(ShipType::Starbase()), nullptr);
    auto cruisers = fleet->fleetUnits(ShipType::Cruiser());
    ASSERT_NE(cruisers, nullptr);
    ASSERT_EQ(cruisers->size(), 2);
    EXPECT_EQ(cruisers->at(0), fleet->fleetUnit(1));
    EXPECT_EQ(cruisers->at(1), fleet->fleetUnit(3));
    EXPECT_EQ(fleet->shipCount(ShipType::Cruiser()), 2);
}

// The source ends with the dreadnought 1, carrying 2 damages, and the cruiser 3, with the counter
// at 3. The copy has to take over this gap in the IDs as well.
TEST(Fleet, ACopyHasNewUnitsOfItsOwn) {
    auto source = fleetOf(PlayerColor::Fifth(), {ShipType::Dreadnought(), ShipType::Interceptor()});
    source->fleetUnit(1)->setDamages(2);
    source->removeFleetUnit(2);
    source->addFleetUnit(ShipType::Cruiser());

    auto copy = std::make_shared<Fleet>();
    copy->initializeWithFleet(*source);
    EXPECT_TRUE(copy->equals(Value(source)));
    EXPECT_EQ(ids(*copy), ids(*source));
    for (int32_t id : {1, 3}) {
        // Compares addresses: the copy must have unit objects of its own, each linked to the copy
        // and not to the source.
        EXPECT_NE(copy->fleetUnit(id), source->fleetUnit(id));
        EXPECT_EQ(copy->fleetUnit(id)->fleet(), copy);
    }
    EXPECT_EQ(copy->fleetUnit(1)->damages(), 2);

    // Damage dealt to the copy must not reach the source, so the source still shows 2 and the two
    // fleets are no longer equal.
    copy->fleetUnit(1)->setDamages(3);
    EXPECT_EQ(source->fleetUnit(1)->damages(), 2);
    EXPECT_FALSE(copy->equals(Value(source)));
    // The counter was copied too, so the new unit is 4. Counting on from the two units held would
    // give 3, which the cruiser already has.
    copy->addFleetUnit(ShipType::Interceptor());
    EXPECT_NE(copy->fleetUnit(4), nullptr);
}

TEST(Fleet, EqualityComparesOwnerCounterAndUnits) {
    auto a = fleetOf(PlayerColor::First(), {ShipType::Cruiser()});
    // The two fleets are built separately, so they can only be equal by content.
    EXPECT_TRUE(a->equals(Value(fleetOf(PlayerColor::First(), {ShipType::Cruiser()}))));
    EXPECT_FALSE(a->equals(Value(fleetOf(PlayerColor::Second(), {ShipType::Cruiser()}))));
    EXPECT_FALSE(a->equals(Value(fleetOf(PlayerColor::First(), {ShipType::Interceptor()}))));
    auto cleared = fleetOf(PlayerColor::First(), {ShipType::Cruiser(), ShipType::Cruiser()});
    cleared->removeFleetUnit(2);
    EXPECT_FALSE(a->equals(Value(cleared)));  // same unit, but a higher counter
    // An object of another class is simply unequal and raises no error.
    EXPECT_FALSE(a->equals(Value(std::make_shared<FleetUnit>())));
}

TEST(FleetUnit, EqualUnitsInDifferentFleetsAreEqual) {
    // Each fleet is released at the end of its own line, so both units have already lost their
    // fleet when they are compared.
    auto a = fleetOf(PlayerColor::First(), {ShipType::Cruiser()})->fleetUnit(1);
    auto b = fleetOf(PlayerColor::Second(), {ShipType::Cruiser()})->fleetUnit(1);
    EXPECT_TRUE(a->equals(Value(b)));
    b->setDamages(1);
    EXPECT_FALSE(a->equals(Value(b)));
}

TEST(FleetUnit, ACopyKeepsTheFleetLinkAndAGoneFleetHasNoOwner) {
    // Created outside the block so that it outlives the fleet made inside.
    auto unit = std::make_shared<FleetUnit>();
    {
        auto fleet = fleetOf(PlayerColor::Third(), {ShipType::Starbase()});
        fleet->fleetUnit(1)->setDamages(4);
        // A unit copied on its own keeps the link to the source's fleet. Copying a whole fleet is
        // different, as there the new units link to the new fleet.
        unit->initializeWithFleetUnit(*fleet->fleetUnit(1));
        EXPECT_EQ(unit->fleet(), fleet);
        EXPECT_EQ(unit->ownerColor(), PlayerColor::Third());
        EXPECT_EQ(unit->ID(), 1);
        EXPECT_EQ(unit->shipType(), ShipType::Starbase());
        EXPECT_EQ(unit->damages(), 4);
    }
    // The fleet died with the block. The link then reads as null instead of dangling, and the
    // owner colour, which is found through the fleet, is null as well.
    EXPECT_EQ(unit->fleet(), nullptr);
    EXPECT_EQ(unit->ownerColor(), nullptr);
}

TEST(Fleet, TwoThreadsRemoveShipTypesAtOnce) {
    // The worker thread works on its own model copy while the main thread
    // plays: removal by type must not share its snapshot between them.
    auto work = [](const std::shared_ptr<PlayerColor>& color, bool* ok) {
        // Many rounds give the two threads a chance to overlap. A thread stops at its first bad
        // round, so the failure is not overwritten by a later good one.
        for (int round = 0; round < 300 && *ok; ++round) {
            auto fleet = fleetOf(color, {ShipType::Cruiser(), ShipType::Interceptor(), ShipType::Cruiser(),
                                         ShipType::Interceptor(), ShipType::Dreadnought()});
            // The units are 1 to 5. The cruisers 1 and 3 go first, then the interceptors 2 and 4,
            // so only the dreadnought 5 may remain.
            fleet->removeFleetUnits(ShipType::Cruiser());
            fleet->removeFleetUnits(ShipType::Interceptor());
            *ok = fleet->allFleetUnits()->size() == 1 && fleet->fleetUnit(5) != nullptr;
        }
    };
    bool first = true;
    bool second = true;
    std::thread other(work, PlayerColor::Second(), &second);
    work(PlayerColor::First(), &first);
    // The join has to come before the results are read: until then the other thread may still
    // write to its flag. Each thread has a flag of its own, so they need no lock.
    other.join();
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}
