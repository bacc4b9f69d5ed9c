/*
 * Turns a text descriptor and an atlas into a font, then turns strings into placed glyph images or
 * a measured size. parseDescriptor checks the text and yields plain data; fromDescriptor divides
 * its pixel metrics by the descriptor's scale, so a font holds everything in font units. Layout
 * and measuring share one line breaker, which also works in font units; callers' sizes are divided
 * by fontSize / size on the way in and multiplied on the way out. Glyphs and kernings have to be
 * added before text is laid out, because a code without a glyph is skipped.
 */
#include "engine/text/BitmapFont.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <set>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/texture/DescriptorLine.h"
#include "engine/texture/DescriptorReader.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"

namespace engine::text {

ORVIK_DEFINE_CLASS(BitmapFont, "engine.text::BitmapFont", runtime::Object)

namespace {

constexpr auto readInt = &engine::texture::DescriptorLine::readInt;
constexpr auto readNumber = &engine::texture::DescriptorLine::readNumber;

// The next code point of UTF-8 text; a malformed byte counts as itself.
int32_t nextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    // The lead byte tells how many continuation bytes follow; plain ASCII and a stray continuation
    // byte (0x80 to 0xBF) both give 0 and are returned as they are.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // `i` is already past the lead byte here, so a sequence cut off by the end of the text yields
    // its lead byte instead of reading beyond the view.
    if (extra == 0 || i + extra > s.size() + 0) {
        return c;
    }
    // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For C3 A9 this
    // gives 3, and the loop then makes 3 * 64 + 0x29 = 233.
    int32_t code = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        unsigned char n = static_cast<unsigned char>(s[i]);
        // The byte that breaks the sequence is not consumed, so the next call reads it as a
        // character of its own.
        if ((n & 0xC0) != 0x80) {
            return c;
        }
        code = (code << 6) | (n & 0x3F);
        ++i;
    }
    return code;
}

// A glyph set on a line, in font units. `x` is the image's left edge, pen plus xOffset, so the pen
// is recovered by subtracting xOffset again. The glyph is borrowed from the font.
struct Char {
    const BitmapFont::Glyph* glyph;
    double x;
    int32_t code;
};

struct Line {
    std::vector<Char> chars;
    // The pen after the last glyph that is not a blank.
    double width = 0;
};

// Closes a line: drops its trailing blanks, so they affect neither centring nor right alignment,
// then takes the pen behind the last glyph left. With x 31, xOffset 1 and xAdvance 10 the width is
// 40.
void finishLine(Line& line) {
    while (!line.chars.empty() && line.chars.back().code == ' ') {
        line.chars.pop_back();
    }
    line.width = line.chars.empty() ? 0 : line.chars.back().x - line.chars.back().glyph->xOffset +
                                              line.chars.back().glyph->xAdvance;
}

}  // namespace

BitmapFont::BitmapFont(std::string name, double size, double lineHeight, double baseline)
    : _name(std::move(name)), _size(size), _lineHeight(lineHeight), _baseline(baseline) {
    // Written as negated comparisons so that NaN is refused too. Layout later divides by the size.
    if (!(size > 0) || !(lineHeight > 0)) {
        throw runtime::error::ArgumentError("a font needs a positive size and line height");
    }
}

BitmapFont::Descriptor BitmapFont::parseDescriptor(std::string_view text, const std::string& what) {
    Descriptor d;
    bool font = false;
    std::set<int32_t> seen;
    engine::texture::DescriptorReader reader(text, "malformed font descriptor " + what);
    reader.read("tavimore-font", 7, [&](const std::vector<std::string_view>& w) {
        if (w[0] == "font") {
            if (font) {
                reader.fail("a second font line");
            }
            // The word count is tested first, so the later operands index only words that exist;
            // the same order is kept for glyph and kerning lines.
            if (w.size() != 7 || !readNumber(w[2], d.size) || !readInt(w[3], d.lineHeight) ||
                !readInt(w[4], d.baseline) || !readNumber(w[5], d.scale) || !(d.size > 0) || d.lineHeight <= 0 ||
                !(d.scale > 0)) {
                reader.fail("expected \"font <name> <size> <lineHeight> <baseline> <scale> <atlas>\"");
            }
            if (!texture::DescriptorLine::saneScale(d.scale)) {
                reader.fail("the scale " + std::string(w[5]) + " is not between 0.25 and 8");
            }
            d.name = std::string(w[1]);
            d.atlas = std::string(w[6]);
            font = true;
        } else if (w[0] == "glyph") {
            Descriptor::GlyphEntry g;
            if (!font) {
                reader.fail("a glyph before the font line");
            }
            if (w.size() != 6 || !readInt(w[1], g.code) || !readInt(w[2], g.xOffset) || !readInt(w[3], g.yOffset) ||
                !readInt(w[4], g.xAdvance) || g.code < 0) {
                reader.fail("expected \"glyph <code> <xOffset> <yOffset> <xAdvance> <region>\"");
            }
            // Only glyph codes are checked for repeats; of two kernings for one pair, the later
            // replaces the earlier when the font is built.
            if (!seen.insert(g.code).second) {
                reader.fail("the glyph " + std::to_string(g.code) + " is given twice");
            }
            // "-" marks a glyph without an image, such as a blank, which still moves the pen.
            // writeDescriptor turns the empty region back into "-".
            g.region = w[5] == "-" ? std::string() : std::string(w[5]);
            d.glyphs.push_back(std::move(g));
        } else if (w[0] == "kerning") {
            Descriptor::KerningEntry k;
            if (!font) {
                reader.fail("a kerning before the font line");
            }
            if (w.size() != 4 || !readInt(w[1], k.first) || !readInt(w[2], k.second) || !readInt(w[3], k.amount)) {
                reader.fail("expected \"kerning <first> <second> <amount>\"");
            }
            d.kernings.push_back(k);
        } else {
            reader.fail("unknown entry \"" + std::string(w[0]) + "\"");
        }
    });
    if (!font) {
        reader.fail("no font line");
    }
    return d;
}

