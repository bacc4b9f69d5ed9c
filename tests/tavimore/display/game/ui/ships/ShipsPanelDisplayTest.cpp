#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/support/BatchInspection.h"
#include "tavimore/display/support/HudPanelScene.h"
#include "tavimore/display/support/MidGamePanels.h"
#include "tavimore/model/ship/ShipType.h"

using runtime::geom::Rectangle;
using tavimore::display::game::ui::ships::ShipsPanelDisplay;
using tavimore::model::ship::ShipType;

namespace {

using Scene = displaytest::HudPanelScene<ShipsPanelDisplay>;

// The first n slots of every card filled.
void fillCards(ShipsPanelDisplay& panel, int n) {
    for (const auto& type : ShipType::all()) {
        auto& card = *panel.getScheme(*type);
        for (int i = 0; i < card.partCount(); ++i) {
            if (i < n) {
                card.setPartAt(i, "hull");
            } else {
                card.setPartAt(i, std::nullopt);
            }
        }
    }
}

}  // namespace

// Left and top edges of a spare slot hit it, right and bottom edges and the
// 2-unit gaps do not; a slot given no part after one is neither found nor hit.
TEST(ShipsPanelDisplay, SparePartsAnswerByTheirBoxes) {
    Scene s;
    auto& panel = *s.panel;
    panel.setupUnusedPartAt(0, "ion-cannon");
    panel.setupUnusedPartAt(1, "hull");
    panel.setupUnusedPartAt(3, "gauss-shield");
    struct Case {
        double x, y;
        std::optional<std::string> name;
    };
    const std::vector<Case> cases{
        {12, 20, "ion-cannon"},   {44.9, 52.9, "ion-cannon"}, {45, 30, std::nullopt},
        {46, 30, std::nullopt},   {47, 30, "hull"},           {20, 53, std::nullopt},
        {20, 55, "gauss-shield"}, {11.9, 30, std::nullopt},   {82, 20, std::nullopt},  // slot 2 shows no part
    };
    for (const Case& c : cases) {
        EXPECT_EQ(panel.getUnusedPartNameAt(c.x, c.y), c.name) << c.x << ", " << c.y;
    }
    EXPECT_EQ(panel.getUnusedPartByName("hull"), panel.unusedPartAt(1));
    panel.setupUnusedPartAt(1, std::nullopt);
    EXPECT_FALSE(panel.unusedPartAt(1)->visible());
    EXPECT_EQ(panel.getUnusedPartByName("hull"), nullptr);
    EXPECT_EQ(panel.getUnusedPartNameAt(50, 30), std::nullopt);
    EXPECT_ERROR(panel.setupUnusedPartAt(33, "hull"), runtime::error::RangeError, "Index: 33, Size: 33");
    // Slot 32, the last, at the bottom right of the grid.
    EXPECT_EQ(panel.unusedPartAt(32)->x(), 12 + 70);
    EXPECT_EQ(panel.unusedPartAt(32)->y(), 20 + 350);
}

// Cards stand at (128, 12 + 117 t): a tap in the gap finds none; a box over
// two cards goes to the nearer centre, and to the later card on a tie.
TEST(ShipsPanelDisplay, TheCardUnderARectangle) {
    Scene s;
    auto& panel = *s.panel;
    struct Case {
        Rectangle rect;
        std::shared_ptr<ShipType> type;
    };
    const std::vector<Case> cases{
        {Rectangle(200, 50, 1, 1), ShipType::Interceptor()},
        {Rectangle(200, 125, 1, 1), nullptr},                    // the 7-unit gap
        {Rectangle(200, 122, 1, 7), nullptr},                    // touching edges do not overlap
        {Rectangle(200, 108, 33, 33), ShipType::Interceptor()},  // centre a unit above the gap's middle
        {Rectangle(200, 109, 33, 33), ShipType::Cruiser()},      // centre at the gap's middle (125.5): a tie
        {Rectangle(200, 400, 1, 1), ShipType::Starbase()},
        {Rectangle(200, 50, 0, 0), nullptr},
        {Rectangle(20, 50, 100, 1), nullptr},  // left of the cards
    };
    for (const Case& c : cases) {
        EXPECT_EQ(panel.getIntersectingShipType(c.rect), c.type) << c.rect.toString();
    }
    EXPECT_EQ(panel.getScheme(*ShipType::Dreadnought())->y(), 12 + 234);
}

