/*
 * Drives a whole battle layer without a screen: groups, centre panel, side buttons, backdrops,
 * touches and drawn lines. The fixture hangs the layer on a clock of its own, so slides and
 * scrolling move only when a test calls advance(), and it records the layer's notices in order as
 * strings. Positions are read after validateLayout() or after a drawn frame, since changes to
 * groups or to the panel's visibility are laid out there. Tests that compare the whole list of
 * notices clear it between steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RenderState.h"
#include "engine/ui/Button.h"
#include "orvik/random/Random.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::battle::BattleLayerDisplay;
using tavimore::display::game::battle::BattleLayerNotice;
using tavimore::display::game::battle::BattleConsts;

namespace {

// Seeds the backdrops. The value does not fit in 32 bits, so the backdrop test also covers how it
// is cut down to a seed.
constexpr double kCreated = 1'700'000'000'000;

struct BattleLayer : ::testing::Test {
    // Members are built in this order and destroyed in reverse. The layer is handed both the
    // assets and the clock, so it must be declared after them.
    std::unique_ptr<tavimore::display::game::battle::BattleAssets> assets = displaytest::battleAssets();
    engine::animation::AnimationClock shared;
    BattleLayerDisplay layer{*assets, displaytest::battleTexts(), 1.5, kCreated, &shared};
    std::vector<std::string> events;

    BattleLayer() {
        for (const char* type :
             {BattleLayerDisplay::SHOW_CENTER_PANEL_FINISHED_EVENT, BattleLayerDisplay::HIDE_CENTER_PANEL_FINISHED_EVENT,
              BattleLayerDisplay::SHOW_LEFT_BUTTON_FINISHED_EVENT, BattleLayerDisplay::HIDE_LEFT_BUTTON_FINISHED_EVENT,
              BattleLayerDisplay::SHOW_RIGHT_BUTTON_FINISHED_EVENT, BattleLayerDisplay::HIDE_RIGHT_BUTTON_FINISHED_EVENT,
              BattleLayerDisplay::LEFT_BUTTON_TRIGGERED_EVENT, BattleLayerDisplay::RIGHT_BUTTON_TRIGGERED_EVENT}) {
            // The type is captured by value, because the loop variable is gone by the time a
            // notice arrives. A notice with a label is stored as "type textID", any other as the
            // bare type.
            layer.addNoticeListener(type, [this, type](engine::notice::Notice& n) {
                auto* labelled = dynamic_cast<BattleLayerNotice*>(&n);
                events.push_back(std::string(type) + (labelled ? " " + labelled->textID() : ""));
            });
        }
        // At this size the scale is 1, so layer units and screen units are the same in the tests
        // that follow.
        layer.scaleToFit(1024, 745);
    }

    // Runs whole frames of 1/60 s, so a time is rounded up to the next frame: 0.21 s takes 13
    // frames, about 0.217 s. The small margin stops summed rounding errors from adding a frame, so
    // 0.25 s stays at 15.
    void advance(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            shared.advanceTime(1.0 / 60);
        }
    }

    // Builds the same string the listener stores, so expected and recorded notices can be compared
    // directly.
    static std::string ev(const char* type, const std::string& key = "") { return key.empty() ? type : std::string(type) + " " + key; }
};

}  // namespace

TEST_F(BattleLayer, TheDesignIsFittedToTheScreen) {
    struct Case {
        double width, height, internalWidth, internalHeight, scale;
    };
    // The internal size is the screen size divided by the scale. For 2048 by 1536 the scale is
    // 1.5, the value given to the constructor, which gives about 1365.33 by 1024. At scale 1 the
    // extra width or height goes to the internal size instead.
    for (const Case& c : {Case{1024, 745, 1024, 745, 1}, Case{1024, 768, 1024, 768, 1},
                          Case{2048, 1536, 2048 / 1.5, 1024, 1.5}, Case{1490, 745, 1490, 745, 1}}) {
        layer.scaleToFit(c.width, c.height);
        EXPECT_NEAR(layer.internalWidth(), c.internalWidth, 1e-9) << c.width << "x" << c.height;
        EXPECT_NEAR(layer.internalHeight(), c.internalHeight, 1e-9);
        EXPECT_NEAR(layer.scaleX(), c.scale, 1e-9);
        // Bounds in the layer's own space are in internal units, so the 2048 screen reports about
        // 1365.33.
        EXPECT_EQ(layer.getBounds(&layer).width, layer.internalWidth());
    }
}

TEST_F(BattleLayer, AShrinkingGroupHandsItsHeightToTheOthersOfItsSide) {
    for (int i = 0; i < 3; ++i) {
        layer.addDefenderFleetGroup();
    }
    // A side has 745 - 28 = 717 units for its groups, so each of three would get 239. At half
    // visibility the middle one asks for 119.5, expected as 120, and the others share the
    // remaining 597.5 as 298.75 each, expected as 299.
    layer.defenderGroups()[1]->setVisibility(0.5);
    layer.validateLayout();
    const auto& side = layer.defenderGroups();
    const std::vector<double> heights{299, 120, 299};
    // Each group starts where the one above ends: 28 + 299 = 327, then 327 + 120 = 447.
    const std::vector<double> ys{28, 327, 447};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(side[i]->h(), heights[i]) << i;
        EXPECT_EQ(side[i]->y(), ys[i]) << i;
        EXPECT_EQ(side[i]->x(), 0);
        EXPECT_EQ(side[i]->w(), 512);
    }
}

TEST_F(BattleLayer, OpeningTheCentrePanelPushesTheHalvesApart) {
    auto defender = layer.addDefenderFleetGroup();
    auto attacker = layer.addAttackerFleetGroup();
    layer.showCenterPanel();
    advance(0.25);
    // After 15 frames the panel is still sliding, and the finished notice must not come early.
    EXPECT_TRUE(events.empty());
    // Brings the total to 31 frames, about 0.517 s, just past the end of the slide.
    advance(0.26);
    EXPECT_EQ(events, std::vector<std::string>{BattleLayerDisplay::SHOW_CENTER_PANEL_FINISHED_EVENT});
    EXPECT_EQ(layer.centerPanelVisibility(), 1);
    // The notice reports the end of the slide, but sizes and places are read only once the layout
    // has been brought up to date.
    layer.validateLayout();
    EXPECT_TRUE(layer.centerPanel()->visible());
    EXPECT_EQ(layer.centerPanel()->x(), 412);
    EXPECT_EQ(layer.centerPanel()->h(), 745 - 28);
    // Each half gives up 100 of its 512 units, which leaves 1024 - 2 × 412 = 200 in the middle for
    // the panel.
    EXPECT_EQ(defender->w(), 412);
    EXPECT_EQ(attacker->w(), 412);
    // An attacker group keeps its x at the right edge while its width shrinks.
    EXPECT_EQ(attacker->x(), 1024);
    EXPECT_EQ(attacker->h(), 717);
    layer.hideCenterPanel();
    advance(0.51);
    // The notice of the earlier show is still in the list, so only the last entry is looked at.
    EXPECT_EQ(events.back(), BattleLayerDisplay::HIDE_CENTER_PANEL_FINISHED_EVENT);
    layer.validateLayout();
    EXPECT_FALSE(layer.centerPanel()->visible());
    EXPECT_EQ(defender->w(), 512);
}

TEST_F(BattleLayer, SideButtonsTakeTouchesOnlyWithThePanelOpen) {
    // Just short of open, to show that touches start at exactly 1 and not somewhere near it.
    layer.setCenterPanelVisibility(0.999);
    engine::render::RecordingRenderer renderer{true, false};
    engine::render::RenderState state{renderer};
    // Draws one complete frame, which also lays the layer out. It is called after each change of
    // visibility, so the button's place and the touch lookup match the new state.
    auto frame = [&] {
        renderer.beginFrame(1024, 745, {0, 0, 1024, 745}, 0);
        state.nextFrame(1024, 745, {0, 0, 1024, 745});
        layer.render(state, 1);
        state.finishQuadBatch();
        renderer.endFrame();
    };
    frame();
    const auto& button = *layer.leftButton();
    // The left button reaches to the left of its own x, so this point lies on it. The same point
    // is used for both visibilities, so only the panel's state can change the answer.
    const runtime::geom::Point onButton(button.x() - 10, button.y() + 20);
    EXPECT_EQ(layer.hitTest(onButton, true), &layer);
    layer.setCenterPanelVisibility(1);
    frame();
    EXPECT_EQ(layer.hitTest(onButton, true), layer.leftButton().get());
    // Everything else lands on the layer, the info bar and the panel too; nothing outside it.
    EXPECT_EQ(layer.hitTest({512, 300}, true), &layer);
    EXPECT_EQ(layer.hitTest({700, 10}, true), &layer);
    // The layer is 1024 wide, so x = 1030 is outside and finds nothing.
    EXPECT_EQ(layer.hitTest({1030, 10}, true), nullptr);
}

TEST_F(BattleLayer, ShowAndHideOfASideButton) {
    // These labels are text IDs: the notices carry them as they are, not the words shown on the
    // button.
    const std::string autoassign(BattleConsts::AUTOASSIGN_BUTTON_LABEL);
    const std::string shoot(BattleConsts::SHOOT_BUTTON_LABEL);
    // A hidden button with the text it already carries still slides in.
    layer.showLeftButton(autoassign);
    EXPECT_TRUE(events.empty());
    // One slide fits into these 13 frames.
    advance(0.21);
    EXPECT_EQ(events, std::vector<std::string>{ev(BattleLayerDisplay::SHOW_LEFT_BUTTON_FINISHED_EVENT, autoassign)});
    events.clear();
    // The button is already out with this label, so the finished notice comes within the call,
    // without any time passing.
    layer.showLeftButton(autoassign);
    EXPECT_EQ(events, std::vector<std::string>{ev(BattleLayerDisplay::SHOW_LEFT_BUTTON_FINISHED_EVENT, autoassign)});
    events.clear();
    // A relabel slides out and in again.
    layer.showLeftButton(shoot);
    // The first slide takes the old label out. A relabel therefore sends the hide notice too, and
    // a listener can't take that notice to mean that the button stays away.
    advance(0.21);
    EXPECT_EQ(events, std::vector<std::string>{BattleLayerDisplay::HIDE_LEFT_BUTTON_FINISHED_EVENT});
    advance(0.21);
    EXPECT_EQ(events, (std::vector<std::string>{BattleLayerDisplay::HIDE_LEFT_BUTTON_FINISHED_EVENT,
                                                ev(BattleLayerDisplay::SHOW_LEFT_BUTTON_FINISHED_EVENT, shoot)}));
    EXPECT_EQ(layer.leftButtonTextID(), shoot);
    events.clear();
    // The button's own notice is sent by hand in place of a touch; the layer answers with its own
    // notice that adds the current text ID. The same object is sent again further down, when the
    // button is hidden.
    engine::notice::Notice tap(engine::ui::Button::TRIGGERED, true);
    layer.leftButton()->dispatchNotice(tap);
    EXPECT_EQ(events, std::vector<std::string>{ev(BattleLayerDisplay::LEFT_BUTTON_TRIGGERED_EVENT, shoot)});
    events.clear();
    layer.hideLeftButton();
    advance(0.21);
    EXPECT_EQ(events, std::vector<std::string>{BattleLayerDisplay::HIDE_LEFT_BUTTON_FINISHED_EVENT});
    events.clear();
    // Hidden: no taps, and a hide finishes at once.
    layer.leftButton()->dispatchNotice(tap);
    layer.hideLeftButton();
    // One entry proves both points: the tap added nothing, and the hide reported without a slide.
    EXPECT_EQ(events, std::vector<std::string>{BattleLayerDisplay::HIDE_LEFT_BUTTON_FINISHED_EVENT});
}

TEST_F(BattleLayer, AHideDuringAShowWaitsForItOnce) {
    const std::string skip(BattleConsts::SKIP_BUTTON_LABEL);
    layer.showRightButton(skip);
    // Six frames in, the show is about half way.
    advance(0.1);
    // The hide doesn't turn the running slide around. It is kept until the show has ended.
    layer.hideRightButton();
    layer.showRightButton(skip);  // a second show while one slides is ignored
    // Together with the first 0.1 s this makes 13 frames, enough for the show to finish but not
    // for the hide that follows.
    advance(0.11);
    EXPECT_EQ(events, std::vector<std::string>{ev(BattleLayerDisplay::SHOW_RIGHT_BUTTON_FINISHED_EVENT, skip)});
    advance(0.21);
    EXPECT_EQ(events, (std::vector<std::string>{ev(BattleLayerDisplay::SHOW_RIGHT_BUTTON_FINISHED_EVENT, skip),
                                                BattleLayerDisplay::HIDE_RIGHT_BUTTON_FINISHED_EVENT}));
    events.clear();
    // The waiting hide must be used up by now. If it were still kept, this show would be followed
    // by another hide within the 0.5 s.
    layer.showRightButton(skip);
    advance(0.5);
    EXPECT_EQ(events, std::vector<std::string>{ev(BattleLayerDisplay::SHOW_RIGHT_BUTTON_FINISHED_EVENT, skip)});
    EXPECT_EQ(layer.rightButtonVisibility(), 1);
}

TEST_F(BattleLayer, AShipIsFoundWithin45UnitsOfItsCentreTheGCDSAnywhereInItsGroup) {
    auto fleet = layer.addDefenderFleetGroup();
    fleet->addShip(*tavimore::model::ship::ShipType::Interceptor(), *tavimore::model::Species::TerranAlliance());
    auto gcds = layer.addAttackerFleetGroup();
    gcds->addGCDS();
    // The layer first gives the groups their sizes, then each group places its ships within them.
    // Bounds and matrix taken before both steps would be out of date.
    layer.validateLayout();
    fleet->validateContents();
    gcds->validateContents();
    auto ship = fleet->getShipByIndex(0);
    const auto box = ship->getBounds(fleet.get());
    const auto toLayer = fleet->getTransformationMatrix(&layer);
    // The centre of the ship as drawn: its art does not start at its origin,
    // so a drop on the middle of the picture must find it.
    auto at = [&](double dx) {
        // The offset is applied in the group's units and then carried over to the layer's, which
        // is the space getShipAt() takes.
        const double gx = box.x + box.width / 2 + dx;
        const double gy = box.y + box.height / 2;
        return runtime::geom::Point(toLayer.transformX(gx, gy), toLayer.transformY(gx, gy));
    };
    // 44 lies within the reach of 45 and 46 just beyond it.
    EXPECT_EQ(layer.getShipAt(at(44).x, at(44).y, false), ship);
    EXPECT_EQ(layer.getShipAt(at(46).x, at(46).y, false), nullptr);
    // The last argument doesn't widen the search for an ordinary ship.
    EXPECT_EQ(layer.getShipAt(at(46).x, at(46).y, true), nullptr);
    // With the argument set, the GCDS is found from a far corner of its group.
    EXPECT_EQ(layer.getShipAt(1000, 700, true), gcds->getShipByIndex(0));
    // Sides are split at the middle, x = 512, and this holds at y = 10 as well, where no group
    // stands.
    EXPECT_TRUE(layer.isAttackerAt(600, 10));
    EXPECT_FALSE(layer.isAttackerAt(500, 10));
    EXPECT_EQ(layer.getGroupAt(100, 100, false), fleet);
    // Groups start at y = 28, below the info bar.
    EXPECT_EQ(layer.getGroupAt(100, 10, false), nullptr);
}

namespace {

// Where a layer of a backdrop lies in its backdrop container.
double layerX(const tavimore::display::components::ParallaxBackgroundDisplay& sky,
              const tavimore::display::components::FixedSizeSpritePtr& layer) {
    // The sum is where the stars appear, whichever of the two x values the scrolling changes.
    return sky.x() + layer->x();
}

}  // namespace

TEST_F(BattleLayer, TheBackdropsAreDoubledSkiesSeededFromTheCreationTime) {
    using tavimore::display::components::ParallaxBackgroundDisplay;
    // The fixture has already scaled the layer, yet the backdrops are not made until the first
    // layout.
    EXPECT_EQ(layer.defenderBackdrop(), nullptr);
    layer.validateLayout();
    const auto& defender = layer.defenderBackdrop();
    const auto& attacker = layer.attackerBackdrop();
    ASSERT_NE(defender, nullptr);
    ASSERT_NE(attacker, nullptr);
    // Each backdrop is the lowest child of its side's container, so whatever else is in there is
    // drawn over it.
    EXPECT_EQ(dynamic_cast<engine::displaylist::Sprite&>(*layer.getChildAt(1)).getChildAt(0), defender);
    EXPECT_EQ(dynamic_cast<engine::displaylist::Sprite&>(*layer.getChildAt(2)).getChildAt(0), attacker);
    // Big stars 0.8 × 2560 and small stars 0.75 × 2560 wide, doubled; as
    // tall as the screen's next multiple of 1280.
    for (const auto& sky : {defender, attacker}) {
        // With two copies side by side, a layer moved by one whole copy still covers the screen:
        // 3840 - 1920 = 1920 units remain of the small stars, more than the 1024 needed.
        EXPECT_DOUBLE_EQ(sky->bigStarsLayer()->w(), 2 * 2048);
        EXPECT_DOUBLE_EQ(sky->smallStarsLayer()->w(), 2 * 1920);
        EXPECT_DOUBLE_EQ(sky->bigStarsLayer()->h(), 1280);
        EXPECT_DOUBLE_EQ(sky->w(), 2 * 2048);
    }
    // The same sky as a backdrop of the creation time's seed (plus one for
    // the attacker) built alike.
    for (const auto& [sky, seed] : {std::pair{defender, kCreated}, std::pair{attacker, kCreated + 1}}) {
        // Only the low 32 bits of the time are used: 1,700,000,000,000 becomes 3,487,918,080, and
        // one more for the attacker. The generator is made anew for each sky, because building a
        // backdrop draws numbers from it.
        orvik::random::Random random(static_cast<double>(static_cast<uint32_t>(static_cast<uint64_t>(seed))));
        // Sizes and seed must both match the layer's own, or the random draws would give other
        // nebulae.
        ParallaxBackgroundDisplay same(2048, 1280, 1920, 1280, 2560, 2560, 2304, 2560, displaytest::battleStore(),
                                       random);
        // Doubling appends the second copy after the first, so the first half of the children can
        // be compared index by index with the single backdrop.
        ASSERT_EQ(sky->nebulaLayer()->numChildren(), 2 * same.nebulaLayer()->numChildren());
        for (int32_t i = 0; i < same.nebulaLayer()->numChildren(); ++i) {
            auto& ours = dynamic_cast<engine::displaylist::Image&>(*sky->nebulaLayer()->getChildAt(i));
            auto& theirs = dynamic_cast<engine::displaylist::Image&>(*same.nebulaLayer()->getChildAt(i));
            EXPECT_EQ(ours.texture(), theirs.texture());
            EXPECT_EQ(ours.scaleX(), theirs.scaleX());
            EXPECT_EQ(ours.rotation(), theirs.rotation());
        }
    }
}

TEST_F(BattleLayer, TheBackdropsScrollApartAtTheirLayersSpeedsAndLoop) {
    layer.addDefenderFleetGroup();
    layer.addAttackerFleetGroup();
    layer.validateLayout();
    const auto& defender = *layer.defenderBackdrop();
    const auto& attacker = *layer.attackerBackdrop();
    // Start places are noted after the layout, since the backdrops don't exist before it; the
    // checks then measure only the movement.
    const double defenderSmall = layerX(defender, defender.smallStarsLayer());
    const double attackerSmall = layerX(attacker, attacker.smallStarsLayer());
    const double attackerBig = layerX(attacker, attacker.bigStarsLayer());
    // In one second the small stars move 1920 / 12.8 = 150 units and the big ones 2048 / 12.8 =
    // 160. The defender's sky goes left and the attacker's right.
    advance(1);
    // One loop lasts 2560 / 200 = 12.8 s; each layer crosses its own width in it.
    EXPECT_NEAR(layerX(defender, defender.smallStarsLayer()), defenderSmall - 1920 / 12.8, 1e-6);
    EXPECT_NEAR(layerX(attacker, attacker.smallStarsLayer()), attackerSmall + 1920 / 12.8, 1e-6);
    EXPECT_NEAR(layerX(attacker, attacker.bigStarsLayer()), attackerBig + 2048 / 12.8, 1e-6);
    // Completes the 12.8 s, 768 frames in all, after which each layer measured here is back at its
    // start.
    advance(11.8);
    EXPECT_NEAR(layerX(defender, defender.smallStarsLayer()), defenderSmall, 1e-6);
    EXPECT_NEAR(layerX(attacker, attacker.bigStarsLayer()), attackerBig, 1e-6);
}

TEST_F(BattleLayer, BehindDefendedPlanetsTheStarsStandStill) {
    layer.addDefenderPlanetGroup(tavimore::model::ResourceType::Science().get(), 1, 2);
    layer.addAttackerFleetGroup();
    layer.validateLayout();
    const auto& defender = *layer.defenderBackdrop();
    const auto& attacker = *layer.attackerBackdrop();
    const double defenderX = layerX(defender, defender.smallStarsLayer());
    const double attackerX = layerX(attacker, attacker.smallStarsLayer());
    advance(1);
    // Compared exactly, because this sky must not move at all, while the attacker's goes on
    // scrolling.
    EXPECT_EQ(layerX(defender, defender.smallStarsLayer()), defenderX);
    EXPECT_NEAR(layerX(attacker, attacker.smallStarsLayer()), attackerX + 1920 / 12.8, 1e-6);
}

TEST_F(BattleLayer, ARemovedGroupLeavesItsSideAndTheClock) {
    auto first = layer.addAttackerFleetGroup();
    auto second = layer.addAttackerFleetGroup();
    // Adding a group also puts the group's own clock on the layer's, so its animations run with
    // the layer.
    EXPECT_TRUE(layer.juggler()->contains(first->juggler().get()));
    first->minimize();
    advance(2.1);
    // The group is taken out through its own call and the layer is not told separately, yet its
    // list and its clock must both follow. The pointer held here keeps the group alive for the
    // checks afterwards.
    first->removeFromParent();
    EXPECT_EQ(layer.attackerGroups().size(), 1u);
    EXPECT_EQ(layer.attackerGroups().front(), second);
    EXPECT_FALSE(layer.juggler()->contains(first->juggler().get()));
    layer.validateLayout();
    // The remaining group gets the full height of its side, 745 - 28.
    EXPECT_EQ(second->h(), 717);
}

TEST_F(BattleLayer, TheLayerClockRunsOnTheSharedOneUntilDisposed) {
    // Time goes from the shared clock to the layer's and from there to the centre panel's, so
    // taking out the layer's clock stops the whole chain.
    EXPECT_TRUE(shared.contains(layer.juggler().get()));
    EXPECT_TRUE(layer.juggler()->contains(layer.centerPanel()->juggler().get()));
    layer.dispose();
    EXPECT_FALSE(shared.contains(layer.juggler().get()));
}

namespace {

struct Lines {
    int vertical = 0;
    int horizontal = 0;
};

// The stretched middles of the thin lines below the info bar in one drawn
// frame: tall narrow quads are dividing lines, wide flat ones separators.
Lines drawnLines(BattleLayerDisplay& layer) {
    engine::render::RecordingRenderer renderer{true, true};
    engine::render::RenderState state{renderer};
    renderer.beginFrame(1024, 745, {0, 0, 1024, 745}, 0);
    state.nextFrame(1024, 745, {0, 0, 1024, 745});
    layer.render(state, 1);
    state.finishQuadBatch();
    renderer.endFrame();
    Lines lines;
    for (const auto& draw : renderer.draws()) {
        // Each quad is four vertices in a row; the condition on q + 3 leaves out an incomplete
        // rest.
        for (size_t q = 0; q + 3 < draw.positions.size(); q += 4) {
            // Starting far outside any real coordinate makes the first vertex set all four limits,
            // and the box doesn't depend on the order of the corners.
            double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
            for (size_t k = q; k < q + 4; ++k) {
                x0 = std::min(x0, draw.positions[k].x);
                x1 = std::max(x1, draw.positions[k].x);
                y0 = std::min(y0, draw.positions[k].y);
                y1 = std::max(y1, draw.positions[k].y);
            }
            // A dividing line is nearly as tall as the 717 units below the bar, and a separator
            // nearly as wide as a half. Asking for y0 > 30 keeps flat quads at the top, such as
            // those of the info bar, out of the count.
            if (y1 - y0 > 600 && x1 - x0 < 20) {
                ++lines.vertical;
            } else if (x1 - x0 > 300 && y1 - y0 < 20 && y0 > 30) {
                ++lines.horizontal;
            }
        }
    }
    return lines;
}

}  // namespace

TEST_F(BattleLayer, OneDividingLineWhileClosedTwoWhileOpenAndASeparatorBetweenGroups) {
    layer.addDefenderFleetGroup();
    layer.addDefenderFleetGroup();
    layer.addAttackerFleetGroup();
    // Drawing lays the new groups out, so no validateLayout() is needed here.
    Lines closed = drawnLines(layer);
    EXPECT_EQ(closed.vertical, 1);
    EXPECT_EQ(closed.horizontal, 1);  // a lone group has none
    // The centre line parts into two as soon as the panel is partly open, not only at the end of
    // the slide.
    layer.setCenterPanelVisibility(0.5);
    EXPECT_EQ(drawnLines(layer).vertical, 2);
}
