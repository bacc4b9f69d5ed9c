#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/notice/Notice.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/ui/Button.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Trace.h"
#include "support/ScratchFolder.h"
#include "tavimore/Main.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/BaseScreenNode.h"
#include "tavimore/display/navigation/screens/BaseScreenSprite.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/menus/GameRootFactory.h"
#include "tavimore/menus/ScreenNames.h"

namespace menutest {

using Navigator = tavimore::display::navigation::TavimoreScreenNavigatorNode;

// Stands for a game screen: named "GameScreen", a game screen for the
// navigator, and, like the real one, it resumes the game's arbiter once
// each time it is shown.
class FakeGameScreen : public tavimore::display::navigation::screens::BaseScreenNode {
    ORVIK_CLASS(FakeGameScreen)
public:
    FakeGameScreen() : BaseScreenNode("GameScreen") {}
    bool isGameScreen() const override { return true; }
    void activate(bool animated) override;
    int activations = 0;

protected:
    std::shared_ptr<tavimore::display::navigation::screens::BaseScreenSprite> createSprite() override;
};

// Game roots whose seats (people and computers alike) answer at random,
// computing in place; `halt` stops every root's game when it says so.
class TestGameRoots : public tavimore::menus::GameRootFactory {
public:
    explicit TestGameRoots(tavimore::StorageFolder storage) : GameRootFactory(std::move(storage), "Linux") {}
    std::shared_ptr<tavimore::UIGameRootNode> createLocalRoot(double uiScale, const GameOptions& options) override;
    std::shared_ptr<tavimore::TutorialUIGameRootNode> createTutorialRoot(double uiScale) override;

    std::shared_ptr<logic_test_support::Halt> halt = std::make_shared<logic_test_support::Halt>();
    std::vector<std::weak_ptr<tavimore::UIGameRootNode>> made;
};

// The program started on a window of memory from the built assets, with a
// storage folder given by the test, the fake game screens registered (or,
// with `realGameScreens`, the program's own) and the test game roots.
// Traces are kept in `trace`.
class MenuApp {
public:
    explicit MenuApp(const tavimore::StorageFolder& storage, double width = 1024, double height = 768,
                     std::shared_ptr<engine::platform::Platform> platform = nullptr, bool realGameScreens = false);
    ~MenuApp();

    // Frames until the program runs (false when it never got there).
    bool start();
    // One frame of 1/60 s, or that many.
    void frames(int count = 1);
    // Frames until no screen change runs (and a few more for the reveal).
    void settle();
    // Presses a button as a tap would end.
    static void press(engine::ui::Button& button);

    Navigator& navigator() const { return *main->navigator(); }
    template <class T>
    std::shared_ptr<T> top() const {
        return std::dynamic_pointer_cast<T>(navigator().currentScreen());
    }
    // The scene's game root, or null.
    std::shared_ptr<tavimore::UIGameRootNode> gameRoot() const;

    std::shared_ptr<engine::platform::Platform> platform;
    std::shared_ptr<engine::platform::MemoryPlatform> memory;
    std::shared_ptr<engine::audio::RecordingAudioDevice> device =
        std::make_shared<engine::audio::RecordingAudioDevice>();
    std::shared_ptr<TestGameRoots> roots;
    std::unique_ptr<tavimore::Main> main;
    std::vector<std::string> trace;

private:
    runtime::Trace::Sink _previousSink;
};

}  // namespace menutest
