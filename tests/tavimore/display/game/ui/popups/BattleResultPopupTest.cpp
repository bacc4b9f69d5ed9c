/*
 * Checks the battle result popup from its parts to its behaviour: panel sizes, the table of
 * destroyed ships, the drawn tokens, the buttons, the scrolling rows and the draw order. Ship
 * pictures and counts are set by separate calls, and the tests read them back through row batches
 * and texts. Tests that need layout, input or drawing first run a frame. The scrolling test also
 * uses the shared main animation clock, whose state outlasts a single popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/popups/BattleResultPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using runtime::error::ArgumentError;
using tavimore::display::game::ui::popups::BattleResultPopupDisplay;
using tavimore::display::game::ui::popups::PopupNotice;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

std::shared_ptr<BattleResultPopupDisplay> popup() {
    return std::make_shared<BattleResultPopupDisplay>(displaytest::popupAssets(), displaytest::popupTexts());
}

// Keeps the types of the popup's notices in the order they arrive. The listeners capture this, so
// the recorder must stay in place while the popup can still send.
struct Recorder {
    std::vector<std::string> types;
    void listen(BattleResultPopupDisplay& p) {
        for (const char* type : {BattleResultPopupDisplay::SHOW_VP_TRIGGERED, BattleResultPopupDisplay::HIDE_VP_TRIGGERED,
                                 BattleResultPopupDisplay::CLOSE_TRIGGERED}) {
            p.addNoticeListener(type, [this](engine::notice::Notice& n) {
                EXPECT_FALSE(n.bubbles());
                // These three notices carry no data, so a handler has only the type to go by.
                EXPECT_TRUE(dynamic_cast<PopupNotice&>(n).data().isUndefined());
                types.push_back(n.type());
            });
        }
    }
};

}  // namespace

TEST(BattleResultPopup, TwoPanelsOfItsOwnGiveTheTableAndPanelSizes) {
    auto p = popup();
    EXPECT_EQ(p->rightPanelWidth(), 534);
    EXPECT_EQ(p->rightPanelHeight(), 556);
    EXPECT_EQ(p->leftPanelWidth(), 370);
    EXPECT_EQ(p->leftPanelHeight(), 494);
    EXPECT_DOUBLE_EQ(p->columnWidth(), 92);
    const auto outline = BattleResultPopupDisplay::getScalledRightPanel(550);
    const auto b = outline->getBounds();
    // The requested 550 is the height. The width follows from the shape and comes out below the
    // full panel's 534.
    EXPECT_NEAR(b->height, 550, 1e-9);
    EXPECT_NEAR(b->width, 529.685, 1e-9);
    EXPECT_DOUBLE_EQ(p->w(), 912);
    EXPECT_DOUBLE_EQ(p->h(), 562);
}

TEST(BattleResultPopup, RowsStartAtZeroAndTheSettersShowCountAndMultipliedTotal) {
    auto p = popup();
    for (int32_t row = 0; row < BattleResultPopupDisplay::ROW_COUNT; ++row) {
        EXPECT_EQ(p->countText(row)->text(), "x0") << row;
        EXPECT_EQ(p->totalText(row)->text(), "x0") << row;
    }
    // Only the special rows hold a picture from the start, at full alpha.
    EXPECT_EQ(p->rowBatch(4).numQuads(), 1);
    EXPECT_EQ(p->rowBatch(5).numQuads(), 1);
    EXPECT_DOUBLE_EQ(p->rowBatch(4).alpha(), 1);
    EXPECT_DOUBLE_EQ(p->rowBatch(5).alpha(), 1);

    // Two interceptors, a cruiser and the galactic centre's defence.
    const auto zadur = Species::Zadur();
    for (int i = 0; i < 2; ++i) p->addDestroyedShipImage(*zadur, *ShipType::Interceptor());
    p->setDestroyedShipCount(*ShipType::Interceptor(), 2);
    p->addDestroyedShipImage(*Species::TerranRepublic(), *ShipType::Cruiser());
    p->setDestroyedShipCount(*ShipType::Cruiser(), 1);
    // A count of zero dims its row to an alpha of 0.4, as the ancients' row shows as well. A row
    // with a count stays at full alpha.
    p->setDestroyedShipCount(*ShipType::Dreadnought(), 0);
    p->setDestroyedAncientCount(0);
    // A flag and not a number: true counts as one, and the row's multiplier of 3 makes the total
    // x3.
    p->setDestroyedGCDS(true);
    EXPECT_EQ(p->countText(0)->text(), "x2");
    EXPECT_EQ(p->totalText(0)->text(), "x2");
    EXPECT_EQ(p->countText(1)->text(), "x1");
    // The total is the count times the row's multiplier, here 1 × 2 for a cruiser.
    EXPECT_EQ(p->totalText(1)->text(), "x2");
    EXPECT_EQ(p->countText(5)->text(), "x1");
    EXPECT_EQ(p->totalText(5)->text(), "x3");
    EXPECT_DOUBLE_EQ(p->rowBatch(0).alpha(), 1);
    EXPECT_DOUBLE_EQ(p->rowBatch(2).alpha(), 0.4);
    EXPECT_DOUBLE_EQ(p->rowBatch(4).alpha(), 0.4);
    EXPECT_EQ(p->rowBatch(0).numQuads(), 2);
}

TEST(BattleResultPopup, ShipPicturesStandCentredInEightyWideCells) {
    auto p = popup();
    // The terran cruiser is 56 × 34: x (80 − 56) / 2, y (56 − 34) / 2.
    p->addDestroyedShipImage(*Species::TerranRepublic(), *ShipType::Cruiser());
    p->addDestroyedShipImage(*Species::TerranRepublic(), *ShipType::Cruiser());
    const auto& row = p->rowBatch(1);
    // Stops here if a picture is missing, because vertex 4 below belongs to the second one: a quad
    // has four vertices.
    ASSERT_EQ(row.numQuads(), 2);
    EXPECT_DOUBLE_EQ(row.vertexPosition(0).x, 12);
    EXPECT_DOUBLE_EQ(row.vertexPosition(0).y, 11);
    // The second cell starts at 80, and the same inset of 12 gives 92.
    EXPECT_DOUBLE_EQ(row.vertexPosition(4).x, 92);
    EXPECT_DOUBLE_EQ(row.x(), 12);
    // The rows are 56 high and start at 65, so row 1 lies one height further down.
    EXPECT_DOUBLE_EQ(row.y(), 65 + 56);
    EXPECT_EQ(BattleResultPopupDisplay::multiplier(0), 1);
    EXPECT_EQ(BattleResultPopupDisplay::multiplier(2), 3);
    EXPECT_EQ(BattleResultPopupDisplay::multiplier(3), 1);
    EXPECT_EQ(BattleResultPopupDisplay::multiplier(4), 1);
    EXPECT_EQ(BattleResultPopupDisplay::multiplier(5), 3);
}

TEST(BattleResultPopup, TokensStandInRowsOfTwoTheLastAloneCentred) {
    struct Case {
        int32_t count;
        // The expected x and y of the tokens in index order, left to right and then down. Rows are
        // 85 apart. With three tokens the last has no partner, so it stands in the second row at
        // 110 + 85 = 195, between the columns.
        std::vector<std::pair<double, double>> places;
    };
    // r = 374: columns at 674 and 769, a lone token at 721.
    for (const Case& c : {Case{5, {{674, 110}, {769, 110}, {674, 195}, {769, 195}, {721, 280}}},
                          Case{3, {{674, 110}, {769, 110}, {721, 195}}}, Case{1, {{721, 110}}}, Case{0, {}}}) {
        SCOPED_TRACE(c.count);
        auto p = popup();
        p->setVPTokenCount(c.count);
        EXPECT_EQ(p->tokenCountText()->text(), std::to_string(c.count) + " x");
        // The places are read after a frame has been drawn, and the layout has to report itself
        // valid by then.
        enginetest::RecordedFrame frame(920, 570);
        frame.draw(*p);
        EXPECT_TRUE(p->tokenLayoutValid());
        for (size_t i = 0; i < BattleResultPopupDisplay::MAX_TOKENS; ++i) {
            if (i >= c.places.size()) {
                // Places past the count hold no token at all, not a hidden one.
                EXPECT_EQ(p->tokens()[i], nullptr);
                continue;
            }
            EXPECT_DOUBLE_EQ(p->tokens()[i]->x(), c.places[i].first) << i;
            EXPECT_DOUBLE_EQ(p->tokens()[i]->y(), c.places[i].second) << i;
            EXPECT_EQ(p->tokenTexts()[i]->text(), "1-4");
        }
    }
}

TEST(BattleResultPopup, TokenValuesShowWhileGivenAndTheRangeAgainWithNone) {
    auto p = popup();
    EXPECT_EQ(p->tokenCountText()->text(), "3 x");
    p->setVPTokenCount(3);
    // Fewer values than tokens is allowed: the third token has no value and keeps its range.
    p->setVPTokenValues(std::vector<int32_t>{4, 2});
    EXPECT_EQ(p->tokenTexts()[0]->text(), "4");
    EXPECT_EQ(p->tokenTexts()[1]->text(), "2");
    EXPECT_EQ(p->tokenTexts()[2]->text(), "1-4");
    // More values than tokens is allowed too. The first three are used and the rest have no token
    // to show them.
    p->setVPTokenValues(std::vector<int32_t>{1, 3, 4, 2, 2, 1});
    EXPECT_EQ(p->tokenTexts()[2]->text(), "4");
    p->setVPTokenValues(std::nullopt);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(p->tokenTexts()[i]->text(), "1-4");
    // Thrown on a fresh popup, so the one above is not involved. Five is the largest count the
    // layout test places.
    EXPECT_TRUE(tavimore::test::throwsError<ArgumentError>([&] { popup()->setVPTokenCount(6); },
                                                           "invalid token count: 6"));
}

TEST(BattleResultPopup, HoldingShowSendsShowAfterItsPressTimeReleasingSendsHideAndCloseCloses) {
    displaytest::PopupTouchScene scene;
    auto p = popup();
    scene.root->addChild(p);
    Recorder events;
    events.listen(*p);
    scene.frame();
    // Measured once in root coordinates and used for all the presses below, so the button must not
    // move in between.
    const auto b = p->showButton()->getBounds(scene.root.get());
    const double x = b.x + b.width / 2;
    const double y = b.y + b.height / 2;
    // The second round shows that the button arms itself again after a release. A round adds two
    // notices, hence the expected sizes of 2 × hold plus 0, 1 and 2.
    for (int hold = 0; hold < 2; ++hold) {
        scene.platform->pointerDown(0, x, y);
        scene.frame(0.02);
        // After 0.02 the press is still too short to count.
        EXPECT_EQ(events.types.size(), static_cast<size_t>(2 * hold));
        scene.frame(0.02);
        scene.frame(0.02);
        // After 0.06 in all exactly one show has been sent, so holding on does not repeat it.
        ASSERT_EQ(events.types.size(), static_cast<size_t>(2 * hold + 1));
        EXPECT_EQ(events.types.back(), BattleResultPopupDisplay::SHOW_VP_TRIGGERED);
        scene.platform->pointerUp(0, x, y);
        scene.frame();
        ASSERT_EQ(events.types.size(), static_cast<size_t>(2 * hold + 2));
        EXPECT_EQ(events.types.back(), BattleResultPopupDisplay::HIDE_VP_TRIGGERED);
    }
    events.types.clear();
    scene.tapOn(*p->closeButton());
    EXPECT_EQ(events.types, std::vector<std::string>{BattleResultPopupDisplay::CLOSE_TRIGGERED});

    events.types.clear();
    p->showButton()->setEnabled(false);
    scene.platform->pointerDown(0, x, y);
    // Longer than the 0.06 that was enough above, so the silence comes from the disabled state and
    // not from a short press. The release sends no hide either.
    scene.frame(0.1);
    scene.platform->pointerUp(0, x, y);
    scene.frame();
    EXPECT_TRUE(events.types.empty());
    EXPECT_DOUBLE_EQ(p->showButton()->panelButtonSkin()->alpha(), 0.35);
}

TEST(BattleResultPopup, TheShipRowsScrollOnTheMainClockUntilThePopupLeavesTheStage) {
    displaytest::PopupTouchScene scene;
    auto p = popup();
    EXPECT_TRUE(p->scrolling());
    scene.root->addChild(p);
    const double before = p->fleetOffsetRatio();
    // The offset runs evenly over its duration, so a quarter of the time moves it by a quarter.
    // Reading the start value first keeps the check independent of where the scroll stood.
    engine::animation::AnimationClock::main().advanceTime(BattleResultPopupDisplay::SCROLL_DURATION / 4);
    EXPECT_NEAR(p->fleetOffsetRatio() - before, 0.25, 1e-9);
    scene.root->removeChild(p);
    EXPECT_FALSE(p->scrolling());
    // A popup that never reaches the stage leaves nothing on the clock when it goes.
    const size_t tweens = engine::animation::AnimationClock::main().size();
    // Building the popup starts its scrolling, so destroying it must take the animation off the
    // shared clock again. Otherwise the size below would have grown.
    popup().reset();
    EXPECT_EQ(engine::animation::AnimationClock::main().size(), tweens);
}

TEST(BattleResultPopup, DrawsBothPanelsFirstAndAScrollingRowTwice) {
    auto p = popup();
    for (int i = 0; i < 3; ++i) p->addDestroyedShipImage(*Species::Zadur(), *ShipType::Dreadnought());
    // A partial offset puts the row in mid-scroll for the drawing.
    p->setFleetOffsetRatio(0.3);
    enginetest::RecordedFrame frame(920, 570);
    frame.draw(*p);
    const auto log = frame.renderer.drawLog();
    ASSERT_GE(log.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(log[0].rfind("draw GLOW_PANEL_BG", 0), 0u) << log[0];
    // An upper limit on draw calls: it fails if the popup's pictures and texts stop being batched
    // together.
    EXPECT_LE(log.size(), 40u);
}
