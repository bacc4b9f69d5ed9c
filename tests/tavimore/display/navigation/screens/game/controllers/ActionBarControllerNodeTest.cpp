/*
 * Drives the action bar controller in a two-seat game with a clock moved by hand, and checks what
 * it reports, when it does so and which items the bar ends up with. The fixture binds the
 * controller and writes three of its events as text with the time in hundredths of a second, so a
 * test can compare a sequence in one go. A test calls the controller, advances over the limits of
 * the slide and the settling, then reads the log, the stretch or the item names. Changes to the
 * player's actions, the rules or the influence track show only after updatePlayerActions is
 * called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/actions/ActionTriggeredNotice.h"
#include "tavimore/display/navigation/screens/game/controllers/BarVisibilityHandler.h"
#include "tavimore/display/support/ActionBarControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/research/ResearchTrack.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using event::ActionBarControllerActionEvent;
using event::ActionBarControllerEvent;
namespace sa = tavimore::model::speciesability;
using quandrel::event::Listener;

// A two-seat game with the action bar controller bound; `log` gathers the
// controller's events with the clock's time.
struct Bar {
    Bar() : s(factories.standard(game_model_test_support::firstSeats(2))) {
        for (const char* type : {ActionBarControllerEvent::SHOW, ActionBarControllerEvent::HIDE,
                                 ActionBarControllerEvent::CALL_WHILE_HIDDEN}) {
            // The handler holds `this`, so a Bar has to stay where it was built.
            s.controller->addEventListener(type, Listener::keyed(this, [this, type] { record(type); }));
        }
        // A hex to influence and a technology on offer, so that the rules decide.
        s.rules->influenceHex = s.model->boardModel()->hexCenter();
        s.model->researchTrack()->addTechnology(s.model->technologies()->at(0));
    }
    ActionBarControllerNode& controller() { return *s.controller; }
    void record(const std::string& what) {
        // Adding 0.5 before the cast rounds to the nearest hundredth: steps of 0.35, 0.45 and 0.05
        // may not sum to exactly 0.85, yet they log as 85 either way.
        log.push_back(what + " @" + std::to_string(static_cast<int>(now * 100 + 0.5)));
    }
    void advance(double seconds) {
        // The time moves on before the scene does, so events raised within a step carry its end. A
        // single step of 1 s over a limit at 0.85 would log 100, which is why the tests stop right
        // on the limits.
        now += seconds;
        s.advance(seconds);
    }
    // Looked up anew on each call, so it follows the seat whose turn it is.
    std::shared_ptr<tavimore::model::player::PlayerModel> current() {
        return s.model->playerModelForColor(s.model->currentPlayerColor());
    }
    // Replaces the current player's actions. They go in with move first and pass second, an order
    // unlike that of the bar, so the order of the items can't simply be that of the list.
    void giveActions(bool withUpgrade) {
        auto& list = *current()->availableActions();
        list.clear();
        list.add(std::make_shared<sa::MoveSpeciesAbility>(3));
        list.add(std::make_shared<sa::coreability::PassSpeciesAbility>());
        list.add(std::make_shared<sa::ExploreSpeciesAbility>(1, 1));
        list.add(std::make_shared<sa::ResearchSpeciesAbility>(1));
        list.add(std::make_shared<sa::BuildSpeciesAbility>(2));
        list.add(std::make_shared<sa::InfluenceSpeciesAbility>(2));
        if (withUpgrade) list.add(std::make_shared<sa::UpgradeSpeciesAbility>(3));
    }
    // The items left to right: the slider first, then the items.
    std::vector<std::string> items() {
        std::vector<std::string> names;
        auto& bar = s.bar();
        if (bar.sliderDisplay()) names.push_back(bar.sliderDisplay()->name());
        // The highest index stands leftmost on the bar, hence the count down to 0.
        for (int32_t i = bar.actionDisplayCount() - 1; i >= 0; --i) {
            const auto& item = bar.getActionDisplayAt(i);
            names.push_back(item->name() + (item->enabled() ? "" : "(off)"));
        }
        return names;
    }
    // Has to stay ahead of `s`, which is built from it: members are initialised in the order they
    // are declared.
    game_model_test_support::Factories factories;
    displaytest::ActionBarControllerScene s;
    std::vector<std::string> log;
    double now = 0;
};

TEST(ActionBarControllerNodeTest, BindsOnceTheScreenModelRulesAndTextsAreThere) {
    Bar b;
    ASSERT_TRUE(b.controller().isBound());
    EXPECT_EQ(b.controller().actionBar().get(), &b.s.bar());
    EXPECT_TRUE(b.controller().actionBarVisible());
    // Taking away the screen alone is enough to unbind the controller, and a call that needs the
    // bar then throws instead of doing nothing.
    b.s.navigator->removeNode(b.s.screen);
    EXPECT_FALSE(b.controller().isBound());
    EXPECT_ERROR(b.controller().showActionBar(true), runtime::error::IllegalOperationError,
                 "action bar controller is not bound");
}

// From a bar in view and settled: the slide out takes 0.35 s and settles
// 0.5 s, the call runs with HIDE, then the slide in and its settling.
TEST(ActionBarControllerNodeTest, CallWhileHiddenOnASettledBarRunsAtHideAndReportsAfterShow) {
    Bar b;
    bool called = false;
    b.controller().callWhileHidden(true, [&] {
        called = true;
        b.record("func");
    });
    // The bar is still in view, so the call only starts the slide out.
    EXPECT_FALSE(called);
    b.advance(0.35);
    EXPECT_EQ(b.s.bar().stretch(), 0);
    EXPECT_FALSE(called);
    // Now at 0.80 s: the bar has been out of view since 0.35, but its settling lasts until 0.85.
    b.advance(0.45);
    EXPECT_FALSE(called);
    b.advance(0.05);
    EXPECT_TRUE(called);
    // The way back starts at 0.85, reaches full stretch at 1.20 and settles at 1.70. This step
    // ends at 1.35, the next one at 1.70.
    b.advance(0.5);
    b.advance(0.35);
    EXPECT_EQ(b.s.bar().stretch(), 1);
    // The order counts as much as the times: HIDE comes before the function runs, and the report
    // of the whole call comes after SHOW.
    EXPECT_EQ(b.log, (std::vector<std::string>{"hideActionBarControllerEvent @85", "func @85",
                                               "showActionBarControllerEvent @170",
                                               "callWhileHiddenActionBarControllerEvent @170"}));
}

TEST(ActionBarControllerNodeTest, CallWhileHiddenOnAHiddenBarCallsAtOnce) {
    Bar b;
    b.controller().hideActionBar(false);
    // Drops the HIDE of the set-up, so that the one checked below comes from callWhileHidden
    // itself.
    b.log.clear();
    bool called = false;
    b.controller().callWhileHidden(true, [&] { called = true; });
    EXPECT_TRUE(called);
    // With nothing to slide out, only the way back takes time: 0.35 s of slide and 0.5 s of
    // settling.
    b.advance(0.85);
    EXPECT_EQ(b.log, (std::vector<std::string>{"hideActionBarControllerEvent @0", "showActionBarControllerEvent @85",
                                               "callWhileHiddenActionBarControllerEvent @85"}));
}

TEST(ActionBarControllerNodeTest, CallWhileHiddenWithoutShowingReportsRightAfterTheCall) {
    Bar b;
    b.controller().callWhileHidden(true, [&] { b.record("func"); }, false);
    b.advance(0.85);
    // A further second, longer than a slide in with its settling, shows that no SHOW follows.
    b.advance(1);
    EXPECT_EQ(b.log, (std::vector<std::string>{"hideActionBarControllerEvent @85", "func @85",
                                               "callWhileHiddenActionBarControllerEvent @85"}));
    EXPECT_EQ(b.s.bar().stretch(), 0);
}

TEST(ActionBarControllerNodeTest, ShowingDuringASlideOutEndsItAtOnceAndSlidesInFromThere) {
    Bar b;
    b.controller().hideActionBar(true);
    b.advance(0.2);
    const double stood = b.s.bar().stretch();
    ASSERT_GT(stood, 0);
    ASSERT_LT(stood, 1);
    b.controller().showActionBar(true);
    // The hide that was cut short still reports, at the moment of the new call and not at its
    // planned 0.85.
    EXPECT_EQ(b.log, (std::vector<std::string>{"hideActionBarControllerEvent @20"}));
    EXPECT_EQ(b.s.bar().stretch(), stood);
    // The slide in takes its full 0.35 s however little of the way is left: begun at 0.20, it ends
    // at 0.55, and this step stops at 0.54. The settling then brings SHOW at 1.05.
    b.advance(0.34);
    EXPECT_LT(b.s.bar().stretch(), 1);
    b.advance(0.01);
    EXPECT_EQ(b.s.bar().stretch(), 1);
    b.advance(0.5);
    EXPECT_EQ(b.log.back(), "showActionBarControllerEvent @105");
}

TEST(ActionBarControllerNodeTest, ASlideInWaitsForTheRestOfTheSettleDelayOut) {
    Bar b;
    b.controller().hideActionBar(true);
    b.advance(0.55);  // out of view for 0.2 s
    b.controller().showActionBar(true);
    // The settling of the hide runs from 0.35 to 0.85. The show asked for at 0.55 therefore waits
    // 0.30 s, and after 0.29 s the bar hasn't moved.
    b.advance(0.29);
    EXPECT_EQ(b.s.bar().stretch(), 0);
    b.advance(0.01);
    // The slide starts at this very moment, so rounding in the summed steps may already have moved
    // the bar by a sliver; an exact 0 would be too strict.
    EXPECT_NEAR(b.s.bar().stretch(), 0, 1e-9);
    EXPECT_EQ(b.log, (std::vector<std::string>{"hideActionBarControllerEvent @85"}));
    b.advance(0.1);
    EXPECT_GT(b.s.bar().stretch(), 0);
    // At 1.20 the slide that began at 0.85 is complete, and SHOW follows 0.5 s later at 1.70.
    b.advance(0.25);
    EXPECT_EQ(b.s.bar().stretch(), 1);
    b.advance(0.5);
    EXPECT_EQ(b.log.back(), "showActionBarControllerEvent @170");
}

TEST(ActionBarControllerNodeTest, HidingAHiddenSettledBarReportsAtOnceAndAskingTwiceDoesNothing) {
    Bar b;
    b.controller().hideActionBar(false);
    b.controller().hideActionBar(true);
    // The second hide finds the bar already out and reports again, although it was asked to slide.
    EXPECT_EQ(b.log, (std::vector<std::string>{"hideActionBarControllerEvent @0", "hideActionBarControllerEvent @0"}));
    b.controller().showActionBar(true);
    b.controller().showActionBar(true);
    b.advance(0.85);
    EXPECT_EQ(b.log.back(), "showActionBarControllerEvent @85");
    // Two hides and one show: the second showActionBar during the slide adds no event of its own
    // and doesn't restart the time.
    EXPECT_EQ(b.log.size(), 3u);
    EXPECT_TRUE(b.controller().actionBarVisible());
}

TEST(ActionBarControllerNodeTest, ActionsStandInTheirFixedOrderBehindTheSlider) {
    Bar b;
    b.giveActions(true);
    b.controller().updatePlayerActions();
    EXPECT_EQ(b.items(), (std::vector<std::string>{"pass", "explore", "influence", "research", "upgrade", "build",
                                                   "move"}));
    // Without the upgrade action its item keeps its place but is disabled, and the front item
    // turns from pass into endTurn.
    b.giveActions(false);
    b.controller().updatePlayerActions();
    EXPECT_EQ(b.items(), (std::vector<std::string>{"endTurn", "explore", "influence", "research", "upgrade(off)",
                                                   "build", "move"}));
}

TEST(ActionBarControllerNodeTest, RulesThatRefuseDisableTheirItemsAndAFullInfluenceTrackDisablesAll) {
    Bar b;
    b.giveActions(true);
    // The rules get each question by name, and this one refuses just two of them. The items stay
    // in place, switched off, since the player still holds the actions.
    b.s.rules->rule = [](const std::string& question) { return question != "move" && question != "research"; };
    b.controller().updatePlayerActions();
    EXPECT_EQ(b.items(), (std::vector<std::string>{"pass", "explore", "influence", "research(off)", "upgrade",
                                                   "build", "move(off)"}));
    auto& track = *b.current()->influenceTrack();
    // With the track at its highest index each action item is off, even those the rules allow;
    // pass alone remains, so the player can still finish.
    track.setInfluenceIndex(track.influenceMaxIndex());
    b.controller().updatePlayerActions();
    EXPECT_EQ(b.items(), (std::vector<std::string>{"pass", "explore(off)", "influence(off)", "research(off)",
                                                   "upgrade(off)", "build(off)", "move(off)"}));
}

TEST(ActionBarControllerNodeTest, TextLinesTakeTheControlsBehindThemAndOnlyControlsAreEnabled) {
    Bar b;
    b.controller().updateBasicInfoAction("END_GAME_BACK_TO_SCORES_TEXT");
    b.controller().appendControls(true, true, true);
    // The flags go to accept, cancel and back in that order. The text line beside them isn't
    // touched and stays enabled.
    b.controller().setControlsEnabled(false, true, false);
    EXPECT_EQ(b.items(), (std::vector<std::string>{"basicInfo", "accept(off)", "cancel", "back(off)"}));
    b.giveActions(true);
    // The new text line replaces the earlier items, controls included, so the next
    // setControlsEnabled finds no control to change.
    b.controller().updateMainInfoAction("moveInfo");
    b.controller().setControlsEnabled(false, true, false);
    EXPECT_EQ(b.items(), (std::vector<std::string>{"moveInfo"}));
    EXPECT_ERROR(b.controller().updateMainInfoAction("fleeInfo"), runtime::error::ArgumentError,
                 "invalid action id: fleeInfo");
}

TEST(ActionBarControllerNodeTest, TriggeredItemsArriveWithTheirIdAndActionClass) {
    Bar b;
    std::vector<std::string> seen;
    b.controller().addEventListener(ActionBarControllerActionEvent::ACTION_TRIGGERED,
                                    Listener::keyed(&seen, [&](quandrel::event::Event& event) {
                                        auto& e = static_cast<ActionBarControllerActionEvent&>(event);
                                        // Written as the id, then "!" if the event accepts, then
                                        // the action class if there is one: accept gives
                                        // "accept!", endTurn gives "endTurn:" and the class name.
                                        seen.push_back(e.actionID() + (e.accept() ? "!" : "") +
                                                       (e.actionClass() ? ":" + e.actionClass()->name() : ""));
                                    }));
    for (const char* id : {"accept", "endTurn"}) {
        tavimore::display::game::ui::actions::ActionTriggeredNotice notice(
            tavimore::display::game::ui::actions::ActionBarDisplay::ACTION_TRIGGERED_EVENT, id);
        // Dispatched on the bar itself, so no touch and no layout is needed to trigger an item.
        b.s.bar().dispatchNotice(notice);
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "accept!");
    // Only the start and the class's own name are checked, which leaves open how the full class
    // name is qualified. An endTurn item leads to the same ability as passing.
    EXPECT_EQ(seen[1].rfind("endTurn:", 0), 0u);
    EXPECT_NE(seen[1].find("PassSpeciesAbility"), std::string::npos);
    EXPECT_ERROR(ActionBarControllerActionEvent::actionClassForID("basicInfo"), runtime::error::Error,
                 "unhandled action id: basicInfo");
}

}  // namespace
