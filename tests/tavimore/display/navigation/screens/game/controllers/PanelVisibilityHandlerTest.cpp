/*
 * Slides the research panel in and out on a clock stepped by hand and checks the events, the
 * sounds, the visibility value and the hidden flag along the way. A slide lasts a quarter second
 * and reports its event when it ends, or at once when another call cuts it short. The Slides
 * fixture owns a fresh scene per test or table row, with the panel in view at first; out() gives
 * the opposite start. Later tests use the panel's buttons and keys in place of direct calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/notice/Notice.h"
#include "engine/ui/Button.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PanelVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"
#include "tavimore/display/support/UIControllerScene.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::UIControllerScene;
using event::UIControllerEvent;

const std::string SHOW = UIControllerEvent::SHOW_RESEARCH_PANEL;
const std::string HIDE = UIControllerEvent::HIDE_RESEARCH_PANEL;

tavimore::model::GameModelNodePtr game() {
    // Static, so the factories outlive the scenes that the tests create from their games.
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(2));
}

// The research track's slides on the controller's own clock, stepped by hand.
struct Slides {
    // The order of these members matters: the controller reference is taken from the scene, and
    // the log listens to that controller.
    UIControllerScene s{game()};
    UIControllerNode& c = *s.controller;
    displaytest::EventLog log;
    Slides() {
        // The main clock must not move the slides; only this test does.
        engine::animation::AnimationClock::main().remove(&c.animationClock());
        log.listen(c, {UIControllerEvent::SHOW_RESEARCH_PANEL, UIControllerEvent::HIDE_RESEARCH_PANEL});
    }
    void step(double seconds) { c.animationClock().advanceTime(seconds); }
    double property() const { return s.hud->researchTrackVisibility(); }
    bool hidden() const { return s.hud->researchTrackDisplay()->hidden(); }
    // Puts the panel away without a slide, then drops the event this reports, so that a test sees
    // only what it causes itself.
    void out() {
        c.hideResearchPanel(false);
        log.clear();
        s.silence();
    }
    // Sends the trigger notice straight to the button, with no pointer input involved.
    void press(const std::shared_ptr<tavimore::display::components::PanelButton>& button) {
        engine::notice::Notice n(engine::ui::Button::TRIGGERED);
        button->dispatchNotice(n);
    }
};

TEST(PanelVisibilityHandlerTest, ASlideOfAPanelAlreadyThereStillReportsAfterAQuarterSecondWithoutSound) {
    Slides t;
    t.c.showResearchPanel(true);
    t.step(0.2);
    EXPECT_TRUE(t.log.entries.empty());
    // 0.2 and 0.05 add up to the full quarter second. The event has to wait for it although the
    // panel has nowhere to move.
    t.step(0.05);
    EXPECT_EQ(t.log.types(), std::vector<std::string>{SHOW});
    EXPECT_EQ(t.property(), 1);
    EXPECT_EQ(t.s.plays("panel"), 0);

    t.out();
    t.c.hideResearchPanel(true);
    t.step(0.25);
    EXPECT_EQ(t.log.types(), std::vector<std::string>{HIDE});
    EXPECT_EQ(t.s.plays("panel"), 0);
}

TEST(PanelVisibilityHandlerTest, HidingWhileSlidingInReportsTheShowAtOnceAndSlidesBackWithSound) {
    Slides t;
    t.out();
    t.c.showResearchPanel(true);
    EXPECT_FALSE(t.hidden());  // clear from the start of a slide in
    EXPECT_EQ(t.s.plays("panel"), 1);
    t.step(0.125);
    const double midway = t.property();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    t.s.silence();
    t.c.hideResearchPanel(true);
    EXPECT_EQ(t.log.types(), std::vector<std::string>{SHOW});
    // The count runs on through silence(), so 2 means one sound for the slide in and one for the
    // slide back.
    EXPECT_EQ(t.s.plays("panel"), 2);
    EXPECT_FALSE(t.c.researchPanelVisible());
    t.step(0.01);
    EXPECT_LT(t.property(), midway);  // back from where it was
    EXPECT_FALSE(t.hidden());         // still drawing its content on the way out
    // With the 0.01 before, this makes 0.25 since the reversal: the way back takes the full time
    // even though it began midway.
    t.step(0.24);
    EXPECT_EQ(t.log.types(), (std::vector<std::string>{SHOW, HIDE}));
    EXPECT_TRUE(t.hidden());
    EXPECT_EQ(t.property(), 0);
}

TEST(PanelVisibilityHandlerTest, ShowingWhileSlidingOutReportsTheHideAtOnceAndPlaysNoSound) {
    Slides t;
    t.c.hideResearchPanel(true);
    EXPECT_EQ(t.s.plays("panel"), 1);
    t.step(0.1);
    t.s.silence();
    t.c.showResearchPanel(true);
    EXPECT_EQ(t.log.types(), std::vector<std::string>{HIDE});
    // Still the one sound of the slide out; the reversal added none.
    EXPECT_EQ(t.s.plays("panel"), 1);
    t.step(0.25);
    EXPECT_EQ(t.log.types(), (std::vector<std::string>{HIDE, SHOW}));
    EXPECT_EQ(t.property(), 1);
    EXPECT_TRUE(t.c.researchPanelVisible());
}

struct ImmediateCase {
    const char* name;
    bool startOut;
    bool slideIn;  // the slide under way: in (true) or out (false)
    bool show;     // the immediate call
    std::vector<std::string> events;
};

// The call first ends the running slide, which reports that slide's own event. A call in the
// opposite direction then adds a second event, as in HIDE, SHOW, but one in the same direction
// adds nothing, so SHOW appears once.
TEST(PanelVisibilityHandlerTest, ImmediateCallsFinishASlideUnderWayFirst) {
    const std::vector<ImmediateCase> cases = {
        {"show while sliding out", false, false, true, {HIDE, SHOW}},
        {"show while sliding in", true, true, true, {SHOW}},
        {"hide while sliding in", true, true, false, {SHOW, HIDE}},
        {"hide while sliding out", false, false, false, {HIDE}},
    };
    for (const auto& c : cases) {
        Slides t;
        // A slide in has to begin with the panel out, otherwise there would be no movement to
        // interrupt.
        if (c.startOut) t.out();
        if (c.slideIn) {
            t.c.showResearchPanel(true);
        } else {
            t.c.hideResearchPanel(true);
        }
        t.step(0.1);
        if (c.show) {
            t.c.showResearchPanel(false);
        } else {
            t.c.hideResearchPanel(false);
        }
        EXPECT_EQ(t.log.types(), c.events) << c.name;
        EXPECT_EQ(t.property(), c.show ? 1 : 0) << c.name;
        EXPECT_EQ(t.hidden(), !c.show) << c.name;
        // An empty clock shows that the interrupted slide was removed and cannot move the panel
        // later.
        EXPECT_EQ(t.c.animationClock().size(), 0u) << c.name;
    }
}

TEST(PanelVisibilityHandlerTest, ImmediateCallsOnAPanelAtRestReportAgain) {
    Slides t;
    t.c.showResearchPanel(false);
    t.out();
    // The panel is already out and out() has cleared the log, so the single HIDE comes from this
    // repeated call. Unlike a call that cuts a slide short, one at rest reports even when nothing
    // changes.
    t.c.hideResearchPanel(false);
    EXPECT_EQ(t.log.types(), std::vector<std::string>{HIDE});
}

TEST(PanelVisibilityHandlerTest, ButtonsAreIgnoredWhileSlidingButTheKeyReversesTheSlide) {
    Slides t;
    auto& track = *t.s.hud->researchTrackDisplay();
    t.press(track.hideButton());
    EXPECT_TRUE(t.c.researchVisibility()->panelBeingHidden());
    t.press(track.showButton());
    EXPECT_TRUE(t.c.researchVisibility()->panelBeingHidden());
    t.s.screen->sprite->key(UIControllerNode::RESEARCH_PANEL_KEY, true);  // presses do nothing
    EXPECT_TRUE(t.c.researchVisibility()->panelBeingHidden());
    // The release of the key turns the slide around, which reports the unfinished hide at once,
    // just as a direct call does.
    t.s.screen->sprite->key(UIControllerNode::RESEARCH_PANEL_KEY, false);
    EXPECT_TRUE(t.c.researchVisibility()->panelBeingShown());
    EXPECT_EQ(t.log.types(), std::vector<std::string>{HIDE});
    t.step(0.25);
    t.s.screen->sprite->key(UIControllerNode::TECHNOLOGY_PANEL_KEY, false);  // another panel's key
    EXPECT_FALSE(t.c.researchVisibility()->panelBeingAnimated());
    EXPECT_TRUE(t.c.technologyVisibility()->panelBeingHidden());

    // With panel interaction off (the chat is open), keys and buttons do nothing.
    t.step(0.25);
    t.c.setUserPanelInteractionEnabled(false);
    EXPECT_FALSE(track.hideButton()->isEnabled());
    t.s.screen->sprite->key(UIControllerNode::RESEARCH_PANEL_KEY, false);
    t.press(track.hideButton());
    EXPECT_FALSE(t.c.researchVisibility()->panelBeingAnimated());
    EXPECT_TRUE(t.c.researchPanelVisible());
}

}  // namespace
