/*
 * Answers litehtml's calls for one page. While the page is parsed and laid out, create_font()
 * fills a table whose handles text_width() and the drawing calls look up, and image() loads
 * pictures into a cache that the size and drawing calls share. References pass through resolve(),
 * which keeps them to the page folder, before a file is read. The draw methods turn litehtml's
 * boxes into calls on the canvas, which has to be set beforehand. A failed picture or style sheet
 * leaves a trace line and an empty result, and the page goes on.
 */
#include "tavimore/display/components/html/HtmlDocumentContainer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/PngCodec.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/html/HtmlCanvas.h"

namespace tavimore::display::components::html {

namespace fs = std::filesystem;
using runtime::geom::Rectangle;

namespace {

constexpr size_t kMaxImageBytes = 16u << 20;
constexpr size_t kMaxStyleSheetBytes = 1u << 20;
constexpr int32_t kMaxImageSide = 4096;

// Packs the channels as 0xRRGGBB, so red 255, green 128, blue 0 gives 0xFF8000. Alpha is left out
// and travels separately through alphaOf().
uint32_t rgb(const litehtml::web_color& c) {
    return (uint32_t(c.red) << 16) | (uint32_t(c.green) << 8) | uint32_t(c.blue);
}

double alphaOf(const litehtml::web_color& c) {
    return c.alpha / 255.0;
}

Rectangle box(const litehtml::position& p) {
    return Rectangle(p.x, p.y, p.width, p.height);
}

const char* faultText(HtmlFolder::Fault fault) {
    switch (fault) {
        case HtmlFolder::Fault::None: return "read";
        case HtmlFolder::Fault::Missing: return "no such file";
        case HtmlFolder::Fault::NotAFile: return "not a file";
        case HtmlFolder::Fault::TooLarge: return "too large";
        case HtmlFolder::Fault::Unreadable: return "cannot be read";
    }
    // Reached for a value outside the enumeration; the switch has no default.
    return "cannot be read";
}

// Width and height from a PNG's header, before anything is decoded.
bool pngSize(const std::string& bytes, uint32_t& width, uint32_t& height) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length and type (4 each), then width
    // and height (4 each). The casts matter because char may be signed, and 0x89 would then
    // compare as negative.
    if (bytes.size() < 24 || !std::equal(kSignature, kSignature + 8, bytes.begin(),
                                         [](unsigned char a, char b) { return a == static_cast<unsigned char>(b); })) {
        return false;
    }
    // PNG stores its numbers with the high byte first, so the bytes 0, 0, 1, 0 make 256. The casts
    // keep bytes above 127 from being sign-extended into the other bits.
    auto word = [&](size_t at) {
        return (uint32_t(static_cast<unsigned char>(bytes[at])) << 24) |
               (uint32_t(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (uint32_t(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               uint32_t(static_cast<unsigned char>(bytes[at + 3]));
    };
    width = word(16);
    height = word(20);
    return true;
}

// Writes a code point as one to four bytes, the lead byte telling how many: 0xE9 becomes C3 A9,
// and 0x2022 becomes E2 80 A2.
void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Case changes of ASCII and Latin-1, the letters our page fonts hold.
char32_t upper(char32_t c) {
    // Both cases lie 0x20 apart, so é (0xE9) becomes É (0xC9). 0xF7 is the division sign and has
    // no capital. ß (0xDF) and ÿ (0xFF) fall outside the range because their capitals are not in
    // Latin-1.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    return c;
}

char32_t lower(char32_t c) {
    // The mirror of upper(); 0xD7, the multiplication sign, is the gap in this range.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    return c;
}

}  // namespace

// The fonts and the folder are held by reference and must outlive the container.
HtmlDocumentContainer::HtmlDocumentContainer(const HtmlFonts& fonts, const HtmlFolder& folder, fs::path page,
                                             AnchorHandler onAnchor)
    : _fonts(fonts), _folder(folder), _page(std::move(page)), _onAnchor(std::move(onAnchor)) {}

HtmlDocumentContainer::~HtmlDocumentContainer() = default;

// Negative sizes become 0. The values are handed over when litehtml asks for the client box or
// media features, so a change shows once it asks again.
void HtmlDocumentContainer::setClientSize(int32_t width, int32_t height) noexcept {
    _width = std::max(0, width);
    _height = std::max(0, height);
}

// Handles are the table index plus one, which leaves 0 to mean no font; unknown handles give null.
// The pointer is for immediate use, since create_font() may move the table.
const HtmlDocumentContainer::Font* HtmlDocumentContainer::font(litehtml::uint_ptr handle) const noexcept {
    if (handle == 0 || handle > _fontTable.size()) {
        return nullptr;
    }
    return &_fontTable[handle - 1];
}

litehtml::uint_ptr HtmlDocumentContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                                      litehtml::font_style italic, unsigned int decoration,
                                                      litehtml::font_metrics* fm) {
    Font f;
    f.face = _fonts.face(faceName ? faceName : "", size, weight, italic == litehtml::fontStyleItalic);
    f.decoration = decoration;
    if (fm) {
        fm->height = f.face.height;
        fm->ascent = f.face.ascent;
        fm->descent = f.face.descent;
        fm->x_height = f.face.xHeight;
        // Blanks are drawn only where a line runs through them.
        fm->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    // The size after the push is the new entry's index plus one, as font() expects. The same face
    // asked for twice gets two entries.
    _fontTable.push_back(f);
    return _fontTable.size();
}

void HtmlDocumentContainer::delete_font(litehtml::uint_ptr) {
    // Handles are indexes into the table, which lives as long as the page.
}

int HtmlDocumentContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr handle) {
    const Font* f = font(handle);
    if (!f || !text) {
        return 0;
    }
    // litehtml lays out in whole pixels, so a width of 41.5 is reported as 42.
    return static_cast<int>(std::lround(HtmlFonts::width(f->face, text)));
}

void HtmlDocumentContainer::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr handle,
                                      litehtml::web_color color, const litehtml::position& pos) {
    const Font* f = font(handle);
    if (!f || !text || !_canvas) {
        return;
    }
    const HtmlFonts::Face& face = f->face;
    const std::string_view s(text);
    // The baseline is found from the box's bottom, and the line's top from the font's own
    // baseline, because glyph offsets count from that top. With a bottom of 120, a descent of 4
    // and a font baseline of 30 at scale 0.5, the baseline is 116 and the line top 101.
    const double baseline = pos.bottom() - face.descent;
    const double lineTop = baseline - face.font->baseline() * face.scale;
    const uint32_t tint = rgb(color);
    const double alpha = alphaOf(color);
    double pen = pos.x;
    int32_t previous = 0;
    // The loop has no step of its own: HtmlFonts::next() moves `at` past the character it reads.
    for (size_t at = 0; at < s.size();) {
        const engine::text::BitmapFont::Glyph* g = HtmlFonts::glyph(face, HtmlFonts::next(s, at));
        // A character the font lacks takes no room, and the next kerning pair is formed with the
        // last glyph found.
        if (!g) {
            continue;
        }
        // Kerning shifts the pen before the glyph is placed, so the pair's correction also carries
        // to all that follows.
        if (previous) {
            pen += HtmlFonts::kerning(face, previous, g->code) * face.scale;
        }
        _canvas->addGlyph(*g, pen + g->xOffset * face.scale, lineTop + g->yOffset * face.scale, face.scale, tint,
                          alpha);
        // The pen moves on even where addGlyph() draws nothing, as for a glyph without a texture;
        // that keeps the gap of a blank.
        pen += g->xAdvance * face.scale;
        previous = g->code;
    }
    if (f->decoration == litehtml::font_decoration_none) {
        return;
    }
    // The line grows with the font and never falls below 1: size 28 gives 2. Its width is the
    // distance the pen really went, not the rounded width given to layout.
    const double thickness = std::max(1.0, std::round(face.size / 14));
    const double width = pen - pos.x;
    // The decoration is a set of bits, so one text can have several lines. The underline sits at
    // least 1 below the baseline; a descent of 6 puts it 2 below.
    if (f->decoration & litehtml::font_decoration_underline) {
        const double y = baseline + std::max(1.0, std::round(face.descent * 0.3));
        _canvas->addFill(Rectangle(pos.x, y, width, thickness), tint, alpha);
    }
    if (f->decoration & litehtml::font_decoration_linethrough) {
        const double y = std::round(baseline - face.xHeight / 2.0);
        _canvas->addFill(Rectangle(pos.x, y, width, thickness), tint, alpha);
    }
    if (f->decoration & litehtml::font_decoration_overline) {
        _canvas->addFill(Rectangle(pos.x, baseline - face.ascent, width, thickness), tint, alpha);
    }
}

int HtmlDocumentContainer::pt_to_px(int pt) const {
    // A CSS pixel is one point of the view.
    return static_cast<int>(std::lround(pt * 96.0 / 72.0));
}

int HtmlDocumentContainer::get_default_font_size() const {
    return 15;
}

const litehtml::tchar_t* HtmlDocumentContainer::get_default_font_name() const {
    return "sans-serif";
}

void HtmlDocumentContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
    if (!_canvas) {
        return;
    }
    const Rectangle at = box(marker.pos);
    if (!marker.image.empty()) {
        const engine::texture::TexturePtr& picture = image(marker.image.c_str(), marker.baseurl);
        if (picture) {
            // The picture keeps its own size, starts at the box's left edge and is centred in
            // height: 12 high in a box of 20, it sits 4 down. Passing the same rectangle as the
            // clip means nothing is cut.
            Rectangle place(at.x, at.y + (at.height - picture->height()) / 2, picture->width(), picture->height());
            _canvas->addTexture(picture, place, place);
            return;
        }
    }
    // Also reached when the marker's picture could not be loaded, so the list falls back to its
    // plain sign.
    char32_t code = 0;
    switch (marker.marker_type) {
        case litehtml::list_style_type_disc: code = 0x2022; break;
        case litehtml::list_style_type_circle: code = 0x25E6; break;
        case litehtml::list_style_type_square: code = 0x25AA; break;
        default: return;  // Numbered markers come as text.
    }
    const Font* f = font(marker.font);
    const engine::text::BitmapFont::Glyph* g = f ? f->face.font->glyph(static_cast<int32_t>(code)) : nullptr;
    // Without a font, or with one that lacks the sign, the marker's box is filled instead, so the
    // item still has a mark.
    if (!g || !g->texture) {
        _canvas->addFill(at, rgb(marker.color), alphaOf(marker.color));
        return;
    }
    // The mark's ink centred on the box litehtml set aside for it.
    const double scale = f->face.scale;
    // The centring uses the scaled texture and leaves out the glyph's offsets: a sign 6 wide in a
    // box of 10 at x = 40 starts at 42.
    const double w = g->texture->width() * scale;
    const double h = g->texture->height() * scale;
    _canvas->addGlyph(*g, at.x + (at.width - w) / 2, at.y + (at.height - h) / 2, scale, rgb(marker.color),
                      alphaOf(marker.color));
}

std::optional<HtmlFolder::Target> HtmlDocumentContainer::resolve(const litehtml::tchar_t* src,
                                                                 const litehtml::tchar_t* baseurl) const {
    if (!src) {
        return std::nullopt;
    }
    // A style sheet's references are relative to the sheet (its path is the base we gave it).
    fs::path from = _page;
    if (baseurl && *baseurl) {
        fs::path base(baseurl);
        // A base counts when it is an absolute path inside the folder, which is the form
        // import_css() looks for support with. Anything else, such as an empty base, falls back to
        // the page's own file.
        if (base.is_absolute() && _folder.contains(base)) {
            from = base;
        }
    }
    return _folder.resolveReference(src, from);
}

engine::texture::TexturePtr HtmlDocumentContainer::readImage(const fs::path& file, std::string& why) const {
    fs::path chosen = file;
    double scale = 1;
    if (_fonts.pixelScale() >= 2 && file.extension() == ".png") {
        fs::path sharp = file.parent_path() / (file.stem().string() + "@2x.png");
        std::error_code ec;
        if (_folder.contains(sharp) && fs::is_regular_file(sharp, ec)) {
            chosen = sharp;
            scale = 2;
        }
    }
    std::string bytes;
    HtmlFolder::Fault fault = _folder.read(chosen, kMaxImageBytes, bytes);
    if (fault != HtmlFolder::Fault::None) {
        why = faultText(fault);
        return nullptr;
    }
    uint32_t width = 0, height = 0;
    // The size is checked from the header before decoding, because a small compressed file can
    // unpack into a very large bitmap. A side of exactly 4096 still passes.
    if (!pngSize(bytes, width, height)) {
        why = "not a PNG image";
        return nullptr;
    }
    if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) {
        why = "larger than 4096 pixels a side";
        return nullptr;
    }
    try {
        std::vector<uint8_t> data(bytes.begin(), bytes.end());
        engine::texture::Bitmap pixels = engine::texture::PngCodec::decode(data, chosen.filename().string());
        return std::make_shared<engine::texture::ConcreteTexture>(std::move(pixels), scale, false,
                                                                  chosen.generic_string());
    } catch (const runtime::error::Error& e) {
        why = e.message();
        return nullptr;
    }
}

