/*
 * Paints a 512 by 512 atlas of plain shapes in memory and hands it out in an asset store, so
 * display tests can look up board textures by name. The builder works in two steps: add only
 * queues a name, a place, a shape and a colour, and build then paints the queue onto one bitmap
 * and registers a region for each entry. Places are given out in call order, so resizing one entry
 * can shift those after it. boardAtlas queues the full list, and boardAssets stores the result as
 * "board".
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/geom/Rectangle.h"

namespace displaytest {

// Every texture the sector tiles read, on one test page of our own ("board"),
// at the sizes of the game's art table, drawn as plain shapes: discs for
// planets and marks, rings for orbits, soft blobs for nebulae, boxes for the
// rest. Planets have four surface frames each (the cases of the cross-fade
// are stated for four). Tests do not depend on how the game's art looks.
class BoardAtlasBuilder {
public:
    enum class Shape { Box, Disc, Ring, Blob, Shade };

    // Fills the page in rows from left to right; a region that would cross the right edge starts a
    // new row below the tallest one of the current row. Nebula blobs 40 wide sit at x = 0, 41 and
    // so on up to 451; the thirteenth would end at 492 + 40 = 532, past 512, so it goes to x = 0,
    // y = 35 + 1 = 36. Only the width is tested, so the whole list has to fit the page's height.
    void add(const std::string& name, int32_t w, int32_t h, Shape shape, uint32_t rgb = 0xFFFFFF) {
        if (_x + w > kPage) {
            _x = 0;
            _y += _rowHeight + 1;
            _rowHeight = 0;
        }
        _regions.push_back({name, _x, _y, w, h, shape, rgb});
        // The clear pixel between neighbours keeps their colours apart when a texture is sampled
        // at its edge.
        _x += w + 1;
        _rowHeight = std::max(_rowHeight, h);
    }

    engine::texture::TextureAtlasPtr build() const {
        engine::texture::Bitmap page(kPage, kPage, 0);
        for (const Region& r : _regions) {
            for (int32_t y = 0; y < r.h; ++y) {
                for (int32_t x = 0; x < r.w; ++x) {
                    // Half a pixel is added to measure the shape at pixel centres, which keeps it
                    // symmetrical within its rectangle.
                    page.setPixel(r.x + x, r.y + y, pixel(r, x + 0.5, y + 0.5));
                }
            }
        }
        auto atlas = std::make_shared<engine::texture::TextureAtlas>(
            std::make_shared<engine::texture::ConcreteTexture>(page, 1, false, "board"));
        for (const Region& r : _regions) {
            atlas->addRegion(r.name, runtime::geom::Rectangle(r.x, r.y, r.w, r.h));
        }
        return atlas;
    }

private:
    static constexpr int32_t kPage = 512;
    struct Region {
        std::string name;
        int32_t x, y, w, h;
        Shape shape;
        uint32_t rgb;
    };

    // Straight-alpha 0xRRGGBBAA.
    static uint32_t pixel(const Region& r, double px, double py) {
        const double cx = r.w / 2.0, cy = r.h / 2.0;
        const double radius = std::min(r.w, r.h) / 2.0;
        // Distance from the centre as a share of the radius: 0 in the middle, 1 on the rim. A 40
        // by 35 region has a radius of 17.5, so its blob is a circle with clear strips left and
        // right.
        const double d = std::hypot(px - cx, py - cy) / radius;
        double a = 1;
        switch (r.shape) {
            case Shape::Box:
                a = 1;
                break;
            case Shape::Disc:
                // Multiplying by the radius turns the distance to the rim back into pixels, so
                // only the outermost pixel fades. Half a pixel inside the rim gives 0.5, a full
                // pixel or more gives 1.
                a = std::clamp((1 - d) * radius, 0.0, 1.0);
                break;
            case Shape::Ring:
                // The line is centred at 0.85 of the radius, solid for half a pixel to either side
                // and gone at one and a half. In a 72-wide orbit it runs 0.85 * 36 = 30.6 pixels
                // from the centre.
                a = std::clamp(1.5 - std::fabs(d - 0.85) * radius, 0.0, 1.0);
                break;
            case Shape::Blob:
                a = std::clamp(1 - d, 0.0, 1.0) * 0.6;
                break;
            case Shape::Shade: {
                // Light in the middle, darker to the rim, clear outside (a mask drawn by multiplying).
                if (d > 1) return 0xFFFFFF00;
                // Grey falls from 255 in the middle to about 102 at the rim (0.4 of full). The
                // region's own colour is not used for this shape.
                auto v = static_cast<uint32_t>(255 * (1 - 0.6 * d * d));
                return (v << 24) | (v << 16) | (v << 8) | 0xFF;
            }
        }
        return (r.rgb << 8) | static_cast<uint32_t>(255 * a + 0.5);
    }

    std::vector<Region> _regions;
    int32_t _x = 0;
    int32_t _y = 0;
    int32_t _rowHeight = 0;
};

// Pads to the two digits that frame names carry: 7 becomes "07", while 12 stays "12".
inline std::string twoDigits(int32_t i) {
    std::string text = std::to_string(i);
    if (text.size() < 2) text.insert(text.begin(), '0');
    return text;
}

inline engine::texture::TextureAtlasPtr boardAtlas() {
    using Shape = BoardAtlasBuilder::Shape;
    BoardAtlasBuilder b;
    const std::vector<std::pair<std::string, int32_t>> nebulae{{"0", 2}, {"1", 4}, {"2", 4}, {"3", 4}};
    for (const auto& [group, count] : nebulae) {
        for (int32_t i = 0; i < count; ++i)
            b.add("board/nebula/" + group + "/" + twoDigits(i), 40, 35, Shape::Blob, 0x4060C0);
    }
    for (const char* corner : {"top-left", "bottom-left", "bottom-right"}) {
        b.add(std::string("board/frame_") + corner, 40, 30, Shape::Box, 0x87D9F8);
        b.add(std::string("board/frame_") + corner + "-small", 24, 18, Shape::Box, 0x87D9F8);
    }
    b.add("board/discovery", 24, 24, Shape::Disc);
    b.add("board/discovery-small", 16, 16, Shape::Disc);
    b.add("board/artifact", 16, 16, Shape::Disc, 0xD46192);
    b.add("board/artifact-small", 12, 12, Shape::Disc, 0xD46192);
    b.add("board/monolith", 12, 20, Shape::Box);
    b.add("board/monolith-small", 8, 14, Shape::Box);
    b.add("board/vp", 24, 24, Shape::Disc, 0xF8F700);
    // Even digits are 10 wide and odd ones 11, so a number's width depends on its digits: 12 takes
    // 11 + 10.
    for (int32_t i = 0; i < 10; ++i) b.add("board/vp_digits/" + twoDigits(i), 10 + i % 2, 14, Shape::Box);
    b.add("board/influence/background", 24, 24, Shape::Disc);
    b.add("board/influence/indicator", 20, 12, Shape::Box);
    b.add("board/influence/indicator-small", 14, 8, Shape::Box);
    for (const char* s : {"dazero", "duduz", "rerudo", "terran", "vedeviz", "zadur", "zidevarad"}) {
        b.add(std::string("board/influence/symbols/") + s, 18, 18, Shape::Disc, 0x000000);
    }
    b.add("board/wormhole", 52, 18, Shape::Box, 0xB0A0FF);
    b.add("board/fleet/fleet_marker", 40, 40, Shape::Disc);
    b.add("board/fleet/fleet_count", 18, 18, Shape::Disc);
    for (int32_t i = 0; i < 10; ++i) b.add("board/fleet/digits/" + twoDigits(i), 8, 12, Shape::Box);
    b.add("board/fleet/special/00_ancient_cruiser", 28, 18, Shape::Box, 0x202020);
    b.add("board/fleet/special/01_gcds", 26, 26, Shape::Box, 0x202020);
    // Width and height of each ship icon; entry 0 belongs to the name "01", since the names below
    // count from one.
    const int32_t iconSizes[4][2] = {{24, 16}, {28, 18}, {32, 20}, {22, 22}};
    for (const char* s : {"dazero", "duduz", "rerudo", "terran", "vedeviz", "zadur", "zidevarad"}) {
        for (int32_t i = 0; i < 4; ++i) {
            b.add(std::string("board/fleet/") + s + "/" + twoDigits(i + 1), iconSizes[i][0], iconSizes[i][1],
                  Shape::Box, 0x202020);
        }
    }
    const std::vector<std::pair<std::string, uint32_t>> planets{{"money", 0xFF4200},
                                                                {"science", 0xD46192},
                                                                {"materials", 0x00C603},
                                                                {"universal", 0xC0C0C0},
                                                                {"orbital", 0x87D9F8}};
    for (const auto& [kind, rgb] : planets) {
        for (int32_t i = 0; i < 4; ++i) b.add("board/planet/" + kind + "/" + twoDigits(i), 32, 32, Shape::Disc, rgb);
    }
    b.add("board/planet/mask/double", 32, 32, Shape::Shade);
    b.add("board/planet/mask/single", 28, 28, Shape::Shade);
    b.add("board/planet/mask/small", 20, 20, Shape::Shade);
    for (int32_t i = 0; i < 10; ++i) b.add("board/planet/orbit/normal/" + twoDigits(i), 72, 72, Shape::Ring, 0x87D9F8);
    b.add("board/planet/orbit/small/00", 56, 56, Shape::Ring, 0x87D9F8);
    b.add("board/planet/orbit/colonization_satellite", 10, 10, Shape::Disc);
    for (int32_t i = 0; i < 3; ++i)
        b.add("board/planet/small_orbit/normal/" + twoDigits(i), 40, 40, Shape::Ring, 0x87D9F8);
    b.add("board/planet/small_orbit/small/00", 32, 32, Shape::Ring, 0x87D9F8);
    for (const char* type : {"advanced", "normal"}) {
        for (const char* state : {"_colonized", "_empty"}) {
            b.add(std::string("board/planet/orbit/population/") + type + state, 14, 14, Shape::Disc);
            b.add(std::string("board/planet/small_orbit/population/") + type + state, 10, 10, Shape::Disc);
        }
    }
    // The board's layers: overlay texel, edge line, rotation mark, odds icons, influence gradient.
    b.add("board/background_color", 4, 4, Shape::Box, 0x000000);
    b.add("board/hex_edge", 12, 11, Shape::Box, 0x87D9F8);
    b.add("board/rotation_wormhole", 20, 20, Shape::Disc, 0xB0A0FF);
    b.add("board/stats/planet", 20, 20, Shape::Disc);
    b.add("board/stats/ancients", 20, 20, Shape::Disc);
    b.add("board/influence/gradient", 8, 24, Shape::Box);
    return b.build();
}

// An asset store holding the test page's regions under their names.
inline std::shared_ptr<engine::assets::AssetStore> boardAssets() {
    auto store = std::make_shared<engine::assets::AssetStore>();
    // The page is drawn anew on each call, so changes one test makes to its store do not reach
    // another.
    store->addAtlas("board", boardAtlas());
    return store;
}

}  // namespace displaytest
