/*
 * Checks how the centre panel lays out, flies in, pages and finds the shots of a battle. The
 * fixture records five of the panel's notices in the order they arrive, and time moves when a test
 * steps the panel's juggler. A typical test sets the height or side, adds shots, validates the
 * layout so that positions are current, then starts an animation and compares positions and
 * recorded notices. Positions of shots are relative to the list, while touches are given in panel
 * coordinates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/displaylist/Image.h"
#include "engine/notice/Notice.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "orvik/random/Random.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/DieResultDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultsSprite.h"
#include "tavimore/display/support/BattleScene.h"

using tavimore::display::game::battle::center::BattleCenterPanelDisplay;
using tavimore::display::game::battle::center::ShotResultDisplay;

namespace {

// The box of a shot is 44 high, so a list of 440 (a panel of 538) holds ten a page.
constexpr double kTenAPage = 440 + 98;

// The random source comes before the panel, which takes it in its initialiser; the fixed seed
// makes runs repeatable.
struct BattleCenterPanel : ::testing::Test {
    orvik::random::Random random{5};
    BattleCenterPanelDisplay panel{*displaytest::battleStore(), displaytest::battleTexts(), random};
    std::vector<std::string> events;

    BattleCenterPanel() {
        for (const char* type :
             {BattleCenterPanelDisplay::SHOT_ENTRY_FINISHED_EVENT, BattleCenterPanelDisplay::MORE_SHOTS_UP_EVENT,
              BattleCenterPanelDisplay::MORE_SHOTS_DOWN_EVENT, BattleCenterPanelDisplay::SCROLL_SHOTS_UP_FINISHED_EVENT,
              BattleCenterPanelDisplay::SCROLL_SHOTS_DOWN_FINISHED_EVENT}) {
            // The type is captured by value, since the loop variable changes with each pass and
            // the listener runs long after the loop.
            panel.addNoticeListener(type, [this, type](engine::notice::Notice&) { events.emplace_back(type); });
        }
    }

    // Moves time in whole frames of 1/60 second, rounding up: 0.25 takes 15 steps and 0.02 takes
    // two. The 1e-9 keeps summed rounding errors from adding a frame when the time is an exact
    // number of frames.
    void advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            panel.juggler()->advanceTime(1.0 / 60);
        }
    }

    // Cycles the die through 1 to 6, staying in the accepted range, as addShot throws for a 7.
    void addShots(int n) {
        for (int i = 0; i < n; ++i) {
            panel.addShot("ion-cannon", 1 + i % 6, 0);
        }
    }
};

// Takes the middle from the bounds in the parent's space rather than from x, so shots from either
// side can be compared with the same columns.
double centre(const ShotResultDisplay& shot) {
    const auto box = shot.getBounds(shot.parent());
    return box.x + box.width / 2;
}

}  // namespace

TEST_F(BattleCenterPanel, ALayerHeightOf745GivesAListOf619BetweenThePagingButtons) {
    // The panel is 717 high. The list starts at 66 and leaves 32 at the bottom for the lower
    // button: 717 - 66 - 32 = 619, and 66 + 619 = 685 is where that button begins.
    panel.setH(745 - 28);
    panel.validateLayout();
    EXPECT_EQ(panel.shotList()->y(), 66);
    EXPECT_EQ(panel.shotList()->h(), 619);
    EXPECT_EQ(panel.moreShotsUpButton()->y(), 34);
    EXPECT_EQ(panel.moreShotsDownButton()->y(), 745 - 28 - 32);
    EXPECT_TRUE(panel.moreShotsUpEnabled());
    EXPECT_TRUE(panel.moreShotsDownEnabled());
}

TEST_F(BattleCenterPanel, TheHeaderReadsOneToSixFromTheFiringSide) {
    panel.validateLayout();
    const auto& dice = panel.dieResults();
    // Index 0 is die 1. A die is centred on its column and cut to a whole pixel; the outer
    // columns, 20 and 178, are the ones the shots fly to.
    EXPECT_EQ(dice[0]->x(), std::trunc(20 - dice[0]->getBounds(dice[0].get()).width / 2));
    EXPECT_EQ(dice[5]->x(), std::trunc(178 - dice[5]->getBounds(dice[5].get()).width / 2));
    panel.setHAlign("right");
    panel.validateLayout();
    EXPECT_EQ(dice[5]->x(), std::trunc(20 - dice[5]->getBounds(dice[5].get()).width / 2));
    EXPECT_EQ(dice[0]->x(), std::trunc(178 - dice[0]->getBounds(dice[0].get()).width / 2));
    EXPECT_EQ(dice[3]->y(), 3);
}

TEST_F(BattleCenterPanel, EntryWithNoShotsFinishesAtOnce) {
    panel.animateShotsEntry();
    // The notice arrives within the call, without a step of the juggler, so a caller waiting for
    // it isn't left hanging on an empty list.
    EXPECT_EQ(events, std::vector<std::string>{BattleCenterPanelDisplay::SHOT_ENTRY_FINISHED_EVENT});
}

TEST_F(BattleCenterPanel, ShotsWaitAtTheirEntryEdgeThenFlyToTheirColumnsIn085Seconds) {
    struct Case {
        const char* align;
        int die;
        double column;
    };
    for (const Case& c : {Case{"left", 6, 178}, Case{"left", 1, 20}, Case{"right", 6, 20}, Case{"right", 1, 178}}) {
        SCOPED_TRACE(std::string(c.align) + " " + std::to_string(c.die));
        // One panel serves all four cases, so old notices and shots must go before the next case
        // is measured.
        events.clear();
        panel.clear();
        panel.setHAlign(c.align);
        auto shot = panel.addShot("plasma-cannon", c.die, 0);
        panel.validateLayout();
        const bool left = std::string(c.align) == "left";
        // The whole box waits just outside the list, its leading edge on the edge.
        const auto waiting = shot->getBounds(shot->parent());
        EXPECT_EQ(left ? waiting.x + waiting.width : waiting.x, left ? 0 : 200);
        panel.animateShotsEntry();
        advance(0.5);
        // The flight is over by half a second, yet the entry isn't: the shot counts as finished,
        // and the notice follows, only after the remaining time.
        EXPECT_EQ(centre(*shot), c.column);
        EXPECT_FALSE(shot->animationFinished());
        EXPECT_TRUE(events.empty());
        advance(0.34);
        EXPECT_TRUE(events.empty());
        advance(0.02);
        EXPECT_TRUE(shot->animationFinished());
        EXPECT_EQ(shot->attackImage()->alpha(), 1);
        EXPECT_EQ(events, std::vector<std::string>{BattleCenterPanelDisplay::SHOT_ENTRY_FINISHED_EVENT});
        // A fresh layout must leave a landed shot in its column and not send it back to the
        // waiting edge.
        panel.validateLayout();
        EXPECT_EQ(centre(*shot), c.column);
    }
}

TEST_F(BattleCenterPanel, PagesHoldTenShotsEach) {
    panel.setH(kTenAPage);
    // The counts sit on both sides of a page's limit: 10 shots still fit one page, while the 11th
    // opens a second.
    for (auto [shots, pages] : std::vector<std::pair<int, int>>{{10, 1}, {11, 2}, {20, 2}, {21, 3}}) {
        panel.clear();
        addShots(shots);
        panel.validateLayout();
        EXPECT_EQ(panel.shotList()->shotsPerPage(), 10);
        EXPECT_EQ(panel.verticalPageCount(), pages) << shots;
    }
}

TEST_F(BattleCenterPanel, ThreeShotsShareTheListWithFourEqualGaps) {
    panel.setH(kTenAPage);
    addShots(3);
    panel.validateLayout();
    // Three boxes take 132 of 440, and the remaining 308 makes four gaps of 77, so the shots start
    // at 77, 198 and 319.
    const double gap = std::trunc((440 - 3 * 44) / 4.0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(panel.shotResults()[static_cast<size_t>(i)]->y(), gap + i * (44 + gap));
    }
}

TEST_F(BattleCenterPanel, ScrollingStopsAtEitherEndAndMovesAWholePageBetween) {
    panel.setH(kTenAPage);
    addShots(15);
    panel.validateLayout();
    panel.scrollShotsUp();
    // Already on the first page, so there is nothing to animate and the finished notice comes at
    // once.
    EXPECT_EQ(events, std::vector<std::string>{BattleCenterPanelDisplay::SCROLL_SHOTS_UP_FINISHED_EVENT});
    events.clear();
    panel.scrollShotsDown();
    advance(0.25);
    // Midway through the scroll the page is a fraction, so code reading it can't assume a whole
    // number.
    EXPECT_GT(panel.verticalPage(), 0);
    EXPECT_LT(panel.verticalPage(), 1);
    advance(0.27);
    EXPECT_EQ(panel.verticalPage(), 1);
    EXPECT_EQ(events, std::vector<std::string>{BattleCenterPanelDisplay::SCROLL_SHOTS_DOWN_FINISHED_EVENT});
    events.clear();
    // Fifteen shots make two pages, so page 1 is the last; the request still reports its end but
    // moves nothing.
    panel.scrollShotsDown();
    EXPECT_EQ(events, std::vector<std::string>{BattleCenterPanelDisplay::SCROLL_SHOTS_DOWN_FINISHED_EVENT});
    EXPECT_EQ(panel.verticalPage(), 1);
}

TEST_F(BattleCenterPanel, OnTheSecondPageATouchFindsTheVisibleShotAndNoneOverTheButtons) {
    panel.setH(kTenAPage);
    addShots(12);
    panel.shotResults()[10]->setName("10");
    panel.validateLayout();
    // Jumps to the page directly, without the scroll animation.
    panel.shotList()->setVerticalPage(1);
    const auto& shot = *panel.shotResults()[10];
    // Waiting at the left edge, the box spans −44 … 0: move it in to test.
    panel.shotResults()[10]->setX(100);
    // From list to panel coordinates: add the list's top, 66, take off the 440 scrolled away by
    // one page, and add 22 to reach the middle of the 44 high box.
    const double y = 66 + shot.y() - 440 + 22;
    EXPECT_EQ(panel.getShotAt(80, y), panel.getShotByName("10"));
    // 40 lies between the upper button's top at 34 and the list's at 66; the next check, at 528,
    // lies below the lower button's top at 506.
    EXPECT_EQ(panel.getShotAt(80, 40), nullptr);
    EXPECT_EQ(panel.getShotAt(80, kTenAPage - 10), nullptr);
    EXPECT_EQ(panel.getShotByName("nothing"), nullptr);
}

TEST_F(BattleCenterPanel, ThePagingButtonsAskForMoreShots) {
    engine::notice::Notice up(engine::ui::Button::TRIGGERED, true);
    panel.moreShotsUpButton()->dispatchNotice(up);
    engine::notice::Notice down(engine::ui::Button::TRIGGERED, true);
    panel.moreShotsDownButton()->dispatchNotice(down);
    // No scroll notice appears, though scrolling a panel without shots would report its end at
    // once: the buttons just ask, and the listener has to start the scroll.
    EXPECT_EQ(events, (std::vector<std::string>{BattleCenterPanelDisplay::MORE_SHOTS_UP_EVENT,
                                                BattleCenterPanelDisplay::MORE_SHOTS_DOWN_EVENT}));
}

TEST_F(BattleCenterPanel, ComputersAddABonusLabel) {
    auto plain = panel.addShot("ion-cannon", 4, 0);
    auto bonus = panel.addShot("ion-cannon", 4, 2);
    EXPECT_EQ(plain->bonusLabel(), nullptr);
    // Asserted, not expected, because the following lines dereference the label. A bonus of 0
    // creates none.
    ASSERT_NE(bonus->bonusLabel(), nullptr);
    EXPECT_EQ(bonus->bonusLabel()->textField()->text(), "+2");
    EXPECT_EQ(bonus->bonusLabel()->backgroundImage()->texture(), displaytest::battleStore()->texture("ui/battle/computer_bg"));
    EXPECT_THROW(panel.addShot("ion-cannon", 7, 0), std::exception);
}

TEST_F(BattleCenterPanel, LowDiceShowTheirValuesAheadOfTheShotAndHighOnesBehind) {
    for (auto [die, right] : std::vector<std::pair<int, bool>>{{2, true}, {3, false}}) {
        ShotResultDisplay shot("plasma-cannon", die, 0, *displaytest::battleStore());
        shot.setHAlign("right");
        shot.validateLayout();
        // 22 is the middle of the 44 wide box, so on the right side a 2 has its label in the right
        // half and a 3 in the left.
        EXPECT_EQ(shot.dieLabel()->x() > 22, right) << die;
        // A negative scale mirrors the art for the right side; the box must stay 44 wide all the
        // same.
        EXPECT_EQ(shot.shotImage()->scaleX(), -ShotResultDisplay::SHOT_SCALE);
        EXPECT_EQ(shot.getBounds(&shot).width, 44);
    }
}
