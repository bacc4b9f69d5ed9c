/*
 * Checks how doubles are cut to 32-bit integers, tested for being integers, and written as text.
 * Most cases sit in tables of inputs and expected results, chosen around the limits where the
 * outcome changes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/Number.h"

using runtime::Number;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Both results are the same 32 bits, read once as signed and once as unsigned.
struct CutCase {
    double value;
    int32_t asInt;
    uint32_t asUint;
};

TEST(Number, ThirtyTwoBitCut) {
    // The fraction is dropped towards zero and the rest is taken modulo 2^32: -1.9 becomes -1,
    // which as unsigned is 4294967295, and 4294967297.5 becomes 1. NaN and the infinities give 0.
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int.
    const CutCase cases[] = {
        {0.0, 0, 0u},
        {-0.0, 0, 0u},
        {1.9, 1, 1u},
        {-1.9, -1, 4294967295u},
        {-0.5, 0, 0u},
        {2147483647.0, 2147483647, 2147483647u},
        {2147483648.0, -2147483647 - 1, 2147483648u},
        {4294967295.0, -1, 4294967295u},
        {4294967296.0, 0, 0u},
        {4294967297.5, 1, 1u},
        {-2147483648.0, -2147483647 - 1, 2147483648u},
        {-2147483649.0, 2147483647, 2147483647u},
        {-4294967296.5, 0, 0u},
        {1e20, 1661992960, 1661992960u},
        {9007199254740994.0, 2, 2u},
        // Around and beyond the 64-bit integer range.
        {-9.199999999999999e18, 1650983936, 1650983936u},
        {9.2e18, -1650982912, 2643984384u},
        {9.3e18, -81657856, 4213309440u},
        {-9.3e18, 81657856, 81657856u},
        {1e19, -1981284352, 2313682944u},
        {9223372036854775808.0, 0, 0u},
        {-9223372036854775808.0, 0, 0u},
        {1.2345678901234567e30, 0, 0u},
        {kNaN, 0, 0u},
        {kInf, 0, 0u},
        {-kInf, 0, 0u},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Number::toInt32(c.value), c.asInt);
        EXPECT_EQ(Number::toUint32(c.value), c.asUint);
    }
}

TEST(Number, IntegerTestsGoByValue) {
    EXPECT_TRUE(Number::isInt(3.0));
    EXPECT_TRUE(Number::isInt(-2147483648.0));
    // The limits belong to the range: 2^31 - 1 passes and 2^31, one more, does not.
    EXPECT_TRUE(Number::isInt(2147483647.0));
    EXPECT_FALSE(Number::isInt(2147483648.0));
    EXPECT_FALSE(Number::isInt(0.5));
    EXPECT_FALSE(Number::isInt(kNaN));
    EXPECT_FALSE(Number::isInt(kInf));
    EXPECT_TRUE(Number::isUint(4294967295.0));
    EXPECT_TRUE(Number::isUint(0.0));
    EXPECT_FALSE(Number::isUint(-1.0));
    EXPECT_FALSE(Number::isUint(4294967296.0));
    EXPECT_FALSE(Number::isUint(kNaN));
}

struct TextCase {
    double value;
    const char* text;
};

TEST(Number, TextForm) {
    // Plain digits are used from 0.000001 up to values below 1e21, and an exponent outside that
    // range. Negative zero loses its sign.
    const TextCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {5.0, "5"},
        {-5.0, "-5"},
        {3.0, "3"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.5, "1.5"},
        {-1234.5678, "-1234.5678"},
        {4294967295.0, "4294967295"},
        {9007199254740992.0, "9007199254740992"},
        {1e20, "100000000000000000000"},
        {1.2345678901234568e20, "123456789012345680000"},
        {1e21, "1e+21"},
        {1.5e22, "1.5e+22"},
        {0.000001, "0.000001"},
        {-0.000001, "-0.000001"},
        {0.0000015, "0.0000015"},
        {1e-7, "1e-7"},
        {-1.5e-7, "-1.5e-7"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        {5e-324, "5e-324"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Number::toString(c.value), c.text) << "for " << c.text;
    }
}

TEST(Number, TextFormReadsBack) {
    const double values[] = {0.1, 2.0 / 3.0, 1e-300, 123456.789e10, 4.35e-7, 9.999999999999999e20};
    for (double v : values) {
        std::string text = Number::toString(v);
        // Exact equality is intended: the text must carry enough digits to give back the very same
        // double.
        EXPECT_EQ(std::stod(text), v) << text;
    }
}

TEST(Number, AppendToKeepsWhatIsThere) {
    std::string out = "x=";
    Number::appendTo(out, -2.5);
    EXPECT_EQ(out, "x=-2.5");
}

}  // namespace
