#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "engine/texture/TextureAtlas.h"

using engine::texture::Bitmap;
using engine::texture::TextureAtlas;

namespace {

// The built Background page of a scale with its regions.
struct BuiltPage {
    explicit BuiltPage(const std::string& scale) {
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/" + scale + "/";
        std::ifstream in(folder + "Background.atlas");
        std::stringstream text;
        text << in.rdbuf();
        descriptor = TextureAtlas::parseDescriptor(text.str(), "Background.atlas");
        page = engine::texture::PngCodec::readFile(folder + descriptor.page);
    }
    const TextureAtlas::Region& region(const std::string& name) const {
        for (const auto& r : descriptor.regions)
            if (r.name == name) return r;
        throw std::runtime_error("no region " + name);
    }
    // The pixels of one edge of a region, read clockwise round the tile
    // (top left to right, right top to bottom, bottom right to left, left bottom to top).
    std::vector<uint32_t> edge(const std::string& name, int side) const {
        const auto& r = region(name);
        std::vector<uint32_t> result;
        for (int32_t i = 0; i < r.width; ++i) {
            const int32_t last = r.width - 1;
            const int32_t x = side == 0 ? i : side == 1 ? last : side == 2 ? last - i : 0;
            const int32_t y = side == 0 ? 0 : side == 1 ? i : side == 2 ? last : last - i;
            result.push_back(page.pixel(r.x + x, r.y + y));
        }
        return result;
    }
    TextureAtlas::Descriptor descriptor;
    Bitmap page;
};

int channelDistance(uint32_t a, uint32_t b) {
    int worst = 0;
    for (int shift = 8; shift <= 24; shift += 8) {
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    }
    return worst;
}

}  // namespace

// The sky lays its galaxy tiles edge to edge, turned and mirrored at random,
// and any tile beside any other: so every edge of every tile, read either
// way, shows the top edge of the first.
TEST(SkyArt, EveryGalaxyEdgeIsOnePictureReadEitherWay) {
    for (const char* scale : {"1x", "2x"}) {
        BuiltPage built(scale);
        const std::vector<uint32_t> reference = built.edge("background/galaxy/00", 0);
        for (const char* tile : {"background/galaxy/00", "background/galaxy/01"}) {
            for (int side = 0; side < 4; ++side) {
                const std::vector<uint32_t> edge = built.edge(tile, side);
                ASSERT_EQ(edge.size(), reference.size());
                int worst = 0;
                for (size_t i = 0; i < edge.size(); ++i) {
                    worst = std::max(worst, channelDistance(edge[i], reference[i]));
                    worst = std::max(worst, channelDistance(edge[i], reference[edge.size() - 1 - i]));
                }
                EXPECT_LE(worst, 3) << scale << " " << tile << " side " << side;
            }
        }
    }
}

// The nebulae are drawn additively at their own places: each fades out
// before its edges, so no edge of a turned or mirrored tile shows.
TEST(SkyArt, NebulaeFadeOutBeforeTheirEdges) {
    BuiltPage built("1x");
    for (const char* tile : {"background/nebula/00", "background/nebula/01", "background/nebula/02",
                             "background/nebula/03"}) {
        for (int side = 0; side < 4; ++side) {
            for (uint32_t pixel : built.edge(tile, side)) EXPECT_LE(pixel & 0xFF, 4u) << tile << " side " << side;
        }
    }
}

// The sky draws most of its stars from the last stamps: they are the
// smallest, the first (rare, big stars only) the largest.
TEST(SkyArt, StarStampsShrinkFromTheFirstToTheLast) {
    BuiltPage built("1x");
    int32_t previous = 1 << 20;
    for (const char* star : {"background/stars/00", "background/stars/01", "background/stars/02",
                             "background/stars/03"}) {
        const auto& r = built.region(star);
        EXPECT_LE(r.width, previous) << star;
        EXPECT_LE(r.width, 9) << star;
        previous = r.width;
    }
}
