#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

// Texts are held as UTF-8 std::string; their order and hash follow the
// 16-bit code units of their UTF-16 form, as the value protocols require.
class String {
public:
    // -1, 0 or 1 by lexicographic order of UTF-16 code units.
    static int compare(std::string_view a, std::string_view b) noexcept;
    // h = 31 * h + unit over the UTF-16 code units, wrapping at 32 bits.
    static int32_t hashCode(std::string_view s) noexcept;
    // Number of UTF-16 code units.
    static size_t length16(std::string_view s) noexcept;
    // Conversions between UTF-8 and UTF-16 (invalid bytes become U+FFFD).
    static std::u16string toUtf16(std::string_view s);
    static std::string fromUtf16(std::u16string_view s);
    static void appendCodePoint(std::string& out, char32_t cp);
};

}  // namespace runtime
