#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/support/HeadlessPlatform.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "runtime/error/IOError.h"

namespace enginetest {

// A scene drawn on the headless SDL platform with the GPU renderer (Mesa's
// software GL) and read back, for comparing with a committed reference
// image (tests/engine/pixel/reference/<name>.png). Run the tests with
// TAVIMORE_WRITE_PIXEL_REFERENCES=1 to write the references instead (and
// look at them before committing). A failed comparison writes what was
// drawn to the build tree's "pixel-failures" folder. Scenes that mask
// through the stencil ask for a stencil buffer.
class PixelScene {
public:
    PixelScene(int32_t width, int32_t height, uint32_t clearColor, bool stencil = false) {
        platform = headlessPlatform(width, height, _why, 0, stencil);
        if (!platform) {
            return;
        }
        if (!platform->hasGraphics()) {
            _why = "the " + platform->videoDriver() + " video driver has no GL";
            return;
        }
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        engine->stage()->setColor(clearColor);
        engine->start();
        platform->runOnce();
    }

    bool available() const noexcept { return engine != nullptr; }
    const std::string& why() const noexcept { return _why; }
    engine::render::Renderer& renderer() { return platform->renderer(); }

    // Draws the stage now (not presented) and reads every pixel, opaque.
    engine::texture::Bitmap capture() {
        engine->render();
        engine::texture::Bitmap b;
        b.width = platform->drawableWidth();
        b.height = platform->drawableHeight();
        platform->renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
        for (size_t i = 3; i < b.rgba.size(); i += 4) {
            b.rgba[i] = 255;
        }
        return b;
    }

    std::shared_ptr<engine::platform::SdlPlatform> platform;
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::unique_ptr<engine::core::Engine> engine;

private:
    std::string _why;
};

// Same size, and no pixel further than `tolerance` from the reference in
// any channel, but for at most `allowedPixels` (edges that software
// rasterisers may place one pixel apart). References live in `folder` (of tests/).
inline ::testing::AssertionResult matchesReference(const engine::texture::Bitmap& actual, const std::string& name,
                                                   int tolerance = 8, int allowedPixels = 4,
                                                   const std::string& folder = "engine/pixel/reference") {
    const std::string reference = std::string(TAVIMORE_TESTS_DIR) + "/" + folder + "/" + name + ".png";
    if (std::getenv("TAVIMORE_WRITE_PIXEL_REFERENCES")) {
        engine::texture::PngCodec::writeFile(reference, actual);
        return ::testing::AssertionSuccess() << "wrote " << reference;
    }
    auto fail = [&](const std::string& what) {
        std::filesystem::create_directories(TAVIMORE_PIXEL_OUTPUT_DIR);
        std::string out = std::string(TAVIMORE_PIXEL_OUTPUT_DIR) + "/" + name + ".png";
        engine::texture::PngCodec::writeFile(out, actual);
        return ::testing::AssertionFailure() << name << ": " << what << " (drawn: " << out << ")";
    };
    engine::texture::Bitmap expected;
    try {
        expected = engine::texture::PngCodec::readFile(reference);
    } catch (const runtime::error::IOError& e) {
        return fail(e.message());
    }
    if (expected.width != actual.width || expected.height != actual.height) {
        return fail("size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + " instead of " +
                    std::to_string(expected.width) + "x" + std::to_string(expected.height));
    }
    int bad = 0;
    std::string first;
    for (int32_t y = 0; y < actual.height; ++y) {
        for (int32_t x = 0; x < actual.width; ++x) {
            uint32_t a = actual.pixel(x, y);
            uint32_t e = expected.pixel(x, y);
            for (int shift = 8; shift <= 24; shift += 8) {
                int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((e >> shift) & 0xFF);
                if (d > tolerance || d < -tolerance) {
                    if (bad == 0) {
                        char text[96];
                        std::snprintf(text, sizeof text, "first at (%d, %d): 0x%08x instead of 0x%08x", x, y, a, e);
                        first = text;
                    }
                    ++bad;
                    break;
                }
            }
        }
    }
    if (bad > allowedPixels) {
        return fail(std::to_string(bad) + " pixels differ, " + first);
    }
    return ::testing::AssertionSuccess();
}

}  // namespace enginetest
