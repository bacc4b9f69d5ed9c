#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/BitmapFont.h"

namespace engine::assets {
class AssetStore;
}

namespace tavimore::display::components::html {

// The bitmap fonts the HTML pages are drawn in: the asset store's fonts
// named "page_<family>[_bold][_italic]_<size>pt" (assets/fonts/fonts.txt,
// built into "pages/<scale>x"). A CSS font is matched to them by family
// (the first known name of its font-family list: "serif" and its kin, else
// the sans family), then style, weight and size. A size within 15% of a
// font's own size is drawn in that font at its own size, crisp; a size
// further from every font is drawn scaled from the nearest, which blurs.
class HtmlFonts {
public:
    // A font's glyphs and kerning in tables for the layout's inner loops:
    // glyphs by code (stand-ins resolved) below U+0100, kerning by first
    // code below 256.
    struct Table {
        const engine::text::BitmapFont* font = nullptr;
        std::vector<const engine::text::BitmapFont::Glyph*> glyphs;
        std::vector<uint32_t> kerningStart;
        std::vector<std::pair<int32_t, double>> kerning;
    };
    // A font at the size it is drawn in, with the metrics the layout uses (points).
    struct Face {
        const Table* table = nullptr;
        const engine::text::BitmapFont* font = nullptr;
        double scale = 1;
        double size = 0;
        int32_t height = 0;
        int32_t ascent = 0;
        int32_t descent = 0;
        int32_t xHeight = 0;
    };

    // An argument error "no page fonts (page_…) are loaded" when the store
    // has none.
    explicit HtmlFonts(const engine::assets::AssetStore& assets);

    // The face for a CSS font: its font-family list, size in CSS pixels
    // (points), weight (100 … 900) and style.
    Face face(std::string_view families, double size, int32_t weight, bool italic) const;

    // The glyph drawn for a code point: the font's own, a plain stand-in for
    // typographic marks it lacks, else "?" (null when even that is missing).
    static const engine::text::BitmapFont::Glyph* glyph(const engine::text::BitmapFont& font, char32_t code);
    static const engine::text::BitmapFont::Glyph* glyph(const Face& face, char32_t code) noexcept;
    // The kerning of a pair of glyph codes in the font's own points.
    static double kerning(const Face& face, int32_t first, int32_t second) noexcept;
    // The width of a UTF-8 text in a face, kerning included.
    static double width(const Face& face, std::string_view text);
    // The next code point of a UTF-8 text from `at` (moved past it); a
    // malformed sequence is one U+FFFD per byte.
    static char32_t next(std::string_view text, size_t& at) noexcept;

    // The full-block glyph of the first page font, whose middle fills boxes
    // from the fonts' own page so that fills batch with the text (null
    // without one).
    const engine::texture::TexturePtr& fill() const noexcept { return _fill; }
    // Pixels per point of the fonts' atlas page.
    double pixelScale() const noexcept { return _pixelScale; }

private:
    struct Entry {
        engine::text::BitmapFontPtr font;
        std::string family;
        bool bold = false;
        bool italic = false;
    };
    std::vector<Entry> _entries;
    // One per entry, made once: faces point into it.
    std::vector<Table> _tables;
    engine::texture::TexturePtr _fill;
    double _pixelScale = 1;
};

}  // namespace tavimore::display::components::html
