/*
 * Checks the supply of discovery tiles that the factory builds and the value rules of the tile
 * classes. A standard supply starts with 15 entries, made of five tiles that each appear three
 * times as one shared object, and the ship part tiles follow. The supernova supply holds the part
 * tiles alone. The later tests cover equality, which depends on which side is asked, the defaults
 * of unset tiles, and the copying that keeps ship counts private to their tile.
 */
#include <gtest/gtest.h>

#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/DiscoveryFactory.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/ship/ShipType.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using namespace tavimore::model::discovery;
using orvik::collection::ArrayList;
using runtime::Value;
using ship::ShipType;

namespace {
// The third argument works as an exclusive end of the part range, not as a number of tiles: 2 and
// 6 give parts 2, 3, 4 and 5.
orvik::collection::TypedListPtr<Discovery> supply(const std::shared_ptr<GameType>& type, int32_t start, int32_t count) {
    return DiscoveryFactory().discoveries(type, start, count);
}
}  // namespace

TEST(DiscoveryFactory, StandardSupply) {
    auto list = supply(GameType::Standard(), 0, 6);
    ASSERT_EQ(list->size(), DiscoveryFactory::STANDARD_DISCOVERIES_COUNT);
    // Five tiles, each one object three times in a row.
    for (int32_t group = 0; group < 5; ++group) {
        Value v = list->get(group * 3);
        EXPECT_EQ(list->get(group * 3 + 1).get(), v.get()) << group;
        EXPECT_EQ(list->get(group * 3 + 2).get(), v.get()) << group;
        // Group 0 has no tile before it, and index -1 would be out of range. For later groups the
        // tile just before must be another object, so group 1 compares index 2 with index 3.
        if (group > 0) {
            EXPECT_NE(list->get(group * 3 - 1).get(), v.get()) << group;
        }
        EXPECT_EQ(list->at(group * 3)->victoryPoints(), 2);
    }
    auto money = std::dynamic_pointer_cast<ResourceDiscovery>(list->at(0));
    auto science = std::dynamic_pointer_cast<ResourceDiscovery>(list->at(3));
    auto materials = std::dynamic_pointer_cast<ResourceDiscovery>(list->at(6));
    // Stops the test here if a cast gave null, since the next lines dereference all three
    // pointers.
    ASSERT_TRUE(money && science && materials);
    EXPECT_EQ(money->resourceType(), ResourceType::Money());
    EXPECT_EQ(money->value(), 8);
    EXPECT_EQ(science->resourceType(), ResourceType::Science());
    EXPECT_EQ(science->value(), 5);
    EXPECT_EQ(materials->resourceType(), ResourceType::Materials());
    EXPECT_EQ(materials->value(), 6);
    EXPECT_TRUE(list->get(9).is<AncientTechnologyDiscovery>());
    auto ship = std::dynamic_pointer_cast<AncientShipDiscovery>(list->at(12));
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->shipsForShipType(*ShipType::Cruiser()), 1);
    for (int32_t i = 0; i < 6; ++i) {
        // The shared tiles fill indices 0 to 14, so part i is found at 15 + i.
        auto part = std::dynamic_pointer_cast<AncientShipPartDiscovery>(list->at(15 + i));
        ASSERT_TRUE(part) << i;
        EXPECT_EQ(part->shipPartFromDiscoveryIdx(), i);
        EXPECT_EQ(part->victoryPoints(), 2);
    }
    // Every call builds new tiles.
    auto again = supply(GameType::Standard(), 0, 6);
    // The second supply equals the first by value but shares no first tile with it, so two games
    // do not hold the same objects.
    EXPECT_TRUE(again->equals(Value(list)));
    EXPECT_NE(again->get(0).get(), list->get(0).get());
}

TEST(DiscoveryFactory, PartRange) {
    // An empty part range still leaves the 15 shared tiles.
    EXPECT_EQ(supply(GameType::Standard(), 0, 0)->size(), 15);
    auto list = supply(GameType::Standard(), 2, 6);
    // Parts 2 to 5 are four tiles, and 15 + 4 gives 19. The part index on a tile is its number in
    // the range, so the tile at 15 carries 2 and not 0.
    ASSERT_EQ(list->size(), 19);
    EXPECT_EQ(std::dynamic_pointer_cast<AncientShipPartDiscovery>(list->at(15))->shipPartFromDiscoveryIdx(), 2);
    EXPECT_EQ(std::dynamic_pointer_cast<AncientShipPartDiscovery>(list->at(18))->shipPartFromDiscoveryIdx(), 5);

    auto supernova = supply(GameType::Supernova(), 0, 1);
    // The range from 0 to 1 gives one part tile, and no shared tiles come before it.
    ASSERT_EQ(supernova->size(), 1);
    auto part = std::dynamic_pointer_cast<AncientShipPartDiscovery>(supernova->at(0));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->shipPartFromDiscoveryIdx(), 0);
    EXPECT_EQ(part->victoryPoints(), 2);
    EXPECT_EQ(supply(nullptr, 1, 3)->size(), 2);  // anything but Standard gives the supernova supply
}

