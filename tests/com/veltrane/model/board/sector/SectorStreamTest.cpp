// Stream forms of tiles, planets and places. Disabled until the object
// streams are built; enable them together with the streams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../BoardStreamTestSupport.h"
#include "../BoardTestSupport.h"
#include "com/veltrane/model/GameType.h"
#include "com/veltrane/model/board/sector/Orbital.h"
#include "com/veltrane/model/board/sector/SectorFactory.h"
#include "com/veltrane/model/player/PlayerColor.h"
#include "com/veltrane/model/structure/SpaceStructureType.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace board_test;
using namespace board_stream_test;
using board::sector::Orbital;
using player::PlayerColor;
using structure::SpaceStructureType;

// Puts the tiles of both game types into one list and so into one document, which makes a single
// comparison cover them all.
TEST(SectorStream, EveryTileRoundTrips) {
    auto tiles = board::sector::SectorFactory().sectorsForGameType(GameType::Standard());
    tiles->addAll(*board::sector::SectorFactory().sectorsForGameType(GameType::Supernova()));
    auto read = roundTrip<ArrayList>(Value(tiles));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(Value(tiles)));
}

TEST(SectorStream, TileInPlayRoundTripsWithItsOrbitals) {
    // One planet with a single advanced money place. It sits at index 0, and the orbitals added
    // below follow it.
    auto s = sector(1, {Value(planet({Value(place({Value(ResourceType::Money())}, true))}))},
                    {Value(HexDirection::Backward()), Value(HexDirection::Forward())});
    s->setDirection(HexDirection::ForwardLeft());
    s->setOwnerColor(PlayerColor::Sixth());
    s->setIsDiscovery(true);
    s->setShips(3, *PlayerColor::Sixth(), 3);
    s->setShips(1, *PlayerColor::Ancient(), 2);
    // Two orbitals are added as planets, so the list grows from one entry to three: the planet at
    // 0 and orbitals at 1 and 2.
    s->addSpaceStructure(2, *SpaceStructureType::Orbital());
    s->addSpaceStructure(1, *SpaceStructureType::Monolith());
    // Index 2 exists only after the orbitals were added above. Occupying a place on the second one
    // gives the two orbitals different states, so mixing them up in the stream would break the
    // equality below.
    s->planets()->getAs<Planet>(2)->populationPlaces()->getAs<PopulationPlace>(0)->setIsOccupied(true);
    auto read = roundTrip<Sector>(Value(s));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(Value(s)));
    // An orbital must come back as an Orbital and not as a plain Planet, while the printed planet
    // at index 0 must not turn into one.
    EXPECT_TRUE(read->planets()->get(1).is<Orbital>());
    EXPECT_TRUE(read->planets()->get(2).is<Orbital>());
    EXPECT_FALSE(read->planets()->get(0).is<Orbital>());
    EXPECT_EQ(read->planets()->getAs<Orbital>(2)->populationPlaces()->size(), 1);
    EXPECT_EQ(read->shipsPerPlayerAndType(*PlayerColor::Sixth(), 3), 3);
    EXPECT_EQ(read->ownerColor(), PlayerColor::Sixth());
}

TEST(SectorStream, RecordKeysInWrittenOrder) {
    std::vector<std::string> expected{"sectorNumber", "direction",   "ownerColor", "victoryPoints",
                                      "isArtifact",   "isDiscovery", "planets",    "wormholes"};
    // Seven colours by four ship types give 28 keys, from ship0_0 to ship6_3, with the type
    // running fastest. With the eight keys before and the three after, a tile record has 39.
    for (int c = 0; c <= 6; ++c) {
        for (int t = 0; t <= 3; ++t) expected.push_back("ship" + std::to_string(c) + "_" + std::to_string(t));
    }
    expected.insert(expected.end(), {"spaceStructures0", "spaceStructures1", "playerColorsArrivalHistory"});
    // memberKeys parses with ordered JSON, so this compares the writing order too; moving a field
    // in the writer fails here.
    EXPECT_EQ(memberKeys(written(Value(sector(101)))), expected);
    EXPECT_EQ(memberKeys(written(Value(planet({})))), (std::vector<std::string>{"populationPlaces"}));
    // An orbital has no key of its own beyond the planet's; only the class name in the record
    // tells them apart.
    EXPECT_EQ(memberKeys(written(Value(std::make_shared<Orbital>()))), (std::vector<std::string>{"populationPlaces"}));
    EXPECT_EQ(memberKeys(written(Value(place({Value(ResourceType::Money())})))),
              (std::vector<std::string>{"isOccupied", "isAdvanced", "acceptedResourcesTypes"}));
}

// A planet record whose list is stored as null must be refused while reading, with the key named
// in the message. Otherwise the planet would exist without a list and fail later, far from the
// cause.
TEST(SectorStream, RecordWithoutItsListFailsClearly) {
    const std::string text = R"({"serializedObjects": [{"className": "com.veltrane.model.board.sector::Planet",
                                 "members": {"populationPlaces": {"thisIsANullObject": true}}}],
                                 "globalKeys": {"root": {"objectIndex": 0}}})";
    auto input = orvik::object::ObjectInputStream::readFromJSONString(text);
    EXPECT_ERROR(input->readObject("root"), runtime::error::TypeError,
                 "value for key 'populationPlaces' is not a list");
}
