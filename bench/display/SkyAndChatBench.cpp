/*
 * Times the parallax sky and the lobby chat on a stage that the benchmarks step by hand. Each
 * frame benchmark adds its widget to the root and draws one frame before the timed loop, then
 * changes a scroll position and steps a frame in every pass. The sky's construction is timed
 * apart, with no engine at all.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "orvik/random/Random.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/support/CardAssets.h"
#include "tavimore/locale/LocaleService.h"

using tavimore::display::components::OnlineChatDisplay;
using tavimore::display::components::OnlineChatPlayer;
using tavimore::display::components::ParallaxBackgroundDisplay;

// Frames on the in-memory platform, whose renderer counts draws and draws
// nothing: the widgets' own work per frame.

namespace {

// A started engine over an empty root, to which a benchmark adds what it measures. The engine is
// declared last, so it is destroyed before the root and platform it uses.
struct Frames {
    std::shared_ptr<engine::platform::MemoryPlatform> platform;
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::unique_ptr<engine::core::Engine> engine;
    Frames(int32_t w, int32_t h) : platform(std::make_shared<engine::platform::MemoryPlatform>(w, h)) {
        platform->recordingRenderer().setRecording(false);
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
    }
    void frame() { platform->advanceFrame(1.0 / 60); }
};

// The generator is seeded afresh with the same number on each call, so every sky of one size is
// built from the same random sequence and runs can be compared. The two further pairs of sizes are
// 1.2 and 1.4 times the adjusted one.
std::shared_ptr<ParallaxBackgroundDisplay> screenSky(double w, double h) {
    orvik::random::Random random(2026);
    const double sw = ParallaxBackgroundDisplay::adjustedWidth(w);
    const double sh = ParallaxBackgroundDisplay::adjustedHeight(h);
    return std::make_shared<ParallaxBackgroundDisplay>(w, h, sw, sh, sw * 1.2, sh * 1.2, sw * 1.4, sh * 1.4,
                                                       displaytest::cardArtAssets(), random);
}

}  // namespace

// Building the sky of a 2560 × 1440 screen (once per screen).
void BM_ParallaxSkyBuild(benchmark::State& state) {
    for (auto _ : state) {
        // The sky is released at the end of each pass, so its destruction is timed too.
        auto sky = screenSky(2560, 1440);
        benchmark::DoNotOptimize(sky.get());
    }
}
BENCHMARK(BM_ParallaxSkyBuild)->Unit(benchmark::kMillisecond);

// One frame of a 2560 × 1440 screen whose sky scrolls with parallax.
void BM_ParallaxSkyFrame(benchmark::State& state) {
    Frames frames(2560, 1440);
    auto sky = screenSky(2560, 1440);
    frames.root->addChild(sky);
    frames.frame();
    double f = 0;
    for (auto _ : state) {
        // A sweep takes about a thousand frames, then jumps back to the left end.
        f = f >= 1 ? 0 : f + 0.001;
        sky->setHorizontalAlign(f);
        // The alignment and the position move together: at f = 0 the sky's left edge is on the
        // screen's, and at f = 1 x is 2560 less the sky's width, which brings the right edges
        // together.
        sky->setX(-f * (sky->w() - 2560));
        frames.frame();
    }
    state.counters["calls"] = static_cast<double>(frames.engine->lastDrawCalls());
}
BENCHMARK(BM_ParallaxSkyFrame)->Unit(benchmark::kMicrosecond);

// One frame of an open lobby chat with a full history, scrolling its lines.
void BM_ChatFrame(benchmark::State& state) {
    Frames frames(1024, 768);
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundle("en_US", "menu");
    auto chat = std::make_shared<OnlineChatDisplay>(1024, 360, 300, displaytest::cardArtAssets(), texts);
    // The pivot at 360 and y at 768 put the chat's bottom on the stage's bottom edge, its top at
    // 768 - 360 = 408.
    chat->setPivotY(360);
    chat->setY(768);
    for (int i = 0; i < 120; ++i) {
        // Messages are a minute apart and six senders take turns: number 7 comes from Player 1,
        // 420 seconds after the first.
        chat->addChatMessage("Message number " + std::to_string(i) + ", long enough to wrap now and then when the "
                             "sender has a lot to say about the game.",
                             std::chrono::system_clock::time_point(std::chrono::seconds(1767096000 + 60 * i)),
                             "Player " + std::to_string(i % 6));
    }
    chat->setPlayerCount(6);
    std::vector<std::shared_ptr<OnlineChatPlayer>> players;
    for (int i = 0; i < 6; ++i) players.push_back(std::make_shared<OnlineChatPlayer>("Player " + std::to_string(i)));
    chat->setPlayerData(players);
    frames.root->addChild(chat);
    frames.frame();
    double y = 0;
    for (auto _ : state) {
        // The limit is read again in every pass. The last step may go past it by less than 3
        // before the next pass returns to 0.
        y = y >= chat->chatList()->maxVerticalScrollPosition() ? 0 : y + 3;
        chat->chatList()->setVerticalScrollPosition(y);
        frames.frame();
    }
    state.counters["calls"] = static_cast<double>(frames.engine->lastDrawCalls());
}
BENCHMARK(BM_ChatFrame)->Unit(benchmark::kMicrosecond);
