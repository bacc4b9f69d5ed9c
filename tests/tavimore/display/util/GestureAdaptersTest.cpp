// The gesture adapters between the engine's touches and the recognisers:
// the feed, the hierarchy a touch reaches and the hit test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchesManager.h"
#include "engine/input/TouchNotice.h"
#include "engine/support/TouchTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/util/DisplayInputAdapter.h"
#include "tavimore/display/util/DisplayListAdapter.h"
#include "tavimore/display/util/DisplayStageHitTester.h"
#include "tavimore/display/util/GestureAdapters.h"

using engine::displaylist::DisplayObject;
using engine::displaylist::Quad;
using engine::displaylist::Sprite;
using engine::input::GestureNotice;
using engine::input::TapRecognizer;
using engine::input::Touch;
using engine::input::TouchesManager;
using enginetest::TouchScene;
using tavimore::display::util::DisplayInputAdapter;
using tavimore::display::util::DisplayListAdapter;
using tavimore::display::util::DisplayStageHitTester;
using tavimore::display::util::GestureAdapters;

namespace {

std::shared_ptr<Quad> quad(double x, double y, double w, double h) {
    auto q = std::make_shared<Quad>(w, h);
    q->setPosition(x, y);
    return q;
}

// Notes every touch a recogniser is given: "began 3 15,15 on ship".
class Spy : public engine::input::GestureRecognizer {
public:
    // The log is held by reference, which lets several spies write into one common sequence. It
    // has to be declared before the spy so that it outlives it.
    Spy(const std::shared_ptr<DisplayObject>& target, std::vector<std::string>& log, std::string name)
        : GestureRecognizer(target), _log(log), _name(std::move(name)) {}

protected:
    bool touchBegan(const Touch& t) override {
        note("began", t);
        return true;
    }
    void touchMoved(const Touch& t) override { note("moved", t); }
    void touchEnded(const Touch& t) override { note("ended", t); }

private:
    void note(const char* what, const Touch& t) {
        // The name comes first, so a spy called "ship" writes "ship began 3 15,15". The casts cut
        // the fraction off, so 15.7 is noted as 15.
        _log.push_back(_name + " " + what + " " + std::to_string(t.id()) + " " + std::to_string(int(t.globalX())) +
                       "," + std::to_string(int(t.globalY())));
    }
    std::vector<std::string>& _log;
    std::string _name;
};

// The application's adapters on an engine with a panel holding a button.
struct GestureScene {
    TouchScene s;
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    // The background covers 0 to 100 on both axes and the button 10 to 30. A touch at (15, 15) is
    // thus over both, and one at (50, 50) is over the background alone.
    std::shared_ptr<Quad> background = quad(0, 0, 100, 100);
    std::shared_ptr<Quad> button = quad(10, 10, 20, 20);
    std::shared_ptr<TouchesManager> manager;

    GestureScene() {
        // The button is added after the background and so lies above it. In the other order the
        // background would take the touches meant for the button.
        panel->addChild(background);
        panel->addChild(button);
        s.root->addChild(panel);
        // Needed by the test that holds pointers 1 and 2 down at the same time.
        s.engine->setMultitouchEnabled(true);
        manager = GestureAdapters::install(s.engine);
    }
    // The installed manager is reachable through a static, so it would carry over into the next
    // test without this. The body runs before the members are destroyed, so the engine is still
    // there during the call.
    ~GestureScene() { GestureAdapters::uninstall(); }
};

}  // namespace

TEST(GestureAdapters, TouchesAreFedInTheirOrderAndMovesFollowTheirBegin) {
    GestureScene g;
    std::vector<std::string> log;
    Spy onButton(g.button, log, "button");
    g.s.platform->pointerDown(1, 15, 15);
    g.s.platform->pointerDown(2, 20, 20);
    // Both begins and this move are queued before a single frame, so the log shows how one batch
    // is ordered: the begins as they came, then the move.
    g.s.platform->pointerMove(1, 16, 15);
    g.s.frame();
    g.s.up(1, 16, 15);
    g.s.up(2, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"button began 1 15,15", "button began 2 20,20", "button moved 1 16,15",
                                             "button ended 1 16,15", "button ended 2 20,20"}));
}

TEST(GestureAdapters, AGestureSeesOnlyTheTouchesThatHitItsOwnObject) {
    GestureScene g;
    TapRecognizer onPanel(g.panel);
    TapRecognizer onButton(g.button);
    TapRecognizer onBackground(g.background);
    std::vector<std::string> taps;
    onPanel.addNoticeListener(GestureNotice::RECOGNIZED, [&](engine::notice::Notice&) { taps.push_back("panel"); });
    onButton.addNoticeListener(GestureNotice::RECOGNIZED, [&](engine::notice::Notice&) { taps.push_back("button"); });
    onBackground.addNoticeListener(GestureNotice::RECOGNIZED,
                                   [&](engine::notice::Notice&) { taps.push_back("background"); });
    // The point lies within the panel, the button and the background, yet only the button's
    // recogniser may fire. The panel is never the object hit, so it gets no tap from either touch.
    g.s.tap(15, 15);
    g.s.frame(1);
    g.s.tap(50, 50);
    EXPECT_EQ(taps, (std::vector<std::string>{"button", "background"}));
    // An untouchable button lets the touch through to what lies below it.
    taps.clear();
    g.button->setTouchable(false);
    g.s.frame(1);
    g.s.tap(15, 15);
    EXPECT_EQ(taps, (std::vector<std::string>{"background"}));
}