// Blueprint slots: the nearer wins, the higher index on a tie, −1 over none
// of the card's visible slots.
TEST(ShipsPanelDisplay, TheBlueprintSlotUnderARectangle) {
    Scene s;
    auto& panel = *s.panel;
    fillCards(panel, 4);
    const auto& cruiser = *ShipType::Cruiser();
    const double top = 12 + 117;  // the cruiser card's top
    // Slot 0's box in the panel: (128 + 135, top + 59, 33, 33); slot 2 left of it, slot 1 above.
    EXPECT_EQ(panel.getIntersectingPartSlotIndex(Rectangle(270, top + 65, 1, 1), cruiser), 0);
    EXPECT_EQ(panel.getIntersectingPartSlotIndex(Rectangle(270, top + 30, 1, 1), cruiser), 1);
    // Straddling slots 2 and 0 at equal distance: the higher index.
    EXPECT_EQ(panel.getIntersectingPartSlotIndex(Rectangle(262 - 16.5, top + 65, 33, 10), cruiser), 2);
    EXPECT_EQ(panel.getIntersectingPartSlotIndex(Rectangle(262 - 10, top + 65, 33, 10), cruiser), 0);
    // Over the card, where slots 4 and 5 would be: hidden.
    EXPECT_EQ(panel.getIntersectingPartSlotIndex(Rectangle(128 + 80, top + 70, 1, 1), cruiser), -1);
    fillCards(panel, 6);
    EXPECT_EQ(panel.getIntersectingPartSlotIndex(Rectangle(128 + 80, top + 70, 1, 1), cruiser), 4);
    // Over another card: this card's slots are not there.
    EXPECT_EQ(panel.getIntersectingPartSlotIndex(Rectangle(270, 12 + 65, 1, 1), cruiser), -1);
}

// Availability dims label, cost and image to 0.4; the same value again does
// nothing; costs skip an equal text.
TEST(ShipsPanelDisplay, StructureRows) {
    Scene s;
    auto& panel = *s.panel;
    EXPECT_EQ(panel.monolithCostText()->text(), "10");
    EXPECT_EQ(panel.orbitalCostText()->text(), "8");
    panel.validateContents();
    panel.setMonolithAvailable(true);
    EXPECT_TRUE(panel.contentsValid());
    panel.setMonolithAvailable(false);
    EXPECT_FALSE(panel.contentsValid());
    EXPECT_EQ(panel.monolithCostText()->alpha(), 0.4);
    panel.validateContents();
    panel.setMonolithAvailable(false);
    EXPECT_TRUE(panel.contentsValid());
    panel.setMonolithCost("10");
    EXPECT_TRUE(panel.contentsValid());
    panel.setMonolithCost("12");
    EXPECT_EQ(panel.monolithCostText()->text(), "12");
    panel.setMonolithAvailable(true);
    EXPECT_EQ(panel.monolithCostText()->alpha(), 1);
    EXPECT_EQ(panel.orbitalCostText()->alpha(), 1);
}

// Many setters in a frame rebuild the contents once; the glows of spare
// and blueprint slots live in the glow batch, which the pulse never rebuilds.
TEST(ShipsPanelDisplay, SettersRebatchOnceAndGlowsPulseWithoutRebuilding) {
    Scene s;
    auto& panel = *s.panel;
    fillCards(panel, 4);
    for (int i = 0; i < 10; ++i) {
        panel.setupUnusedPartAt(i, "hull");
        panel.setupUnusedPartStatsAt(i, i % 2 == 0);
        panel.setupUnusedPartGlowAt(i, i < 3);
    }
    panel.getScheme(*ShipType::Cruiser())->setPartGlowAt(1, true);
    EXPECT_FALSE(panel.contentsValid());
    s.frame();
    EXPECT_TRUE(panel.contentsValid());
    ASSERT_NE(panel.glowBatch(), nullptr);
    EXPECT_EQ(displaytest::batchedQuads(*panel.glowBatch()).size(), 3u + 1);
    const auto batchBefore = displaytest::batchedQuads(*panel.batch()).size();
    tavimore::display::game::tween::PulseTween::instance().advanceTime(1);
    s.frame();
    EXPECT_TRUE(panel.contentsValid());
    EXPECT_EQ(displaytest::batchedQuads(*panel.batch()).size(), batchBefore);
    // The glows were drawn at the pulse − 0.3.
    const double pulse = tavimore::display::game::tween::PulseTween::instance().pulse();
    bool found = false;
    for (const auto& d : s.renderer().draws()) {
        if (d.blendMode == engine::render::BlendMode::Add && std::abs(d.alpha - (pulse - 0.3)) < 0.01)
            found = true;
    }
    EXPECT_TRUE(found);
}

