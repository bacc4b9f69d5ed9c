// Stream forms of the space structures.
#include <gtest/gtest.h>

#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/OrbitalStructure.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "runtime/ClassInfo.h"
#include "support/StreamTestSupport.h"

using namespace tavimore::model::structure;
using namespace stream_test_support;
using runtime::Value;

// Writes the three structure classes, compares the class name and the member text, then reads them
// back. The monolith's own key follows the inherited cost.
TEST(StructureStream, KeysAndRoundTrips) {
    struct Row {
        Value structure;
        const char* members;  // in written order
    };
    const Row rows[] = {
        {std::make_shared<SpaceStructure>(7), R"({"cost":7})"},
        {std::make_shared<OrbitalStructure>(5), R"({"cost":5})"},
        {std::make_shared<MonolithStructure>(8, 3), R"({"cost":8,"victoryPoints":3})"},
    };
    for (const Row& r : rows) {
        const auto& clazz = r.structure.object()->getClass();
        auto doc = written(r.structure);
        EXPECT_EQ(className(topRecord(doc)), clazz.qualifiedName());
        EXPECT_EQ(text(members(topRecord(doc))), r.members) << clazz.name();
        Value back = roundTrip(r.structure);
        ASSERT_TRUE(back.isObject());
        // Needed besides the equality below: a plain SpaceStructure compares costs alone, so an
        // orbital wrongly read back as the base would still count as equal.
        EXPECT_EQ(&back.object()->getClass(), &clazz);
        EXPECT_TRUE(back.as<SpaceStructure>()->equals(r.structure)) << clazz.name();
    }
    // Reads the two numbers through the getters, so this part does not rely on equals. 10 and 3
    // differ, which would reveal swapped fields.
    auto monolith = roundTrip(Value(std::make_shared<MonolithStructure>(10, 3))).as<MonolithStructure>();
    ASSERT_TRUE(monolith);
    EXPECT_EQ(monolith->cost(), 10);
    EXPECT_EQ(monolith->victoryPoints(), 3);
}
