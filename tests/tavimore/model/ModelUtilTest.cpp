/*
 * Checks the helpers that read typed elements and integers from untyped lists, copy lists and add
 * integers. Wrong element types raise a TypeError and bad positions a RangeError, with the exact
 * message pinned in both cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/sector/Planet.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Array.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using tavimore::model::ModelUtil;
using tavimore::model::board::sector::Planet;
using orvik::collection::ArrayList;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using runtime::Value;

TEST(ModelUtil, ElementsOfTheWrongClassAreTypeErrors) {
    auto planet = std::make_shared<Planet>();
    auto list = ArrayList::create();
    list->add(Value(planet));
    // A null element counts as the wrong class, so callers of elementAt never receive a null
    // planet from a list.
    list->add(Value(nullptr));
    list->add(Value(3));
    EXPECT_EQ(ModelUtil::elementAt<Planet>(*list, 0), planet);
    EXPECT_ERROR(ModelUtil::elementAt<Planet>(*list, 1), runtime::error::TypeError, "list element 1 is not a Planet");
    // elementAs takes a value already fetched; the number passed along serves the error message.
    EXPECT_ERROR(ModelUtil::elementAs<Planet>(list->get(2), 2), runtime::error::TypeError,
                 "list element 2 is not a Planet");
    EXPECT_ERROR(ModelUtil::elementAt<Planet>(*list, 3), runtime::error::RangeError, "Index: 3, Size: 3");
}

TEST(ModelUtil, IntegerTables) {
    auto table = ModelUtil::intList({4, -2});
    // This is 2^32 + 1, so keeping the low 32 bits leaves 1.
    table->add(Value(4294967297.0));
    table->add(Value("x"));
    EXPECT_EQ(ModelUtil::intAt(*table, 0), 4);
    EXPECT_EQ(ModelUtil::intAt(*table, 1), -2);
    EXPECT_EQ(ModelUtil::intAt(*table, 2), 1);  // the 32-bit cut
    EXPECT_ERROR(ModelUtil::intAt(*table, 3), runtime::error::TypeError, "value x is not a Number");
    EXPECT_ERROR(ModelUtil::intAt(*table, 4), runtime::error::RangeError, "Index: 4, Size: 4");
    EXPECT_ERROR(ModelUtil::intAt(*table, -1), runtime::error::RangeError, "Index: -1, Size: 4");

    auto copy = ModelUtil::copyOf(table.get());
    EXPECT_NE(copy, table);
    EXPECT_TRUE(copy->equals(Value(table)));
    // A null source gives an empty list, so the result can be used without a null check.
    EXPECT_EQ(ModelUtil::copyOf(nullptr)->size(), 0);

    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // The sum wraps to the smallest value. A plain signed addition would be undefined behaviour in
    // C++ here.
    EXPECT_EQ(ModelUtil::addInt(kMax, 1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ModelUtil::addInt(3, -5), -2);
}
