/*
 * Tests the engine's frame loop without a window: an in-memory platform delivers frames, resizes
 * and activation changes when a test asks for them. Once started, the engine makes its root at the
 * first frame, and on each frame runs its frame listeners, then sends the enter-frame notice to
 * the objects on the stage. Results are read from the fixture's list of steps, from notices and
 * from the recording renderer, which counts frames and keeps the last viewport and clear colour.
 * Stopped and suspended are separate states: a stopped engine still draws, a suspended one gets no
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/EnterFrameNotice.h"
#include "engine/notice/Notice.h"
#include "engine/notice/ResizeNotice.h"
#include "engine/platform/MemoryPlatform.h"
#include "runtime/Array.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"

using engine::core::Engine;
using engine::displaylist::Sprite;
using engine::notice::EnterFrameNotice;
using engine::notice::Notice;
using engine::notice::ResizeNotice;
using engine::platform::MemoryPlatform;

namespace {

struct Fixture {
    std::shared_ptr<MemoryPlatform> platform = std::make_shared<MemoryPlatform>(1280, 800);
    std::shared_ptr<Engine> engine =
        std::make_shared<Engine>(platform, [] { return std::make_shared<Sprite>(); });
    // Holds the dt of each frame that advanced the engine. A frame that was merely drawn adds
    // nothing, so its size tells the two apart.
    std::vector<double> steps;
    Fixture() {
        // The listener captures this, so a Fixture has to stay where it was built. Each test keeps
        // its own as a local variable.
        engine->addFrameListener([this](double dt) { steps.push_back(dt); });
    }
};

// Runs f and returns the message of the E it throws, so one comparison checks type and text
// together. An exception of another type passes through and fails the test; a call that throws
// nothing gives "<no error>", which shows up plainly in the failed comparison.
template <class E, class F>
std::string errorText(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.message();
    }
    return "<no error>";
}

}  // namespace

TEST(Engine, NothingAdvancesBeforeStart) {
    Fixture f;
    // The result tells whether the platform delivered a frame, not whether the engine moved on.
    // Here it is true although no step is recorded.
    EXPECT_TRUE(f.platform->advanceFrame(0.1));  // drawn, not advanced
    EXPECT_TRUE(f.steps.empty());
    EXPECT_EQ(f.engine->root(), nullptr);
    EXPECT_EQ(f.engine->frameCount(), 0u);
    EXPECT_EQ(f.platform->recordingRenderer().framesBegun(), 1u);
}

TEST(Engine, FirstFrameCreatesTheRootThenStepsWithTheGivenDt) {
    Fixture f;
    std::vector<std::string> order;
    // root() is already set when this notice is sent, so a listener can attach to the root here
    // and still hear the enter-frame notice of that same first frame.
    f.engine->addNoticeListener(Notice::ROOT_CREATED, [&](Notice& e) {
        EXPECT_EQ(e.target(), f.engine.get());
        order.push_back("rootCreated");
        // The root's own per-frame notice, as a root that steps a scene would take it.
        f.engine->root()->addNoticeListener(Notice::ENTER_FRAME, [&](Notice& frame) {
            // std::to_string prints a double with six decimals, hence "0.250000" in the expected
            // list.
            order.push_back("root enterFrame " + std::to_string(static_cast<EnterFrameNotice&>(frame).passedTime()));
        });
    });
    f.engine->addFrameListener([&](double) { order.push_back("frame listener"); });
    f.engine->start();
    EXPECT_EQ(f.engine->root(), nullptr);  // made at the first frame
    f.platform->advanceFrame(0.25);
    f.platform->advanceFrame(0.5);
    EXPECT_EQ(f.steps, (std::vector<double>{0.25, 0.5}));
    EXPECT_EQ(order, (std::vector<std::string>{"rootCreated", "frame listener", "root enterFrame 0.250000",
                                               "frame listener", "root enterFrame 0.500000"}));
    ASSERT_NE(f.engine->root(), nullptr);
    EXPECT_EQ(f.engine->stage()->getChildAt(0), f.engine->root());
    EXPECT_EQ(f.engine->root()->root(), f.engine->root().get());
    EXPECT_EQ(f.engine->frameCount(), 2u);
    EXPECT_EQ(f.platform->presentedFrames(), 2u);
}

TEST(Engine, EnterFrameReachesOnlyObjectsOnTheStage) {
    Fixture f;
    f.engine->start();
    // This frame makes the root that the sprite is added to below. Its enter-frame notice is not
    // counted, because the counters come later.
    f.platform->advanceFrame(0.1);
    auto onStage = std::make_shared<Sprite>(), offStage = std::make_shared<Sprite>();
    int onCalls = 0, offCalls = 0;
    onStage->addNoticeListener(Notice::ENTER_FRAME, [&](Notice&) { ++onCalls; });
    offStage->addNoticeListener(Notice::ENTER_FRAME, [&](Notice&) { ++offCalls; });
    // The root comes back as a base type. The cast holds because the fixture's factory makes
    // sprites.
    std::static_pointer_cast<Sprite>(f.engine->root())->addChild(onStage);
    f.platform->advanceFrames(3, 0.1);
    EXPECT_EQ(onCalls, 3);
    EXPECT_EQ(offCalls, 0);
}

TEST(Engine, FrameListenersRunInOrderAndCanBeRemoved) {
    Fixture f;
    std::vector<std::string> calls;
    auto a = f.engine->addFrameListener([&](double) { calls.push_back("a"); });
    f.engine->addFrameListener([&](double) { calls.push_back("b"); });
    f.engine->start();
    f.platform->advanceFrame(0.1);
    EXPECT_TRUE(f.engine->removeFrameListener(a));
    f.platform->advanceFrame(0.1);
    // The first frame runs a and b in the order they were added; the second has just b left.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "b"}));
}

TEST(Engine, StopHaltsStepsAndSuspendingStopsFrames) {
    Fixture f;
    auto& backend = f.platform->recordingRenderer();
    f.engine->start();
    f.platform->advanceFrame(0.1);
    f.engine->stop();
    EXPECT_TRUE(f.platform->advanceFrame(0.1));  // still drawn
    EXPECT_EQ(f.steps.size(), 1u);
    EXPECT_EQ(backend.framesBegun(), 2u);

    // With true, stopping also suspends rendering: the platform is told that no frames are wanted,
    // and advanceFrame then returns false.
    f.engine->stop(true);
    EXPECT_FALSE(f.platform->framesWanted());
    EXPECT_FALSE(f.platform->advanceFrame(0.1));  // no frame at all
    EXPECT_EQ(backend.framesBegun(), 2u);

    // One start() lifts both the stop and the suspension.
    f.engine->start();
    EXPECT_TRUE(f.platform->advanceFrame(0.2));
    // Time that passed while stopped is not made up for: the next step gets its own 0.2 and not
    // the sum with the frame drawn in between.
    EXPECT_EQ(f.steps, (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(backend.framesBegun(), 3u);
}

TEST(Engine, SuspendOnDeactivateStopsFramesUntilActivation) {
    Fixture f;
    f.engine->setSuspendOnDeactivate(true);
    f.engine->start();
    f.platform->advanceFrame(0.1);
    f.platform->deactivate();
    EXPECT_FALSE(f.engine->isStarted());
    EXPECT_TRUE(f.engine->isRenderingSuspended());
    // advanceFrames returns how many frames were delivered, here none of the five asked for.
    EXPECT_EQ(f.platform->advanceFrames(5, 0.1), 0);
    EXPECT_EQ(f.platform->recordingRenderer().framesBegun(), 1u);
    f.platform->activate();
    // Activation alone starts the engine again; the test calls start() just once, at the
    // beginning.
    EXPECT_TRUE(f.engine->isStarted());
    f.platform->advanceFrame(0.3);
    EXPECT_EQ(f.steps, (std::vector<double>{0.1, 0.3}));
}

TEST(Engine, WithoutSuspendOnDeactivateTheEngineKeepsRunning) {
    Fixture f;
    int notices = 0;
    f.platform->addNoticeListener(Notice::DEACTIVATE, [&](Notice&) { ++notices; });
    f.engine->start();
    f.platform->deactivate();
    f.platform->deactivate();  // no change, no notice
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(f.platform->active());
    f.platform->advanceFrame(0.1);
    EXPECT_EQ(f.steps.size(), 1u);
}

TEST(Engine, ResizesAreReportedOnTheStageAndChangeNothingByThemselves) {
    Fixture f;
    std::vector<std::pair<double, double>> sizes;
    f.engine->stage()->addNoticeListener(Notice::RESIZE, [&](Notice& e) {
        auto& r = static_cast<ResizeNotice&>(e);
        sizes.emplace_back(r.width(), r.height());
    });
    EXPECT_EQ(f.engine->stage()->stageWidth(), 1280);
    EXPECT_EQ(f.engine->viewPort().height, 800);
    f.platform->resize(1024, 768);
    f.platform->resize(1024, 768);  // unchanged: no notice
    EXPECT_EQ(sizes, (std::vector<std::pair<double, double>>{{1024, 768}}));
    // Stage size and viewport keep their old values after a resize. Adapting them is left to a
    // listener on the stage, as the next test does it.
    EXPECT_EQ(f.engine->stage()->stageWidth(), 1280);
    EXPECT_EQ(f.engine->viewPort().width, 1280);
}

TEST(Engine, HighDensityWindowsDrawIntoDevicePixels) {
    Fixture f;
    f.engine->stage()->setColor(0x336699);
    // What a scale-1 policy does on a 1440 × 900 window of scale factor 2.
    f.engine->stage()->addNoticeListener(Notice::RESIZE, [&](Notice& e) {
        auto& r = static_cast<ResizeNotice&>(e);
        double factor = f.platform->contentScaleFactor();
        // With factor 2 this is 1440 / (1 / 2) = 2880, so one stage unit comes to one device
        // pixel.
        f.engine->stage()->setStageWidth(r.width() / (1 / factor));
        f.engine->stage()->setStageHeight(r.height() / (1 / factor));
        // The viewport stays in window units, 1440 × 900, although the stage size set above counts
        // pixels.
        f.engine->setViewPort(runtime::geom::Rectangle(0, 0, r.width(), r.height()));
    });
    f.platform->resize(1440, 900, 2);
    EXPECT_EQ(f.engine->stage()->stageWidth(), 2880);
    EXPECT_EQ(f.engine->stage()->stageHeight(), 1800);
    // The viewport is 1440 × 2 = 2880 pixels wide and the stage 2880 units, which gives 1.
    EXPECT_EQ(f.engine->contentScaleFactor(), 1);
    f.platform->advanceFrame(0.1);
    const auto& backend = f.platform->recordingRenderer();
    EXPECT_EQ(backend.drawableWidth(), 2880);
    EXPECT_EQ(backend.drawableHeight(), 1800);
    EXPECT_EQ(backend.viewport(), (engine::render::PixelRect{0, 0, 2880, 1800}));
    EXPECT_EQ(backend.lastClearColor(), 0x336699u);

    // The viewport is given in window units and drawn in pixels.
    f.engine->setViewPort(runtime::geom::Rectangle(10, 20, 100, 50));
    f.platform->advanceFrame(0.1);
    EXPECT_EQ(backend.viewport(), (engine::render::PixelRect{20, 40, 200, 100}));
    // Without high-resolution support the factor counts window units.
    f.engine->setSupportHighResolutions(false);
    f.engine->setViewPort(runtime::geom::Rectangle(0, 0, 1440, 900));
    // The stage is still 2880 units wide, and the viewport now counts as 1440: 1440 / 2880 = 0.5.
    EXPECT_EQ(f.engine->contentScaleFactor(), 0.5);
}

TEST(Engine, RootFromARegisteredClass) {
    auto platform = std::make_shared<MemoryPlatform>();
    Engine engine(platform, Engine::rootFactoryOf(Sprite::staticClass()));
    engine.start();
    platform->advanceFrame(0.1);
    ASSERT_NE(engine.root(), nullptr);
    // Comparing addresses is enough, as a class is described by one shared object.
    EXPECT_EQ(&engine.root()->getClass(), &Sprite::staticClass());

    // The class is checked when the factory is made, not at the first frame, so a wrong class
    // shows up before there is any engine.
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([] { Engine::rootFactoryOf(runtime::Array::staticClass()); }),
              "root class is no display object class: Array");
}

TEST(Engine, OnePlatformOneEngine) {
    auto platform = std::make_shared<MemoryPlatform>();
    auto factory = [] { return std::make_shared<Sprite>(); };
    auto first = std::make_unique<Engine>(platform, factory);
    // An engine takes the platform's one frame handler place when it is constructed, so the second
    // is refused although the first has not been started.
    EXPECT_EQ(errorText<runtime::error::IllegalOperationError>([&] { Engine second(platform, factory); }),
              "the platform already has a frame handler");
    first->start();
    first->dispose();
    // After dispose() nobody handles the frames, so none is delivered, even though the engine was
    // started before.
    EXPECT_FALSE(platform->advanceFrame(0.1));
    EXPECT_EQ(first->frameCount(), 0u);
    first.reset();
    Engine third(platform, factory);  // the platform is free again
    third.start();
    EXPECT_TRUE(platform->advanceFrame(0.1));
    EXPECT_EQ(third.frameCount(), 1u);
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { Engine bad(nullptr, factory); }),
              "platform must not be null");
}

TEST(Engine, CloseEndsTheRunOnce) {
    MemoryPlatform platform;
    int exiting = 0;
    platform.addNoticeListener(Notice::EXITING, [&](Notice&) { ++exiting; });
    platform.close();
    // A second close is harmless: the run stays ended and EXITING is not sent again.
    platform.close();
    EXPECT_TRUE(platform.quitRequested());
    EXPECT_EQ(exiting, 1);
}

TEST(Engine, MemoryPlatformRefusesBadInput) {
    MemoryPlatform platform;
    // The messages repeat the refused value. Note the different limits: a dt of 0 is allowed, a
    // width of 0 is not.
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { platform.advanceFrame(-0.1); }),
              "dt must be a number >= 0: -0.1");
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([&] { platform.resize(0, 10); }),
              "width must be a positive number: 0");
    EXPECT_EQ(errorText<runtime::error::ArgumentError>([] { MemoryPlatform p(10, 10, -1); }),
              "contentScaleFactor must be a positive number: -1");
}
