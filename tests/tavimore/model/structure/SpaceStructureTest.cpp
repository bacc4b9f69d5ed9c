/*
 * Checks the costs and victory points of the space structures, their class relation and their
 * equality. The equality rows go through ObjectUtil, which lets the left operand decide, so a pair
 * of different classes can give different answers in the two directions.
 */
#include <gtest/gtest.h>

#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/structure/OrbitalStructure.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"

using namespace tavimore::model::structure;
using orvik::object::ObjectUtil;
using runtime::Value;

// Without arguments the numbers are -1, the state an object has before a reader fills it in.
TEST(SpaceStructure, ValuesAndTheReaderState) {
    EXPECT_EQ(SpaceStructure().cost(), -1);
    EXPECT_EQ(OrbitalStructure().cost(), -1);
    EXPECT_EQ(MonolithStructure().cost(), -1);
    EXPECT_EQ(MonolithStructure().victoryPoints(), -1);
    EXPECT_EQ(OrbitalStructure(5).cost(), 5);
    EXPECT_EQ(MonolithStructure(10, 3).cost(), 10);
    EXPECT_EQ(MonolithStructure(10, 3).victoryPoints(), 3);
    EXPECT_EQ(MonolithStructure::staticClass().qualifiedName(), "com.veltrane.model.structure::MonolithStructure");
    EXPECT_TRUE(OrbitalStructure::staticClass().isSubclassOf(SpaceStructure::staticClass()));
}

// Covers equal and unequal costs, unequal victory points, mixed classes and a null right side. An
// orbital and a monolith with the same cost 5 differ both ways round. The plain base accepts an
// orbital of cost 5, but that orbital does not accept the base.
TEST(SpaceStructure, Equality) {
    struct Row {
        Value a;
        Value b;
        bool equal;
    };
    const Row rows[] = {
        {std::make_shared<OrbitalStructure>(5), std::make_shared<OrbitalStructure>(5), true},
        {std::make_shared<OrbitalStructure>(5), std::make_shared<OrbitalStructure>(4), false},
        {std::make_shared<OrbitalStructure>(5), std::make_shared<MonolithStructure>(5, 3), false},
        {std::make_shared<MonolithStructure>(5, 3), std::make_shared<OrbitalStructure>(5), false},
        {std::make_shared<MonolithStructure>(10, 3), std::make_shared<MonolithStructure>(10, 3), true},
        {std::make_shared<MonolithStructure>(10, 3), std::make_shared<MonolithStructure>(10, 2), false},
        {std::make_shared<MonolithStructure>(8, 3), std::make_shared<MonolithStructure>(10, 3), false},
        // The base compares costs only.
        {std::make_shared<SpaceStructure>(5), std::make_shared<OrbitalStructure>(5), true},
        {std::make_shared<OrbitalStructure>(5), std::make_shared<SpaceStructure>(5), false},
        {std::make_shared<SpaceStructure>(5), nullptr, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        // The row index goes into the message because Value pairs alone would not show which row
        // failed.
        EXPECT_EQ(ObjectUtil::equals(rows[i].a, rows[i].b), rows[i].equal) << "row " << i;
    }
}