TEST(Discovery, Equality) {
    auto a = std::make_shared<ResourceDiscovery>(2, ResourceType::Money(), 8);
    auto b = std::make_shared<ResourceDiscovery>(2, ResourceType::Money(), 8);
    auto technology = std::make_shared<AncientTechnologyDiscovery>(2);
    EXPECT_TRUE(a->equals(Value(b)));
    // Each of these three lines changes one field against a: the value, the resource type, then
    // the victory points.
    EXPECT_FALSE(a->equals(Value(std::make_shared<ResourceDiscovery>(2, ResourceType::Money(), 5))));
    EXPECT_FALSE(a->equals(Value(std::make_shared<ResourceDiscovery>(2, ResourceType::Science(), 8))));
    EXPECT_FALSE(a->equals(Value(std::make_shared<ResourceDiscovery>(3, ResourceType::Money(), 8))));
    // Both tiles are worth 2 points, yet tiles of different subclasses are unequal whichever side
    // is asked.
    EXPECT_FALSE(a->equals(Value(technology)));
    EXPECT_FALSE(technology->equals(Value(a)));
    EXPECT_TRUE(technology->equals(Value(std::make_shared<AncientTechnologyDiscovery>(2))));

    // The base record compares victory points only, so equality is one-sided.
    auto base = std::make_shared<Discovery>(2);
    for (const Value& tile : {Value(a), Value(technology), Value(std::make_shared<AncientShipPartDiscovery>(2, 4))}) {
        EXPECT_TRUE(base->equals(tile));
        // A subclass asks for its own class on the other side, so it rejects a plain base record
        // that would accept it. Code that compares mixed tiles must mind which side it calls
        // equals() on.
        EXPECT_FALSE(tile.cast<Discovery>()->equals(Value(base)));
    }
    EXPECT_FALSE(base->equals(Value(std::make_shared<Discovery>(3))));
    EXPECT_FALSE(std::make_shared<AncientShipPartDiscovery>(2, 4)->equals(
        Value(std::make_shared<AncientShipPartDiscovery>(2, 5))));
}

TEST(Discovery, ConstructorDefaults) {
    Discovery base;
    EXPECT_EQ(base.victoryPoints(), -1);
    ResourceDiscovery resource;
    EXPECT_EQ(resource.value(), -1);
    EXPECT_EQ(resource.resourceType(), nullptr);
    AncientShipPartDiscovery part;
    EXPECT_EQ(part.shipPartFromDiscoveryIdx(), -1);
    AncientShipDiscovery ship;
    EXPECT_EQ(ship.allAncientShips()->size(), 0);
    // A default ship tile has an empty list, so even a known type is out of range. The index 1 in
    // the message is the Cruiser's, which shows that the type form looks up by the type's index.
    EXPECT_ERROR(ship.shipsForShipType(*ShipType::Cruiser()), runtime::error::RangeError, "Index: 1, Size: 0");
    EXPECT_ERROR(ship.shipsForShipType(-1), runtime::error::RangeError, "Index: -1, Size: 0");
}

TEST(AncientShipDiscovery, ShipsPerType) {
    auto list = supply(GameType::Standard(), 0, 0);
    // Index 13 is the middle one of the three ship entries at 12 to 14. An empty part range is
    // enough here, because those entries come before any parts.
    auto ship = std::dynamic_pointer_cast<AncientShipDiscovery>(list->at(13));
    EXPECT_EQ(ship->shipsForShipType(*ShipType::Interceptor()), 0);
    EXPECT_EQ(ship->shipsForShipType(*ShipType::Cruiser()), 1);
    EXPECT_EQ(ship->shipsForShipType(*ShipType::Dreadnought()), 0);
    EXPECT_EQ(ship->shipsForShipType(*ShipType::Starbase()), 0);
    // The index form reads the same counts.
    for (const auto& type : ShipType::all()) {
        EXPECT_EQ(ship->shipsForShipType(type->index()), ship->shipsForShipType(*type)) << type->toString();
    }

    auto all = ship->allAncientShips();
    ASSERT_EQ(all->size(), 4);
    // The position in the list is the index of the ship type, so the Cruiser's count stands at 1.
    EXPECT_EQ(all->get(1).number(), 1);
    EXPECT_NE(all, ship->allAncientShips());
    // Each call returns a new list, so changing or extending this one leaves the tile's own counts
    // alone.
    all->set(1, Value(5));
    all->add(Value(1));
    EXPECT_EQ(ship->shipsForShipType(*ShipType::Cruiser()), 1);
    EXPECT_EQ(ship->allAncientShips()->size(), 4);
    EXPECT_TRUE(ship->equals(Value(supply(GameType::Standard(), 0, 0)->get(12))));

    // The constructor copies the given list.
    auto counts = ArrayList::create();
    counts->add(Value(2));
    // The tile reads its own copy: it still gives 2 for the Interceptor, at index 0, after the
    // caller's list has been changed to 7.
    AncientShipDiscovery own(2, counts);
    counts->set(0, Value(7));
    EXPECT_EQ(own.shipsForShipType(*ShipType::Interceptor()), 2);
}