std::string BitmapFont::writeDescriptor(const Descriptor& d) {
    using runtime::Number;
    std::string out = "tavimore-font 1\nfont " + d.name + " " + Number::toString(d.size) + " " +
                      std::to_string(d.lineHeight) + " " + std::to_string(d.baseline) + " " +
                      Number::toString(d.scale) + " " + d.atlas + "\n";
    for (const auto& g : d.glyphs) {
        out += "glyph " + std::to_string(g.code) + " " + std::to_string(g.xOffset) + " " + std::to_string(g.yOffset) +
               " " + std::to_string(g.xAdvance) + " " + (g.region.empty() ? std::string("-") : g.region) + "\n";
    }
    for (const auto& k : d.kernings) {
        out += "kerning " + std::to_string(k.first) + " " + std::to_string(k.second) + " " +
               std::to_string(k.amount) + "\n";
    }
    return out;
}

std::shared_ptr<BitmapFont> BitmapFont::fromDescriptor(const Descriptor& d, const texture::TextureAtlas& atlas) {
    const double s = d.scale;
    // Line height and baseline are in the atlas's pixels and get divided; the size is taken as it
    // is. At scale 2 a lineHeight of 64 becomes 32 font units.
    auto font = std::make_shared<BitmapFont>(d.name, d.size, d.lineHeight / s, d.baseline / s);
    for (const auto& g : d.glyphs) {
        texture::TexturePtr t;
        if (!g.region.empty()) {
            t = atlas.texture(g.region);
            // A named region that is absent stops the build, while an empty one leaves the texture
            // null on purpose.
            if (!t) {
                throw runtime::error::ArgumentError("the atlas " + atlas.name() + " has no glyph " + g.region +
                                                    " of the font " + d.name);
            }
        }
        font->addGlyph(g.code, std::move(t), g.xOffset / s, g.yOffset / s, g.xAdvance / s);
    }
    for (const auto& k : d.kernings) {
        font->addKerning(k.first, k.second, k.amount / s);
    }
    return font;
}

void BitmapFont::addGlyph(int32_t code, texture::TexturePtr texture, double xOffset, double yOffset,
                          double xAdvance) {
    _glyphs[code] = Glyph{code, xOffset, yOffset, xAdvance, std::move(texture)};
}

void BitmapFont::addKerning(int32_t first, int32_t second, double amount) {
    // The pair is ordered: an amount for (A, V) says nothing about (V, A).
    _kernings[{first, second}] = amount;
}

const BitmapFont::Glyph* BitmapFont::glyph(int32_t code) const noexcept {
    auto it = _glyphs.find(code);
    return it == _glyphs.end() ? nullptr : &it->second;
}

double BitmapFont::kerning(int32_t first, int32_t second) const noexcept {
    auto it = _kernings.find({first, second});
    return it == _kernings.end() ? 0 : it->second;
}

