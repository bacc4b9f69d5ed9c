// Stream forms of the space structures. Disabled until the object streams
// are built; enable them together with the streams.
#include <gtest/gtest.h>

#include "../ShipStreamTestSupport.h"
#include "com/veltrane/model/structure/MonolithStructure.h"
#include "com/veltrane/model/structure/OrbitalStructure.h"
#include "com/veltrane/model/structure/SpaceStructure.h"
#include "runtime/ClassInfo.h"

using namespace com::veltrane::model::structure;
using namespace ship_stream_test;
using nlohmann::json;
using runtime::Value;

// Writes one structure of each class and checks the stored class name, the exact members and the
// object read back. The orbital stores just the cost, like its base class; the monolith adds its
// victory points.
TEST(StructureStream, KeysAndRoundTrips) {
    struct Row {
        Value structure;
        json members;
    };
    const Row rows[] = {
        {std::make_shared<SpaceStructure>(7), json({{"cost", 7}})},
        {std::make_shared<OrbitalStructure>(5), json({{"cost", 5}})},
        {std::make_shared<MonolithStructure>(8, 3), json({{"cost", 8}, {"victoryPoints", 3}})},
    };
    for (const Row& r : rows) {
        const auto& clazz = r.structure.object()->getClass();
        json doc = written(r.structure);
        EXPECT_EQ(record(doc, doc.at("globalKeys").at("value")).at("className"), clazz.qualifiedName());
        // The whole member object is compared, so an extra key fails as surely as a missing one.
        EXPECT_EQ(members(doc), r.members) << clazz.name();
        Value back = roundTrip(r.structure);
        ASSERT_TRUE(back.isObject());
        EXPECT_EQ(&back.object()->getClass(), &clazz);
        EXPECT_TRUE(back.as<SpaceStructure>()->equals(r.structure)) << clazz.name();
    }
    // Reads the fields one by one, because the loop above relies on equals() and would not notice
    // a field that equals() leaves out.
    auto monolith = roundTrip(Value(std::make_shared<MonolithStructure>(10, 3))).as<MonolithStructure>();
    ASSERT_TRUE(monolith);
    EXPECT_EQ(monolith->cost(), 10);
    EXPECT_EQ(monolith->victoryPoints(), 3);
}
