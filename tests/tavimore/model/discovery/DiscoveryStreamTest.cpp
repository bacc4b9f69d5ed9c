// Stream forms of the discoveries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/DiscoveryFactory.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/ship/ShipType.h"
#include "support/StreamTestSupport.h"

using namespace tavimore::model;
using namespace tavimore::model::discovery;
using namespace stream_test_support;
using orvik::collection::ArrayList;
using runtime::Value;

// Value equality would also hold if every tile came back as an object of its own. The pointer
// checks show that the stream keeps shared references shared.
TEST(DiscoveryStream, SupplyRoundTripKeepsTheSharedTriples) {
    auto supply = DiscoveryFactory().discoveries(GameType::Standard(), 0, 6);
    auto read = roundTripAs<ArrayList>(Value(supply));
    ASSERT_NE(read, nullptr);
    // Five tiles three times each make 15, and the part tiles for indices 0 to 5 add 6, which
    // gives 21.
    ASSERT_EQ(read->size(), 21);
    EXPECT_TRUE(read->equals(Value(supply)));
    // Group 4 covers indices 12, 13 and 14, so the loop ends just before the part tiles, which are
    // not repeated.
    for (int32_t group = 0; group < 5; ++group) {
        EXPECT_EQ(read->get(group * 3).get(), read->get(group * 3 + 1).get()) << group;
        EXPECT_EQ(read->get(group * 3).get(), read->get(group * 3 + 2).get()) << group;
    }
    // The last shared tile and the first part tile must not be merged into one object.
    EXPECT_NE(read->get(14).get(), read->get(15).get());
    EXPECT_EQ(&read->get(0).object()->getClass(), &ResourceDiscovery::staticClass());
    EXPECT_EQ(read->getAs<ResourceDiscovery>(6)->resourceType(), ResourceType::Materials());
    EXPECT_EQ(read->getAs<AncientShipDiscovery>(12)->shipsForShipType(*ship::ShipType::Cruiser()), 1);
    // Part tiles start at 15, so index 20 holds part 5.
    EXPECT_EQ(read->getAs<AncientShipPartDiscovery>(20)->shipPartFromDiscoveryIdx(), 5);
}

// The key of the base class comes first and the subclass keys follow. For a resource tile the
// value is written before the type, although the constructor takes them the other way round. The
// technology tile adds no key of its own.
TEST(DiscoveryStream, RecordKeysInWrittenOrder) {
    using Keys = std::vector<std::string>;
    EXPECT_EQ(writtenKeys(Value(std::make_shared<Discovery>(2))), (Keys{"victoryPoints"}));
    EXPECT_EQ(writtenKeys(Value(std::make_shared<ResourceDiscovery>(2, ResourceType::Money(), 8))),
              (Keys{"victoryPoints", "value", "resourceType"}));
    EXPECT_EQ(writtenKeys(Value(std::make_shared<AncientShipDiscovery>(2))),
              (Keys{"victoryPoints", "ancientShips"}));
    EXPECT_EQ(writtenKeys(Value(std::make_shared<AncientShipPartDiscovery>(2, 3))),
              (Keys{"victoryPoints", "shipPartFromDiscoveryIdx"}));
    EXPECT_EQ(writtenKeys(Value(std::make_shared<AncientTechnologyDiscovery>(2))), (Keys{"victoryPoints"}));
}
