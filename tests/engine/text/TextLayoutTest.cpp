/*
 * Checks text layout with a tiny font whose metrics are simple enough to work out by hand. The
 * cases go from bare glyph positions, through measured sizes and a TextField's box and quads, to
 * the draws recorded for two fields. The last test covers the font descriptor parser and its
 * messages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextField.h"
#include "engine/texture/SubTexture.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"

using engine::text::BitmapFont;
using engine::text::HAlign;
using engine::text::TextField;
using engine::text::TextFormat;
using engine::text::VAlign;
using runtime::geom::Rectangle;

namespace {

// A small font of our own: size 10, lines 12 high. "A" 6 wide (advance 7),
// "B" 5 wide (advance 6, drawn 1 lower), blank advance 3, "é" as "A";
// "A" before "B" kerns by -1.
std::shared_ptr<BitmapFont> testFont() {
    auto page = enginetest::page(32, 16, "font");
    auto font = std::make_shared<BitmapFont>("test_10pt", 10, 12, 9);
    auto region = [&](double x, double w) { return std::make_shared<engine::texture::SubTexture>(page, Rectangle(x, 0, w, 10)); };
    font->addGlyph('A', region(0, 6), 0, 1, 7);
    font->addGlyph('B', region(8, 5), 1, 2, 6);
    // The blank has no texture: it moves the pen by 3 but yields no placed glyph, so "A A" lists
    // two positions, the second at 7 + 3 = 10.
    font->addGlyph(' ', nullptr, 0, 0, 3);
    // Glyphs are keyed by code point, so the two UTF-8 bytes of "é" must be decoded to the single
    // value 0xE9 to find this one.
    font->addGlyph(0xE9, region(0, 6), 0, 1, 7);
    font->addKerning('A', 'B', -1);
    return font;
}

// "x,y" of every placed glyph, in order.
std::string placed(const BitmapFont& font, const std::string& text, double w, double h, const TextFormat& f) {
    std::string out;
    for (const auto& p : font.layout(text, w, h, f)) {
        char buffer[48];
        // %g drops trailing zeros, so whole positions print as "44" and halves as "46.5".
        std::snprintf(buffer, sizeof buffer, "%s%g,%g", out.empty() ? "" : " ", p.x, p.y);
        out += buffer;
    }
    return out;
}

TextFormat format(HAlign h, VAlign v) {
    TextFormat f;
    f.hAlign = h;
    f.vAlign = v;
    return f;
}

}  // namespace

TEST(TextLayout, GlyphPositionsForStringsAndAlignments) {
    auto font = testFont();
    struct Case {
        std::string text;
        double w, h;
        TextFormat format;
        std::string expected;
    };
    // Without the kerning of -1, B lands at 7 + 1 = 8 instead of 7.
    TextFormat noKerning = format(HAlign::Left, VAlign::Top);
    noKerning.kerning = false;
    TextFormat big = format(HAlign::Left, VAlign::Top);
    big.fontSize = 20;
    TextFormat leading = format(HAlign::Left, VAlign::Top);
    leading.leading = 3;
    // A position is the line's start plus the pen plus the glyph's own offset. Centred, "AB"
    // starts at (100 - 12) / 2 = 44 and (40 - 12) / 2 = 14, so A is at 44,15 and B at 44 + 7 - 1 +
    // 1 = 51,16. Lines are aligned one by one, as "A\nB" shows. Size 20 doubles offsets, advances
    // and kerning alike; leading of 3 puts the second line at 15. In a height of 25 two lines of
    // 12 fit, a third would need 36.
    const std::vector<Case> cases = {
        {"AB", 100, 40, format(HAlign::Left, VAlign::Top), "0,1 7,2"},  // kerned: B at 7 + 1 - 1
        {"AB", 100, 40, noKerning, "0,1 8,2"},
        {"AB", 100, 40, format(HAlign::Center, VAlign::Center), "44,15 51,16"},  // the line 12 wide, 12 high
        {"AB", 100, 40, format(HAlign::Right, VAlign::Bottom), "88,29 95,30"},
        {"A A", 100, 40, format(HAlign::Left, VAlign::Top), "0,1 10,1"},
        {"A\nBA", 100, 40, format(HAlign::Left, VAlign::Top), "0,1 1,14 6,13"},
        {"A\nB", 100, 40, format(HAlign::Center, VAlign::Top), "46.5,1 48,14"},
        {"A\u00e9?", 100, 40, format(HAlign::Left, VAlign::Top), "0,1 7,1"},  // "?" is not in the font
        {"AB", 100, 40, big, "0,2 14,4"},
        {"A\nA", 100, 40, leading, "0,1 0,16"},
        // Word wrap at the last blank; a word longer than the box breaks at a glyph.
        {"AA AA", 16, 40, format(HAlign::Left, VAlign::Top), "0,1 7,1 0,13 7,13"},
        {"AAAA", 16, 40, format(HAlign::Left, VAlign::Top), "0,1 7,1 0,13 7,13"},
        // Lines that do not fit the height are left out; the first stays.
        {"A\nA\nA", 100, 25, format(HAlign::Left, VAlign::Top), "0,1 0,13"},
        {"A\nA", 100, 5, format(HAlign::Left, VAlign::Top), "0,1"},
        {"", 100, 40, format(HAlign::Left, VAlign::Top), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(placed(*font, c.text, c.w, c.h, c.format), c.expected) << c.text;
    }
    // The width is that of the widest line, 7 - 1 + 6 = 12, and the height two lines of 12. The
    // third argument below limits the width: at 16 the second word no longer fits behind 14 + 3,
    // so two lines result.
    Rectangle size = font->measure("AB\nA", TextFormat());
    EXPECT_EQ(size.width, 12);
    EXPECT_EQ(size.height, 24);
    EXPECT_EQ(font->measure("AA AA", TextFormat(), 16).height, 24);
}

TEST(TextLayout, TextFieldsFitTheirBoxAndJoinTheQueue) {
    auto font = testFont();
    auto field = std::make_shared<TextField>(40, 20, "AB", font, 0, 0x87D9F8);
    EXPECT_EQ(field->width(), 40);
    EXPECT_EQ(field->height(), 20);
    EXPECT_EQ(field->quadBatch().numQuads(), 2);
    EXPECT_EQ(field->quadBatch().vertexColor(0), 0x87D9F8u);
    Rectangle drawn = field->textBounds();
    EXPECT_EQ(drawn.x, 14);  // centred: (40 - 12) / 2
    EXPECT_EQ(drawn.width, 12);
    field->setWidth(100);  // the box, not the scale
    EXPECT_EQ(field->scaleX(), 1);
    EXPECT_EQ(field->textBounds().x, 44);
    // The box now follows the text, 12 × 12 for one line, and setText fits it again: two lines
    // make it 24 high.
    field->setAutoSize(TextField::AutoSize::Both);
    EXPECT_EQ(field->boxWidth(), 12);
    EXPECT_EQ(field->boxHeight(), 12);
    field->setText("A\nAB");
    EXPECT_EQ(field->boxHeight(), 24);
    field->setText("");
    EXPECT_EQ(field->quadBatch().numQuads(), 0);
    EXPECT_ERROR(TextField(1, 1, "", nullptr), runtime::error::ArgumentError, "font must not be null");

    // Texts of the same page and mode cost no draw of their own.
    auto root = std::make_shared<engine::displaylist::Sprite>();
    auto a = std::make_shared<TextField>(40, 20, "AB", font);
    auto b = std::make_shared<TextField>(40, 20, "BA", font);
    b->setY(30);
    root->addChild(a);
    root->addChild(b);
    enginetest::RecordedFrame frame;
    frame.draw(*root);
    // Two fields with two glyphs each are four quads, or eight triangles, in a single draw.
    EXPECT_EQ(frame.renderer.drawLog(),
              std::vector<std::string>{"draw engine.image.untinted texture=font blend=normal triangles=8"});
    // Kept out of the shared batch, b needs a draw besides that of a.
    b->setBatchable(false);
    frame.draw(*root);
    EXPECT_EQ(frame.renderer.drawLog().size(), 2u);
}

TEST(BitmapFontDescriptor, ScalesOutsideTheGamesRangeAndOverlongLinesAreRefused) {
    const std::string font = "tavimore-font 1\nfont body 16 20 15 ";
    struct Case {
        std::string text;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {font + "1000 UI\n", "line 2: the scale 1000 is not between 0.25 and 8"},
        {font + "1e-300 UI\n", "line 2: the scale 1e-300 is not between 0.25 and 8"},
        {font + "1 UI\nglyph 65 0 0 8 ui/a x x x x x x x x x x\n",
         "line 3: expected \"glyph <code> <xOffset> <yOffset> <xAdvance> <region>\""},
    };
    for (const Case& c : cases) {
        EXPECT_ERROR(engine::text::BitmapFont::parseDescriptor(c.text, "t.font"), runtime::error::ArgumentError,
                     "malformed font descriptor t.font " + c.fault)
            << c.text;
    }
    EXPECT_EQ(engine::text::BitmapFont::parseDescriptor(font + "2 UI\n", "t.font").scale, 2);
}
