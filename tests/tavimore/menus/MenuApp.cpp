/*
 * Runs the whole program inside a test and moves it on frame by frame. MenuApp redirects the
 * trace, chooses a platform and builds Main with the test's game roots and, unless told otherwise,
 * fake game screens. After that, start must bring the program to its running phase before screens
 * are used. Waiting is counted in frames with an upper limit, so a program that gets stuck fails a
 * test instead of hanging it.
 */
#include "tavimore/menus/MenuApp.h"

#include "engine/core/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/display/DisplayPlugin.h"
#include "runtime/ClassBuilder.h"

namespace menutest {

ORVIK_DEFINE_CLASS(FakeGameScreen, "tests.menus::FakeGameScreen",
                   tavimore::display::navigation::screens::BaseScreenNode)

void FakeGameScreen::activate(bool animated) {
    BaseScreenNode::activate(animated);
    ++activations;
    if (auto* scene = sceneNode()) {
        if (auto root = scene->getNodeByClass<tavimore::UIGameRootNode>()) {
            // Resumes only a paused arbiter, and a screen shown without a scene, root or arbiter
            // is still counted as activated.
            if (root->arbiter() && root->arbiter()->isPaused()) root->arbiter()->resumeExecution();
        }
    }
}

std::shared_ptr<tavimore::display::navigation::screens::BaseScreenSprite> FakeGameScreen::createSprite() {
    return std::make_shared<tavimore::display::navigation::screens::BaseScreenSprite>(assetManager(), localeService());
}

std::shared_ptr<tavimore::UIGameRootNode> TestGameRoots::createLocalRoot(double uiScale, const GameOptions& options) {
    // The program's scale, so that a real game screen draws its HUD as the program does.
    auto root = quandrel::core::Node::create<logic_test_support::RandomSeatRoot>(storage(), options, nullptr, uiScale);
    // All roots share the factory's one Halt object, so a change made through it also reaches
    // roots already running.
    root->halt = halt;
    // `made` holds weak pointers: the record keeps no root alive, and a test can see from an
    // expired entry that a root was released.
    made.push_back(root);
    return root;
}

std::shared_ptr<tavimore::TutorialUIGameRootNode> TestGameRoots::createTutorialRoot(double) {
    auto root = quandrel::core::Node::create<logic_test_support::RandomSeatTutorialRoot>(storage());
    root->playerData() = tavimore::TutorialUIGameRootNode::tutorialRows();
    root->halt = halt;
    made.push_back(root);
    return root;
}

MenuApp::MenuApp(const tavimore::StorageFolder& storage, double width, double height,
                 std::shared_ptr<engine::platform::Platform> given, bool realGameScreens)
    : roots(std::make_shared<TestGameRoots>(storage)) {
    // Set before Main is built, so that lines traced during its construction are kept. The sink
    // captures `this` and must therefore be replaced before the object goes.
    _previousSink = runtime::Trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
    if (given) {
        // `memory` stays null here, and that is how frames() tells the two cases apart. It then
        // casts to SdlPlatform without a check, so a given platform must be one.
        platform = std::move(given);
    } else {
        memory = std::make_shared<engine::platform::MemoryPlatform>(width, height);
        memory->recordingRenderer().setRecording(false);
        platform = memory;
    }
    tavimore::Main::Options o;
    o.platform = platform;
    o.audioDevice = device;
    o.assetFolder = TAVIMORE_BUILT_ASSETS_DIR;
    o.storage = storage;
    o.screenHeight = height;
    o.operatingSystem = "Linux";
    o.gameRoots = roots;
    if (!realGameScreens) o.registerScreens = [](Navigator& navigator) {
        for (const char* name : {tavimore::menus::ScreenNames::GAME_SCREEN,
                                 tavimore::menus::ScreenNames::TUTORIAL_GAME_SCREEN}) {
            navigator.setScreenFactory(name, [](const runtime::Value&) {
                return quandrel::core::Node::create<FakeGameScreen>();
            });
        }
    };
    main = std::make_unique<tavimore::Main>(std::move(o));
}

MenuApp::~MenuApp() {
    if (main && main->scene()) {
        // Nodes leave from the last to the first while Main still exists, since the scene is
        // reached through it.
        auto& scene = *main->scene();
        while (scene.nodeCount() > 0) scene.getNodeAt(scene.nodeCount() - 1)->removeFromParent();
    }
    // Main goes before the sink is put back, so lines traced during its teardown still land in
    // `trace`.
    main.reset();
    runtime::Trace::setSink(_previousSink);
}

bool MenuApp::start() {
    main->start();
    // At most 200 frames, about 3.3 s of program time at 1/60 s each.
    for (int i = 0; i < 200 && main->phase() != tavimore::Main::Phase::Running; ++i) frames();
    return main->phase() == tavimore::Main::Phase::Running;
}

void MenuApp::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (memory) {
            memory->advanceFrame(1.0 / 60);
        } else {
            std::static_pointer_cast<engine::platform::SdlPlatform>(platform)->runOnce();
        }
    }
}

void MenuApp::settle() {
    // The wait for the transition ends after 600 frames, or 10 s at 1/60 s each, even if it is
    // still running; the 40 extra frames add two thirds of a second.
    for (int i = 0; i < 600 && navigator().inTransition(); ++i) frames();
    frames(40);
}

// Sends the button's notice directly, so no touch passes through the platform and the button's
// position does not matter.
void MenuApp::press(engine::ui::Button& button) {
    engine::notice::Notice notice(engine::ui::Button::TRIGGERED);
    button.dispatchNotice(notice);
}

std::shared_ptr<tavimore::UIGameRootNode> MenuApp::gameRoot() const {
    return main->scene()->getNodeByClass<tavimore::UIGameRootNode>();
}

}  // namespace menutest
