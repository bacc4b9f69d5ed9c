#include "runtime/String.h"

#include <algorithm>

namespace runtime {

namespace {

// Decodes one code point at i (advancing i); invalid sequences give U+FFFD
// and consume one byte.
char32_t decode(std::string_view s, size_t& i) noexcept {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (len == 0 || i + static_cast<size_t>(len) > s.size() || c > 0xF4) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(len);
    return cp;
}

// Writes the UTF-16 units of cp; returns how many (1 or 2).
int units(char32_t cp, char16_t out[2]) noexcept {
    if (cp < 0x10000) {
        out[0] = static_cast<char16_t>(cp);
        return 1;
    }
    cp -= 0x10000;
    out[0] = static_cast<char16_t>(0xD800 + (cp >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    return 2;
}

}  // namespace

namespace {

// Reads a UTF-8 text as its UTF-16 code units, one at a time.
class Units {
public:
    explicit Units(std::string_view s) noexcept : _s(s) {}
    bool done() const noexcept { return _pending == 0 && _i >= _s.size(); }
    char16_t next() noexcept {
        if (_pending != 0) {
            char16_t u = _pending;
            _pending = 0;
            return u;
        }
        char16_t u[2];
        if (units(decode(_s, _i), u) == 2) {
            _pending = u[1];
        }
        return u[0];
    }
    // Equal ASCII bytes at the front of both texts, skipped without decoding.
    static void skipCommonAscii(Units& a, Units& b) noexcept {
        while (a._pending == 0 && b._pending == 0 && a._i < a._s.size() && b._i < b._s.size() &&
               a._s[a._i] == b._s[b._i] && static_cast<unsigned char>(a._s[a._i]) < 0x80) {
            ++a._i;
            ++b._i;
        }
    }

private:
    std::string_view _s;
    size_t _i = 0;
    char16_t _pending = 0;  // the low surrogate still to come; 0 when none
};

}  // namespace

int String::compare(std::string_view a, std::string_view b) noexcept {
    // Fast path: the first differing bytes are both ASCII. ASCII bytes only
    // ever stand for themselves, so everything before them is the same
    // sequence of units and they decide.
    size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    if (i < n) {
        auto ca = static_cast<unsigned char>(a[i]);
        auto cb = static_cast<unsigned char>(b[i]);
        if (ca < 0x80 && cb < 0x80) return ca < cb ? -1 : 1;
    } else if (a.size() == b.size()) {
        return 0;
    } else if (static_cast<unsigned char>((a.size() < b.size() ? b : a)[n]) < 0x80) {
        // One is a prefix of the other and the longer goes on with an ASCII
        // byte: the shorter's units are a prefix of the longer's.
        return a.size() < b.size() ? -1 : 1;
    }
    // Otherwise unit by unit, so that a lone surrogate stored on its own
    // compares like the same unit inside a pair.
    Units ua(a), ub(b);
    for (;;) {
        Units::skipCommonAscii(ua, ub);
        if (ua.done() || ub.done()) {
            return ua.done() ? (ub.done() ? 0 : -1) : 1;
        }
        char16_t ca = ua.next();
        char16_t cb = ub.next();
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
    }
}

int32_t String::hashCode(std::string_view s) noexcept {
    uint32_t h = 0;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            h = 31u * h + c;
            ++i;
            continue;
        }
        char16_t u[2];
        int n = units(decode(s, i), u);
        for (int k = 0; k < n; ++k) {
            h = 31u * h + u[k];
        }
    }
    return static_cast<int32_t>(h);
}

size_t String::length16(std::string_view s) noexcept {
    size_t n = 0, i = 0;
    while (i < s.size()) {
        n += decode(s, i) >= 0x10000 ? 2 : 1;
    }
    return n;
}

std::u16string String::toUtf16(std::string_view s) {
    std::u16string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        char16_t u[2];
        int n = units(decode(s, i), u);
        out.append(u, static_cast<size_t>(n));
    }
    return out;
}

void String::appendCodePoint(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string String::fromUtf16(std::u16string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        }
        appendCodePoint(out, cp);
    }
    return out;
}

}  // namespace runtime
