#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextFormat.h"
#include "engine/texture/Texture.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/geom/Rectangle.h"

namespace engine::texture {
class TextureAtlas;
}

namespace engine::displaylist {
class QuadBatch;
}

namespace engine::text {

// A font of glyph images (regions of an atlas page) with their metrics, in
// points: each glyph is drawn at (pen x + xOffset, line top + yOffset) and
// moves the pen by xAdvance, plus the kerning of the pair. Texts are UTF-8;
// "\n" breaks a line; a character the font lacks is left out.
//
// The descriptor (our own text format; the font tool writes it) gives the
// metrics in pixels of its scale and the glyphs' region names in the atlas:
//   tavimore-font 1
//   font hero_11pt 11 14 11 2 UI
//   glyph 65 0 3 8 fonts/hero_11pt/65
//   glyph 32 0 0 3 -
//   kerning 65 86 -1
// The font line: name, size (points), line height and baseline (pixels), scale
// (pixels per point) and the atlas that holds the glyphs; a glyph: code
// point, x and y offset, advance and region ("-": no image, as for blanks).
class BitmapFont : public runtime::Object {
    ORVIK_CLASS(BitmapFont)
public:
    struct Glyph {
        int32_t code = 0;
        double xOffset = 0;
        double yOffset = 0;
        double xAdvance = 0;
        texture::TexturePtr texture;
    };
    struct Descriptor {
        struct GlyphEntry {
            int32_t code = 0;
            int32_t xOffset = 0;
            int32_t yOffset = 0;
            int32_t xAdvance = 0;
            std::string region;
            bool operator==(const GlyphEntry&) const = default;
        };
        struct KerningEntry {
            int32_t first = 0;
            int32_t second = 0;
            int32_t amount = 0;
            bool operator==(const KerningEntry&) const = default;
        };
        std::string name;
        double size = 0;
        int32_t lineHeight = 0;
        int32_t baseline = 0;
        double scale = 1;
        std::string atlas;
        std::vector<GlyphEntry> glyphs;
        std::vector<KerningEntry> kernings;
        bool operator==(const Descriptor&) const = default;
    };

    // Argument errors for a size or line height that is not positive.
    BitmapFont(std::string name, double size, double lineHeight, double baseline);

    // An argument error "malformed font descriptor <what> line <n>: <fault>".
    static Descriptor parseDescriptor(std::string_view text, const std::string& what);
    static std::string writeDescriptor(const Descriptor& descriptor);
    // A font whose glyphs are regions of the atlas; an argument error naming
    // the first glyph region the atlas lacks ("the atlas UI has no glyph
    // fonts/hero_11pt/65 of the font hero_11pt").
    static std::shared_ptr<BitmapFont> fromDescriptor(const Descriptor& descriptor, const texture::TextureAtlas& atlas);

    const std::string& name() const noexcept { return _name; }
    // The font's own size in points.
    double size() const noexcept { return _size; }
    double lineHeight() const noexcept { return _lineHeight; }
    double baseline() const noexcept { return _baseline; }

    // Replaces a glyph of that code; a null texture draws nothing (blanks).
    void addGlyph(int32_t code, texture::TexturePtr texture, double xOffset, double yOffset, double xAdvance);
    void addKerning(int32_t first, int32_t second, double amount);
    // The glyph of a code point, or null.
    const Glyph* glyph(int32_t code) const noexcept;
    double kerning(int32_t first, int32_t second) const noexcept;
    // Every kerning pair (first, second) with its amount, in code order.
    const std::map<std::pair<int32_t, int32_t>, double>& kernings() const noexcept { return _kernings; }
    int32_t numGlyphs() const noexcept { return static_cast<int32_t>(_glyphs.size()); }

    // One placed glyph of a laid-out text: its glyph and its top-left corner
    // in the box, at `scale` (the text's size ÷ the font's).
    struct Placed {
        const Glyph* glyph;
        double x;
        double y;
        double scale;
    };
    // Lays a text out in a box (points) and returns the glyphs that have an
    // image. Lines that do not fit the box's height are left out (the first
    // line always stays).
    std::vector<Placed> layout(std::string_view text, double width, double height, const TextFormat& format) const;
    // The laid-out text's glyph quads appended to a batch, tinted.
    void fillQuadBatch(displaylist::QuadBatch& batch, std::string_view text, double width, double height,
                       const TextFormat& format) const;
    // The size a text needs: its widest line and its lines' height, without
    // breaking lines at a width (`maxWidth` 0 or less) or at that width.
    runtime::geom::Rectangle measure(std::string_view text, const TextFormat& format, double maxWidth = 0) const;

private:
    std::string _name;
    double _size;
    double _lineHeight;
    double _baseline;
    std::map<int32_t, Glyph> _glyphs;
    std::map<std::pair<int32_t, int32_t>, double> _kernings;
};

using BitmapFontPtr = std::shared_ptr<BitmapFont>;

}  // namespace engine::text
