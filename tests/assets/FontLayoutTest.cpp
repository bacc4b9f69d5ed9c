// A text laid out in each built bitmap font: every glyph the displays draw
// exists, lines advance by the line height, and a layout in points is the
// same at 1x and 2x (layouts take their numbers from font metrics).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextFormat.h"

namespace {

using engine::assets::AssetStore;
using engine::text::BitmapFont;
using engine::text::HAlign;
using engine::text::TextFormat;
using engine::text::VAlign;

// The nineteen fonts the application loads at start-up.
const std::vector<std::string> kFonts = {
    "board_hero_glow_11pt", "board_hero_glow_14pt", "board_hero_glow_18pt", "tavimore_18pt", "tavimore_23pt",
    "tavimore_blue_gradient_14pt", "tavimore_blue_gradient_26pt", "hero_digits_11pt", "hero_glow_digits_11pt",
    "hero_9pt", "hero_11pt", "hero_18pt", "hero_24pt", "hero_glow_9pt", "hero_glow_11pt", "hero_glow_14pt",
    "hero_glow_16pt", "hero_glow_18pt", "hero_glow_30pt"};

AssetStore& built(const std::string& scale) {
    static std::unique_ptr<AssetStore> stores[2];
    auto& store = stores[scale == "1x" ? 0 : 1];
    if (!store) {
        store = std::make_unique<AssetStore>();
        store->loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/" + scale);
    }
    return *store;
}

bool digitsOnly(const std::string& name) { return name.find("digits") != std::string::npos; }

class FontLayout : public testing::TestWithParam<std::string> {};

TEST_P(FontLayout, ATwoLineTextLaysOutEveryGlyphAtBothScales) {
    const std::string& name = GetParam();
    const std::string text = digitsOnly(name) ? "12/14 +5%\n3.5 x2" : "Round 4: Terran\nit\xE2\x80\x99s 12-18\xE2\x80\xA6";
    size_t drawn = 0;
    for (char c : text) drawn += c != ' ' && c != '\n' && (static_cast<unsigned char>(c) < 0x80 || (c & 0xC0) == 0xC0);
    TextFormat format;
    format.hAlign = HAlign::Left;
    format.vAlign = VAlign::Top;
    format.wordWrap = false;
    std::vector<std::vector<BitmapFont::Placed>> layouts;
    for (const char* scale : {"1x", "2x"}) {
        const auto& font = built(scale).font(name);
        ASSERT_GT(font->lineHeight(), font->size()) << name;
        const auto placed = font->layout(text, 1000, 200, format);
        // Every character but the blanks is drawn: no glyph is missing.
        ASSERT_EQ(placed.size(), drawn) << name << " at " << scale;
        // Glyphs of a line go left to right; the second line starts a line height lower.
        double lastX = -1e9;
        int lines = 0;
        double firstLineTop = placed.front().y;
        for (const auto& p : placed) {
            if (p.x < lastX) {
                ++lines;
                EXPECT_NEAR(p.y - firstLineTop, font->lineHeight(), font->lineHeight() * 0.6) << name;
            }
            lastX = p.x;
        }
        EXPECT_EQ(lines, 1) << name;
        layouts.push_back(placed);
    }
    // The same box in points at either scale (each scale rounds its own pixels).
    const auto& a = built("1x").font(name);
    const auto& b = built("2x").font(name);
    EXPECT_NEAR(a->lineHeight(), b->lineHeight(), 1.0) << name;
    const auto wa = a->measure(text, format).width;
    const auto wb = b->measure(text, format).width;
    EXPECT_NEAR(wa, wb, std::max(2.0, wa * 0.05)) << name;
}

INSTANTIATE_TEST_SUITE_P(EveryFont, FontLayout, testing::ValuesIn(kFonts),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(FontLayout, TheBuiltFontsAreExactlyTheOnesLoadedAtStartUp) {
    for (const char* scale : {"1x", "2x"}) {
        const auto names = built(scale).fontNames();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), std::set<std::string>(kFonts.begin(), kFonts.end()))
            << scale;
    }
}

}  // namespace
