#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"

using engine::displaylist::Image;
using engine::displaylist::QuadBatch;
using engine::displaylist::Sprite;
using runtime::geom::Rectangle;

namespace {

std::string regionName(int i) {
    std::string name = std::to_string(i);
    name.insert(0, 1, 'r');
    return name;
}

// A frame of the game's kind: 5,000 images from one atlas in 50 panels of
// 100, and 200 text-sized batches (12 glyph quads each, batchable as text
// fields are) from the same atlas, four after each panel's images. With
// `additiveTexts` the texts draw additively (as the HUD's do), so every
// panel makes two state runs: one draw call each.
std::shared_ptr<Sprite> buildScene(bool additiveTexts) {
    engine::texture::Bitmap pixels(512, 512, 0xFFFFFFFF);
    auto atlas = std::make_shared<engine::texture::TextureAtlas>(
        std::make_shared<engine::texture::ConcreteTexture>(pixels, 1, false, "atlas"));
    for (int i = 0; i < 64; ++i) {
        atlas->addRegion(regionName(i), Rectangle(i % 8 * 64, i / 8 * 64, 32 + i % 4 * 8, 32));
    }
    auto root = std::make_shared<Sprite>();
    int n = 0;
    for (int p = 0; p < 50; ++p) {
        auto panel = std::make_shared<Sprite>();
        panel->setPosition(p % 10 * 128, p / 10 * 160);
        root->addChild(panel);
        for (int i = 0; i < 100; ++i, ++n) {
            auto image = std::make_shared<Image>(atlas->texture(regionName(n % 64)));
            image->setPosition(i % 10 * 12, i / 10 * 14);
            if (n % 5 == 0) {
                image->setRotation(0.1 * (n % 7));
            }
            if (n % 3 == 0) {
                image->setScale(0.5);
            }
            if (n % 11 == 0) {
                image->setAlpha(0.75);
            }
            panel->addChild(image);
        }
        for (int t = 0; t < 4; ++t) {
            auto text = std::make_shared<QuadBatch>();
            for (int g = 0; g < 12; ++g) {
                Image glyph(atlas->texture(regionName(g)));
                glyph.setScale(0.25);
                glyph.setX(g * 9);
                text->addQuad(glyph);
            }
            text->setBatchable(true);
            text->setPosition(0, 140 + t * 5);
            if (additiveTexts) {
                text->setBlendMode(engine::render::BlendMode::Add);
            }
            panel->addChild(text);
        }
    }
    return root;
}

// Moves a tenth of the images every frame, as tweens would.
void animate(Sprite& root, double t) {
    for (const auto& panel : root.children()) {
        auto& images = static_cast<Sprite&>(*panel).children();
        for (size_t i = 0; i < images.size(); i += 10) {
            images[i]->setY(images[i]->y() + std::sin(t) * 0.1);
        }
    }
}

// The engine's own work per frame: the tree walk, the batching and the
// calls into a renderer that does no GPU work.
void BM_Frame5000ImagesRecording(benchmark::State& state) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(1280, 800);
    platform->recordingRenderer().setRecording(false);
    auto scene = buildScene(state.range(0) != 0);
    engine::core::Engine engine(platform, [scene] { return scene; });
    engine.start();
    platform->advanceFrame(0);
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        animate(*scene, t);
        engine.render();
    }
    state.counters["draws"] = engine.lastDrawCalls();
}
BENCHMARK(BM_Frame5000ImagesRecording)->Arg(0)->Arg(1)->ArgName("additiveTexts")->Unit(benchmark::kMillisecond);

// The same frame on the GPU renderer (SDL's offscreen driver with Mesa's
// software GL): the engine's work plus the driver's, up to the finished
// frame (the pixel read waits for it). Skipped without headless GL.
void BM_Frame5000ImagesGles(benchmark::State& state) {
    engine::platform::SdlPlatform::Options options;
    options.headless = true;
    options.width = 1280;
    options.height = 800;
    options.frameRate = 0;
    std::shared_ptr<engine::platform::SdlPlatform> platform;
    try {
        platform = std::make_shared<engine::platform::SdlPlatform>(options);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (!platform->hasGraphics()) {
        state.SkipWithError("no headless GL");
        return;
    }
    auto scene = buildScene(state.range(0) != 0);
    engine::core::Engine engine(platform, [scene] { return scene; });
    engine.start();
    platform->runOnce();
    double t = 0;
    uint32_t pixel = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        animate(*scene, t);
        engine.render();
        platform->renderer().readPixel(0, 0, pixel);
    }
    benchmark::DoNotOptimize(pixel);
    state.counters["draws"] = engine.lastDrawCalls();
}
BENCHMARK(BM_Frame5000ImagesGles)->Arg(0)->Arg(1)->ArgName("additiveTexts")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