const engine::texture::TexturePtr& HtmlDocumentContainer::image(const litehtml::tchar_t* src,
                                                                const litehtml::tchar_t* baseurl) {
    // The newline keeps the two parts apart; without it "ab" with "c" and "a" with "bc" would
    // share an entry.
    std::string key = std::string(src ? src : "") + '\n' + (baseurl ? baseurl : "");
    // A stored null counts as found, so a broken picture is tried and traced once, though layout
    // and drawing ask for it again.
    auto found = _images.find(key);
    if (found != _images.end()) {
        return found->second;
    }
    engine::texture::TexturePtr texture;
    std::string why;
    std::optional<HtmlFolder::Target> target = resolve(src, baseurl);
    if (!target) {
        why = "outside the page folder";
    } else {
        texture = readImage(target->file, why);
    }
    if (!texture) {
        runtime::Trace::line("html image \"" + std::string(src ? src : "") + "\" of " + _folder.displayName(_page) +
                             " is not shown: " + why);
    }
    // The returned reference stays valid while other pictures are added, since a std::map does not
    // move its entries. A vector or similar would break callers that hold it.
    return _images.emplace(std::move(key), std::move(texture)).first->second;
}

// Fills the cache ahead of the size and drawing calls. The picture is read before this returns, so
// the flag about redrawing when ready has no use here.
void HtmlDocumentContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
    image(src, baseurl);
}

void HtmlDocumentContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl,
                                           litehtml::size& sz) {
    const engine::texture::TexturePtr& texture = image(src, baseurl);
    // litehtml takes whole numbers, so a width of 37.5 is given as 38.
    sz.width = texture ? static_cast<int>(std::lround(texture->width())) : 0;
    sz.height = texture ? static_cast<int>(std::lround(texture->height())) : 0;
}

void HtmlDocumentContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
    if (!_canvas) {
        return;
    }
    // The colour goes down before the picture, which must lie on top of it.
    if (bg.color.alpha > 0) {
        _canvas->addFill(box(bg.clip_box), rgb(bg.color), alphaOf(bg.color));
    }
    if (bg.image.empty()) {
        return;
    }
    const engine::texture::TexturePtr& texture = image(bg.image.c_str(), bg.baseurl.c_str());
    if (!texture) {
        return;
    }
    // Drawn once at its place (images, backgrounds alike); repeats are not drawn.
    Rectangle place(bg.position_x, bg.position_y, bg.image_size.width, bg.image_size.height);
    // When litehtml gives no usable size, the picture is drawn at its own.
    if (place.isEmpty()) {
        place = Rectangle(bg.position_x, bg.position_y, texture->width(), texture->height());
    }
    _canvas->addTexture(texture, place, box(bg.clip_box));
}

void HtmlDocumentContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders,
                                         const litehtml::position& p, bool) {
    if (!_canvas) {
        return;
    }
    // A side can carry a width and still be invisible, through its style or a fully transparent
    // colour. Every other style is drawn as a solid strip.
    auto drawn = [](const litehtml::border& b) {
        return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden &&
               b.color.alpha > 0;
    };
    if (drawn(borders.top)) {
        _canvas->addFill(Rectangle(p.x, p.y, p.width, borders.top.width), rgb(borders.top.color),
                         alphaOf(borders.top.color));
    }
    if (drawn(borders.bottom)) {
        // The strips lie inside the box: with a bottom edge at 200 and a width of 3, this one
        // starts at 197. Left and right run the full height and are added later, so they cover top
        // and bottom at the corners.
        _canvas->addFill(Rectangle(p.x, p.bottom() - borders.bottom.width, p.width, borders.bottom.width),
                         rgb(borders.bottom.color), alphaOf(borders.bottom.color));
    }
    if (drawn(borders.left)) {
        _canvas->addFill(Rectangle(p.x, p.y, borders.left.width, p.height), rgb(borders.left.color),
                         alphaOf(borders.left.color));
    }
    if (drawn(borders.right)) {
        _canvas->addFill(Rectangle(p.right() - borders.right.width, p.y, borders.right.width, p.height),
                         rgb(borders.right.color), alphaOf(borders.right.color));
    }
}

