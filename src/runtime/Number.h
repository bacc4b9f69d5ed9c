#pragma once

#include <cstdint>
#include <string>

namespace runtime {

// Number rules shared by the whole system: every number is a 64-bit real,
// told apart as 32-bit integers by value only.
class Number {
public:
    // The 32-bit cut: fraction dropped toward zero, reduced modulo 2^32;
    // NaN and infinities give 0.
    static int32_t toInt32(double value) noexcept;
    static uint32_t toUint32(double value) noexcept;

    // Whole and within -2^31 .. 2^31-1 (respectively 0 .. 2^32-1).
    static bool isInt(double value) noexcept;
    static bool isUint(double value) noexcept;

    // The shortest decimal text that reads back to the same real: whole values
    // without a fraction, "NaN", "Infinity", "-Infinity", exponent forms such
    // as "1e-7" and "1e+21" outside 1e-6 .. 1e21.
    static std::string toString(double value);
    static void appendTo(std::string& out, double value);
};

}  // namespace runtime
