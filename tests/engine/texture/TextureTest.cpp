/*
 * Checks regions and their coordinates, pixels on their way to the renderer, and the PNG and atlas
 * files that textures come from. Bitmaps hold straight-alpha RRGGBBAA values; regions and texture
 * sizes are in points, that is page pixels divided by the page's scale, while atlas descriptors
 * count in pixels. A recording renderer stands in for the graphics context, so uploads can be
 * counted and a lost context simulated. Tests that touch the disk take a new folder, write their
 * input there, read it back and delete the folder as their last step. Faulty input is checked by
 * error type and, for the most part, by exact message.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/texture/Bitmap.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/DescriptorLine.h"
#include "engine/texture/PngCodec.h"
#include "engine/texture/SubTexture.h"
#include "engine/texture/TextureAtlas.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"
#include "support/ExpectError.h"
#include "support/ScratchFolder.h"
#include "engine/support/RenderTestSupport.h"

using engine::texture::Bitmap;
using engine::texture::ConcreteTexture;
using engine::texture::PngCodec;
using engine::texture::SubTexture;
using engine::texture::TextureAtlas;
using runtime::geom::Rectangle;

namespace {

// A fresh folder of this run's own (the caller removes it).
std::string tempDir() {
    return tavimore::test::ScratchFolder::fresh("tavimore-texture").string();
}

// A PNG file whose header promises width × height RGBA pixels, followed by
// `idat` bytes of compressed data (an empty row stream) and the end.
std::vector<uint8_t> pngWithHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Appends one PNG chunk: a big-endian length, the type, the data and a big-endian CRC. The
    // length counts the data alone, but the CRC covers the type as well, which is why both are
    // gathered in body first. The 13 header bytes, for example, get the length 00 00 00 0D.
    auto chunk = [&out](const char* type, const std::vector<uint8_t>& data) {
        const auto size = static_cast<uint32_t>(data.size());
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(size >> shift));
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        const auto crc = static_cast<uint32_t>(::crc32(0, body.data(), static_cast<uInt>(body.size())));
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(crc >> shift));
    };
    std::vector<uint8_t> header;
    // Both sides are stored as four bytes with the highest first, so 4096 becomes 00 00 10 00.
    for (uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) header.push_back(static_cast<uint8_t>(v >> shift));
    }
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    chunk("IHDR", header);
    // The compressed data is the same whatever size the header promises, so the result is always 8
    // + 25 + 20 + 12 = 65 bytes long.
    chunk("IDAT", {0x78, 0x9c, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    chunk("IEND", {});
    return out;
}

}  // namespace

TEST(Texture, RegionsOfRegionsMapIntoTheRootPage) {
    auto root = enginetest::page(200, 100, "page", 0xFFFFFFFF, 2);  // 100 × 50 points
    EXPECT_EQ(root->width(), 100);
    EXPECT_EQ(root->height(), 50);
    EXPECT_EQ(root->nativeWidth(), 200);
    // A region is given in its parent's points. The inner one starts at 50 + 10 = 60 across and 10
    // + 5 = 15 down on the root page, and its 20 points of width are 40 pixels at scale 2.
    auto region = std::make_shared<SubTexture>(root, Rectangle(50, 10, 40, 20));
    auto inner = std::make_shared<SubTexture>(region, Rectangle(10, 5, 20, 10));
    EXPECT_EQ(&inner->root(), root.get());
    EXPECT_EQ(inner->scale(), 2);
    EXPECT_EQ(inner->nativeWidth(), 40);
    float u, v;
    inner->rootTexCoords(0, 0, u, v);
    EXPECT_FLOAT_EQ(u, 60.0f / 100);
    EXPECT_FLOAT_EQ(v, 15.0f / 50);
    // The far corner adds the inner size: 60 + 20 = 80 of 100 points across and 15 + 10 = 25 of 50
    // down.
    inner->rootTexCoords(1, 1, u, v);
    EXPECT_FLOAT_EQ(u, 80.0f / 100);
    EXPECT_FLOAT_EQ(v, 25.0f / 50);
    // The matrix leads to the direct parent, not to the root: the right edge lies at (10 + 20) /
    // 40 = 0.75 of the region, whereas on the page it is at 0.8.
    auto toParent = inner->transformationMatrix();
    EXPECT_DOUBLE_EQ(toParent.transformX(1, 0), 0.75);

    EXPECT_ERROR((void)SubTexture(nullptr, Rectangle(0, 0, 1, 1)), runtime::error::ArgumentError,
                 "parent texture must not be null");
    EXPECT_ERROR((void)SubTexture(root, Rectangle(0, 0, 0, 1)), runtime::error::ArgumentError, "invalid region");
    EXPECT_ERROR((void)ConcreteTexture(Bitmap(), 1), runtime::error::ArgumentError, "a texture needs pixels");
    EXPECT_ERROR((void)ConcreteTexture(Bitmap(1, 1), 0), runtime::error::ArgumentError,
                 "a texture's scale must be a positive number");
}

TEST(Texture, PixelsArePremultipliedAndUploadedOncePerContext) {
    Bitmap b(2, 1, 0xFF000080);
    b.setPixel(1, 0, 0x00FF00FF);
    auto texture = std::make_shared<ConcreteTexture>(b, 1, false, "t");
    engine::render::RecordingRenderer renderer;
    // The handle is bound by reference, so its loss of validity is checked right after the context
    // changes and before the next gpuHandle call creates the second texture.
    const auto& first = texture->gpuHandle(renderer);
    EXPECT_TRUE(first.isValidIn(renderer));
    texture->gpuHandle(renderer);
    EXPECT_EQ(renderer.texturesCreated(), 1u);
    renderer.contextRecreated();
    EXPECT_FALSE(first.isValidIn(renderer));
    texture->gpuHandle(renderer);
    EXPECT_EQ(renderer.texturesCreated(), 2u);
    // Disposing must bring the live count to zero even though two textures were created, one of
    // them for the context that is gone.
    texture->dispose();
    EXPECT_EQ(renderer.liveResources(), 0);

    Bitmap p = b;
    // Red 0xFF at alpha 0x80 becomes 255 × 128 / 255 = 0x80, and dividing by the alpha again
    // restores 0xFF. The opaque green pixel stays as it is.
    p.premultiply();
    EXPECT_EQ(p.pixel(0, 0), 0x80000080u);
    EXPECT_EQ(p.pixel(1, 0), 0x00FF00FFu);
    p.unpremultiply();
    EXPECT_EQ(p.pixel(0, 0), 0xFF000080u);
}

TEST(Texture, PngFilesRoundTripAndBadFilesAreIoErrors) {
    std::string dir = tempDir();
    // The low alpha makes the comparison strict: a codec that premultiplied on the way would turn
    // red 0x11 into about 17 × 68 / 255 = 4.5, and no rounding of that leads back to 0x11. The
    // fully transparent and the opaque pixel cover the two ends.
    Bitmap b(3, 2, 0x11223344);
    b.setPixel(2, 1, 0xFFFFFFFF);
    b.setPixel(0, 0, 0x00000000);
    PngCodec::writeFile(dir + "/a.png", b);
    Bitmap back = PngCodec::readFile(dir + "/a.png");
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, b.rgba);

    // A file texture reads its file again for a new context instead of keeping the pixels.
    auto texture = ConcreteTexture::fromPngFile(dir + "/a.png");
    EXPECT_EQ(texture->label(), dir + "/a.png");
    engine::render::RecordingRenderer renderer;
    texture->gpuHandle(renderer);
    renderer.contextRecreated();
    texture->gpuHandle(renderer);
    EXPECT_EQ(renderer.texturesCreated(), 2u);

    // The last part of the message is the system's own text for a file that does not exist.
    EXPECT_ERROR(PngCodec::readFile(dir + "/missing.png"), runtime::error::IOError,
                 "cannot read the image " + dir + "/missing.png: No such file or directory");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // readFile opens the file.
    std::ofstream(dir + "/bad.png") << "not a png";
    EXPECT_THROW(PngCodec::readFile(dir + "/bad.png"), runtime::error::IOError);
    EXPECT_THROW(PngCodec::decode({}, "nothing"), runtime::error::IOError);
    std::filesystem::remove_all(dir);
}

// A header is believed only as far as the file can hold its pixels and the
// game has textures that large: nothing is made for the pixels before.
TEST(Texture, APngHeaderPromisingMoreThanItsFileOrTheLargestTextureIsRefused) {
    // The pixels promised here would take 16384 × 16384 × 4 bytes, which is 1 GiB. The file is too
    // short for them as well, so the message also shows that the size limit is tested before the
    // file's length.
    const auto tiny = pngWithHeader(16384, 16384);
    EXPECT_LT(tiny.size(), 80u);
    EXPECT_ERROR(PngCodec::decode(tiny, "tiny"), runtime::error::IOError,
                 "cannot read the image tiny: unsupported size 16384x16384");
    // A side of 4096 passes the size limit and reaches the length check. The message can be built
    // from tiny.size() because both files have the same length.
    EXPECT_ERROR(PngCodec::decode(pngWithHeader(4096, 4096), "tiny"), runtime::error::IOError,
                 "cannot read the image tiny: " + std::to_string(tiny.size()) +
                     " bytes cannot hold 4096x4096 pixels");
    // The largest texture the game makes: an atlas page of 4096 pixels a side.
    const std::string dir = tempDir();
    // This is a complete file with few pixels, so only the limit per side can refuse it. The codec
    // writes it without complaint, as the limit applies to reading.
    PngCodec::writeFile(dir + "/wide.png", Bitmap(4097, 1, 0xFF0000FF));
    EXPECT_ERROR(PngCodec::readFile(dir + "/wide.png"), runtime::error::IOError,
                 "cannot read the image " + dir + "/wide.png: unsupported size 4097x1");
    PngCodec::writeFile(dir + "/page.png", Bitmap(4096, 2, 0xFF0000FF));
    EXPECT_EQ(PngCodec::readFile(dir + "/page.png").width, 4096);
    std::filesystem::remove_all(dir);
}

TEST(DescriptorLine, AWordsCountIsBoundedByWhatTheEntryTakes) {
    std::string line = "region a 0 0 1 1";
    for (int i = 0; i < 1000; ++i) line += " x";
    // The line has 1006 words, but splitting ends one past the limit. That seventh word is enough
    // for a caller to see that the entry is too long, without collecting the rest.
    EXPECT_EQ(engine::texture::DescriptorLine::words(line, 6).size(), 7u);
    // Two spaces in a row separate words like one and give no empty word between them.
    EXPECT_EQ(engine::texture::DescriptorLine::words("a  b", 6).size(), 2u);
}

TEST(TextureAtlas, RegionsByNameAndByPrefixInNameOrder) {
    auto atlas = std::make_shared<TextureAtlas>(enginetest::page(64, 64, "ui"), "UI");
    for (const char* name : {"ui/b", "ui/Apple", "ui/apple", "ui/c/1", "board/x", "ui/a"}) {
        atlas->addRegion(name, Rectangle(0, 0, 8, 8));
    }
    // Names are ordered without regard to case, since byte order would put ui/Apple before ui/a.
    // Names that differ in case alone remain separate entries, and the prefix itself is matched
    // with case, so UI/ finds nothing.
    EXPECT_EQ(atlas->names("ui/"),
              (std::vector<std::string>{"ui/a", "ui/Apple", "ui/apple", "ui/b", "ui/c/1"}));
    EXPECT_EQ(atlas->names("UI/"), std::vector<std::string>{});
    EXPECT_EQ(atlas->textures("ui/c").size(), 1u);
    EXPECT_EQ(atlas->texture("ui/b"), atlas->texture("ui/b"));  // the same object every time
    EXPECT_EQ(atlas->texture("ui/missing"), nullptr);
    EXPECT_EQ(atlas->region("ui/missing"), nullptr);
    EXPECT_TRUE(atlas->removeRegion("ui/b"));
    EXPECT_FALSE(atlas->removeRegion("ui/b"));
    // Six regions were added and one was removed; board/x counts too, whatever its prefix.
    EXPECT_EQ(atlas->numTextures(), 5);
}

TEST(TextureAtlas, DescriptorRoundTripAndLoad) {
    TextureAtlas::Descriptor d;
    d.page = "ui.png";
    d.width = 8;
    d.height = 4;
    d.scale = 2;
    d.regions = {{"ui/dot", 0, 0, 4, 4}, {"ui/bar", 4, 0, 4, 2}};
    std::string text = TextureAtlas::writeDescriptor(d);
    EXPECT_EQ(text, "tavimore-atlas 1\npage ui.png 8 4 2\nregion ui/dot 0 0 4 4\nregion ui/bar 4 0 4 2\n");
    // Comment lines and blank lines are skipped, so the text parses back to an equal descriptor.
    EXPECT_EQ(TextureAtlas::parseDescriptor("# made by hand\n\n" + text, "x"), d);

    std::string dir = tempDir();
    std::ofstream(dir + "/UI.atlas") << text;
    PngCodec::writeFile(dir + "/ui.png", Bitmap(8, 4, 0xFF0000FF));
    // The atlas takes its name from the file's stem, and the page is looked up in the descriptor's
    // own folder.
    auto atlas = TextureAtlas::loadFile(dir + "/UI.atlas");
    EXPECT_EQ(atlas->name(), "UI");
    ASSERT_NE(atlas->texture("ui/bar"), nullptr);
    EXPECT_EQ(atlas->texture("ui/bar")->width(), 2);  // points: pixels ÷ 2
    EXPECT_EQ(atlas->texture("ui/bar")->height(), 1);
    // The descriptor's x of 4 pixels is handed out as 4 / 2 = 2 points.
    EXPECT_EQ(atlas->region("ui/bar")->x, 2);

    // The page is replaced by one that is narrower than the descriptor says. Loading again must
    // compare the real image with the descriptor, or regions could point outside the pixels.
    PngCodec::writeFile(dir + "/ui.png", Bitmap(4, 4, 0xFF0000FF));
    EXPECT_ERROR(TextureAtlas::loadFile(dir + "/UI.atlas"), runtime::error::ArgumentError,
                 "the atlas page ui.png is not 8x4 pixels");
    EXPECT_THROW(TextureAtlas::loadFile(dir + "/none.atlas"), runtime::error::IOError);
    std::filesystem::remove_all(dir);
}

TEST(TextureAtlas, MalformedDescriptorsNameTheLineAndTheFault) {
    struct Case {
        std::string text;
        std::string fault;
    };
    const std::vector<Case> cases = {
        {"", "line 1: expected \"tavimore-atlas 1\""},
        {"tavimore-atlas 2\n", "line 1: expected \"tavimore-atlas 1\""},
        {"tavimore-atlas 1\nregion a 0 0 1 1\n", "line 2: a region before the page"},
        {"tavimore-atlas 1\npage p.png 8 8\n", "line 2: expected \"page <file> <width> <height> <scale>\""},
        {"tavimore-atlas 1\npage p.png 8 8 0\n", "line 2: expected \"page <file> <width> <height> <scale>\""},
        {"tavimore-atlas 1\npage p.png 8 8 1\nregion a 0 0 1\n",
         "line 3: expected \"region <name> <x> <y> <width> <height>\""},
        {"tavimore-atlas 1\npage p.png 8 8 1\nregion a 4 4 5 1\n", "line 3: the region a lies outside the page"},
        {"tavimore-atlas 1\npage p.png 8 8 1\nregion a 0 0 1 1\nregion a 1 1 1 1\n",
         "line 4: the region a is named twice"},
        {"tavimore-atlas 1\npage p.png 8 8 1\nframe a\n", "line 3: unknown entry \"frame\""},
        {"tavimore-atlas 1\n", "line 2: no page"},
        {"tavimore-atlas 1\npage p.png 8 8 1000\n", "line 2: the scale 1000 is not between 0.25 and 8"},
        {"tavimore-atlas 1\npage p.png 8 8 0.001\n", "line 2: the scale 0.001 is not between 0.25 and 8"},
        {"tavimore-atlas 1\npage ../../etc/passwd 8 8 1\n",
         "line 2: the page ../../etc/passwd is not a file of the atlas's folder"},
        {"tavimore-atlas 1\npage /etc/passwd 8 8 1\n", "line 2: the page /etc/passwd is not a file of the atlas's folder"},
        {"tavimore-atlas 1\npage sub/../../p.png 8 8 1\n",
         "line 2: the page sub/../../p.png is not a file of the atlas's folder"},
        {"tavimore-atlas 1\npage p.png 8 8 1\nregion a 0 0 1 1 x x x x x x x x\n",
         "line 3: expected \"region <name> <x> <y> <width> <height>\""},
    };
    for (const Case& c : cases) {
        EXPECT_ERROR(TextureAtlas::parseDescriptor(c.text, "t.atlas"), runtime::error::ArgumentError,
                     "malformed atlas descriptor t.atlas " + c.fault)
            << c.text;
    }
}
