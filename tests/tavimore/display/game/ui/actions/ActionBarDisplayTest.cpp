#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/QuadBatch.h"
#include "engine/render/RenderState.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/text/TextField.h"
#include "engine/ui/SliceImage.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/support/ActionBarScene.h"

using displaytest::ActionBarScene;
using displaytest::quadAlphas;
using engine::render::BlendMode;
using tavimore::display::game::ui::actions::ActionBarDisplay;
using tavimore::display::game::ui::actions::ActionDisplayPtr;

namespace {

using Fill = std::function<void(ActionBarScene&)>;

void infoWithButtons(ActionBarScene& s) {
    auto& bar = *s.bar;
    bar.addActionDisplay(bar.createBasicInfoDisplay("Choose."));
    bar.addActionDisplay(bar.createAcceptActionDisplay());
    bar.addActionDisplay(bar.createCancelActionDisplay());
    bar.addActionDisplay(bar.createBackActionDisplay());
}

std::vector<double> itemXs(const ActionBarDisplay& bar) {
    std::vector<double> xs;
    for (int32_t i = 0; i < bar.actionDisplayCount(); ++i) {
        xs.push_back(bar.getActionDisplayAt(i)->x());
    }
    return xs;
}

// The number of quads of the bar's batch under both blend groups.
size_t quadCount(ActionBarDisplay& bar) {
    if (!bar.contentsValid())
        bar.validateContents();
    return quadAlphas(*bar.batch(), BlendMode::Normal).size() + quadAlphas(*bar.batch(), BlendMode::Add).size();
}

size_t quadCount(tavimore::display::game::ui::actions::ActionDisplay& item) {
    if (!item.contentsValid())
        item.validateContents();
    return quadAlphas(*item.batch(), BlendMode::Normal).size() + quadAlphas(*item.batch(), BlendMode::Add).size();
}

}  // namespace