TEST(GestureAdapters, AListenerThatStopsTheTouchNoticeKeepsNothingFromTheGestures) {
    GestureScene g;
    // Stops the notice at the button itself. The tap must still be recognised, which shows that
    // the gestures do not depend on this notice travelling on.
    g.button->addNoticeListener(engine::input::TouchNotice::TOUCH,
                                [](engine::notice::Notice& n) { n.stopImmediatePropagation(); });
    TapRecognizer onButton(g.button);
    int taps = 0;
    onButton.addNoticeListener(GestureNotice::RECOGNIZED, [&](engine::notice::Notice&) { ++taps; });
    g.s.tap(15, 15);
    EXPECT_EQ(taps, 1);
}

TEST(GestureAdapters, TheListAdapterGivesTheObjectAloneUnlessAskedForItsAncestors) {
    GestureScene g;
    // Made without a target: it contains nothing, and the hierarchy it gives is just the object
    // asked about.
    DisplayListAdapter own;
    EXPECT_EQ(own.getHierarchy(g.button.get()), (std::vector<DisplayObject*>{g.button.get()}));
    EXPECT_EQ(own.getHierarchy(g.s.root.get()), (std::vector<DisplayObject*>{g.s.root.get()}));
    EXPECT_TRUE(own.getHierarchy(nullptr).empty());
    EXPECT_EQ(own.target(), nullptr);
    EXPECT_FALSE(own.contains(g.button.get()));

    DisplayListAdapter full(g.panel, true);
    // The chain runs from the object up to the stage. It does not end at the adapter's target, as
    // the root and the stage lie above the panel and are listed as well.
    EXPECT_EQ(full.getHierarchy(g.button.get()),
              (std::vector<DisplayObject*>{g.button.get(), g.panel.get(), g.s.root.get(), g.s.engine->stage().get()}));
    EXPECT_EQ(full.target(), g.panel);
    EXPECT_TRUE(full.contains(g.button.get()));
    EXPECT_TRUE(full.contains(g.panel.get()));
    // Containment looks downwards from the target and includes the target itself, so the panel's
    // parent is outside.
    EXPECT_FALSE(full.contains(g.s.root.get()));
    EXPECT_FALSE(full.contains(nullptr));
    // Only a container contains anything.
    EXPECT_FALSE(DisplayListAdapter(g.button).contains(g.button.get()));
}

TEST(GestureAdapters, TheHitTesterTakesTheInputsGuessElseTheStagesHitForTouch) {
    GestureScene g;
    DisplayStageHitTester tester(g.s.engine);
    // The button does not cover (50, 50), but an object already supplied is taken as it is,
    // without checking the point.
    EXPECT_EQ(tester.hitTest({50, 50}, g.button.get()), g.button.get());
    EXPECT_EQ(tester.hitTest({15, 15}, nullptr), g.button.get());
    g.button->setVisible(false);
    EXPECT_EQ(tester.hitTest({15, 15}, nullptr), g.background.get());
    // Beside the panel but still on the stage, the stage itself is the answer. The point (500,
    // 500) below finds nothing at all.
    EXPECT_EQ(tester.hitTest({150, 50}, nullptr), g.s.engine->stage().get());
    EXPECT_EQ(tester.hitTest({500, 500}, nullptr), nullptr);
}

TEST(GestureAdapters, TheAdaptersRefuseToBeMadeWithoutStageOrEngine) {
    EXPECT_ERROR(DisplayInputAdapter(nullptr), runtime::error::ArgumentError, "Stage must be not null.");
    EXPECT_ERROR(DisplayStageHitTester(nullptr), runtime::error::ArgumentError, "Display engine must be set up first.");
    EXPECT_ERROR(GestureAdapters::install(nullptr), runtime::error::ArgumentError,
                 "Display engine must be set up first.");
    // The refused install must not leave a manager behind. This also relies on earlier tests
    // having uninstalled theirs through GestureScene.
    EXPECT_EQ(TouchesManager::current(), nullptr);
}

TEST(GestureAdapters, ADisposedInputAdapterReportsNothingMore) {
    GestureScene g;
    std::vector<std::string> log;
    Spy onButton(g.button, log, "button");
    // The test keeps its own pointer so that the adapter can still be asked after the manager has
    // let go of it. The static cast does no check and relies on install() having supplied this
    // type.
    auto input = std::static_pointer_cast<DisplayInputAdapter>(g.manager->inputAdapter());
    EXPECT_EQ(input->touchesManager(), g.manager.get());
    // Taking the adapter away also clears its link back to the manager, and the tap that follows
    // over the button must leave the log empty.
    g.manager->setInputAdapter(nullptr);
    EXPECT_EQ(input->touchesManager(), nullptr);
    g.s.tap(15, 15);
    EXPECT_TRUE(log.empty());
}
