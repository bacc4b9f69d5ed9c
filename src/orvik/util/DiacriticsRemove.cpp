#include "orvik/util/DiacriticsRemove.h"

#include <array>
#include <cstdint>

namespace orvik::util {

namespace {

// Row number + 1 for every BMP character, 0 for "stays". Built once on first
// use, read-only afterwards.
using RowIndex = std::array<uint8_t, 0x10000>;

const RowIndex& rowIndex() {
    static const RowIndex index = [] {
        RowIndex r{};
        auto rows = DiacriticsRemove::defaultDiacriticsRemovalMap();
        for (size_t i = 0; i < rows.size(); ++i) {
            for (char16_t c : rows[i].letters) {
                r[c] = static_cast<uint8_t>(i + 1);
            }
        }
        return r;
    }();
    return index;
}

bool continuation(unsigned char c) noexcept { return (c & 0xC0) == 0x80; }

}  // namespace

std::optional<std::string> DiacriticsRemove::remove(std::optional<std::string_view> str) {
    if (!str) {
        return std::nullopt;
    }
    std::string_view s = *str;
    const RowIndex& index = rowIndex();
    auto rows = defaultDiacriticsRemovalMap();
    std::string out;
    out.reserve(s.size());
    // Every character of the table lies in U+0080..U+FFFF (two or three UTF-8
    // bytes) or is an ASCII letter that maps to itself, so the text is folded
    // on its UTF-8 form directly; anything that is not such a sequence (ASCII,
    // four-byte characters, stray bytes) is copied byte for byte.
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0;
        size_t len = 0;
        if ((c & 0xE0) == 0xC0 && i + 1 < s.size() && continuation(static_cast<unsigned char>(s[i + 1]))) {
            cp = (char32_t(c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            len = 2;
        } else if ((c & 0xF0) == 0xE0 && i + 2 < s.size() && continuation(static_cast<unsigned char>(s[i + 1])) &&
                   continuation(static_cast<unsigned char>(s[i + 2]))) {
            cp = (char32_t(c & 0x0F) << 12) | (char32_t(static_cast<unsigned char>(s[i + 1]) & 0x3F) << 6) |
                 (static_cast<unsigned char>(s[i + 2]) & 0x3F);
            len = 3;
        }
        // Below U+0080 only an overlong form could decode; leave it untouched.
        if (len != 0 && cp >= 0x80 && index[cp] != 0) {
            out += rows[index[cp] - 1].base;
            i += len;
        } else {
            out += s[i];
            ++i;
        }
    }
    return out;
}

}  // namespace orvik::util
