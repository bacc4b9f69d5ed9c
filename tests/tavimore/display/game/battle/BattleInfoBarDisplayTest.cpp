/*
 * Checks the battle's info bar: its stretched background outline, the places of its parts, the
 * instruction texts and the species symbols. The fixture builds a new bar for each test and leaves
 * it at its initial width of 1024 unless the test calls scaleToFit(). Outline checks pick points
 * of the strip's polygon by their height and compare their x in the bar's units, so they don't
 * depend on the order of the points.
 */
#include <gtest/gtest.h>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "orvik/geom/Polygon2D.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::battle::BattleInfoBarDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

// Measured from the bounding box, so the notches and the order of the points don't matter.
double width(const orvik::geom::Polygon2D& polygon) {
    orvik::geom::Rectangle2D box;
    polygon.getBounds(box);
    return box.width;
}

class BattleInfoBar : public ::testing::Test {
protected:
    BattleInfoBar() : bar(std::make_shared<BattleInfoBarDisplay>(*displaytest::battleStore(), displaytest::battleTexts())) {}

    // The x of the outline's points, in the bar, at the bottom edge's notch height.
    std::vector<double> notchXs(double y) const {
        std::vector<double> xs;
        const auto& strip = *bar->backgroundDisplay();
        const auto& polygon = *strip.polygon();
        for (int32_t i = 0; i < polygon.pointCount(); ++i) {
            const auto& p = polygon.getPoint2D(i);
            // The height is compared in the polygon's own units, without the strip's y of -5. The
            // tolerance absorbs rounding from the stretching.
            if (std::abs(p->y - y) < 1e-6) {
                // Points are relative to the strip, so its x of 37 is added to get bar units.
                xs.push_back(p->x + strip.x());
            }
        }
        return xs;
    }

    std::shared_ptr<BattleInfoBarDisplay> bar;
};

TEST_F(BattleInfoBar, TheOutlineIsTheStripOfTheSvgPath) {
    const auto& polygon = BattleInfoBarDisplay::barPolygon();
    orvik::geom::Rectangle2D bounds;
    polygon.getBounds(bounds);
    EXPECT_NEAR(bounds.width, 986.77, 1e-9);
    EXPECT_NEAR(bounds.height, 29.621, 1e-9);
    // Both calls must return the same object. The outline is shared, and a bar's stretched strip
    // has to be a polygon of its own.
    EXPECT_EQ(&polygon, &BattleInfoBarDisplay::barPolygon());
}

TEST_F(BattleInfoBar, AtTheDesignWidthTheStripRunsFrom37ToTheRightEdge) {
    const auto& strip = *bar->backgroundDisplay();
    EXPECT_EQ(strip.x(), 37);
    EXPECT_EQ(strip.y(), -5);
    EXPECT_FALSE(strip.touchable());
    // Index 0 puts the strip behind the bar's other children.
    EXPECT_EQ(bar->getChildIndex(&strip), 0);
    // The outline of 986.77 is stretched to 1024 - 37 = 987.
    EXPECT_NEAR(width(*strip.polygon()), 987, 1e-9);
    // The left notch, raised by 6.6 with slanted sides, between 167.541 and 253.413 of the bar.
    const std::vector<double> left = notchXs(29.621 - 6.6);
    // Exactly two points may lie at the notch's height of 23.021; the reads by index below rely on
    // that. The slanted sides bring them in by 3.3 each, to 170.841 and 250.113.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(std::min(left[0], left[1]), 167.541 + 3.3, 1e-6);
    EXPECT_NEAR(std::max(left[0], left[1]), 253.413 - 3.3, 1e-6);
}

TEST_F(BattleInfoBar, AWiderBarMovesOnlyTheRightNotch) {
    // The right notch is raised by 4.6 and the left one by 6.6, so the height alone tells their
    // points apart.
    const std::vector<double> before = notchXs(29.621 - 4.6);
    bar->scaleToFit(1324, 700);
    EXPECT_EQ(bar->internalWidth(), 1324);
    const auto& strip = *bar->backgroundDisplay();
    EXPECT_NEAR(width(*strip.polygon()), 1324 - 37, 1e-9);
    const std::vector<double> after = notchXs(29.621 - 4.6);
    ASSERT_EQ(before.size(), 2u);
    ASSERT_EQ(after.size(), 2u);
    // The bar grew by 1324 - 1024 = 300, and the right notch moves by that whole amount while the
    // left one keeps its place.
    EXPECT_NEAR(std::min(after[0], after[1]) - std::min(before[0], before[1]), 300, 1e-6);
    const std::vector<double> left = notchXs(29.621 - 6.6);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_NEAR(std::min(left[0], left[1]), 167.541 + 3.3, 1e-6);
    // Rescaling must not leave an extra strip behind, so the count of children stays at 7.
    EXPECT_EQ(bar->numChildren(), 7);
}

