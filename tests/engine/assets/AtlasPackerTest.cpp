/*
 * Checks the packing of many named images onto one page and the descriptor that tells where each
 * one lies. A set of generated images is packed, and the result is examined for its page size, for
 * gaps between regions and for pixels, both in the descriptor and through an atlas built from it.
 * Packing must not depend on the order of the images. The last test covers refused input and
 * taking a finished sheet apart again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AtlasPacker.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"

using engine::assets::AtlasPacker;
using engine::texture::Bitmap;
using engine::texture::TextureAtlas;

namespace {

// Images of many sizes, each filled with a colour of its own number.
std::vector<AtlasPacker::Item> items(int count) {
    std::vector<AtlasPacker::Item> out;
    for (int i = 0; i < count; ++i) {
        // Widths run from 3 to 31 and heights from 2 to 24, in a mixed order. Image 4, for
        // example, is 3 + 28 = 31 wide and 2 + 44 % 23 = 23 high.
        int w = 3 + (i * 7) % 29;
        int h = 2 + (i * 11) % 23;
        // The number goes into the top byte, so the colours differ for up to 255 images; the 120
        // used here stay well below that.
        Bitmap b(w, h, 0x01000000u * static_cast<uint32_t>(i + 1) | 0xFF);
        // One corner pixel apart, to see that the image is not turned.
        b.setPixel(w - 1, h - 1, 0xFFFFFFFF);
        out.push_back({"img/" + std::to_string(i), std::move(b)});
    }
    return out;
}

}  // namespace

TEST(AtlasPacker, PacksWithoutOverlapsAndFindsEveryRegionByName) {
    AtlasPacker::Options options;
    auto source = items(120);
    AtlasPacker::Result r = AtlasPacker::pack(source, options, "p.png", 2);
    const auto& d = r.descriptor;
    EXPECT_EQ(d.page, "p.png");
    EXPECT_EQ(d.scale, 2);
    EXPECT_EQ(r.page.width, d.width);
    // Power-of-two pages, never higher than wide.
    EXPECT_EQ(d.width & (d.width - 1), 0);
    EXPECT_EQ(d.height & (d.height - 1), 0);
    EXPECT_LE(d.height, d.width);
    ASSERT_EQ(d.regions.size(), source.size());
    // Regions keep the margin (extrusion and padding) between each other.
    const int margin = options.extrude;
    for (size_t a = 0; a < d.regions.size(); ++a) {
        const auto& ra = d.regions[a];
        EXPECT_GE(ra.x, margin);
        EXPECT_GE(ra.y, margin);
        EXPECT_LE(ra.x + ra.width + margin, d.width);
        EXPECT_LE(ra.y + ra.height + margin, d.height);
        for (size_t b = a + 1; b < d.regions.size(); ++b) {
            const auto& rb = d.regions[b];
            // Two regions need the full gap on one axis only, in either direction. Each brings its
            // own extruded border, hence twice the margin, plus the padding. With an extrusion of
            // 1 and a padding of 2, a region 10 wide at x = 1 lets its neighbour start at 15 or
            // later.
            bool apart = ra.x + ra.width + 2 * margin + options.padding <= rb.x + 0 ||
                         rb.x + rb.width + 2 * margin + options.padding <= ra.x ||
                         ra.y + ra.height + 2 * margin + options.padding <= rb.y ||
                         rb.y + rb.height + 2 * margin + options.padding <= ra.y;
            EXPECT_TRUE(apart) << ra.name << " and " << rb.name;
        }
    }
    // Every image is found by name, with its pixels, and its border repeated outwards.
    auto atlas = TextureAtlas::fromDescriptor(std::make_shared<engine::texture::ConcreteTexture>(r.page, 2), d);
    for (const auto& item : source) {
        const auto* region = atlas->region(item.name);
        ASSERT_NE(region, nullptr) << item.name;
        ASSERT_NE(atlas->texture(item.name), nullptr);
        // The atlas gives sizes in points, half the pixels at scale 2. Odd widths give fractions,
        // such as 31 pixels for 15.5 points, so they must not be rounded.
        EXPECT_EQ(region->width * 2, item.bitmap.width);
        // Pixel checks need the region in page pixels, which the descriptor has and the atlas does
        // not give.
        const TextureAtlas::Region* px = nullptr;
        for (const auto& reg : d.regions) {
            if (reg.name == item.name) {
                px = &reg;
            }
        }
        ASSERT_NE(px, nullptr);
        EXPECT_EQ(r.page.pixel(px->x, px->y), item.bitmap.pixel(0, 0));
        EXPECT_EQ(r.page.pixel(px->x + px->width - 1, px->y + px->height - 1), 0xFFFFFFFFu);
        // The pixel diagonally outside a corner lies in the extruded border and must repeat that
        // corner. This needs an extrusion of at least 1.
        EXPECT_EQ(r.page.pixel(px->x - 1, px->y - 1), item.bitmap.pixel(0, 0));
        EXPECT_EQ(r.page.pixel(px->x + px->width, px->y + px->height), 0xFFFFFFFFu);
    }
    // The same images always give the same page, whatever their order.
    auto reversed = source;
    std::reverse(reversed.begin(), reversed.end());
    AtlasPacker::Result again = AtlasPacker::pack(reversed, options, "p.png", 2);
    EXPECT_EQ(again.descriptor, d);
    EXPECT_EQ(again.page.rgba, r.page.rgba);
    // The descriptor lists the regions in name order.
    for (size_t i = 1; i < d.regions.size(); ++i) {
        // The order is strict, so this also rules out the same name appearing twice in a row.
        EXPECT_TRUE(TextureAtlas::NameOrder()(d.regions[i - 1].name, d.regions[i].name));
    }
}

TEST(AtlasPacker, RefusesBadImagesAndPagesThatCannotHoldThem) {
    AtlasPacker::Options options;
    // The name alone decides: the two images differ in size and are still refused.
    EXPECT_ERROR(AtlasPacker::pack({{"a", Bitmap(2, 2)}, {"a", Bitmap(1, 1)}}, options, "p.png", 1),
                 runtime::error::ArgumentError, "the image a is given twice");
    EXPECT_ERROR(AtlasPacker::pack({{"e", Bitmap()}}, options, "p.png", 1), runtime::error::ArgumentError,
                 "the image e is empty");
    EXPECT_ERROR(AtlasPacker::pack({{"a b", Bitmap(1, 1)}}, options, "p.png", 1), runtime::error::ArgumentError,
                 "an image name must not be empty or hold blanks: \"a b\"");
    // The limit binds each side, so an image 100 wide cannot fit, although its area would.
    options.maxSize = 64;
    EXPECT_ERROR(AtlasPacker::pack({{"big", Bitmap(100, 10)}}, options, "p.png", 1), runtime::error::ArgumentError,
                 "the images do not fit a page of 64 × 64 pixels");
    auto sheet = AtlasPacker::pack({{"x", Bitmap(3, 3, 0x112233FF)}}, AtlasPacker::Options{}, "s.png", 1);
    auto back = AtlasPacker::itemsOfSheet(sheet.descriptor, sheet.page);
    ASSERT_EQ(back.size(), 1u);
    // The image comes back at its own size, without the border that packing put around it.
    EXPECT_EQ(back[0].bitmap.rgba, Bitmap(3, 3, 0x112233FF).rgba);
}
