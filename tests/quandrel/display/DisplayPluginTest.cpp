/*
 * Runs the display plugin on an in-memory window, so that frames, resizes and focus changes happen
 * exactly when a test asks for them. Starting the scene activates the plugin, which sets up the
 * engine; the first frame creates the root and registers it with the scene, and that lets the
 * scene start. From then on a frame of the platform becomes a step of the scene, which the shared
 * fixture records. The scale policy is also tested alone, on a bare stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/MemoryPlatform.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/core/SceneEvent.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/display/ArbitraryScalePolicy.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/display/QuandrelRoot.h"
#include "quandrel/event/Listener.h"
#include "quandrel/support/Probe.h"
#include "runtime/ClassBuilder.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using engine::platform::MemoryPlatform;
using quandrel::core::Node;
using quandrel::core::SceneEvent;
using quandrel::core::SceneNode;
using quandrel::core::SceneStepEvent;
using quandrel::display::ArbitraryScalePolicy;
using quandrel::display::DisplayPlugin;
using quandrel::display::QuandrelRoot;
using quandrel::event::Listener;
using runtime::Value;
using runtime::geom::Rectangle;

namespace {

QUANDREL_OBJECT_PROBE(DisplayRootObjectWatcher, "QuandrelRoot")

class CustomRoot : public QuandrelRoot {
    ORVIK_CLASS(CustomRoot)
};
ORVIK_DEFINE_CLASS(CustomRoot, "tests.display::CustomRoot", QuandrelRoot)

// A scene with the display plugin on an in-memory window, as the program sets it up.
struct Fixture {
    // Declared before the plugin because members are initialised in declaration order and the
    // plugin's initialiser uses this pointer.
    std::shared_ptr<MemoryPlatform> platform;
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<DisplayPlugin> plugin;
    std::vector<double> steps;

    explicit Fixture(double width = 1280, double height = 800, double factor = 1,
                     quandrel::display::IStageResizePolicyPtr policy = std::make_shared<ArbitraryScalePolicy>(1),
                     bool suspend = true)
        : platform(std::make_shared<MemoryPlatform>(width, height, factor)),
          plugin(std::make_shared<DisplayPlugin>(QuandrelRoot::staticClass(), platform, std::move(policy))) {
        plugin->setSuspendOnDeactivate(suspend);
        scene->registerPlugin(plugin);
        scene->addEventListener(SceneStepEvent::STEP,
                                Listener::keyed(this, [this](quandrel::event::Event& e) {
                                    steps.push_back(static_cast<SceneStepEvent&>(e).dt());
                                }));
    }
    // Dereferences the engine, so call it after the scene's start() and before the plugin's
    // deactivate(), which leaves engine() null.
    engine::displaylist::Stage& stage() { return *plugin->engine()->stage(); }
};

std::string describe(const Rectangle& r) {
    // The casts cut off fractions, so rectangles that differ by less than one unit can read the
    // same.
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + "," +
           std::to_string(static_cast<int>(r.width)) + "," + std::to_string(static_cast<int>(r.height));
}

}  // namespace

TEST(ArbitraryScalePolicy, ScalesTheStageAndFillsTheViewport) {
    struct Row {
        double scale, factor, width, height;
        double stageWidth, stageHeight;
    };
    // The stage size is the window size times the factor, divided by the scale: 1280 * 1 / 2 = 640
    // in the second row, 1440 * 2 / 1 = 2880 in the third. The viewport keeps the window's own
    // units in every row.
    const Row rows[] = {
        {1, 1, 1280, 800, 1280, 800},
        {2, 1, 1280, 800, 640, 400},
        {1, 2, 1440, 900, 2880, 1800},
    };
    for (const Row& r : rows) {
        engine::displaylist::Stage stage;
        Rectangle viewPort;
        ArbitraryScalePolicy(r.scale).resize(stage, viewPort, r.width, r.height, r.factor);
        EXPECT_EQ(stage.stageWidth(), r.stageWidth) << r.scale << " " << r.factor;
        EXPECT_EQ(stage.stageHeight(), r.stageHeight) << r.scale << " " << r.factor;
        EXPECT_EQ(describe(viewPort), "0,0," + std::to_string(static_cast<int>(r.width)) + "," +
                                          std::to_string(static_cast<int>(r.height)));
    }
}

TEST(DisplayPlugin, ScalesAtStartAndOnEveryResizeWithTheWindowsFactor) {
    Fixture f(1440, 900, 2);
    // The policy is applied during the start, before any frame has run.
    f.scene->start();
    EXPECT_EQ(f.stage().stageWidth(), 2880);
    EXPECT_EQ(f.stage().stageHeight(), 1800);
    EXPECT_EQ(describe(f.plugin->engine()->viewPort()), "0,0,1440,900");
    EXPECT_EQ(f.plugin->engine()->contentScaleFactor(), 1);  // one device pixel per stage unit

    // Size and factor change together, and both must be taken over: with the old factor of 2 the
    // stage would become 2560 wide.
    f.platform->resize(1280, 800, 1);
    EXPECT_EQ(f.stage().stageWidth(), 1280);
    EXPECT_EQ(f.stage().stageHeight(), 800);
    EXPECT_EQ(describe(f.plugin->engine()->viewPort()), "0,0,1280,800");
}

TEST(DisplayPlugin, WithoutAPolicyTheEngineKeepsItsSizes) {
    Fixture f(1280, 800, 1, nullptr);
    f.scene->start();
    // Taken before the resize, since the test requires just that the viewport stays the same,
    // whatever its size.
    const std::string viewPort = describe(f.plugin->engine()->viewPort());
    f.platform->resize(640, 480);
    EXPECT_EQ(f.stage().stageWidth(), 1280);
    EXPECT_EQ(f.stage().stageHeight(), 800);
    EXPECT_EQ(describe(f.plugin->engine()->viewPort()), viewPort);
}

TEST(DisplayPlugin, SceneStartsOnlyOnceTheRootIsRegistered) {
    Fixture f;
    auto watcher = Node::create<DisplayRootObjectWatcher>("watcher");
    f.scene->addNode(watcher);
    std::vector<std::string> order;
    f.scene->addEventListener(SceneEvent::SCENE_STARTED, Listener::keyed(&order, [&] {
        // Looked up inside the listener to prove that the root is registered, and attached to this
        // scene, by the time the started event fires.
        auto root = f.scene->getObjectByName("QuandrelRoot").as<QuandrelRoot>();
        order.push_back(std::string("sceneStarted root=") + (root ? "yes" : "no") +
                        " stepsWithScene=" + (root && root->sceneNode() == f.scene.get() ? "yes" : "no"));
    }));
    f.scene->start();
    // The plugin has been activated but holds back its report until the root exists, so it is not
    // counted yet and the watcher has no object.
    EXPECT_FALSE(f.scene->started());
    EXPECT_TRUE(watcher->object.isNullish());
    EXPECT_EQ(f.scene->pluginCount(), 0);

    f.platform->advanceFrame(0.5);  // the engine makes its root at its first frame
    EXPECT_TRUE(f.scene->started());
    EXPECT_EQ(order, (std::vector<std::string>{"sceneStarted root=yes stepsWithScene=yes"}));
    auto root = f.scene->getObjectByClass<QuandrelRoot>();
    ASSERT_TRUE(root);
    EXPECT_EQ(root.get(), f.plugin->engine()->root().get());
    // The watcher was added long before the root and is filled in when an object of that name is
    // registered.
    EXPECT_EQ(watcher->object.get(), root.get());
    EXPECT_EQ(f.scene->getPluginByName("Quandrel-Plugin-Display"), f.plugin);
    // The frame that started the scene stepped it too, and so does every later one.
    f.platform->advanceFrame(0.25);
    f.platform->advanceFrame(0.125);
    EXPECT_EQ(f.steps, (std::vector<double>{0.5, 0.25, 0.125}));
}

TEST(DisplayPlugin, SuspendsOnlyWithSuspendOnDeactivate) {
    for (bool suspend : {true, false}) {
        Fixture f(1280, 800, 1, std::make_shared<ArbitraryScalePolicy>(1), suspend);
        f.scene->start();
        // This first frame creates the root, starts the scene and counts as a step.
        f.platform->advanceFrame(0.1);
        f.platform->deactivate();
        // advanceFrame() tells whether the frame was run; a suspended engine gives false.
        const bool advanced = f.platform->advanceFrame(0.1);
        EXPECT_EQ(advanced, !suspend);
        EXPECT_EQ(f.plugin->engine()->isStarted(), !suspend);
        f.platform->activate();
        EXPECT_TRUE(f.platform->advanceFrame(0.1));
        // With suspension the middle frame is lost, which leaves 2 steps; without it all 3 frames
        // count.
        EXPECT_EQ(f.steps.size(), suspend ? 2u : 3u) << suspend;
    }
}

TEST(DisplayPlugin, DeactivateDisposesTheEngine) {
    Fixture f;
    f.scene->start();
    f.platform->advanceFrame(0.1);
    // Keeps the engine alive past deactivate(), which drops the plugin's own reference, so that
    // its disposed state can still be checked.
    auto engine = f.plugin->engine();
    f.plugin->deactivate();
    EXPECT_EQ(f.plugin->engine(), nullptr);
    EXPECT_TRUE(engine->isDisposed());
    // Window events that arrive after the disposal must not revive the engine: the frame is
    // refused and the step count stays at 1.
    f.platform->deactivate();
    f.platform->activate();
    EXPECT_FALSE(f.platform->advanceFrame(0.1));
    EXPECT_EQ(f.steps.size(), 1u);
}

TEST(DisplayPlugin, RefusesARootClassThatIsNoQuandrelRoot) {
    auto platform = std::make_shared<MemoryPlatform>();
    // The root class is checked in the constructor, so a wrong class fails before a scene is
    // involved.
    EXPECT_ERROR(DisplayPlugin(engine::displaylist::Sprite::staticClass(), platform), runtime::error::ArgumentError,
                 "make sure your root class subclasses quandrel.display::QuandrelRoot");
    // A subclass of the expected root is accepted and leaves the plugin's name unchanged.
    DisplayPlugin custom(CustomRoot::staticClass(), platform);
    EXPECT_EQ(custom.name(), "Quandrel-Plugin-Display");
}

TEST(DisplayPlugin, ActivationNeedsTheApplicationsWindow) {
    auto scene = Node::create<SceneNode>();
    // The constructor accepts a null platform; it is activation that needs one. The error
    // therefore comes out of start(), and the scene stays unstarted.
    auto plugin = std::make_shared<DisplayPlugin>(QuandrelRoot::staticClass(), nullptr);
    scene->registerPlugin(plugin);
    EXPECT_ERROR(scene->start(), runtime::error::UninitializedError,
                 "make sure your apps main class subclasses engine.platform::Platform");
    EXPECT_FALSE(scene->started());
}

TEST(DisplayPlugin, ACustomRootStepsTheScene) {
    auto platform = std::make_shared<MemoryPlatform>();
    auto scene = Node::create<SceneNode>();
    auto plugin = std::make_shared<DisplayPlugin>(CustomRoot::staticClass(), platform);
    scene->registerPlugin(plugin);
    scene->start();
    platform->advanceFrame(0.1);
    // The object name is fixed and does not follow the root's class, so lookups by name keep
    // working with a custom root.
    EXPECT_TRUE(scene->getObjectByName("QuandrelRoot").is<CustomRoot>());
    EXPECT_TRUE(scene->started());
}

TEST(QuandrelRoot, DeliversTheMainThreadsNoticesBeforeEachStep) {
    Fixture f;
    f.scene->start();
    // Starts the scene before the listener is attached, which keeps this frame's step out of the
    // recorded order.
    f.platform->advanceFrame(0.1);
    std::vector<std::string> order;
    f.scene->addEventListener(SceneStepEvent::STEP, Listener::keyed(&order, [&] { order.push_back("step"); }));
    // post() just queues the notice. It runs in the next frame, ahead of the step, so step
    // listeners see its effects in that same frame.
    quandrel::concurrency::NoticeQueue::current()->post([&] { order.push_back("notice"); });
    f.platform->advanceFrame(0.1);
    EXPECT_EQ(order, (std::vector<std::string>{"notice", "step"}));
}
