#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "runtime/Array.h"
#include "runtime/BuiltinClasses.h"
#include "runtime/ClassInfo.h"
#include "runtime/Object.h"
#include "runtime/PlainObject.h"
#include "runtime/Value.h"
#include "runtime/geom/Point.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using runtime::Value;

namespace {

TEST(Value, TextForms) {
    EXPECT_EQ(Value(nullptr).toString(), "null");
    EXPECT_EQ(Value(true).toString(), "true");
    EXPECT_EQ(Value(false).toString(), "false");
    EXPECT_EQ(Value(12).toString(), "12");
    EXPECT_EQ(Value(-0.25).toString(), "-0.25");
    EXPECT_EQ(Value(std::numeric_limits<double>::quiet_NaN()).toString(), "NaN");
    EXPECT_EQ(Value("text").toString(), "text");
    EXPECT_EQ(Value(runtime::Array::staticClass()).toString(), "[class Array]");
    EXPECT_EQ(Value(runtime::geom::Point::staticClass()).toString(), "[class Point]");
    EXPECT_EQ(Value(std::make_shared<runtime::PlainObject>()).toString(), "[object Object]");
}

TEST(Value, NullPointerIsNull) {
    std::shared_ptr<runtime::Array> none;
    EXPECT_TRUE(Value(none).isNull());
    EXPECT_TRUE(Value().isUndefined());
    EXPECT_FALSE(Value().isNull());
    EXPECT_TRUE(Value().isNullish());
}

TEST(Value, WholeAndRealNumbersAreOneKind) {
    EXPECT_TRUE(Value(5).isNumber());
    EXPECT_TRUE(Value(5u).isNumber());
    EXPECT_EQ(Value(5).number(), Value(5.0).number());
    EXPECT_TRUE(Value::same(Value(5), Value(5.0)));
    EXPECT_FALSE(Value::same(Value(5), Value("5")));
}

TEST(Value, AsAndCast) {
    auto point = std::make_shared<runtime::geom::Point>(1, 2);
    Value v(point);
    EXPECT_EQ(v.as<runtime::geom::Point>(), point);
    EXPECT_EQ(v.as<runtime::Array>(), nullptr);
    EXPECT_EQ(Value(5).as<runtime::Array>(), nullptr);
    EXPECT_EQ(Value(nullptr).cast<runtime::Array>(), nullptr);
    EXPECT_THROW(v.cast<runtime::Array>(), runtime::error::TypeError);
    EXPECT_THROW(Value(5).string(), runtime::error::TypeError);
}

}  // namespace
