/*
 * Checks the navigator's screen changes with and without animation, the planet and background that
 * go with them, and its handling of the back key. The tests start from a Started scene, with a
 * buttons menu at the bottom of the stack. A change without animation can be checked right after
 * the call; an animated one needs frames for the waiting steps and then clock time for the wipe,
 * in that order. The split value runs from 1 to 0 on a push and from 0 to 1 on a pop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/Key.h"
#include "quandrel/core/Node.h"
#include "quandrel/display/ScreenTransitionEvent.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestScreens.h"

using displaytest::NavigatorScene;
using displaytest::TestButtonsMenu;
using displaytest::TestGameScreen;
using displaytest::TestMenuScreen;
using engine::input::Key;
using quandrel::core::Node;
using tavimore::display::navigation::TavimoreScreenNavigatorSprite;

namespace {

// A scene whose navigator holds a buttons menu pushed as start-up pushes it.
struct Started : NavigatorScene {
    // The listener is added after the push, so the start-up transition is not counted and
    // completed stays 0 until a later one ends. The lambda holds this, so a Started must stay
    // where it was built.
    Started() {
        menu = Node::create<TestButtonsMenu>(1.0, audio);
        navigator->pushScreen(menu, false);
        navigator->addEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                    quandrel::event::Listener::keyed(this, [this] { ++completed; }));
    }
    // Dereferences without a check, so it may be called only while the navigator has its display.
    // Tests that take the display away ask navigatorDisplay() for the pointer instead.
    TavimoreScreenNavigatorSprite& display() { return *navigator->navigatorDisplay(); }
    // Runs the five waiting steps and the wipe to its end.
    void wipe() {
        // The sixth frame starts the wipe. After only five, the half second would pass during the
        // wait and the split would not move.
        frames(6);
        advance(0.5);
    }
    std::shared_ptr<TestButtonsMenu> menu;
    int completed = 0;
};

}  // namespace

// A push without animation has neither wait nor wipe, so the final state is there before any frame
// is run by the test.
TEST(TavimoreScreenNavigator, TheStartUpPushCompletesAtOnceWithThePlanetDown) {
    Started s;
    EXPECT_EQ(s.navigator->name(), "TavimoreScreenNavigator");
    EXPECT_EQ(s.navigator->currentScreen(), s.menu);
    EXPECT_FALSE(s.navigator->inTransition());
    EXPECT_TRUE(s.menu->active());
    EXPECT_DOUBLE_EQ(s.display().planetVisibility(), 1);
    EXPECT_TRUE(s.display().backgroundVisible());
    EXPECT_FALSE(s.display().screenTransitionActive());
    // The navigator display covers the stage, on the root.
    EXPECT_DOUBLE_EQ(s.display().w(), 1024);
    EXPECT_DOUBLE_EQ(s.display().h(), 768);
    EXPECT_TRUE(s.display().stage());
}

// The wait counts frames, not time: the quarter second advanced after five frames changes nothing.
// The sixth frame starts the wipe, and 0.25 of its 0.5 seconds puts the split at 0.5. The new
// screen becomes active, and the completion event comes, only at the end.
TEST(TavimoreScreenNavigator, APushWaitsFiveStepsThenWipesForHalfASecond) {
    Started s;
    auto credits = Node::create<TestMenuScreen>(1.0, s.audio, "Credits");
    s.navigator->pushScreen(credits, true);
    EXPECT_TRUE(s.display().screenTransitionActive());
    EXPECT_DOUBLE_EQ(s.display().screenTransition(), 1);
    s.frames(5);
    s.advance(0.25);
    // Still waiting: the old screen stays whole.
    EXPECT_DOUBLE_EQ(s.display().screenTransition(), 1);
    s.frame();
    s.advance(0.25);
    EXPECT_NEAR(s.display().screenTransition(), 0.5, 1e-9);
    // Leaving a buttons menu for another kind: the planet eases up.
    EXPECT_NEAR(s.display().planetVisibility(), 0.5, 1e-9);
    EXPECT_FALSE(credits->active());
    EXPECT_EQ(s.completed, 0);
    s.advance(0.25);
    EXPECT_DOUBLE_EQ(s.display().screenTransition(), 0);
    EXPECT_DOUBLE_EQ(s.display().planetVisibility(), 0);
    EXPECT_FALSE(s.display().screenTransitionActive());
    EXPECT_TRUE(credits->active());
    EXPECT_FALSE(s.navigator->inTransition());
    EXPECT_EQ(s.completed, 1);
    // The old screen's display left the navigator display.
    EXPECT_FALSE(s.menu->sprite()->parent());

    // A pop runs the split the other way. It starts at 0, where the leaving screen is still whole,
    // and ends at 1 with the menu uncovered.
    s.navigator->popScreen(true);
    EXPECT_DOUBLE_EQ(s.display().screenTransition(), 0);
    s.wipe();
    EXPECT_DOUBLE_EQ(s.display().screenTransition(), 1);
    EXPECT_DOUBLE_EQ(s.display().planetVisibility(), 1);
    EXPECT_TRUE(s.menu->active());
    EXPECT_EQ(s.navigator->screenCount(), 1);
}

// From the start-up menu, a second buttons menu keeps the planet at 1, while a screen of another
// kind takes it to 0. Each case builds a new scene, so no planet state carries over.
TEST(TavimoreScreenNavigator, ThePlanetMovesOnlyBetweenAButtonsMenuAndAnotherKind) {
    struct Case {
        bool toButtons;
        double before, after;
    };
    for (const Case& c : std::vector<Case>{{true, 1, 1}, {false, 1, 0}}) {
        Started s;
        // The two branches create different node types, so the variable needs their common pointer
        // type.
        quandrel::display::ScreenNodePtr next;
        if (c.toButtons) {
            next = Node::create<TestButtonsMenu>(1.0, s.audio);
        } else {
            next = Node::create<TestMenuScreen>(1.0, s.audio);
        }
        s.navigator->pushScreen(next, true);
        s.wipe();
        EXPECT_DOUBLE_EQ(s.display().planetVisibility(), c.after) << c.toButtons;
    }
}

// The background switches when the wipe ends, in both directions. It must stay while the menu is
// still partly visible on the way in, and on the way back it is still hidden at half time.
TEST(TavimoreScreenNavigator, TheBackgroundHidesUnderTheGameScreenAndReturnsAfterIt) {
    Started s;
    auto game = Node::create<TestGameScreen>();
    s.navigator->pushScreen(game, true);
    s.frames(6);
    s.advance(0.25);
    EXPECT_TRUE(s.display().backgroundVisible());
    s.advance(0.25);
    EXPECT_FALSE(s.display().backgroundVisible());
    s.navigator->popScreen(true);
    s.frames(6);
    s.advance(0.25);
    EXPECT_FALSE(s.display().backgroundVisible());
    s.advance(0.25);
    EXPECT_TRUE(s.display().backgroundVisible());

    // Without animation alike, and the planet never moves.
    s.navigator->pushScreen(Node::create<TestGameScreen>(), false);
    EXPECT_FALSE(s.display().backgroundVisible());
    s.navigator->popScreen(false);
    EXPECT_TRUE(s.display().backgroundVisible());
    EXPECT_DOUBLE_EQ(s.display().planetVisibility(), 1);
}

// The return value tells whether the key was handled, not whether a screen was popped: Back gives
// true even on the main menu, Enter gives false. With A and B above the menu the count is 3, and
// two quick presses pop only B, which leaves 2 with A on top.
TEST(TavimoreScreenNavigator, TheBackKeyPopsOneScreenAndNeverLeavesTheMainMenu) {
    Started s;
    EXPECT_TRUE(s.navigator->handleKeyDown(Key::Back));
    EXPECT_EQ(s.navigator->screenCount(), 1);
    EXPECT_FALSE(s.navigator->inTransition());
    EXPECT_FALSE(s.navigator->handleKeyDown(Key::Enter));

    s.navigator->pushScreen(Node::create<TestMenuScreen>(1.0, s.audio, "A"), false);
    s.navigator->pushScreen(Node::create<TestMenuScreen>(1.0, s.audio, "B"), false);
    // The second press falls into the first pop's transition.
    EXPECT_TRUE(s.navigator->handleKeyDown(Key::Back));
    EXPECT_TRUE(s.navigator->handleKeyDown(Key::Back));
    s.wipe();
    EXPECT_EQ(s.navigator->screenCount(), 2);
    EXPECT_EQ(s.navigator->currentScreen()->name(), "A");
}

// The key counts as handled here too, but the game screen stays on top and no transition starts.
TEST(TavimoreScreenNavigator, TheBackKeyLeavesAGameScreenAlone) {
    Started s;
    s.navigator->pushScreen(Node::create<TestGameScreen>(), false);
    EXPECT_TRUE(s.navigator->handleKeyDown(Key::Back));
    EXPECT_FALSE(s.navigator->inTransition());
    EXPECT_EQ(s.navigator->screenCount(), 2);
}

TEST(TavimoreScreenNavigator, EscapeIsTheBackKeyOnADesktopUnlessATextInputHasIt) {
    Started s;
    s.navigator->pushScreen(Node::create<TestMenuScreen>(1.0, s.audio, "A"), false);
    // The second argument says that a text input has the key. The navigator then reports it as not
    // handled and leaves the stack alone.
    EXPECT_FALSE(s.navigator->handleKeyDown(Key::Escape, true));
    EXPECT_EQ(s.navigator->screenCount(), 2);
    // Through the window's key notices, as the program gets them.
    s.platform->pressKey(Key::Escape);
    s.frame();
    EXPECT_TRUE(s.navigator->inTransition());
    s.wipe();
    EXPECT_EQ(s.navigator->screenCount(), 1);
    EXPECT_EQ(s.navigator->currentScreen(), s.menu);
}

// B and A leave the stack at once, so the count drops from 4 to 2: the menu and the leaving screen
// C. C stays until the wipe ends, which makes the menu the previous screen in the meantime.
TEST(TavimoreScreenNavigator, PopToScreenWipesStraightFromTheTopToTheMenu) {
    Started s;
    for (const char* name : {"A", "B", "C"}) {
        s.navigator->pushScreen(Node::create<TestMenuScreen>(1.0, s.audio, name), false);
    }
    ASSERT_EQ(s.navigator->screenCount(), 4);
    s.navigator->popToScreen<TestButtonsMenu>(true);
    EXPECT_EQ(s.navigator->screenCount(), 2);
    EXPECT_EQ(s.navigator->previousScreen(), s.menu);
    s.wipe();
    EXPECT_EQ(s.navigator->screenCount(), 1);
    EXPECT_TRUE(s.menu->active());
    EXPECT_DOUBLE_EQ(s.display().planetVisibility(), 1);
}

// The audio object is one of the references the navigator needs for its display. Removing it
// clears the pointer and detaches the display from its parent; adding it again under its name
// brings a display back.
TEST(TavimoreScreenNavigator, LosingAReferenceTakesTheDisplayAway) {
    Started s;
    auto display = s.navigator->navigatorDisplay();
    ASSERT_TRUE(display->parent());
    s.scene->removeObject(runtime::Value(s.audio));
    EXPECT_FALSE(s.navigator->navigatorDisplay());
    EXPECT_FALSE(display->parent());
    s.scene->addObject(runtime::Value(s.audio), "AudioManager");
    EXPECT_TRUE(s.navigator->navigatorDisplay());
}

// Two frames leave the navigator inside the five-step wait when it is removed. The six frames
// after that would outlast the rest of the wait, so a wait still running would start its wipe
// here.
TEST(TavimoreScreenNavigator, ANavigatorThatLeavesTheSceneDuringTheWaitWipesNothing) {
    Started s;
    s.navigator->pushScreen(Node::create<TestMenuScreen>(1.0, s.audio), true);
    s.frames(2);
    auto navigator = s.navigator;
    navigator->removeFromParent();
    EXPECT_FALSE(navigator->navigatorDisplay());
    s.frames(6);
    s.advance(0.5);
    // An empty clock shows that no wipe or planet animation is left running for a display that is
    // gone.
    EXPECT_EQ(s.clock.size(), 0u);
}
