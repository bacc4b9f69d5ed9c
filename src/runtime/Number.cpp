#include "runtime/Number.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace runtime {

namespace {
constexpr double kTwo32 = 4294967296.0;

uint32_t cut(double value) noexcept {
    // Within the 64-bit integer range the conversion truncates toward zero
    // and the narrowing reduces modulo 2^32, exactly as the rule wants
    // (NaN fails both tests).
    if (value > -9.2e18 && value < 9.2e18) {
        return static_cast<uint32_t>(static_cast<int64_t>(value));
    }
    if (!std::isfinite(value)) {
        return 0;
    }
    double t = std::trunc(value);
    double m = std::fmod(t, kTwo32);  // exact, keeps the sign of t
    if (m < 0) {
        m += kTwo32;
    }
    return static_cast<uint32_t>(m);
}
}  // namespace

int32_t Number::toInt32(double value) noexcept {
    return static_cast<int32_t>(cut(value));
}

uint32_t Number::toUint32(double value) noexcept {
    return cut(value);
}

bool Number::isInt(double value) noexcept {
    return value >= -2147483648.0 && value <= 2147483647.0 && std::trunc(value) == value;
}

bool Number::isUint(double value) noexcept {
    return value >= 0.0 && value <= 4294967295.0 && std::trunc(value) == value;
}

std::string Number::toString(double value) {
    std::string out;
    appendTo(out, value);
    return out;
}

void Number::appendTo(std::string& out, double value) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    if (value == 0) {  // also -0, which prints as "0"
        out += '0';
        return;
    }
    if (value < 0) {
        out += '-';
        value = -value;
    }
    // Shortest round-trip digits in scientific form: d[.ddd]e[+-]x
    char buf[40];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
    size_t ePos = sci.find('e');
    std::string digits;
    digits += sci[0];
    if (ePos > 1) {
        digits.append(sci.substr(2, ePos - 2));
    }
    int exp10 = 0;
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+' ? 1 : 0), sci.data() + sci.size(), exp10);
    // The value is 0.d1d2...dk x 10^n with n = exp10 + 1 (as in ECMAScript's rule).
    int k = static_cast<int>(digits.size());
    int n = exp10 + 1;
    if (k <= n && n <= 21) {
        out += digits;
        out.append(static_cast<size_t>(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, static_cast<size_t>(n));
        out += '.';
        out.append(digits, static_cast<size_t>(n), std::string::npos);
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-n), '0');
        out += digits;
    } else {
        out += digits[0];
        if (k > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'e';
        int e = n - 1;
        out += e < 0 ? '-' : '+';
        out += std::to_string(e < 0 ? -e : e);
    }
}

}  // namespace runtime
