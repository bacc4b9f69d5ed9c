/*
 * Checks the resource bar at the edge of the screen through its public setters and the display
 * objects it exposes. Each test builds a fresh scene, changes levels, storage, ships, button
 * states or width, and then reads back textures, colours, alpha, text and positions. Layout is
 * compared with arithmetic redone in the test from the art's own widths, so the numbers follow the
 * art. Button tests send pointer events through the platform and let frames run, while the last
 * test counts cache rebuilds to keep a refresh cheap.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "orvik/geom/Rectangle2D.h"
#include "runtime/error/Error.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/support/HudPanelScene.h"
#include "tavimore/model/ResourceType.h"

using tavimore::display::game::ui::UIConst;
using tavimore::display::game::ui::resources::ResourcesDisplay;
using tavimore::model::ResourceType;

namespace {

using Scene = displaytest::HudPanelScene<ResourcesDisplay>;

struct Extent {
    const orvik::geom::Polygon2DPtr& polygon;
    double width;
    double height;
};

enum Look { Empty, Blue, Yellow, Red };

// The look of each influence level 0 to 12: fill look (Empty = empty fill) and frame colour.
struct InfluenceCase {
    int bankruptcy;
    int warning;
    int level;
    std::vector<Look> fills;
    std::vector<Look> frames;
};

// Empty falls through to the standard colour together with Blue. An empty slot is told apart by
// its texture and alpha, not by its colour.
uint32_t colorOf(Look look) {
    return look == Red ? UIConst::RED_UI_COLOR : look == Yellow ? UIConst::YELLOW_UI_COLOR : UIConst::STANDARD_UI_COLOR;
}

// Spells out a track from runs: {{Blue, 5}, {Empty, 8}} becomes five Blue followed by eight Empty.
// The counts of one call must add up to 13, since the test indexes the result by slot without a
// bounds check.
std::vector<Look> run(std::initializer_list<std::pair<Look, int>> parts) {
    std::vector<Look> out;
    for (const auto& [look, n] : parts) {
        out.insert(out.end(), static_cast<size_t>(n), look);
    }
    return out;
}

}  // namespace

TEST(ResourcesDisplay, ThePolygonsHaveTheirStatedExtents) {
    // The first width, 1028, is the bar at its smallest width of 1024 plus 4, the same surplus the
    // stretched background keeps in the layout test.
    for (const Extent& e : {Extent{ResourcesDisplay::resourcesPolygon(), 1028, 72.572},
                            Extent{ResourcesDisplay::influencePolygon(), 460.106, 53.076},
                            Extent{ResourcesDisplay::leftButtonPolygon(), 63.015, 40.076},
                            Extent{ResourcesDisplay::rightButtonPolygon(), 71.442, 53.163}}) {
        auto bounds = e.polygon->getBounds();
        EXPECT_NEAR(bounds->x, 0, 1e-9);
        EXPECT_NEAR(bounds->y, 0, 1e-9);
        EXPECT_NEAR(bounds->width, e.width, 1e-9);
        EXPECT_NEAR(bounds->height, e.height, 1e-9);
    }
}

TEST(ResourcesDisplay, InfluenceThresholdsColourTheTrack) {
    // The largest 32-bit int serves as a threshold that no slot index reaches, so that colour
    // never appears.
    constexpr int kNone = 2147483647;
    // A slot is red from the bankruptcy index on, otherwise yellow from the warning index on,
    // otherwise blue, and it is filled up to and including the level. With {6, 3, 7}, slots 0 to 2
    // are blue, 3 to 5 yellow, 6 and 7 red and 8 to 12 empty, though their frames are red. Level
    // -1 fills nothing; level 20 fills all 13 without failing.
    const std::vector<InfluenceCase> cases{
        {kNone, kNone, 4, run({{Blue, 5}, {Empty, 8}}), run({{Blue, 13}})},
        {6, 3, 7, run({{Blue, 3}, {Yellow, 3}, {Red, 2}, {Empty, 5}}), run({{Blue, 3}, {Yellow, 3}, {Red, 7}})},
        // Bankruptcy before the warning: red wins, nothing is yellow.
        {2, 5, 3, run({{Blue, 2}, {Red, 2}, {Empty, 9}}), run({{Blue, 2}, {Red, 11}})},
        {kNone, kNone, -1, run({{Empty, 13}}), run({{Blue, 13}})},
        {kNone, 10, 20, run({{Blue, 10}, {Yellow, 3}}), run({{Blue, 10}, {Yellow, 3}})},
    };
    Scene scene;
    auto& bar = *scene.panel;
    const auto full = scene.art->texture("ui/resources/influence_indicator_fill_full");
    const auto frameFull = scene.art->texture("ui/resources/influence_indicator_frame_full");
    // One bar runs through all the cases, so every call has to repaint each slot completely. A
    // colour or texture left from the case before would fail here.
    for (const InfluenceCase& c : cases) {
        bar.setInfluenceLevels(c.bankruptcy, c.warning, c.level);
        for (int i = 0; i < 13; ++i) {
            SCOPED_TRACE("level " + std::to_string(c.level) + ", slot " + std::to_string(i));
            const auto& fill = *bar.influenceFill(i);
            const auto& frame = *bar.influenceFrame(i);
            const Look want = c.fills[static_cast<size_t>(i)];
            EXPECT_EQ(fill.texture() == full, want != Empty);
            EXPECT_EQ(frame.texture() == frameFull, want != Empty);
            // An empty fill goes back to the standard colour even inside a red frame, as in slot 8
            // of the second case.
            EXPECT_EQ(fill.color(), want == Empty ? UIConst::STANDARD_UI_COLOR : colorOf(want));
            EXPECT_DOUBLE_EQ(fill.alpha(), want == Empty ? 0.35 : 1);
            EXPECT_EQ(frame.color(), colorOf(c.frames[static_cast<size_t>(i)]));
            // Only the number at the current level is fully opaque. For levels -1 and 20 no slot
            // matches, so all the numbers stay faint.
            EXPECT_DOUBLE_EQ(bar.influenceText(i)->alpha(), i == c.level ? 1 : 0.35);
        }
    }
}

TEST(ResourcesDisplay, BeforeAnyLevelsTheTrackIsEmptyWithFaintFills) {
    Scene scene;
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(scene.panel->influenceFill(i)->texture(),
                  scene.art->texture("ui/resources/influence_indicator_fill_empty"));
        // The starting alpha is 0.3, slightly fainter than the 0.35 an empty fill gets once levels
        // have been set.
        EXPECT_DOUBLE_EQ(scene.panel->influenceFill(i)->alpha(), 0.3);
        // The numbers run 0, -2, -4 and so on down to -24 for slot 12.
        EXPECT_EQ(scene.panel->influenceText(i)->text(), std::to_string(-2 * i));
    }
    EXPECT_EQ(scene.panel->resourceStorageText(*ResourceType::Money())->text(), "32");
    EXPECT_EQ(scene.panel->resourceIncomeText(*ResourceType::Science(), 3)->text(), "8");
    EXPECT_EQ(scene.panel->exchangeFromTextField()->text(), "3");
    EXPECT_EQ(scene.panel->exchangeToTextField()->text(), "1");
}

// Extra width widens the 36 indicators first, then opens gaps, then margins.
TEST(ResourcesDisplay, ExtraWidthIsSharedAmongTheIndicators) {
    struct Case {
        double width;
        double widen;
        double gap;
        double margin;
    };
    Scene scene;
    auto& bar = *scene.panel;
    const double t = scene.art->texture("ui/resources/resources_indicator_full")->width();
    // There are 12 indicators for each of 3 resources, so 216 extra points give 6 to each. With
    // 300 the widening stays at 6, and the rest shows up as a gap of 1 and a margin of 12. With
    // 100 each gets 2, which uses 72; the 28 left over open no gap and give a margin of 9. This
    // last case is narrower than the one before it, so nothing may carry over from the wider
    // layout.
    for (const Case& c : {Case{1024, 0, 0, 0}, Case{1024 + 216, 6, 0, 0}, Case{1024 + 300, 6, 1, 12},
                          Case{1024 + 100, 2, 0, 9}}) {
        SCOPED_TRACE(c.width);
        bar.scaleToFit(c.width, 768);
        // Neighbours overlap by 3 when there is no gap, and a gap of 1 cuts the overlap to 2.
        const double step = t - 3 + c.widen + c.gap;
        const auto& money = *ResourceType::Money();
        for (int level = 0; level < 12; ++level) {
            // Level 0 is the rightmost of the twelve and level 11 the leftmost, so the place
            // counted from the left is the level reversed.
            const int k = 11 - level;
            EXPECT_DOUBLE_EQ(bar.resourceIndicator(money, level)->layoutWidth(), t + c.widen);
            // The margin is halved as a whole number: 9 gives 4, so the leftmost indicator stands
            // at 8 and not at 8.5.
            EXPECT_DOUBLE_EQ(bar.resourceIndicator(money, level)->x(),
                             static_cast<int>(c.margin) / 2 + 4 + k * step);
        }
        EXPECT_DOUBLE_EQ(bar.resourceBlock(money)->x(), c.margin);
        const double frameX = static_cast<int>(c.margin) / 2 + 5 + 12 * step;
        EXPECT_DOUBLE_EQ(bar.resourceStorageImage(money)->x(), frameX);
        EXPECT_DOUBLE_EQ(bar.resourceStorageText(money)->x(), frameX + 6);
        const double blockWidth = frameX + bar.resourceStorageImage(money)->width();
        // The materials block is placed back from the right edge by its own width and the margin,
        // so it moves with the bar's width, as do the buttons and dots below, which keep fixed
        // distances from that edge.
        EXPECT_DOUBLE_EQ(bar.resourceBlock(*ResourceType::Materials())->x(), c.width - blockWidth - c.margin + 4);
        EXPECT_DOUBLE_EQ(bar.rightButton()->x(), c.width - 64);
        EXPECT_DOUBLE_EQ(bar.influenceBackgroundDisplay()->x(), c.width - 509);
        EXPECT_DOUBLE_EQ(bar.rightButtonBackgroundDisplay()->x(), c.width - 69);
        EXPECT_DOUBLE_EQ(bar.dotImage(3)->x(), c.width - 13);
        const auto& background = *bar.resourcesBackgroundDisplay();
        // The background must stay the first child for every width, or it would be drawn over the
        // indicators.
        EXPECT_EQ(bar.getChildIndex(bar.resourcesBackgroundDisplay().get()), 0);
        EXPECT_NEAR(background.polygon()->getBounds()->width, c.width + 4, 1e-9);
        EXPECT_NEAR(background.polygon()->getBounds()->height, 72.572, 1e-9);
    }
}

TEST(ResourcesDisplay, ANarrowLayoutFailsAndKeepsThePreviousOne) {
    Scene scene;
    scene.panel->scaleToFit(1200, 768);
    const auto background = scene.panel->resourcesBackgroundDisplay();
    // Half a point too narrow is already refused. The same background object and the width of 1200
    // afterwards show that the check comes before any change to the layout.
    EXPECT_ERROR(scene.panel->scaleToFit(1023.5, 768), runtime::error::Error,
                 "ResourceDisplay has to be at least 1024 points wide");
    EXPECT_EQ(scene.panel->resourcesBackgroundDisplay(), background);
    EXPECT_DOUBLE_EQ(scene.panel->internalWidth(), 1200);
}

TEST(ResourcesDisplay, ProductionLevelsFillFromTheRight) {
    Scene scene;
    auto& bar = *scene.panel;
    const auto& science = *ResourceType::Science();
    bar.setResourceProductionLevel(science, 4);
    bar.setResourceProductionLevelValue(science, 4, 7);
    bar.setResourceStorage(science, 12);
    // Levels count from zero, so level 4 shows five indicators, 0 to 4, while only the income text
    // of level 4 itself is opaque.
    for (int j = 0; j < 12; ++j) {
        EXPECT_EQ(bar.resourceIndicator(science, j)->visible(), j <= 4) << j;
        EXPECT_DOUBLE_EQ(bar.resourceIncomeText(science, j)->alpha(), j == 4 ? 1 : 0.35) << j;
        EXPECT_EQ(bar.resourceIndicator(science, j)->color(), science.color);
    }
    EXPECT_GT(bar.resourceIndicator(science, 0)->x(), bar.resourceIndicator(science, 11)->x());
    EXPECT_EQ(bar.resourceIncomeText(science, 4)->text(), "+7");
    EXPECT_EQ(bar.resourceStorageText(science)->text(), "12");
    // Valid levels are 0 to 11; an index equal to the size must raise the error.
    EXPECT_ERROR(bar.setResourceProductionLevelValue(science, 12, 1), runtime::error::RangeError,
                 "Index: 12, Size: 12");
}

TEST(ResourcesDisplay, ColonyShipsSpaceForThreeOrFour) {
    Scene scene;
    auto& bar = *scene.panel;
    const double w = bar.colonyShipImage(0)->texture()->width();
    EXPECT_FALSE(bar.colonyShipImage(3)->visible());
    // Three ships start at 18 with 17 between them; four start at 12 with only 4 between them.
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(bar.colonyShipImage(i)->x(), 18 + i * (17 + w));
        EXPECT_DOUBLE_EQ(bar.colonyShipImage(i)->alpha(), 1);
    }
    bar.setMaxColonyShips(4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(bar.colonyShipImage(i)->visible());
        EXPECT_DOUBLE_EQ(bar.colonyShipImage(i)->x(), 12 + i * (4 + w));
    }
    bar.setActiveColonyShips(0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(bar.colonyShipImage(i)->alpha(), ResourcesDisplay::COLONY_SHIP_INACTIVE_ALPHA);
    }
    bar.setActiveColonyShips(2);
    // Ships are active from the left: with 2 active, indexes 0 and 1 are opaque and index 2 is
    // faint.
    EXPECT_DOUBLE_EQ(bar.colonyShipImage(1)->alpha(), 1);
    EXPECT_DOUBLE_EQ(bar.colonyShipImage(2)->alpha(), 0.4);
    bar.setMaxColonyShips(2);
    EXPECT_FALSE(bar.colonyShipImage(2)->visible());
    // Two ships keep the start and the narrow spacing used for four, not the wide spacing of
    // three.
    EXPECT_DOUBLE_EQ(bar.colonyShipImage(1)->x(), 12 + (4 + w));
}

TEST(ResourcesDisplay, ButtonsRaiseTheirEventsAndDotsFollowTheEnabledStates) {
    Scene scene;
    auto& bar = *scene.panel;
    std::vector<std::string> heard;
    for (const char* type :
         {ResourcesDisplay::MENU_TRIGGERED_EVENT, ResourcesDisplay::UNDO_TRIGGERED_EVENT,
          ResourcesDisplay::CHAT_TRIGGERED_EVENT, ResourcesDisplay::EXCHANGE_TRIGGERED_EVENT,
          ResourcesDisplay::COLONIZATION_TRIGGERED_EVENT}) {
        bar.addNoticeListener(type, [&heard](engine::notice::Notice& n) { heard.push_back(n.type()); });
    }
    // Presses the middle of the button's box, measured in the root's coordinates. A frame runs
    // after the press and another after the release, so the two arrive as separate steps of one
    // touch.
    auto tap = [&](const engine::displaylist::DisplayObject& button) {
        const auto box = button.getBounds(scene.root.get());
        scene.platform->pointerDown(1, box.x + box.width / 2, box.y + box.height / 2);
        scene.frame();
        scene.platform->pointerUp(1, box.x + box.width / 2, box.y + box.height / 2);
        scene.frame();
    };
    tap(*bar.leftButton());
    tap(*bar.rightButton());
    tap(*bar.exchangeButton());
    tap(*bar.colonizationButton());
    // The right button serves two purposes: the same tap that raised the undo event now raises the
    // chat event, and its text and picture change with it.
    bar.setChatButtonVisible(true);
    tap(*bar.rightButton());
    EXPECT_EQ(heard, (std::vector<std::string>{"menuTriggeredResourcesDisplayEvent",
                                               "undoTriggeredResourcesDisplayEvent",
                                               "exchangeTriggeredResourcesDisplayEvent",
                                               "colonizationTriggeredResourcesDisplayEvent",
                                               "chatTriggeredResourcesDisplayEvent"}));
    EXPECT_EQ(bar.rightButtonTextField()->text(), "CHAT");
    EXPECT_EQ(bar.rightButtonImage()->texture(), scene.art->texture("ui/chat_button"));

    heard.clear();
    bar.setResourcesExchangeEnabled(false);
    bar.setRightButtonEnabled(false);
    EXPECT_FALSE(bar.dotImage(1)->visible());
    EXPECT_FALSE(bar.dotImage(3)->visible());
    // Dot 1 follows the exchange button and dot 3 the right button; dot 0 stays because neither
    // call concerns it.
    EXPECT_TRUE(bar.dotImage(0)->visible());
    tap(*bar.exchangeButton());
    tap(*bar.rightButton());
    EXPECT_TRUE(heard.empty());
    scene.frame();
    // The exchange button keeps its look when disabled; the undo/chat button dims.
    EXPECT_DOUBLE_EQ(bar.exchangeButton()->panelButtonSkin()->alpha(), 1);
    EXPECT_DOUBLE_EQ(bar.rightButton()->panelButtonSkin()->alpha(), 0.35);

    // A write of the held value leaves the dot as it is.
    bar.dotImage(3)->setVisible(true);
    // The dot was just shown by hand against the disabled state, so a setter that ran again for an
    // unchanged value would hide it and be noticed.
    bar.setRightButtonEnabled(false);
    EXPECT_TRUE(bar.dotImage(3)->visible());
    bar.setRightButtonEnabled(true);
    EXPECT_TRUE(bar.rightButtonEnabled());
}

TEST(ResourcesDisplay, ARefreshCostsOneCacheRebuildAndTouchesFallThroughElsewhere) {
    Scene scene;
    auto& bar = *scene.panel;
    scene.frame();
    // The frame before this lets the first build happen, so the count taken here covers only the
    // changes below.
    const int before = bar.cachedSprite()->cacheBuilds();
    bar.setInfluenceLevels(6, 3, 4);
    for (const auto& type : ResourceType::all()) {
        bar.setResourceProductionLevel(*type, 3);
        bar.setResourceStorage(*type, 9);
    }
    // Seven setter calls or more may mark the cache as stale, but they must share one rebuild. The
    // second frame shows that nothing keeps asking for another.
    scene.frame();
    scene.frame();
    EXPECT_EQ(bar.cachedSprite()->cacheBuilds(), before + 1);
    // On the money block (no button there) nothing of the bar is hit.
    EXPECT_EQ(bar.hitTest(runtime::geom::Point(100, 20), true), nullptr);
    EXPECT_NE(bar.hitTest(runtime::geom::Point(140, 55), true), nullptr);
}
