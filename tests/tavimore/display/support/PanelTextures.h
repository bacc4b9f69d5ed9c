#pragma once

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/texture/Bitmap.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/geom/Rectangle.h"

namespace displaytest {

// A small atlas page of our own for panels and frames, with colours simple
// enough to compute drawn pixels by hand (straight alpha):
//   "edge"      12 × 11 at (0, 0): rows 4 … 6 solid white, the rest clear
//               (the line a border draws lies on row 5.5, its anchor's y);
//   "gradient"  8 × 34 at (16, 0): one texel of magenta around a vertical
//               run from red (row 1) to blue (row 32);
//   "stripes"   4 × 256 at (32, 0): rows alternately white and black, every 2;
//   "frame"     26 × 26 at (40, 0): a soft white ring around a clear middle;
//   "dot"       8 × 8 at (40, 32): a round white dot;
//   "icon"      20 × 10 at (0, 40): green.
inline engine::texture::TextureAtlasPtr panelAtlas() {
    engine::texture::Bitmap b(64, 256, 0);
    for (int y = 0; y < 11; ++y) {
        for (int x = 0; x < 12; ++x) {
            b.setPixel(x, y, y >= 4 && y <= 6 ? 0xFFFFFFFF : 0);
        }
    }
    for (int y = 0; y < 34; ++y) {
        for (int x = 0; x < 8; ++x) {
            uint32_t c = 0xFF00FFFF;
            if (y >= 1 && y <= 32 && x >= 1 && x <= 6) {
                double t = (y - 1) / 31.0;
                auto r = static_cast<uint32_t>(255 * (1 - t) + 0.5);
                auto bl = static_cast<uint32_t>(255 * t + 0.5);
                c = (r << 24) | (bl << 8) | 0xFF;
            }
            b.setPixel(16 + x, y, c);
        }
    }
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 4; ++x) {
            b.setPixel(32 + x, y, (y / 2) % 2 == 0 ? 0xFFFFFFFF : 0x000000FF);
        }
    }
    // A soft ring: full at 5.5 texels from the edge, fading over 5 texels either side.
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 26; ++x) {
            double px = x + 0.5, py = y + 0.5;
            double dx = std::max({5.5 - px, 0.0, px - 20.5});
            double dy = std::max({5.5 - py, 0.0, py - 20.5});
            double outside = std::sqrt(dx * dx + dy * dy);
            double inside = std::min({px - 5.5, 20.5 - px, py - 5.5, 20.5 - py});
            double d = outside > 0 ? outside : std::max(0.0, inside);
            double a = std::max(0.0, 1 - d / 5);
            b.setPixel(40 + x, y, 0xFFFFFF00 | static_cast<uint32_t>(255 * a * a + 0.5));
        }
    }
    // A round dot with a soft rim.
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            double d = std::hypot(x + 0.5 - 4, y + 0.5 - 4);
            double a = std::clamp(3.8 - d, 0.0, 1.0);
            b.setPixel(40 + x, 32 + y, 0xFFFFFF00 | static_cast<uint32_t>(255 * a + 0.5));
        }
    }
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) b.setPixel(x, 40 + y, 0x00FF00FF);
    }
    auto atlas = std::make_shared<engine::texture::TextureAtlas>(
        std::make_shared<engine::texture::ConcreteTexture>(b, 1, false, "panels"));
    atlas->addRegion("edge", runtime::geom::Rectangle(0, 0, 12, 11));
    atlas->addRegion("gradient", runtime::geom::Rectangle(16, 0, 8, 34));
    atlas->addRegion("stripes", runtime::geom::Rectangle(32, 0, 4, 256));
    atlas->addRegion("frame", runtime::geom::Rectangle(40, 0, 26, 26));
    atlas->addRegion("dot", runtime::geom::Rectangle(40, 32, 8, 8));
    atlas->addRegion("icon", runtime::geom::Rectangle(0, 40, 20, 10));
    return atlas;
}

}  // namespace displaytest
