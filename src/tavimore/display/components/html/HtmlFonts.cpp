/*
 * Picks a bitmap font for a CSS font request and measures UTF-8 text in it. The constructor
 * gathers the page fonts and builds one lookup table for each, in the same order; face() then
 * scores the fonts and returns a Face that points into both. width() decodes text with next(),
 * maps each code to a glyph and adds advances and kerning in the font's own points before scaling.
 * Faces hold raw pointers, so they must not outlive the HtmlFonts they came from.
 */
#include "tavimore/display/components/html/HtmlFonts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/assets/AssetStore.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::components::html {

using engine::text::BitmapFont;

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kTabledGlyphs = 0x100;
constexpr int32_t kTabledKerning = 256;
// Drawn at its own size when the size asked for is this close (share of it).
constexpr double kSnap = 0.15;

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// The page family a CSS family name stands for, or empty for a name we do not know.
std::string familyOf(std::string_view name) {
    // Compared in lower case, so names added to the lists below must be written in lower case.
    const std::string n = lowered(name);
    for (const char* serif : {"serif", "tavimore serif", "dejavu serif", "georgia", "times", "times new roman"}) {
        if (n == serif) {
            return "serif";
        }
    }
    for (const char* sans : {"sans-serif", "sans", "tavimore sans", "dejavu sans", "arial", "helvetica", "verdana",
                             "system-ui", "monospace", "cursive", "fantasy"}) {
        if (n == sans) {
            return "sans";
        }
    }
    return {};
}

// Takes the first known name in list order and skips unknown ones: "Foo, 'Georgia', Arial" gives
// "serif". An empty list, or one without a known name, gives "sans".
std::string chosenFamily(std::string_view families) {
    size_t start = 0;
    while (start <= families.size()) {
        size_t comma = families.find(',', start);
        std::string_view name = families.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                                        : comma - start);
        const char* strip = " \t\r\n\"'";
        size_t first = name.find_first_not_of(strip);
        size_t last = name.find_last_not_of(strip);
        // An entry of nothing but blanks and quotes is passed over.
        if (first != std::string_view::npos) {
            std::string family = familyOf(name.substr(first, last - first + 1));
            if (!family.empty()) {
                return family;
            }
        }
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return "sans";
}