// The worked examples: items from the right end leftwards, the slider left
// of them, its track as wide as everything, at full and half stretch.
TEST(ActionBarDisplay, ItemsAreLaidOutFromTheRightEnd) {
    struct Case {
        const char* what;
        Fill fill;
        double stretch;
        std::vector<double> xs;
        double sliderX;  // NaN: no slider
        double trackWidth;
        double rightStop;
    };
    const double none = std::nan("");
    const std::vector<Case> cases{
        {"six actions and the slider",
         [](ActionBarScene& s) { s.fillWithActions(); },
         1,
         {410, 328, 246, 164, 82, 0},
         -92,
         592,
         400},
        {"the same half shown",
         [](ActionBarScene& s) { s.fillWithActions(); },
         0.5,
         {480, 439, 398, 357, 316, 275},
         229,
         592,
         229 + 492},
        {"the same hidden",
         [](ActionBarScene& s) { s.fillWithActions(); },
         0,
         {550, 550, 550, 550, 550, 550},
         550,
         592,
         550 + 492},
        {"an info row with its three buttons", infoWithButtons, 1, {424, 356, 288, -228}, none, 0, 0},
        {"the slider alone",
         [](ActionBarScene& s) { s.bar->setSliderDisplay(s.bar->createPassSliderDisplay()); },
         1,
         {},
         400,
         100,
         400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ActionBarScene s;
        c.fill(s);
        s.bar->setStretch(c.stretch);
        s.frame();
        EXPECT_EQ(itemXs(*s.bar), c.xs);
        if (std::isnan(c.sliderX)) {
            EXPECT_EQ(s.bar->sliderDisplay(), nullptr);
            EXPECT_EQ(s.bar->sliderBackground(), nullptr);
            continue;
        }
        EXPECT_DOUBLE_EQ(s.bar->sliderDisplay()->x(), c.sliderX);
        ASSERT_NE(s.bar->sliderBackground(), nullptr);
        EXPECT_DOUBLE_EQ(s.bar->sliderBackground()->x(), c.sliderX);
        EXPECT_DOUBLE_EQ(s.bar->sliderBackground()->itemWidth(), c.trackWidth);
        EXPECT_DOUBLE_EQ(s.bar->sliderRightStop(), c.rightStop);
    }
}

TEST(ActionBarDisplay, TheNewestItemStandsRightmost) {
    ActionBarScene s;
    auto& bar = *s.bar;
    EXPECT_EQ(quadCount(bar), 0u);
    auto a = bar.createExploreActionDisplay(1), b = bar.createInfluenceActionDisplay(1),
         c = bar.createResearchActionDisplay(1);
    for (const auto& item : {a, b, c})
        bar.addActionDisplay(item);
    EXPECT_EQ(bar.actionDisplayCount(), 3);
    EXPECT_EQ(bar.getActionDisplayAt(0), c);
    EXPECT_EQ(bar.getActionDisplayAt(2), a);
    EXPECT_EQ(bar.getChildAt(0), c);
    EXPECT_ERROR(bar.getActionDisplayAt(3), runtime::error::RangeError, "index 3 is out of range");
    EXPECT_ERROR(bar.addActionDisplay(nullptr), runtime::error::ArgumentError, "display must not be null");
    // Adding an item held already moves it to the right end.
    bar.addActionDisplay(a);
    EXPECT_EQ(bar.actionDisplayCount(), 3);
    EXPECT_EQ(bar.getActionDisplayAt(0), a);
    bar.removeDisplay(*b, true);
    EXPECT_EQ(bar.actionDisplayCount(), 2);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(b->batch(), nullptr);
    EXPECT_EQ(quadCount(bar), quadCount(*a) + quadCount(*c));
    // The bar's box, whatever its items reach.
    EXPECT_EQ(bar.getBounds(bar.parent()).x, 200);
    EXPECT_EQ(bar.getBounds(&bar).width, 500);
    EXPECT_EQ(bar.getBounds(&bar).height, 32);
}

// The whole bar is one batch: the normal-blended quads of every item, then
// the additive ones; an empty bar draws nothing.
TEST(ActionBarDisplay, AllItemsDrawInTwoGroups) {
    ActionBarScene s;
    enginetest::RecordedFrame empty(800, 200);
    empty.draw(*s.bar);
    EXPECT_EQ(empty.state.drawCount(), 0);

    s.fillWithActions();
    s.frame();
    ASSERT_EQ(s.bar->batch()->renderKeys().size(), 2u);
    EXPECT_EQ(s.bar->batch()->renderKeys()[0].blendMode(), BlendMode::Normal);
    EXPECT_EQ(s.bar->batch()->renderKeys()[1].blendMode(), BlendMode::Add);
    size_t items = quadCount(*s.bar->sliderDisplay());
    for (int32_t i = 0; i < s.bar->actionDisplayCount(); ++i) {
        items += quadCount(*s.bar->getActionDisplayAt(i));
    }
    EXPECT_EQ(quadCount(*s.bar), items);
    // The track is no part of the batch, and its scrolling never rebatches the bar.
    EXPECT_TRUE(s.bar->contentsValid());
    s.clock.advanceTime(0.3);
    s.bar->sliderBackground()->invalidateContents();
    EXPECT_TRUE(s.bar->contentsValid());
    // An item's change rebatches the bar.
    s.bar->getActionDisplayAt(2)->setEnabled(false);
    EXPECT_FALSE(s.bar->contentsValid());
}

// Dragging the knob to the right stop and letting go ends the turn, once;
// with the mouse and with a finger.
TEST(ActionBarDisplay, SlidingTheKnobToItsEndTriggersIt) {
    for (int id : {0, 3}) {
        SCOPED_TRACE(id);
        ActionBarScene s;
        s.fillWithActions();
        s.frame();
        auto knob = s.bar->sliderDisplay();
        s.down(-92 + 30, 16, id);
        EXPECT_TRUE(s.bar->sliderDragged());
        EXPECT_TRUE(knob->pressed());
        // While dragged only the knob is batched.
        EXPECT_EQ(quadCount(*s.bar), quadCount(*knob));
        for (double x = -62; x <= 600; x += 40) {
            s.move(x, 16, id);
        }
        EXPECT_DOUBLE_EQ(knob->x(), 400);
        s.up(600, 16, id);
        EXPECT_FALSE(s.bar->sliderDragged());
        EXPECT_EQ(s.triggered, (std::vector<std::string>{"endTurn"}));
        s.frame();
        EXPECT_DOUBLE_EQ(knob->x(), -92);
        EXPECT_FALSE(knob->pressed());
        EXPECT_GT(quadCount(*s.bar), quadCount(*knob));
    }
}

// The 15 rule: released 14 short of the stop it fires, 15 short it snaps
// back; dragged left of its place it stays there; a plain tap does nothing.
TEST(ActionBarDisplay, TheKnobFiresOnlyNearItsStop) {
    struct Case {
        double moveBy;
        bool fires;
        double heldAt;
    };
    const std::vector<Case> cases{
        {492 - 14, true, 400 - 14}, {492 - 15, false, 400 - 15}, {-50, false, -92}, {0, false, -92}, {2000, true, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveBy);
        ActionBarScene s;
        s.fillWithActions();
        s.frame();
        s.down(-80, 10);
        s.move(-80 + c.moveBy, 10);
        EXPECT_DOUBLE_EQ(s.bar->sliderDisplay()->x(), c.heldAt);
        s.up(-80 + c.moveBy, 10);
        EXPECT_EQ(s.triggered.size(), c.fires ? 1u : 0u);
        s.frame();
        EXPECT_DOUBLE_EQ(s.bar->sliderDisplay()->x(), -92);
    }
}

// A bar that holds only the knob: any release of a touch on it fires; a touch
// from the knob's margin drags it without the pressed look.
TEST(ActionBarDisplay, AKnobAloneFiresOnAnyRelease) {
    ActionBarScene s;
    s.bar->setSliderDisplay(s.bar->createPassSliderDisplay());
    s.frame();
    s.down(420, 10);
    s.up(420, 10);
    EXPECT_EQ(s.triggered, (std::vector<std::string>{"pass"}));
    s.down(420, -5);
    EXPECT_TRUE(s.bar->sliderDragged());
    EXPECT_FALSE(s.bar->sliderDisplay()->pressed());
    s.up(420, -5);
    EXPECT_EQ(s.triggered.size(), 2u);
}

// The pressed look: the full background and a black label drawn normally at 0.4.
TEST(ActionBarDisplay, ThePressedKnobShowsItsOtherLook) {
    ActionBarScene s;
    s.fillWithActions();
    s.frame();
    auto knob = s.bar->sliderDisplay();
    const size_t idleAdditive = quadAlphas(*knob->batch(), BlendMode::Add).size();
    EXPECT_EQ(knob->backgroundImage()->texture(), s.assets->texture("ui/actions/end_turn_empty"));
    s.down(-80, 10);
    if (!knob->contentsValid())
        knob->validateContents();
    EXPECT_EQ(knob->backgroundImage()->texture(), s.assets->texture("ui/actions/end_turn_full"));
    EXPECT_EQ(knob->labelTextField()->color(), 0x000000u);
    EXPECT_TRUE(quadAlphas(*knob->batch(), BlendMode::Add).empty());
    const std::vector<double> normal = quadAlphas(*knob->batch(), BlendMode::Normal);
    ASSERT_EQ(normal.size(), 3 + idleAdditive);
    for (size_t i = 3; i < normal.size(); ++i)
        EXPECT_NEAR(normal[i], 0.4, 0.01);
    s.up(-80, 10);
    EXPECT_EQ(knob->backgroundImage()->texture(), s.assets->texture("ui/actions/end_turn_empty"));
    EXPECT_EQ(knob->labelTextField()->color(), 0x87D9F8u);
}

// The track's arrows scroll without end on the bar's clock; offsetRatio
// always lies in [0, 1).
TEST(ActionBarDisplay, TheTrackScrollsOnTheBarsClock) {
    ActionBarScene s;
    s.fillWithActions();
    s.frame();
    auto track = s.bar->sliderBackground();
    ASSERT_NE(track, nullptr);
    EXPECT_FALSE(track->touchable());
    EXPECT_EQ(track->arrowCount(), (592 + 66) / 12 + 3);
    EXPECT_DOUBLE_EQ(track->backgroundImage()->layoutWidth(), 592 + 4);
    EXPECT_DOUBLE_EQ(track->arrowStrip()->y(), 6);
    EXPECT_TRUE(s.clock.containsTweens(track.get()));
    s.clock.advanceTime(0.25);
    EXPECT_NEAR(track->offsetRatio(), 0.25, 1e-9);
    EXPECT_NEAR(track->arrowStrip()->x(), 8 - 12 + 3, 1e-9);
    s.clock.advanceTime(1);
    EXPECT_NEAR(track->offsetRatio(), 0.25, 1e-9);

    struct Case {
        double set, stored;
    };
    for (const Case& c : std::vector<Case>{{1, 0}, {-0.25, 0.75}, {2.5, 0.5}, {0.5, 0.5}, {-3, 0}}) {
        track->setOffsetRatio(c.set);
        EXPECT_DOUBLE_EQ(track->offsetRatio(), c.stored) << c.set;
        EXPECT_DOUBLE_EQ(track->arrowStrip()->x(), -4 + 12 * c.stored) << c.set;
    }
}

// While the knob is dragged the track is drawn first, its arrows clipped to
// their stretch, then the bar's batch.
TEST(ActionBarDisplay, TheTrackIsDrawnOnlyWhileTheKnobIsDragged) {
    ActionBarScene s;
    s.fillWithActions();
    s.frame();
    enginetest::RecordedFrame resting(800, 200);
    resting.draw(*s.bar);
    for (const auto& d : resting.renderer.draws()) {
        EXPECT_FALSE(d.scissor.has_value());
    }
    s.down(-80, 10);
    enginetest::RecordedFrame dragged(800, 200);
    dragged.draw(*s.bar);
    const auto& draws = dragged.renderer.draws();
    ASSERT_GE(draws.size(), 3u);
    // The track's background: three slices.
    EXPECT_EQ(draws[0].blendMode, BlendMode::Normal);
    EXPECT_EQ(draws[0].triangles, 6);
    EXPECT_FALSE(draws[0].scissor.has_value());
    // Its arrows, additive, clipped to x 8 … width − 58 of the track (at
    // stage x 200 − 92) and to the strip's height.
    EXPECT_EQ(draws[1].blendMode, BlendMode::Add);
    EXPECT_EQ(draws[1].triangles, 2 * s.bar->sliderBackground()->arrowCount());
    ASSERT_TRUE(draws[1].scissor.has_value());
    EXPECT_EQ(draws[1].scissor->x, 108 + 8);
    EXPECT_EQ(draws[1].scissor->width, 592 - 66);
    EXPECT_EQ(draws[1].scissor->height, 20);
    // Then the knob alone, unclipped.
    for (size_t i = 2; i < draws.size(); ++i) {
        EXPECT_FALSE(draws[i].scissor.has_value());
    }
    EXPECT_LT(draws.size(), resting.renderer.draws().size() + 2);
}

// Items added while a slider and track exist push the slider left; the track
// follows it but keeps its width. Replacing the slider stops the old track's
// scrolling and disposes slider and track.
TEST(ActionBarDisplay, ReplacingTheSliderDisposesItAndItsTrack) {
    ActionBarScene s;
    s.fillWithActions();
    s.frame();
    auto oldKnob = s.bar->sliderDisplay();
    auto oldTrack = s.bar->sliderBackground();
    s.bar->addActionDisplay(s.bar->createAcceptActionDisplay());
    s.frame();
    EXPECT_DOUBLE_EQ(oldKnob->x(), -92 - 68);
    EXPECT_DOUBLE_EQ(oldTrack->x(), -92 - 68);
    EXPECT_DOUBLE_EQ(oldTrack->itemWidth(), 592);

    s.bar->setSliderDisplay(s.bar->createPassSliderDisplay());
    EXPECT_FALSE(s.clock.containsTweens(oldTrack.get()));
    EXPECT_EQ(oldKnob->parent(), nullptr);
    EXPECT_EQ(oldKnob->batch(), nullptr);
    EXPECT_EQ(oldTrack->parent(), nullptr);
    EXPECT_EQ(oldTrack->arrowStrip(), nullptr);
    s.frame();
    ASSERT_NE(s.bar->sliderBackground(), nullptr);
    EXPECT_DOUBLE_EQ(s.bar->sliderBackground()->itemWidth(), 592 + 68);
    s.bar->setSliderDisplay(s.bar->sliderDisplay());
    EXPECT_TRUE(s.clock.containsTweens(s.bar->sliderBackground().get()));
    s.bar->setSliderDisplay(nullptr);
    EXPECT_EQ(s.clock.size(), 0u);
    s.frame();
    EXPECT_EQ(s.bar->sliderBackground(), nullptr);
}

// Clearing the bar takes the slider and its track too, and the bar forgets
// them; the controller's order (slider none, then clear) does the same.
TEST(ActionBarDisplay, ClearingTheBarForgetsTheSlider) {
    ActionBarScene s;
    s.fillWithActions();
    s.frame();
    auto knob = s.bar->sliderDisplay();
    s.bar->removeAllDisplays(true);
    EXPECT_EQ(s.bar->numChildren(), 0);
    EXPECT_EQ(s.bar->actionDisplayCount(), 0);
    EXPECT_EQ(s.bar->sliderDisplay(), nullptr);
    EXPECT_EQ(s.bar->sliderBackground(), nullptr);
    EXPECT_EQ(knob->batch(), nullptr);
    EXPECT_EQ(s.clock.size(), 0u);
    s.frame();
    EXPECT_EQ(quadCount(*s.bar), 0u);

    // The knob asked to leave goes through the bar as well.
    s.fillWithActions();
    s.frame();
    s.bar->sliderDisplay()->removeFromParent(true);
    EXPECT_EQ(s.bar->sliderDisplay(), nullptr);
    EXPECT_EQ(s.clock.size(), 0u);
    EXPECT_EQ(s.bar->actionDisplayCount(), 6);
}

// Disposing the bar stops its track's scrolling.
TEST(ActionBarDisplay, DisposingTheBarStopsTheTrack) {
    ActionBarScene s;
    s.fillWithActions();
    s.frame();
    s.bar->dispose();
    EXPECT_EQ(s.clock.size(), 0u);
    s.clock.advanceTime(1);
}

// Items triggered report by their names; a drag report before the first
// layout finds its track.
TEST(ActionBarDisplay, TriggeredItemsAreReportedByName) {
    ActionBarScene s;
    infoWithButtons(s);
    s.frame();
    for (int32_t i = 0; i < s.bar->actionDisplayCount(); ++i) {
        const double x = s.bar->getActionDisplayAt(i)->x() + 20;
        s.down(x, 16);
        s.up(x, 16);
    }
    // The info row takes no touches.
    EXPECT_EQ(s.triggered, (std::vector<std::string>{"back", "cancel", "accept"}));

    // A knob touched before any layout (it still stands at 0) is laid out first.
    ActionBarScene early;
    early.bar->setSliderDisplay(early.bar->createEndTurnSliderDisplay());
    early.down(10, 10);
    ASSERT_NE(early.bar->sliderBackground(), nullptr);
    EXPECT_DOUBLE_EQ(early.bar->sliderDisplay()->x(), 400);
    early.up(10, 10);
    EXPECT_EQ(early.triggered, (std::vector<std::string>{"endTurn"}));
}
