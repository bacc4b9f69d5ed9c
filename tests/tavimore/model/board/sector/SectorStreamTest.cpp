// Stream forms of tiles, planets and places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BoardTestSupport.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace board_test;
using namespace stream_test_support;
using board::sector::Orbital;
using tavimore::model::PlayerColor;
using ship::ShipType;
using structure::SpaceStructureType;

// Both game types' tiles go into one list, so a single write and read covers them together. The
// assertion on the pointer stops the test before a failed read is dereferenced.
TEST(SectorStream, EveryTileRoundTrips) {
    auto tiles = board::sector::SectorFactory().sectorsForGameType(GameType::Standard());
    tiles->addAll(*board::sector::SectorFactory().sectorsForGameType(GameType::Supernova()));
    auto read = roundTripAs<ArrayList>(Value(tiles));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(Value(tiles)));
}

// Nearly every field is moved off its starting value first, so a key lost on the way would show up
// as a difference after reading.
TEST(SectorStream, TileInPlayRoundTripsWithItsOrbitals) {
    auto s = sector(1, {Value(planet({Value(place({Value(ResourceType::Money())}, true))}))},
                    {Value(HexDirection::Backward()), Value(HexDirection::Forward())});
    s->setDirection(HexDirection::ForwardLeft());
    s->setOwnerColor(PlayerColor::Sixth());
    s->setIsDiscovery(true);
    s->setShips(3, *PlayerColor::Sixth(), *ShipType::Starbase());
    s->setShips(1, *PlayerColor::Ancient(), *ShipType::Dreadnought());
    // Each orbital also appends an Orbital to the planets, so the list grows from 1 to 3. That
    // must happen before the place of planet 2 is marked occupied.
    s->addSpaceStructure(2, *SpaceStructureType::Orbital());
    s->addSpaceStructure(1, *SpaceStructureType::Monolith());
    s->planets()->at(2)->populationPlaces()->at(0)->setIsOccupied(true);
    auto read = roundTripAs<Sector>(Value(s));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(Value(s)));
    // Equality alone would not prove the type, because a plain planet can equal an orbital with
    // the same places. The casts therefore check which planets came back as Orbital.
    EXPECT_TRUE((dynamic_cast<const Orbital*>(read->planets()->at(1).get()) != nullptr));
    EXPECT_TRUE((dynamic_cast<const Orbital*>(read->planets()->at(2).get()) != nullptr));
    EXPECT_FALSE((dynamic_cast<const Orbital*>(read->planets()->at(0).get()) != nullptr));
    EXPECT_EQ(read->planets()->at(2)->populationPlaces()->size(), 1);
    EXPECT_EQ(read->shipsPerPlayerAndType(*PlayerColor::Sixth(), *ShipType::Starbase()), 3);
    EXPECT_EQ(read->ownerColor(), PlayerColor::Sixth());

    // The counts stand under the colour and type indexes.
    auto doc = written(Value(s));
    const Json& rec = topRecord(doc);
    // Sixth has colour index 6 and Starbase type index 3, hence ship6_3. Ancient has colour index
    // 0, and its unset starbases are still written, as 0.
    EXPECT_EQ(text(member(rec, "ship6_3")), "3");
    EXPECT_EQ(text(member(rec, "ship0_2")), "1");
    EXPECT_EQ(text(member(rec, "ship0_3")), "0");
    // Structure index 0 is Monolith and 1 is Orbital, so the counts read 1 and 2 although the
    // orbitals were added first.
    EXPECT_EQ(text(member(rec, "spaceStructures0")), "1");
    EXPECT_EQ(text(member(rec, "spaceStructures1")), "2");
}

TEST(SectorStream, ARecordThatFailsLeavesTheTileAsItWas) {
    // A tile never initialized has no lists, so its keys do not read back.
    orvik::object::ObjectOutputStream output;
    Sector().writeObject(output);
    auto input = reread(output);
    auto s = sector(101);
    s->setShips(2, *PlayerColor::First(), *ShipType::Cruiser());
    // The clone is a snapshot taken before the failing read, so the comparison covers the whole
    // tile and not just its number.
    auto before = std::static_pointer_cast<Sector>(s->clone());
    EXPECT_ERROR(s->readObject(*input), runtime::error::TypeError, "value for key 'planets' is not a list");
    EXPECT_TRUE(s->equals(Value(before)));
    EXPECT_EQ(s->sectorNumber(), 101);
}

TEST(SectorStream, RecordKeysInWrittenOrder) {
    std::vector<std::string> expected{"sectorNumber", "direction",   "ownerColor", "victoryPoints",
                                      "isArtifact",   "isDiscovery", "planets",    "wormholes"};
    // Seven colour indexes times four ship types give 28 keys, and with the 8 before and 3 after
    // them 39 in all. The tile has no ships, so zero counts must be written too.
    for (int c = 0; c <= 6; ++c) {
        for (int t = 0; t <= 3; ++t) expected.push_back("ship" + std::to_string(c) + "_" + std::to_string(t));
    }
    expected.insert(expected.end(), {"spaceStructures0", "spaceStructures1", "playerColorsArrivalHistory"});
    EXPECT_EQ(writtenKeys(Value(sector(101))), expected);
    EXPECT_EQ(writtenKeys(Value(planet({}))), (std::vector<std::string>{"populationPlaces"}));
    // An orbital has the same single member as a plain planet; nothing in its member keys tells
    // the two apart.
    EXPECT_EQ(writtenKeys(Value(std::make_shared<Orbital>())), (std::vector<std::string>{"populationPlaces"}));
    EXPECT_EQ(writtenKeys(Value(place({Value(ResourceType::Money())}))),
              (std::vector<std::string>{"isOccupied", "isAdvanced", "acceptedResourcesTypes"}));
}

// A null object stands where the list belongs. Reading has to raise an error that names the key,
// not yield a planet without a list.
TEST(SectorStream, RecordWithoutItsListFailsClearly) {
    EXPECT_ERROR(readDocument(R"({"serializedObjects": [{"className": "com.veltrane.model.board.sector::Planet",
                                 "members": {"populationPlaces": {"thisIsANullObject": true}}}],
                                 "globalKeys": {"value": {"objectIndex": 0}}})"),
                 runtime::error::TypeError, "value for key 'populationPlaces' is not a list");
}