// "page_sans_bold_15pt" → family "sans", bold; false for another name.
bool parseName(const std::string& name, std::string& family, bool& bold, bool& italic) {
    if (name.rfind("page_", 0) != 0 || name.size() < 8 || name.substr(name.size() - 2) != "pt") {
        return false;
    }
    std::vector<std::string> parts;
    // Starts just after "page_".
    size_t start = 5;
    while (true) {
        size_t cut = name.find('_', start);
        parts.push_back(name.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) {
            break;
        }
        start = cut + 1;
    }
    if (parts.size() < 2 || parts.front().empty()) {
        return false;
    }
    family = parts.front();
    bold = false;
    italic = false;
    // The last part is the size and is left out of the loop; its digits are not read, as face()
    // asks the font for its size. "page_sans_bold_15pt" splits into "sans", "bold" and "15pt", so
    // only "bold" is looked at.
    for (size_t i = 1; i + 1 < parts.size(); ++i) {
        if (parts[i] == "bold") {
            bold = true;
        } else if (parts[i] == "italic") {
            italic = true;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

HtmlFonts::HtmlFonts(const engine::assets::AssetStore& assets) {
    for (const std::string& name : assets.fontNames()) {
        Entry entry;
        if (!parseName(name, entry.family, entry.bold, entry.italic)) {
            continue;
        }
        entry.font = assets.font(name);
        _entries.push_back(std::move(entry));
    }
    if (_entries.empty()) {
        throw runtime::error::ArgumentError("no page fonts (page_…) are loaded");
    }
    // Sized once, when the entries are complete: face() uses an entry's index for its table, and
    // growing the vector later would move tables that faces point to.
    _tables.resize(_entries.size());
    for (size_t i = 0; i < _entries.size(); ++i) {
        Table& t = _tables[i];
        t.font = _entries[i].font.get();
        t.glyphs.resize(kTabledGlyphs);
        for (char32_t code = 0; code < kTabledGlyphs; ++code) {
            t.glyphs[code] = glyph(*t.font, code);
        }
        // kerningStart first counts the pairs of each first code one slot further on, then the
        // loop below sums the counts. With 2 pairs for code 0 and 3 for code 1 the slots 0, 2, 3
        // become 0, 2, 5, so code 1 owns pairs 2 up to but not including 5. This needs kernings()
        // to run in order of first code, then second.
        t.kerningStart.assign(kTabledKerning + 1, 0);
        for (const auto& [pair, amount] : t.font->kernings()) {
            if (pair.first >= 0 && pair.first < kTabledKerning) {
                t.kerning.emplace_back(pair.second, amount);
                ++t.kerningStart[static_cast<size_t>(pair.first) + 1];
            }
        }
        for (int32_t first = 0; first < kTabledKerning; ++first) {
            t.kerningStart[static_cast<size_t>(first) + 1] += t.kerningStart[static_cast<size_t>(first)];
        }
    }
    for (const Entry& entry : _entries) {
        const BitmapFont::Glyph* block = entry.font->glyph(0x2588);
        if (block && block->texture) {
            _fill = block->texture;
            break;
        }
    }
    // The scale stays 1 when no font has a textured "x".
    for (const Entry& entry : _entries) {
        const BitmapFont::Glyph* g = entry.font->glyph('x');
        if (g && g->texture) {
            _pixelScale = g->texture->scale();
            break;
        }
    }
}

HtmlFonts::Face HtmlFonts::face(std::string_view families, double size, int32_t weight, bool italic) const {
    // Written as a negation so that NaN is caught along with zero and negative sizes.
    if (!(size > 0) || !std::isfinite(size)) {
        size = 15;
    }
    std::string family = chosenFamily(families);
    bool known = false;
    for (const Entry& e : _entries) {
        known = known || e.family == family;
    }
    // Falls back to a family that has at least one entry, "sans" if there is one. The search below
    // therefore finds a candidate, and `best` is not null after it.
    if (!known) {
        family = _entries.front().family;
        for (const Entry& e : _entries) {
            if (e.family == "sans") {
                family = "sans";
            }
        }
    }
    const bool bold = weight >= 600;
    const Entry* best = nullptr;
    double bestScore = std::numeric_limits<double>::infinity();
    // The lowest score wins. For a size of 16, a font of 15 scores 2 + 1 = 3 and one of 17 scores
    // 2, so the larger wins at equal distance. A font of 18 scores 4 and loses to the 15.
    for (const Entry& e : _entries) {
        if (e.family != family) {
            continue;
        }
        // Style outweighs weight, and both outweigh any size.
        double score = (e.italic != italic ? 2000 : 0) + (e.bold != bold ? 1000 : 0) +
                       std::abs(e.font->size() - size) * 2 + (e.font->size() < size ? 1 : 0);
        // Equal scores keep the earlier entry.
        if (score < bestScore) {
            bestScore = score;
            best = &e;
        }
    }
    Face f;
    f.table = &_tables[static_cast<size_t>(best - _entries.data())];
    f.font = best->font.get();
    const double own = f.font->size();
    // The share is taken of the size asked for. Asked for 17, a font of 15 is off by 2, within
    // 2.55, and keeps scale 1; asked for 24, a font of 18 is off by 6, beyond 3.6, and is scaled
    // by 24 / 18.
    f.scale = std::abs(own - size) <= size * kSnap ? 1 : size / own;
    f.size = own * f.scale;
    f.height = static_cast<int32_t>(std::lround(f.font->lineHeight() * f.scale));
    f.ascent = static_cast<int32_t>(std::lround(f.font->baseline() * f.scale));
    // Taken from the rounded values, so ascent and descent add up to the height unless the ascent
    // exceeds it.
    f.descent = std::max(0, f.height - f.ascent);
    const BitmapFont::Glyph* x = f.font->glyph('x');
    // Without a textured "x", 0.55 of the drawn size stands in for its height.
    f.xHeight = x && x->texture ? static_cast<int32_t>(std::lround(x->texture->height() * f.scale))
                                : static_cast<int32_t>(std::lround(f.size * 0.55));
    return f;
}

const BitmapFont::Glyph* HtmlFonts::glyph(const BitmapFont& font, char32_t code) {
    if (const BitmapFont::Glyph* g = font.glyph(static_cast<int32_t>(code))) {
        return g;
    }
    char32_t plain = '?';
    switch (code) {
        case 0x2018: case 0x2019: case 0x201A: case 0x2032: plain = '\''; break;
        case 0x201C: case 0x201D: case 0x201E: case 0x2033: plain = '"'; break;
        case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2212: plain = '-'; break;
        case 0x2022: case 0x25E6: case 0x25AA: case 0x00B7: plain = '*'; break;
        case 0x00A0: case 0x2002: case 0x2003: case 0x2009: case 0x200A: case 0x202F: plain = ' '; break;
        // Zero-width characters, the byte order mark and the soft hyphen draw nothing when the
        // font has no glyph for them, rather than showing as "?".
        case 0x200B: case 0x200C: case 0x200D: case 0xFEFF: case 0x00AD: return nullptr;
        default: break;
    }
    if (const BitmapFont::Glyph* g = font.glyph(static_cast<int32_t>(plain))) {
        return g;
    }
    return font.glyph('?');
}

const BitmapFont::Glyph* HtmlFonts::glyph(const Face& face, char32_t code) noexcept {
    // A null from the table is a final answer and is returned as such.
    if (face.table && code < face.table->glyphs.size()) {
        return face.table->glyphs[code];
    }
    return glyph(*face.font, code);
}

// The result is unscaled; a caller has to apply the face's scale, as width() does.
double HtmlFonts::kerning(const Face& face, int32_t first, int32_t second) noexcept {
    if (!face.table || first < 0 || first >= kTabledKerning) {
        return face.font->kerning(first, second);
    }
    // The pairs of one first code are few and in order of the second.
    const auto& pairs = face.table->kerning;
    auto begin = pairs.begin() + face.table->kerningStart[static_cast<size_t>(first)];
    auto end = pairs.begin() + face.table->kerningStart[static_cast<size_t>(first) + 1];
    // The binary search needs each run sorted by second code, which the order of the table's
    // filling provides. A pair that is not there kerns by 0.
    auto found = std::lower_bound(begin, end, second, [](const auto& p, int32_t s) { return p.first < s; });
    return found != end && found->first == second ? found->second : 0;
}

double HtmlFonts::width(const Face& face, std::string_view text) {
    double pen = 0;
    int32_t previous = 0;
    for (size_t at = 0; at < text.size();) {
        const BitmapFont::Glyph* g = glyph(face, next(text, at));
        // A code without a glyph leaves `previous` alone, so the letters on either side of a soft
        // hyphen that draws nothing are still kerned together.
        if (!g) {
            continue;
        }
        if (previous) {
            pen += kerning(face, previous, g->code);
        }
        pen += g->xAdvance;
        previous = g->code;
    }
    return pen * face.scale;
}

// `at` must be below the text's size, because the lead byte is read at once. Every path moves `at`
// forward, so a loop over the text ends.
char32_t HtmlFonts::next(std::string_view text, size_t& at) noexcept {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // The high bits of the lead byte give the length; 0 marks a stray continuation byte or an
    // impossible lead.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + static_cast<size_t>(length) > text.size()) {
        ++at;
        return length == 1 ? lead : kReplacement;
    }
    // The mask keeps the lead's payload bits, 0x0F for three bytes. E2 80 A6 runs 0x2, 0x80,
    // 0x2026.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        unsigned char c = byte(at + static_cast<size_t>(i));
        if ((c & 0xC0) != 0x80) {
            // Moves one byte only, so the byte that broke the sequence gets its own turn as a
            // lead.
            ++at;
            return kReplacement;
        }
        code = (code << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and codes past U+10FFFF are malformed too.
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++at;
        return kReplacement;
    }
    at += static_cast<size_t>(length);
    return code;
}

}  // namespace tavimore::display::components::html
