/*
 * Runs a screen navigator through pushes and pops in a started scene and compares what it did,
 * step by step, with an expected list. The screen and navigator doubles write to one shared
 * journal, so a changed order of deactivation, set-up, transition, clean-up or activation shows up
 * as a different list. Both doubles can end their work inside the call that starts it or hold it
 * until the test says so, which lets a test look at the navigator halfway. Pushing and popping
 * need a navigator that is already in a scene, which Fixture arranges.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/support/FixedBox.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ScreenEvent.h"
#include "quandrel/display/ScreenNavigatorNode.h"
#include "quandrel/display/ScreenNode.h"
#include "quandrel/display/ScreenTransitionEvent.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/TypeError.h"
#include "runtime/error/UninitializedError.h"
#include "support/ExpectError.h"

using engine::displaylist::DisplayObject;
using engine::displaylist::DisplayObjectContainer;
using engine::displaylist::Sprite;
using quandrel::core::Node;
using quandrel::core::SceneNode;
using quandrel::display::ScreenEvent;
using quandrel::display::ScreenNavigatorNode;
using quandrel::display::ScreenNode;
using quandrel::display::ScreenTransitionEvent;
using quandrel::event::Event;
using quandrel::event::Listener;
using runtime::error::IllegalOperationError;
using runtime::error::UninitializedError;
using Journal = std::vector<std::string>;
using ScreenPtr = std::shared_ptr<ScreenNode>;

namespace {

// A null screen becomes "-". In the journal "->A" is therefore no arrow: it is "-" for no old
// screen, the separator ">" and then the new screen A.
std::string nameOf(const ScreenPtr& s) {
    return s ? s->name() : "-";
}

// A screen with one sprite whose activation and deactivation end at once,
// or when finish() is called.
class TestScreen : public ScreenNode {
    ORVIK_CLASS(TestScreen)
public:
    // The sprite takes the screen's name because displays() and touchFlags() tell screens from the
    // background box by it. It is read through this->name(), since the parameter of the same name
    // has already been moved from.
    TestScreen(std::string name, Journal* journal) : ScreenNode(std::move(name)), _journal(journal) {
        _display->setName(this->name());
    }

    bool active() const override { return _active; }
    std::shared_ptr<DisplayObject> display() override { return _display; }
    void setUpDisplay(double width, double height) override {
        note("setUpDisplay " + std::to_string(int(width)) + "x" + std::to_string(int(height)));
    }
    void cleanUpDisplay() override { note("cleanUpDisplay"); }
    void activate(bool animated) override {
        note(std::string("activate") + (animated ? " animated" : ""));
        // The flag changes before the event goes out, so a listener that asks active() gets the
        // new state. Nothing happens until finish() runs this closure.
        _pending = [this, animated] {
            _active = true;
            dispatchActivatedEvent(animated);
        };
        // Here the activated event is sent before activate() returns, so the caller must be ready
        // for the end of the activation while still inside its own call.
        if (atOnce) {
            finish();
        }
    }
    void deactivate(bool animated) override {
        note(std::string("deactivate") + (animated ? " animated" : ""));
        _pending = [this, animated] {
            _active = false;
            dispatchDeactivatedEvent(animated);
        };
        if (atOnce) {
            finish();
        }
    }
    void finish() {
        // Taken out of the member before it is called: a listener that starts another activation
        // can then store a new closure without losing it, and a second finish() finds nothing to
        // do. The explicit null is needed because a moved-from std::function may still hold
        // something.
        auto f = std::move(_pending);
        _pending = nullptr;
        if (f) {
            f();
        }
    }

    // Set to false before the push or pop to hold the screen halfway; finish() then lets it go on.
    bool atOnce = true;
    std::shared_ptr<Sprite> sprite() const { return _display; }

private:
    void note(const std::string& what) { _journal->push_back(name() + "." + what); }

    // Not owned, so the journal must outlive the screen.
    Journal* _journal;
    std::shared_ptr<Sprite> _display = std::make_shared<Sprite>();
    bool _active = false;
    std::function<void()> _pending;
};

// Adds no behaviour; it is a separate class so that popToScreen<MenuScreen>() has something to
// tell apart from the other screens.
class MenuScreen : public TestScreen {
    ORVIK_CLASS(MenuScreen)
public:
    using TestScreen::TestScreen;
};

// A navigator with its own container (a background box of 800 × 600 at the
// bottom) whose visual transition ends at once or when finishTransition()
// is called.
class TestNavigator : public ScreenNavigatorNode {
    ORVIK_CLASS(TestNavigator)
public:
    // The box gets no name, which is how displays() and touchFlags() recognise it. Its 800 by 600
    // is also the size the tests expect in each setUpDisplay line.
    explicit TestNavigator(Journal* journal) : ScreenNavigatorNode(), _journal(journal) {
        _container->addChild(std::make_shared<enginetest::FixedBox>(800, 600));
    }
    std::shared_ptr<DisplayObjectContainer> displayContainer() override { return _container; }
    void transition(const ScreenPtr& oldScreen, const ScreenPtr& newScreen, bool animated,
                    std::function<void()> onComplete) override {
        // The line is written before the transition can end, so it records the top screen and the
        // touch flags as they are while both displays may still be in the container.
        _journal->push_back("transition " + nameOf(oldScreen) + ">" + nameOf(newScreen) + (animated ? " animated" : "") +
                            " top=" + nameOf(currentScreen()) + " touch=" + touchFlags());
        _onComplete = std::move(onComplete);
        if (atOnce) {
            finishTransition();
        }
    }
    // The callback is kept after the call, so a second finishTransition() reports the same
    // transition again. ALaterVisualTransition relies on that.
    void finishTransition() {
        if (_onComplete) {
            _onComplete();
        }
    }
    // The names of the container's displays, bottom first (the box is "#").
    std::string displays() const {
        std::string s;
        for (const auto& c : _container->children()) {
            s += c->name().empty() ? "#" : c->name();
        }
        return s;
    }
    // One digit for each named display, bottom first, with the box left out. "00" means two
    // screens are showing and neither takes touches.
    std::string touchFlags() const {
        std::string s;
        for (const auto& c : _container->children()) {
            if (!c->name().empty()) {
                s += c->touchable() ? "1" : "0";
            }
        }
        return s;
    }

    bool atOnce = true;

private:
    Journal* _journal;
    std::shared_ptr<Sprite> _container = std::make_shared<Sprite>();
    std::function<void()> _onComplete;
};

// The journal is declared first and so destroyed last, because the navigator and the screens hold
// a plain pointer to it.
struct Fixture {
    Journal journal;
    std::shared_ptr<SceneNode> scene = Node::create<SceneNode>();
    std::shared_ptr<TestNavigator> nav = Node::create<TestNavigator>(&journal);

    Fixture() {
        scene->start();
        scene->addNode(nav);
        // Keyed by the journal, so a test that adds its own listener for this event must use
        // another key, or the two would count as one listener. The check inside shows that the
        // transition is already over when the event is sent, which is what allows a listener to
        // push again.
        nav->addEventListener(ScreenTransitionEvent::TRANSITION_COMPLETE, Listener::keyed(&journal, [this](Event& e) {
            auto& t = static_cast<ScreenTransitionEvent&>(e);
            EXPECT_FALSE(nav->inTransition());
            EXPECT_EQ(t.screenNavigator(), nav.get());
            journal.push_back("complete " + nameOf(t.oldScreen()) + ">" + nameOf(t.newScreen()) +
                              (t.animated() ? " animated" : ""));
        }));
    }
    template <class S = TestScreen>
    std::shared_ptr<S> screen(const std::string& name) {
        return Node::create<S>(name, &journal);
    }
    // Pushes without recording.
    void stack(std::initializer_list<ScreenPtr> screens) {
        for (const auto& s : screens) {
            nav->pushScreen(s, false);
        }
        journal.clear();
    }
};

}  // namespace

ORVIK_DEFINE_CLASS(TestScreen, "tests.screens::TestScreen", ScreenNode)
ORVIK_DEFINE_CLASS(MenuScreen, "tests.screens::MenuScreen", TestScreen)
ORVIK_DEFINE_CLASS(TestNavigator, "tests.screens::TestNavigator", ScreenNavigatorNode)

TEST(ScreenNavigatorNode, FirstPush) {
    Fixture f;
    auto a = f.screen("A");
    // The screen's own listeners hear of its activation while the transition still runs.
    bool inTransitionWhenActivated = false;
    a->addEventListener(ScreenEvent::ACTIVATED,
                        Listener::keyed(&f, [&] { inTransitionWhenActivated = f.nav->inTransition(); }));
    f.nav->pushScreen(a, false);
    // With no old screen there is no deactivation and no clean-up. A is already the top screen and
    // its touch is off when the visual transition runs; it is activated only after that.
    EXPECT_EQ(f.journal, (Journal{"A.setUpDisplay 800x600", "transition ->A top=A touch=0", "A.activate",
                                  "complete ->A"}));
    EXPECT_TRUE(inTransitionWhenActivated);
    EXPECT_FALSE(f.nav->inTransition());
    EXPECT_EQ(f.nav->currentScreen(), a);
    EXPECT_EQ(a->navigator(), f.nav.get());
    EXPECT_EQ(f.nav->displays(), "#A");
    // Touch was off during the transition and is given back by its end.
    EXPECT_TRUE(a->sprite()->touchable());
    EXPECT_EQ(f.nav->name(), "ScreenNavigator");
}

TEST(ScreenNavigatorNode, PushCoversAndPopUncovers) {
    Fixture f;
    auto a = f.screen("A");
    auto b = f.screen("B");
    f.stack({a});
    f.nav->pushScreen(b, true);
    // A is deactivated before B is set up. Both displays are in the container during the visual
    // transition, hence two touch digits, and A is cleaned up only once it can no longer be seen,
    // before B is activated.
    EXPECT_EQ(f.journal, (Journal{"A.deactivate animated", "B.setUpDisplay 800x600",
                                  "transition A>B animated top=B touch=00", "A.cleanUpDisplay", "B.activate animated",
                                  "complete A>B animated"}));
    // A's display has left the container, but A itself is still on the stack, as the count of 2
    // shows.
    EXPECT_EQ(f.nav->displays(), "#B");
    EXPECT_EQ(f.nav->screenCount(), 2);
    EXPECT_EQ(f.nav->previousScreen(), a);
    EXPECT_TRUE(a->sprite()->touchable());

    f.journal.clear();
    // Records whether b still has its navigator and scene when its deactivation is reported. The
    // pop may take it out only after that, so a screen can still reach both from its listener.
    bool inNavigatorWhenDeactivated = false;
    b->addEventListener(ScreenEvent::DEACTIVATED, Listener::keyed(&f, [&](Event& e) {
        EXPECT_EQ(static_cast<ScreenEvent&>(e).screen(), b.get());
        inNavigatorWhenDeactivated = b->navigator() == f.nav.get() && b->sceneNode() == f.scene.get();
    }));
    EXPECT_EQ(f.nav->popScreen(false), b);
    // The uncovered display goes in below the top one; the popped screen is
    // still on top when the visual transition runs.
    EXPECT_EQ(f.journal, (Journal{"B.deactivate", "A.setUpDisplay 800x600", "transition B>A top=B touch=00",
                                  "B.cleanUpDisplay", "A.activate", "complete B>A"}));
    EXPECT_TRUE(inNavigatorWhenDeactivated);
    EXPECT_EQ(b->parentNode(), nullptr);
    EXPECT_EQ(f.nav->currentScreen(), a);
    EXPECT_EQ(f.nav->displays(), "#A");
}

TEST(ScreenNavigatorNode, PoppingTheOnlyScreen) {
    Fixture f;
    auto a = f.screen("A");
    f.stack({a});
    EXPECT_EQ(f.nav->popScreen(false), a);
    // Nothing lies below A, so no screen is set up or activated; the transition runs to "-" and
    // still ends with a complete event.
    EXPECT_EQ(f.journal, (Journal{"A.deactivate", "transition A>- top=A touch=0", "A.cleanUpDisplay",
                                  "complete A>-"}));
    EXPECT_EQ(f.nav->currentScreen(), nullptr);
    EXPECT_EQ(f.nav->displays(), "#");
    // Popping an empty navigator does nothing.
    f.journal.clear();
    // The result is null and no transition is started, so there is no complete event to wait for
    // either.
    EXPECT_EQ(f.nav->popScreen(false), nullptr);
    EXPECT_TRUE(f.journal.empty());
    EXPECT_FALSE(f.nav->inTransition());
}

TEST(ScreenNavigatorNode, PopToScreen) {
    struct Row {
        const char* menuAt;  // which screen is a MenuScreen ("" for none)
        const char* removed;
        const char* landsOn;
    };
    // The search starts below the top screen E and goes down. With the menu at C, D is removed on
    // the way, then E is popped and C is shown, so the removals read "DE". With the menu at D
    // nothing lies between. Without a menu it goes down to the bottom screen A, the same as when A
    // is the menu.
    const Row rows[] = {{"", "DCB", "A"}, {"C", "D", "C"}, {"D", "", "D"}, {"A", "DCB", "A"}};
    for (const Row& row : rows) {
        Fixture f;
        std::vector<ScreenPtr> screens;
        for (const char* n : {"A", "B", "C", "D", "E"}) {
            screens.push_back(std::string(n) == row.menuAt ? ScreenPtr(f.screen<MenuScreen>(n))
                                                           : ScreenPtr(f.screen(n)));
        }
        for (const auto& s : screens) {
            f.nav->pushScreen(s, false);
        }
        std::string removed;
        for (const auto& s : screens) {
            // Added after the pushes, one on each screen, so the string collects names in the
            // order in which the screens leave the scene.
            s->addEventListener(Event::REMOVED_FROM_SCENE,
                                Listener::keyed(&removed, [&removed, n = s.get()] { removed += n->name(); }));
        }
        f.journal.clear();
        // The returned screen is the old top one, E, not one of those removed in between.
        EXPECT_EQ(f.nav->popToScreen<MenuScreen>(false), screens.back());
        EXPECT_EQ(removed, std::string(row.removed) + "E") << row.menuAt;
        EXPECT_EQ(nameOf(f.nav->currentScreen()), row.landsOn);
        // Only the top screen and the one it lands on take part.
        EXPECT_EQ(f.journal.front(), "E.deactivate");
        EXPECT_EQ(f.journal.back(), std::string("complete E>") + row.landsOn);
        // The six lines are E's deactivation, the set-up of the screen below, the transition, E's
        // clean-up, the activation and the complete event. The screens removed in between write
        // nothing.
        EXPECT_EQ(f.journal.size(), 6u);
    }
}

TEST(ScreenNavigatorNode, OneTransitionAtATime) {
    Fixture f;
    auto a = f.screen("A");
    auto b = f.screen("B");
    f.stack({a});
    // Holds the push at its last step: the visual transition has ended and A is cleaned up, but B
    // has not reported its activation. That is why the touch flags further down have one digit and
    // not two.
    b->atOnce = false;
    f.nav->pushScreen(b, false);
    EXPECT_TRUE(f.nav->inTransition());
    // During a push the new screen is on top from the swap on.
    EXPECT_EQ(f.nav->currentScreen(), b);
    EXPECT_ERROR(f.nav->pushScreen(f.screen("C"), false), IllegalOperationError,
                 "pushing a new screen before current transition completes");
    EXPECT_ERROR(f.nav->popScreen(false), IllegalOperationError,
                 "popping a screen before current transition completes");
    // A refused popToScreen removes nothing.
    EXPECT_ERROR(f.nav->popToScreen<TestScreen>(false), IllegalOperationError,
                 "popping a screen before current transition completes");
    // Still A and B: none of the refused calls changed the stack.
    EXPECT_EQ(f.nav->screenCount(), 2);
    EXPECT_EQ(f.nav->touchFlags(), "0");
    // Sends the held activated event, which is what ends the transition and gives B its touch
    // back.
    b->finish();
    EXPECT_FALSE(f.nav->inTransition());
    EXPECT_EQ(f.nav->touchFlags(), "1");
    EXPECT_EQ(f.journal.back(), "complete A>B");
}

TEST(ScreenNavigatorNode, ALaterVisualTransition) {
    Fixture f;
    auto a = f.screen("A");
    auto b = f.screen("B");
    f.stack({a, b});
    // Switched off only after stack(), whose pushes have to end at once.
    f.nav->atOnce = false;
    f.nav->popScreen(true);
    // During a pop the old screen stays on top until the visual transition ends.
    EXPECT_EQ(f.nav->currentScreen(), b);
    EXPECT_EQ(f.nav->displays(), "#AB");
    EXPECT_EQ(f.journal.back(), "transition B>A animated top=B touch=00");
    // Only now is B taken off the stack and A activated.
    f.nav->finishTransition();
    EXPECT_EQ(f.nav->currentScreen(), a);
    EXPECT_EQ(f.journal.back(), "complete B>A animated");
    // A second report of the same transition changes nothing.
    const size_t lines = f.journal.size();
    f.nav->finishTransition();
    EXPECT_EQ(f.journal.size(), lines);
}

TEST(ScreenNavigatorNode, CompleteListenersMayPushAtOnce) {
    Fixture f;
    auto a = f.screen("A");
    auto b = f.screen("B");
    // The check for a keeps this to one extra push. Without it the end of b's own push would try
    // to push b again, which is refused because b is already in the navigator.
    f.nav->addEventListener(ScreenTransitionEvent::TRANSITION_COMPLETE, Listener::keyed(&a, [&](Event& e) {
        if (static_cast<ScreenTransitionEvent&>(e).newScreen() == a) {
            f.nav->pushScreen(b, false);
        }
    }));
    f.nav->pushScreen(a, false);
    // The inner push ran to its end inside the outer one, so b is on top by the time the outer
    // call returns.
    EXPECT_EQ(f.nav->currentScreen(), b);
    EXPECT_FALSE(f.nav->inTransition());
}

TEST(ScreenNavigatorNode, DisplaysGetBackTheirTouchFlags) {
    Fixture f;
    auto a = f.screen("A");
    auto b = f.screen("B");
    // Turned off before the push. The navigator switches touch off for the transition, so it must
    // put back the value each display had and not simply true; b has to stay false both after the
    // push and after it is popped.
    b->sprite()->setTouchable(false);
    f.stack({a, b});
    EXPECT_TRUE(a->sprite()->touchable());
    EXPECT_FALSE(b->sprite()->touchable());
    f.nav->popScreen(false);
    EXPECT_TRUE(a->sprite()->touchable());
    EXPECT_FALSE(b->sprite()->touchable());
}

TEST(ScreenNavigatorNode, Errors) {
    Journal j;
    auto lone = Node::create<TestNavigator>(&j);
    auto s = Node::create<TestScreen>("S", &j);
    const std::string notInScene = "screen navigator has to be added to SceneNode before pushing/popping any screens";
    // All three calls are refused outside a scene, even the pops, which on an empty navigator in a
    // scene would do nothing.
    EXPECT_ERROR(lone->pushScreen(s, false), UninitializedError, notInScene);
    EXPECT_ERROR(lone->popScreen(false), UninitializedError, notInScene);
    EXPECT_ERROR(lone->popToScreen<TestScreen>(false), UninitializedError, notInScene);

    Fixture f;
    f.stack({s});
    EXPECT_ERROR(f.nav->pushScreen(nullptr, false), runtime::error::ArgumentError, "screen to push may not be null");
    EXPECT_ERROR(f.nav->pushScreen(s, false), runtime::error::ArgumentError,
                 "screen to push is already in the screen navigator");
    // Only screens may be children; a refused node is not added.
    auto plain = Node::create<Node>("Plain");
    EXPECT_ERROR(f.nav->addNode(plain), runtime::error::TypeError, "ScreenContainer can only hold ScreenNodes");
    EXPECT_EQ(plain->parentNode(), nullptr);
    // Neither the null screen, the second push of s nor the plain node was counted.
    EXPECT_EQ(f.nav->screenCount(), 1);
}

TEST(ScreenNavigatorNode, AbstractMembers) {
    // The class can be created as it is; its abstract members throw when they are called.
    // navigator() is not one of them and gives null for a screen without a parent.
    auto screen = Node::create<ScreenNode>();
    EXPECT_EQ(screen->name(), "Screen");
    const std::string msg = "abstract method call";
    EXPECT_ERROR(screen->active(), runtime::error::Error, msg);
    EXPECT_ERROR(screen->display(), runtime::error::Error, msg);
    EXPECT_ERROR(screen->activate(false), runtime::error::Error, msg);
    EXPECT_ERROR(screen->deactivate(false), runtime::error::Error, msg);
    EXPECT_EQ(screen->navigator(), nullptr);
    auto nav = Node::create<ScreenNavigatorNode>();
    EXPECT_ERROR(nav->displayContainer(), runtime::error::Error, msg);

    ScreenEvent e(ScreenEvent::ACTIVATED);
    // resetEvent() sets the animated flag and gives back the event itself, so it can be set and
    // used in one expression. The flag does not show in the text below.
    EXPECT_TRUE(e.resetEvent(true).animated());
    EXPECT_EQ(e.toString(), "[ScreenEvent type=\"screenEventActivated\" bubbles=false]");
    EXPECT_EQ(std::string(ScreenEvent::DEACTIVATED), "screenEventDeactivated");
    EXPECT_EQ(std::string(ScreenTransitionEvent::TRANSITION_COMPLETE), "screenTransitionEventComplete");
}