// Collapsed: the backgrounds, frames and show button only, whatever the
// contents; the hit tests answer as when shown. The merged background is
// built once, and once more after a new graphics context.
TEST(ShipsPanelDisplay, CollapsedDrawingAndTheMergedBackground) {
    Scene s;
    auto& panel = *s.panel;
    s.frame();
    EXPECT_EQ(panel.backgroundBuilds(), 1);
    const int32_t shown = s.triangles();
    panel.setHidden(true);
    s.frame();
    const int32_t collapsed = s.triangles();
    EXPECT_LT(collapsed, shown);
    fillCards(panel, 8);
    panel.setupUnusedPartAt(0, "hull");
    s.frame();
    EXPECT_EQ(s.triangles(), collapsed);
    EXPECT_EQ(panel.getUnusedPartNameAt(20, 30), "hull");
    int32_t backgrounds = 0;
    for (const auto& d : s.renderer().draws())
        backgrounds += d.label == "glow panel background" ? 1 : 0;
    EXPECT_EQ(backgrounds, 1);

    s.frame();
    EXPECT_EQ(panel.backgroundBuilds(), 1);
    s.platform->recreateGraphicsContext();
    s.frame();
    s.frame();
    EXPECT_EQ(panel.backgroundBuilds(), 2);
}

// A touch on a window background is the panel's; buttons answer as themselves.
TEST(ShipsPanelDisplay, HitTestsReportThePanelForItsBackgrounds) {
    Scene s;
    auto& panel = *s.panel;
    EXPECT_EQ(panel.hitTest(runtime::geom::Point(60, 200), true), &panel);
    EXPECT_EQ(panel.hitTest(runtime::geom::Point(250, 300), true), &panel);
    EXPECT_EQ(panel.hitTest(runtime::geom::Point(390, 500), true), panel.hideButton().get());
    EXPECT_EQ(panel.hitTest(runtime::geom::Point(600, 300), true), nullptr);
    EXPECT_EQ(panel.hideButton()->x(), 398);
    const auto show = panel.showButton()->getBounds(&panel);
    EXPECT_NEAR(show.x, 4, 1e-9);
    EXPECT_NEAR(show.y, 52, 1e-9);
    EXPECT_NEAR(show.width, 20, 1e-9);
    EXPECT_NEAR(show.height, 60, 1e-9);
}

namespace {

// Counts its rebuilds.
class CountingShipsPanel : public ShipsPanelDisplay {
public:
    using ShipsPanelDisplay::ShipsPanelDisplay;
    int builds = 0;

protected:
    void batchContents(tavimore::display::components::MultiQuadBatch& batch) override {
        ++builds;
        ShipsPanelDisplay::batchContents(batch);
    }
};

}  // namespace

// However many setters run between two frames, cards and slots included,
// the contents are rebuilt once, and steady frames rebuild nothing.
TEST(ShipsPanelDisplay, ContentsAreRebuiltAtMostOncePerFrame) {
    displaytest::HudPanelScene<CountingShipsPanel> s;
    auto& panel = *s.panel;
    s.frame();
    panel.builds = 0;
    displaytest::fillShips(panel);
    fillCards(panel, 5);
    s.frame();
    EXPECT_EQ(panel.builds, 1);
    s.frame();
    s.frame();
    EXPECT_EQ(panel.builds, 1);
}