TEST_F(BattleInfoBar, PartsStandWhereTheLayoutPutsThem) {
    EXPECT_EQ(bar->mapButton()->x(), -1);
    EXPECT_EQ(bar->mapButton()->y(), 0);
    EXPECT_EQ(bar->defenderSymbol()->x(), 49);
    EXPECT_EQ(bar->defenderSymbol()->y(), 6);
    EXPECT_EQ(bar->defenderSymbol()->scaleX(), 0.5);
    EXPECT_EQ(bar->attackerSymbol()->x(), 1018);
    // The attacker's symbol ends at its position (pivot at its top-right corner).
    const auto box = bar->attackerSymbol()->getBounds(bar.get());
    EXPECT_NEAR(box.x + box.width, 1018, 1e-9);
    EXPECT_EQ(bar->defenderTextField()->x(), 49 + 24 - 2);
    EXPECT_EQ(bar->defenderTextField()->y(), 1);
    EXPECT_EQ(bar->attackerTextField()->x(), 1018 - 24 - 10);
    EXPECT_EQ(bar->defenderTextField()->text(), "DEFENDER");
    EXPECT_EQ(bar->attackerTextField()->text(), "ATTACKER");
    const auto& info = *bar->infoTextField();
    EXPECT_EQ(info.x(), 71 + 85 + 2);
    // The text starts at 158 and its box is 899 - 158 - 37 = 704 wide.
    EXPECT_EQ(info.boxWidth(), (984 - 85) - 158 - 37);
    EXPECT_EQ(info.hAlign(), engine::text::HAlign::Center);
    EXPECT_EQ(info.font()->name(), "hero_glow_9pt");
    EXPECT_EQ(info.color(), 0x87D9F8u);
    EXPECT_EQ(info.blendMode(), engine::render::BlendMode::Add);
    // Only the MAP button takes touches.
    EXPECT_FALSE(bar->defenderSymbol()->touchable());
    EXPECT_FALSE(info.touchable());
}

TEST_F(BattleInfoBar, InstructionsReadAsTheControllerShowsThem) {
    EXPECT_FALSE(bar->infoText().empty());  // placeholder words until the controller clears it
    // The ship type appears in lower case and in the plural within the sentence.
    bar->showAttackInfoText("Red", *ShipType::Cruiser());
    EXPECT_EQ(bar->infoText(), "Red: Attack or retreat with your cruisers.");
    bar->showRetreatInfoText("Red", *ShipType::Dreadnought());
    EXPECT_EQ(bar->infoText(), "Red: Retreat or continue, you can't attack with your dreadnoughts.");
    bar->showAssignHitsInfoText("Red");
    EXPECT_EQ(bar->infoText(), "Red: Assign all shots available for assignment to enemies.");
    bar->showShootAssignedHitsInfoText("Red");
    EXPECT_EQ(bar->infoText(), "Red: Shoot with assigned shots.");
    bar->showSkipHitsInfoText("Red");
    EXPECT_EQ(bar->infoText(), "Red: Skip, all shots have missed.");
    bar->hideInfoText();
    // Hiding empties the text and leaves the side names, the MAP button and the children in place.
    EXPECT_EQ(bar->infoText(), "");
    EXPECT_EQ(bar->defenderTextField()->text(), "DEFENDER");
    EXPECT_EQ(bar->attackerTextField()->text(), "ATTACKER");
    EXPECT_TRUE(bar->mapButton()->visible());
    EXPECT_EQ(bar->numChildren(), 7);
}

TEST_F(BattleInfoBar, SpeciesSymbolsDefaultToTheTerranAlliance) {
    const auto terran = displaytest::battleStore()->texture("ui/species/symbols/terran");
    EXPECT_EQ(bar->defenderSymbolBackground()->color(), 0x6A1BBAu);
    EXPECT_EQ(bar->attackerSymbolImage()->texture(), terran);
    // Only the defender's symbol changes: the species colour goes to the background, while the
    // picture on it is tinted black and drawn at 0.9.
    bar->setDefender(*Species::Duduz());
    EXPECT_EQ(bar->defenderSymbolBackground()->color(), Species::Duduz()->color);
    EXPECT_EQ(bar->defenderSymbolImage()->texture(), displaytest::battleStore()->texture("ui/species/symbols/duduz"));
    EXPECT_EQ(bar->defenderSymbolImage()->color(), 0x000000u);
    EXPECT_EQ(bar->defenderSymbolImage()->scaleX(), 0.9);
    // The ancients' side is never set and keeps the default.
    EXPECT_EQ(bar->attackerSymbolImage()->texture(), terran);
    EXPECT_EQ(bar->attackerSymbolBackground()->color(), 0x6A1BBAu);
}

}  // namespace