namespace {

// Lines of a text in font units, broken at `maxWidth` (none when not positive).
std::vector<Line> arrange(const BitmapFont& font, std::string_view text, double maxWidth, const TextFormat& format) {
    std::vector<Line> lines(1);
    double x = 0;
    // -1 means no glyph yet on this line, so its first glyph gets no kerning.
    int32_t previous = -1;
    // Index in the current line of its latest blank, or -1 when there is nowhere to break between
    // words.
    int32_t lastBlank = -1;
    size_t i = 0;
    while (i < text.size()) {
        int32_t code = nextCodePoint(text, i);
        if (code == '\n') {
            finishLine(lines.back());
            lines.emplace_back();
            x = 0;
            previous = -1;
            lastBlank = -1;
            continue;
        }
        const BitmapFont::Glyph* g = font.glyph(code);
        // A code the font lacks takes no room and leaves `previous` alone, so its neighbours are
        // kerned as if adjacent.
        if (!g) {
            continue;
        }
        Line& line = lines.back();
        if (format.kerning && previous >= 0) {
            x += font.kerning(previous, code);
        }
        if (code == ' ') {
            lastBlank = static_cast<int32_t>(line.chars.size());
        }
        line.chars.push_back(Char{g, x + g->xOffset, code});
        x += g->xAdvance;
        previous = code;
        // Blanks may run past the edge, since they are trimmed if the line ends there. The small
        // tolerance keeps rounding from breaking a line that fits exactly.
        if (format.wordWrap && maxWidth > 0 && code != ' ' && x > maxWidth + 1e-9) {
            size_t from;
            if (lastBlank >= 0) {
                from = static_cast<size_t>(lastBlank) + 1;
            } else if (line.chars.size() > 1) {
                // A word longer than the line is split before the glyph that overflowed; a lone
                // glyph wider than the line stays, as moving it would only leave an empty line
                // behind.
                from = line.chars.size() - 1;
            } else {
                continue;
            }
            std::vector<Char> moved(line.chars.begin() + static_cast<std::ptrdiff_t>(from), line.chars.end());
            line.chars.erase(line.chars.begin() + static_cast<std::ptrdiff_t>(from), line.chars.end());
            finishLine(line);
            Line next;
            // The pen position of the first moved glyph becomes the new line's 0. With advances of
            // 10 and width 40, "ab cd" overflows at d: c and d move, shift is 30, they land at 0
            // and 10, and the pen goes from 50 to 20.
            double shift = moved.empty() ? 0 : moved.front().x - moved.front().glyph->xOffset;
            for (Char& c : moved) {
                c.x -= shift;
                next.chars.push_back(c);
            }
            x -= shift;
            lastBlank = -1;
            // Done last, because growing `lines` can invalidate the reference `line`.
            lines.push_back(std::move(next));
        }
    }
    finishLine(lines.back());
    return lines;
}

}  // namespace

std::vector<BitmapFont::Placed> BitmapFont::layout(std::string_view text, double width, double height,
                                                   const TextFormat& format) const {
    // A font size of 0 or less means the font's own size.
    const double scale = format.fontSize > 0 ? format.fontSize / _size : 1;
    const double boxW = width / scale;
    const double boxH = height / scale;
    const double step = _lineHeight + format.leading / scale;
    std::vector<Line> lines = arrange(*this, text, boxW, format);
    // The first line is kept even if the box is too low for it; later ones only while they fit
    // whole. With line height 20, no leading and a box of 50, two lines take 40 and a third would
    // need 60.
    size_t fit = 1;
    while (fit < lines.size() && fit * step + _lineHeight <= boxH + 1e-9) {
        ++fit;
    }
    lines.resize(fit);
    // Counts only the kept lines, so vertical alignment places what is really shown. Leading falls
    // between lines, not after the last.
    const double textHeight = (static_cast<double>(fit) - 1) * step + _lineHeight;
    double top = 0;
    if (format.vAlign == VAlign::Center) {
        top = (boxH - textHeight) / 2;
    } else if (format.vAlign == VAlign::Bottom) {
        top = boxH - textHeight;
    }
    std::vector<Placed> out;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        double left = 0;
        if (format.hAlign == HAlign::Center) {
            left = (boxW - line.width) / 2;
        } else if (format.hAlign == HAlign::Right) {
            left = boxW - line.width;
        }
        for (const Char& c : line.chars) {
            // Glyphs without a texture have already done their work by advancing the pen, so
            // nothing is placed for them.
            if (c.glyph->texture) {
                out.push_back(Placed{c.glyph, (left + c.x) * scale,
                                     (top + static_cast<double>(l) * step + c.glyph->yOffset) * scale, scale});
            }
        }
    }
    return out;
}

void BitmapFont::fillQuadBatch(displaylist::QuadBatch& batch, std::string_view text, double width, double height,
                               const TextFormat& format) const {
    for (const Placed& p : layout(text, width, height, format)) {
        displaylist::Image image(p.glyph->texture);
        image.setPosition(p.x, p.y);
        image.setScale(p.scale);
        image.setColor(format.color);
        batch.addQuad(image);
    }
}

// Uses the same line breaking as layout but has no height limit, so it counts lines that layout
// would drop from a low box. Empty text still measures one line high, with width 0.
runtime::geom::Rectangle BitmapFont::measure(std::string_view text, const TextFormat& format, double maxWidth) const {
    const double scale = format.fontSize > 0 ? format.fontSize / _size : 1;
    std::vector<Line> lines = arrange(*this, text, maxWidth > 0 ? maxWidth / scale : 0, format);
    double widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    const double step = _lineHeight + format.leading / scale;
    double height = (static_cast<double>(lines.size()) - 1) * step + _lineHeight;
    return runtime::geom::Rectangle(0, 0, widest * scale, height * scale);
}

}  // namespace engine::text
