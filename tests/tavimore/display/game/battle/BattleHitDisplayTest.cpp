/*
 * Checks the hit readouts of a ship and of the selected ship: each test builds fresh readouts
 * through one helper, gives them hull and hit counts, and reads back places, visibility and texts.
 * Setting counts only marks the layout as outdated, so the row tests call validate() or draw a
 * frame before they read positions. Texts can be read straight after a setter, and the touch
 * lookup is asked without a validate() of its own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/displaylist/Image.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/support/BattleScene.h"

using tavimore::display::game::battle::hits::BattleHitDisplay;
using tavimore::display::game::battle::hits::BattleSelectedShipHitDisplay;
using tavimore::display::game::battle::hits::BattleShipHitDisplay;

namespace {

// The align text is passed on unchecked, so a bad value meets the constructor's own check.
template <class T>
std::shared_ptr<T> readout(const char* align) {
    return std::make_shared<T>(align, *displaytest::battleStore(), displaytest::battleTexts());
}

TEST(BattleHitDisplays, TheAnchorIsTheBottomCornerOnTheGroupsSide) {
    auto small = readout<BattleShipHitDisplay>("right");
    // The pivot is (w, h) for "right" and (0, h) for "left", which gives (46, 36) here and (0, 56)
    // for the large readout.
    EXPECT_EQ(small->w(), 46);
    EXPECT_EQ(small->h(), 36);
    EXPECT_EQ(small->pivotX(), 46);
    EXPECT_EQ(small->pivotY(), 36);
    auto large = readout<BattleSelectedShipHitDisplay>("left");
    EXPECT_EQ(large->w(), 92);
    EXPECT_EQ(large->h(), 56);
    EXPECT_EQ(large->pivotX(), 0);
    EXPECT_EQ(large->pivotY(), 56);
    EXPECT_FALSE(small->clipContents());
    EXPECT_ERROR(readout<BattleShipHitDisplay>("centre"), runtime::error::ArgumentError, "invalid hAlign: centre");
}

TEST(BattleHitDisplays, TheLeaderRunsFromTheBarToTheAnchor) {
    auto right = readout<BattleShipHitDisplay>("right");
    // Both edges 8 longer than their segment, the bar level, the leader falling to the anchor.
    EXPECT_NEAR(right->barEdge()->layoutWidth(), 34 + 8, 1e-9);
    EXPECT_EQ(right->barEdge()->x(), 2);
    EXPECT_NEAR(right->barEdge()->rotation(), 0, 1e-9);
    EXPECT_EQ(right->leaderEdge()->x(), 36);
    // The leader starts at the bar's end, 36, and covers the 10 units left to the anchor at 46.
    // Its length is hypot(10, 17.5) ≈ 20.16, plus 8 ≈ 28.16.
    EXPECT_NEAR(right->leaderEdge()->layoutWidth(), std::hypot(10, 17.5) + 8, 1e-9);
    EXPECT_GT(right->leaderEdge()->rotation(), 0);
    auto left = readout<BattleSelectedShipHitDisplay>("left");
    // For "left" the places are counted back from the width of 92: the bar edge starts at 88 and
    // the leader at 20.
    EXPECT_EQ(left->barEdge()->x(), 92 - 4);
    EXPECT_EQ(left->leaderEdge()->x(), 92 - 72);
    EXPECT_EQ(left->barEdge()->color(), 0x87D9F8u);
    EXPECT_EQ(left->leaderEdge()->blendMode(), engine::render::BlendMode::Add);
}

TEST(BattleHitDisplays, RowsOfNoHitsAreLeftOut) {
    struct Case {
        int32_t ion, plasma, antimatter;
        std::vector<bool> shown;
        std::vector<double> tops;  // of the shown rows' icons, in order
    };
    // A hidden row takes no slot. The shown ones stack from 18 in steps of 11, so with counts {4,
    // 0, 1} the third row moves up to 29 instead of standing at 40.
    const std::vector<Case> cases{
        {0, 2, 0, {false, true, false}, {18}},
        {0, 0, 0, {false, false, false}, {}},
        {1, 2, 3, {true, true, true}, {18, 29, 40}},
        {4, 0, 1, {true, false, true}, {18, 29}},
    };
    for (const Case& c : cases) {
        auto small = readout<BattleShipHitDisplay>("right");
        small->setHitCount(c.ion, c.plasma, c.antimatter);
        // New counts leave the layout invalid, and the positions below hold only after validate().
        EXPECT_FALSE(small->layoutValid());
        small->validate();
        std::vector<double> tops;
        for (size_t row = 0; row < 3; ++row) {
            EXPECT_EQ(small->hitImage(row)->visible(), c.shown[row]) << row;
            EXPECT_EQ(small->hitTextField(row)->visible(), c.shown[row]) << row;
            if (c.shown[row]) {
                tops.push_back(small->hitImage(row)->y());
                EXPECT_EQ(small->hitImage(row)->x(), 16);
                // The count ends at its icon, 14 above its top.
                EXPECT_EQ(small->hitTextField(row)->x() + 46, 16);
                EXPECT_EQ(small->hitTextField(row)->y(), small->hitImage(row)->y() - 14);
            }
        }
        EXPECT_EQ(tops, c.tops);
        // The hull line stays even when all three counts are 0.
        EXPECT_TRUE(small->hullTextField()->visible());
    }
    auto large = readout<BattleSelectedShipHitDisplay>("left");
    large->setHitCount(1, 0, 2);
    large->validate();
    // Rows of the large readout are 26 apart. Plasma has no hits, so antimatter takes the second
    // slot at 44, with its text 8 higher at 36.
    EXPECT_EQ(large->hitImage(2)->y(), 18 + 26);
    EXPECT_EQ(large->hitImage(2)->x(), 66);
    EXPECT_EQ(large->hitImage(2)->scaleX(), 1);
    EXPECT_EQ(large->hitTextField(2)->y(), 18 + 26 - 8);
}

TEST(BattleHitDisplays, TextsOfHullAndCounts) {
    auto small = readout<BattleShipHitDisplay>("right");
    auto large = readout<BattleSelectedShipHitDisplay>("right");
    // Placeholders until the controller fills them.
    EXPECT_EQ(small->hullTextField()->text(), "3/7");
    EXPECT_EQ(small->hitTextField(2)->text(), "3x");
    // A negative hull is shown as 0 by the small readout, while the large one shows the number as
    // it is.
    small->setHull(-1, 3);
    large->setHull(-1, 3);
    EXPECT_EQ(small->hullTextField()->text(), "0/3");
    EXPECT_EQ(large->hullTextField()->text(), "-1/3");
    small->setHitCount(0, 2, 0);
    EXPECT_EQ(small->hitTextField(1)->text(), "2x");
    // A row of 0 keeps its old text, hidden.
    EXPECT_EQ(small->hitTextField(0)->text(), "1x");
    EXPECT_EQ(small->hullTextField()->font()->name(), "hero_glow_11pt");
    // The hull line stands above the bar at the end away from the anchor.
    EXPECT_EQ(small->hullImage()->x(), -3);
    EXPECT_EQ(small->hullTextField()->x(), 20 - 7);
    EXPECT_EQ(small->hullTextField()->y(), -12);
    auto left = readout<BattleShipHitDisplay>("left");
    EXPECT_EQ(left->hullImage()->x() + left->hullImage()->width(), 46 + 3);
    // Mirrored for "left": the 46 wide text box ends at 46 - 20 + 5 = 31, and its text is aligned
    // to that end.
    EXPECT_EQ(left->hullTextField()->x() + 46, 46 - 20 + 5);
    EXPECT_EQ(left->hullTextField()->hAlign(), engine::text::HAlign::Right);
}

TEST(BattleHitDisplays, ATouchFindsTheRowShownThere) {
    auto large = readout<BattleSelectedShipHitDisplay>("right");
    large->setHitCount(1, 0, 0);
    // Five units below the top of the first slot, whichever weapon fills it.
    const double y = 18 + 5;
    EXPECT_EQ(large->getWeaponIDAt(20, y), std::optional<std::string>("ion-cannon"));
    // The count text's box, left of the icon, counts too.
    EXPECT_EQ(large->getWeaponIDAt(16 - 40, y), std::optional<std::string>("ion-cannon"));
    // The same point now names plasma, since the answer follows the row shown there and not a
    // fixed slot per weapon.
    large->setHitCount(0, 1, 0);
    EXPECT_EQ(large->getWeaponIDAt(20, y), std::optional<std::string>("plasma-cannon"));
    large->setHitCount(0, 1, 3);
    EXPECT_EQ(large->getWeaponIDAt(20, 18 + 26 + 5), std::optional<std::string>("antimatter-cannon"));
    // The hull line is no row; nor is anything beyond the rows.
    EXPECT_EQ(large->getWeaponIDAt(5, -8), std::nullopt);
    // Two rows of 26 from 18 end at 70, so y = 80 lies below both.
    EXPECT_EQ(large->getWeaponIDAt(20, 18 + 2 * 26 + 10), std::nullopt);
    large->setHitCount(0, 0, 0);
    EXPECT_EQ(large->getWeaponIDAt(20, y), std::nullopt);
}

TEST(BattleHitDisplays, DrawingLaysOutFirst) {
    auto small = readout<BattleShipHitDisplay>("left");
    small->setHitCount(0, 2, 0);
    // With its pivot at the bottom left, the readout covers x 40 to 86 and y 24 to 60, well inside
    // the 100 by 100 frame.
    small->setPosition(40, 60);
    enginetest::RecordedFrame frame(100, 100);
    // No validate() comes before this, so the row checks below pass only if drawing brings the
    // layout up to date.
    frame.draw(*small);
    EXPECT_TRUE(small->layoutValid());
    EXPECT_FALSE(frame.renderer.draws().empty());
    EXPECT_FALSE(small->hitImage(0)->visible());
    EXPECT_EQ(small->hitImage(1)->y(), 18);
}

}  // namespace