void HtmlDocumentContainer::set_caption(const litehtml::tchar_t* caption) {
    _title = caption ? caption : "";
}

void HtmlDocumentContainer::set_base_url(const litehtml::tchar_t*) {
    // A <base> would move references out of the page's folder: pages resolve against their own file.
}

void HtmlDocumentContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

// The link is passed on as litehtml gives it, without going through resolve(); what it leads to is
// up to the handler.
void HtmlDocumentContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
    if (_onAnchor && url) {
        _onAnchor(url);
    }
}

void HtmlDocumentContainer::set_cursor(const litehtml::tchar_t*) {}

// The text is decoded, changed and encoded again, since a letter such as é takes two bytes and
// cannot be changed byte by byte.
void HtmlDocumentContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
    if (tt == litehtml::text_transform_none) {
        return;
    }
    std::string out;
    out.reserve(text.size());
    bool wordStart = true;
    for (size_t at = 0; at < text.size();) {
        char32_t c = HtmlFonts::next(text, at);
        // Everything above a space except the no-break space counts as part of a word, so
        // capitalizing "big-top show" gives "Big-top Show". Each call starts as if at a new word.
        bool letter = c > ' ' && c != 0xA0;
        if (tt == litehtml::text_transform_uppercase || (tt == litehtml::text_transform_capitalize && wordStart)) {
            c = upper(c);
        } else if (tt == litehtml::text_transform_lowercase) {
            c = lower(c);
        }
        wordStart = !letter;
        appendUtf8(out, c);
    }
    text = std::move(out);
}

void HtmlDocumentContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url,
                                       litehtml::tstring& baseurl) {
    // Cleared first, so that every failure below leaves an empty sheet.
    text.clear();
    std::optional<HtmlFolder::Target> target = resolve(url.c_str(), baseurl.c_str());
    if (!target) {
        runtime::Trace::line("html style sheet \"" + url + "\" of " + _folder.displayName(_page) +
                             " is not read: outside the page folder");
        return;
    }
    std::string css;
    HtmlFolder::Fault fault = _folder.read(target->file, kMaxStyleSheetBytes, css);
    if (fault != HtmlFolder::Fault::None) {
        runtime::Trace::line("html style sheet \"" + url + "\" of " + _folder.displayName(_page) +
                             " is not read: " + faultText(fault));
        return;
    }
    text = std::move(css);
    // The base moves to the sheet's own file once it has been read, so that pictures and further
    // sheets it names are looked up beside it by resolve().
    baseurl = target->file.string();
}

// Left empty, as the canvas has no clip to set; a picture is cut to its own clip box in
// addTexture() instead.
void HtmlDocumentContainer::set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) {}

void HtmlDocumentContainer::del_clip() {}

void HtmlDocumentContainer::get_client_rect(litehtml::position& client) const {
    client = litehtml::position(0, 0, _width, _height);
}

std::shared_ptr<litehtml::element> HtmlDocumentContainer::create_element(const litehtml::tchar_t*,
                                                                         const litehtml::string_map&,
                                                                         const std::shared_ptr<litehtml::document>&) {
    // Null tells litehtml to build its own element for the tag.
    return nullptr;
}

void HtmlDocumentContainer::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    media.width = _width;
    media.height = _height;
    // The device is reported as being the size of the view, so queries on device width and on
    // width get the same answer.
    media.device_width = _width;
    media.device_height = _height;
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    // 96 dots per inch is the CSS base, so a pixel scale of 2 reports 192.
    media.resolution = static_cast<int>(std::lround(96 * _fonts.pixelScale()));
}

// The answer is fixed and does not depend on the page.
void HtmlDocumentContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
    language = "en";
    culture.clear();
}

}  // namespace tavimore::display::components::html
