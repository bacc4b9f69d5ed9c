/*
 * Times the display tree without any artwork: a full engine frame, an update followed by a draw,
 * and a bounds query, all over the same 1,000 sprites. The sprites hold no images, so the figures
 * show the cost of walking the tree and not of filling quads. buildTree makes a fresh tree for
 * each run, and its listeners write to a variable owned by the caller, which has to outlive the
 * tree.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RenderState.h"

using engine::displaylist::Sprite;

namespace {

// 1,000 display objects: 10 panels of 9 groups of 10 leaves (10 + 90 + 900),
// under one root; every 10th leaf listens for the frame.
std::shared_ptr<Sprite> buildTree(int& listeners, double& sink) {
    // The listeners argument is added to, not reset, so callers pass in 0. One leaf in each of the
    // 90 groups listens, which gives 90 in the end.
    auto root = std::make_shared<Sprite>();
    for (int p = 0; p < 10; ++p) {
        auto panel = std::make_shared<Sprite>();
        panel->setX(p * 10);
        root->addChild(panel);
        for (int g = 0; g < 9; ++g) {
            auto group = std::make_shared<Sprite>();
            group->setY(g * 5);
            group->setScale(0.9);
            panel->addChild(group);
            for (int l = 0; l < 10; ++l) {
                auto leaf = std::make_shared<Sprite>();
                leaf->setX(l);
                group->addChild(leaf);
                if (l == 0) {
                    ++listeners;
                    // The listener keeps a reference to sink. The benchmarks declare sink before
                    // the tree, so it is destroyed after it.
                    leaf->addNoticeListener(engine::notice::Notice::ENTER_FRAME, [&sink](engine::notice::Notice&) {
                        sink += 1;
                    });
                }
            }
        }
    }
    return root;
}

// One whole engine frame over the tree: enterFrame broadcast and the draw walk.
void BM_EngineFrame1000(benchmark::State& state) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>();
    int listeners = 0;
    double sink = 0;
    auto tree = buildTree(listeners, sink);
    engine::core::Engine eng(platform, [tree] { return tree; });
    eng.start();
    for (auto _ : state) {
        // Going through the platform runs the whole frame, including the broadcast that reaches
        // the listeners; drawing the tree directly would leave that out.
        platform->advanceFrame(1.0 / 60);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["listeners"] = listeners;
}
BENCHMARK(BM_EngineFrame1000);

// Updating every object's position and walking the tree to draw it (matrix stack, blend modes).
void BM_UpdateAndDraw1000(benchmark::State& state) {
    int listeners = 0;
    double sink = 0;
    auto tree = buildTree(listeners, sink);
    engine::render::RecordingRenderer renderer(true, false);
    engine::render::RenderState renderState(renderer);
    double t = 0;
    for (auto _ : state) {
        t += 1.0 / 60;
        for (const auto& panel : tree->children()) {
            panel->setRotation(t);
            // The cast holds because buildTree puts nothing but Sprites at the panel and group
            // levels.
            for (const auto& group : static_cast<Sprite&>(*panel).children()) {
                // The subtraction keeps the fractional part of t, so alpha runs from 0.5 to just
                // under 0.75 and then starts over: at t = 1.5 it is 0.625.
                group->setAlpha(0.5 + 0.25 * (t - static_cast<int>(t)));
                for (const auto& leaf : static_cast<Sprite&>(*group).children()) {
                    leaf->setY(leaf->y() + 0.01);
                }
            }
        }
        renderer.beginFrame(1280, 800, engine::render::PixelRect{0, 0, 1280, 800}, 0);
        renderState.nextFrame(1280, 800, engine::render::PixelRect{0, 0, 1280, 800});
        tree->render(renderState, 1);
        // Ends the batch still open after the walk, so it has to come before the draw count is
        // read.
        renderState.finishQuadBatch();
        benchmark::DoNotOptimize(renderer.drawCalls());
    }
}
BENCHMARK(BM_UpdateAndDraw1000);

// Bounds of the whole tree (what width and height cost on a big container).
void BM_Bounds1000(benchmark::State& state) {
    int listeners = 0;
    double sink = 0;
    auto tree = buildTree(listeners, sink);
    for (auto _ : state) {
        // The tree is measured in its own coordinate space and isn't changed between iterations.
        // No frame runs here, so the listeners never fire.
        benchmark::DoNotOptimize(tree->getBounds(tree.get()));
    }
}
BENCHMARK(BM_Bounds1000);

}  // namespace
