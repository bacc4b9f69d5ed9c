/*
 * Checks block copies and searches on vectors with a fixed element type. The copy tests read the
 * contents back through items and also pin which of several bad arguments is reported first. The
 * class searches use Point objects of two classes and collect their matches in either an Array or
 * a typed Vector.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/util/VectorUtil.h"
#include "runtime/Array.h"
#include "runtime/BuiltinClasses.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Vector.h"
#include "runtime/geom/Point.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using orvik::util::VectorUtil;
using runtime::Value;
using runtime::Vector;
using runtime::error::ArgumentError;
using runtime::error::RangeError;
using PointPtr = std::shared_ptr<runtime::geom::Point>;

namespace vectorutiltest {

// A registered subclass of Point, so base and subclass searches can be told apart.
class GridPoint : public runtime::geom::Point {
    ORVIK_CLASS(GridPoint)
public:
    using Point::Point;
};

ORVIK_DEFINE_CLASS(GridPoint, "tests.vectorutil::GridPoint", runtime::geom::Point)

}  // namespace vectorutiltest

namespace {

using vectorutiltest::GridPoint;

TEST(VectorUtil, OverlappingCopiesMoveIntact) {
    Vector<int32_t> up{1, 2, 3, 4};
    // Slots 1 and 2 are both read and written. Copying in rising order would give 1, 1, 1, 1.
    VectorUtil::arrayCopy(&up, 0, &up, 1, 3);
    EXPECT_EQ(up.items(), (std::vector<int32_t>{1, 1, 2, 3}));

    Vector<int32_t> down{1, 2, 3, 4};
    // In this direction falling order would give 4, 4, 4, 4.
    VectorUtil::arrayCopy(&down, 1, &down, 0, 3);
    EXPECT_EQ(down.items(), (std::vector<int32_t>{2, 3, 4, 4}));

    Vector<std::string> src{"x", "y"};
    Vector<std::string> dst{"a", "b", "c"};
    VectorUtil::arrayCopy(&src, 0, &dst, 1, 2);
    EXPECT_EQ(dst.items(), (std::vector<std::string>{"a", "x", "y"}));

    Vector<double> empty;
    VectorUtil::arrayCopy(&empty, 0, &empty, 0, 0);
    EXPECT_EQ(empty.length(), 0u);
}

TEST(VectorUtil, BlockCopyChecksInTheirOrder) {
    Vector<double> src{1, 2, 3, 4};
    Vector<double> dst{0, 0, 0};
    EXPECT_ERROR(VectorUtil::arrayCopy(nullptr, 0, &dst, 0, -1), ArgumentError, "Source array must not be null");
    EXPECT_ERROR(VectorUtil::arrayCopy(&src, 0, nullptr, -1, 0), ArgumentError, "Destination array must not be null");
    // The destination index is negative as well, so this shows that the source index is tested
    // first. The next call does the same for destination index against length.
    EXPECT_ERROR(VectorUtil::arrayCopy(&src, -1, &dst, -1, 0), RangeError, "Source index must be greater or equal to 0");
    EXPECT_ERROR(VectorUtil::arrayCopy(&src, 0, &dst, -1, -1), RangeError,
                 "Destination index must be greater or equal to 0");
    EXPECT_ERROR(VectorUtil::arrayCopy(&src, 0, &dst, 0, -1), RangeError, "Length must be greater or equal to 0");
    // 3 + 2 = 5 passes the source length 4, while the same two elements would fit the destination.
    EXPECT_ERROR(VectorUtil::arrayCopy(&src, 3, &dst, 0, 2), RangeError, "Last source element out of bounds");
    EXPECT_ERROR(VectorUtil::arrayCopy(&src, 0, &dst, 0, 4), RangeError, "Last destination element out of bounds");
    EXPECT_EQ(dst.items(), (std::vector<double>{0, 0, 0}));
    // Vectors of two element types do not mix.
    Vector<int32_t> ints{1, 2, 3};
    // The element types meet only at run time here, so the mismatch is an error thrown by the call
    // and no number is converted.
    EXPECT_THROW(VectorUtil::arrayCopy(&src, 0, &ints, 0, 1), runtime::error::TypeError);
}

TEST(VectorUtil, SearchesByClass) {
    auto grid = std::make_shared<GridPoint>(1, 1);
    auto plain = std::make_shared<runtime::geom::Point>(2, 2);
    Vector<PointPtr> points{nullptr, plain, grid};
    // The null at index 0 belongs to no class and is passed over, so the first match is at 1.
    EXPECT_EQ(VectorUtil::indexOfValueOfClass(points, runtime::geom::Point::staticClass()), 1);
    EXPECT_EQ(VectorUtil::indexOfValueOfClass(points, GridPoint::staticClass()), 2);
    EXPECT_EQ(VectorUtil::indexOfValueOfClass(points, runtime::BuiltinClasses::numberClass()), -1);

    runtime::Array asArray{"kept"};
    // Matches go behind what the result already holds.
    VectorUtil::allValuesOfClass(points, runtime::geom::Point::staticClass(), asArray);
    ASSERT_EQ(asArray.length(), 3u);
    EXPECT_EQ(asArray.get(1).get(), plain.get());
    EXPECT_EQ(asArray.get(2).get(), grid.get());

    Vector<PointPtr> asVector;
    VectorUtil::allValuesOfClass(points, GridPoint::staticClass(), asVector);
    ASSERT_EQ(asVector.length(), 1u);
    EXPECT_EQ(asVector.items()[0], grid);
}

TEST(VectorUtil, SearchByPredicate) {
    Vector<int32_t> v{3, 6, 9};
    // The predicate gets the int32_t wrapped in a Value, hence number().
    EXPECT_EQ(VectorUtil::indexOfValueMatchingCriteria(v, [](const Value& x) { return x.number() == 6; }), 1);
    EXPECT_EQ(VectorUtil::indexOfValueMatchingCriteria(v, [](const Value&) { return false; }), -1);
}

}  // namespace
