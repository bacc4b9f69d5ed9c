// Taps, drags, zoom and fades on the board, through real touches on a manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/WheelNotice.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardRoundOrderTouchHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/InfluenceVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/LayerFadeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/TapHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/TouchScrollHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ZoomHandler.h"
#include "tavimore/display/support/TouchBoardScene.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::TouchBoardScene;
using runtime::geom::Point;
using tavimore::model::board::HexModel;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
using Lines = std::vector<std::string>;

// A placed sector other than the centre that shows at least one planet.
std::shared_ptr<HexModel> outerSectorWithPlanet(TouchBoardScene& b) {
    for (const auto& h : *b.s.model->boardModel()->hexModels()) {
        auto hex = std::dynamic_pointer_cast<HexModel>(h);
        if (hex->idx() != 0 && hex->sector() && b.tile(hex->idx()).planetCount() > 0) return hex;
    }
    return nullptr;
}

TEST(BoardInputTest, ATapReportsTheHexThenThePlanetOnlyOnceTheDoubleTapHasFailed) {
    TouchBoardScene b;
    auto hex = outerSectorWithPlanet(b);
    ASSERT_NE(hex, nullptr);
    auto& tile = b.tile(hex->idx());
    b.aim(tile);
    const std::string idx = std::to_string(hex->idx());
    b.tap(TouchBoardScene::middleOf(*tile.getPlanetDisplayAt(0)));
    b.frame();  // 0.1 s after the tap went up: not yet
    EXPECT_TRUE(b.log.lines.empty());
    b.frames(2);
    EXPECT_EQ(b.log.take(), (Lines{"hex " + idx, "planet " + idx + " 0"}));

    // An empty part of the tile: the hex alone.
    b.tap(tile.localToGlobal(Point(tile.width() / 2, 8)));
    b.frames(4);
    EXPECT_EQ(b.log.take(), (Lines{"hex " + idx}));

    // A second tap within 150 ms: a double tap, which selects nothing (and zooms).
    const Point p = TouchBoardScene::middleOf(*tile.getPlanetDisplayAt(0));
    b.tap(p);
    b.tap(p);
    b.frames(10);
    EXPECT_EQ(b.log.takeNames(), (Lines{"zoomedIn"}));
    EXPECT_EQ(b.sprite().smallLayersVisibility(), 1);
}

TEST(BoardInputTest, AFleetMarkerAndTheSpecialFleetGiveFleetEventsAfterTheHex) {
    TouchBoardScene b;
    auto hex = outerSectorWithPlanet(b);
    auto& sector = *hex->sector();
    sector.setShips(2, *PlayerColor::First(), *ShipType::Cruiser());
    b.controller().updateHex(hex->idx());
    auto& tile = b.tile(hex->idx());
    b.aim(tile);
    auto species = BoardControllerNode::displaySpecies(*b.s.model->playerModelForColor(PlayerColor::First()));
    const std::string idx = std::to_string(hex->idx());
    b.tap(TouchBoardScene::middleOf(*tile.getFleetDisplay(*species)));
    b.frames(4);
    EXPECT_EQ(b.log.take(), (Lines{"hex " + idx, "fleet " + idx + " First"}));

    // The galactic centre's defence is the ancients' fleet.
    auto& centre = b.tile(0);
    ASSERT_NE(centre.specialFleet(), nullptr);
    b.aim(centre);
    b.tap(TouchBoardScene::middleOf(*centre.specialFleet()));
    b.frames(4);
    EXPECT_EQ(b.log.take(), (Lines{"hex 0", "fleet 0 Ancient"}));
}

TEST(BoardInputTest, TapsOnEmptyCellsNeedTheOddsAndResolveOnTheActiveSet) {
    TouchBoardScene b;
    auto& controller = b.controller();
    // An empty cell next to the centre.
    auto& centre = b.tile(0);
    b.aim(centre);
    Point empty;
    int32_t emptyIdx = 0;
    for (const auto& h : *b.s.model->boardModel()->hexModels()) {
        auto hex = std::dynamic_pointer_cast<HexModel>(h);
        if (hex->sector() || std::abs(hex->column()) + std::abs(hex->row()) > 2) continue;
        b.sprite().normal.hexes->getHexCenter(hex->column(), hex->row(), empty);
        empty = b.sprite().normal.hexes->localToGlobal(empty);
        emptyIdx = hex->idx();
        if (empty.x > 0 && empty.x < 1024 && empty.y > 0 && empty.y < 768) break;
    }
    b.tap(empty);
    b.frames(4);
    EXPECT_TRUE(b.log.take().empty());
    std::vector<int32_t> idxes{emptyIdx};
    controller.updateExplorationStats(&idxes, PlayerColor::First());
    controller.showExplorationStats(false);
    b.log.take();
    b.tap(empty);
    b.frames(4);
    EXPECT_EQ(b.log.take(), (Lines{"hex " + std::to_string(emptyIdx)}));

    // Board interaction off: nothing.
    controller.setUserBoardInteractionEnabled(false);
    b.tap(TouchBoardScene::middleOf(*centre.specialFleet()));
    b.frames(4);
    EXPECT_TRUE(b.log.take().empty());
    controller.setUserBoardInteractionEnabled(true);

    // Zoomed out, the small set answers.
    b.sprite().setSmallLayersVisibility(1);
    auto& small = b.tile(0, true);
    b.aim(small);
    b.tap(TouchBoardScene::middleOf(*small.specialFleet()));
    b.frames(4);
    EXPECT_EQ(b.log.take(), (Lines{"hex 0", "fleet 0 Ancient"}));
}

TEST(BoardInputTest, ASectorWithoutItsTileIsAProgrammingError) {
    TouchBoardScene b;
    auto hex = outerSectorWithPlanet(b);
    auto& tile = b.tile(hex->idx());
    b.aim(tile);
    const Point p = TouchBoardScene::middleOf(tile);
    // The odds are shown where the tile was; the tile is gone without an update.
    std::vector<int32_t> idxes{hex->idx()};
    auto sector = hex->sector();
    hex->setSector(nullptr);
    b.controller().updateHex(hex->idx());
    b.controller().updateExplorationStats(&idxes, PlayerColor::First());
    b.controller().showExplorationStats(false);
    hex->setSector(sector);
    EXPECT_THROW(b.controller().tapHandler()->select(p.x, p.y), runtime::error::IllegalOperationError);
}

TEST(BoardInputTest, OneFingerDragsTheBoardAndTwoDoNot) {
    TouchBoardScene b;
    auto& sprite = b.sprite();
    sprite.setHorizontalScrollPosition(1000);
    sprite.setVerticalScrollPosition(1000);
    b.down(0, 500, 400);
    b.move(0, 520, 390);
    EXPECT_EQ(sprite.horizontalScrollPosition(), 980);
    EXPECT_EQ(sprite.verticalScrollPosition(), 1010);
    b.move(0, 600, 400);
    b.up(0, 600, 400);
    EXPECT_EQ(sprite.horizontalScrollPosition(), 900);
    EXPECT_EQ(sprite.verticalScrollPosition(), 1000);
    // Past the limit the board stops there.
    sprite.setHorizontalScrollPosition(50);
    b.down(0, 500, 400);
    b.move(0, 600, 400);
    EXPECT_EQ(sprite.horizontalScrollPosition(), 0);
    b.move(0, 520, 400);
    EXPECT_EQ(sprite.horizontalScrollPosition(), 30);
    b.up(0, 520, 400);
    // Two fingers: no scrolling.
    b.down(0, 500, 400);
    b.down(1, 700, 400);
    b.move(0, 560, 400);
    b.move(1, 760, 400);
    b.up(0, 560, 400);
    b.up(1, 760, 400);
    EXPECT_EQ(sprite.horizontalScrollPosition(), 30);
    // Interaction off: the pan recogniser itself is off.
    b.controller().setUserBoardInteractionEnabled(false);
    EXPECT_FALSE(b.controller().touchScrollHandler()->enabled());
    b.down(0, 500, 400);
    b.move(0, 600, 400);
    b.up(0, 600, 400);
    EXPECT_EQ(sprite.horizontalScrollPosition(), 30);
}

TEST(BoardInputTest, WheelSpaceAndPinchCrossFadeWithOneEventPerStartedZoom) {
    TouchBoardScene b;
    auto& sprite = b.sprite();
    auto& zoom = *b.controller().zoomHandler();
    // A small wheel turn does nothing; a notch toward the user zooms in at the pointer.
    zoom.onWheel(600, 400, -0.5);
    EXPECT_FALSE(zoom.zooming());
    zoom.onWheel(600, 400, -1);
    ASSERT_TRUE(zoom.zoomingIn());
    EXPECT_EQ(sprite.centerOffset().x, 600 - sprite.view->x() - 512);
    b.frames(3);  // 0.15 s of 0.3
    const double halfway = sprite.smallLayersVisibility();
    EXPECT_NEAR(halfway, 0.125, 1e-9);  // ease-in: t³
    // A notch back reverses it: the zoom-in event at once, then 0.3 s back.
    zoom.onWheel(600, 400, 1);
    EXPECT_EQ(b.log.take(), (Lines{"zoomedIn @" + b.log.time()}));
    EXPECT_TRUE(zoom.zoomingOut());
    b.frames(7);
    EXPECT_EQ(sprite.smallLayersVisibility(), 0);
    EXPECT_EQ(b.log.takeNames(), (Lines{"zoomedOut"}));
    EXPECT_EQ(sprite.centerOffset().x, 0);
    EXPECT_EQ(sprite.centerOffset().y, 0);

    // Space released switches; not while board interaction is off.
    sprite.key(ZoomHandler::KEY_SPACE, true);
    EXPECT_FALSE(zoom.zooming());
    sprite.key(ZoomHandler::KEY_SPACE, false);
    EXPECT_TRUE(zoom.zoomingIn());
    b.frames(7);
    EXPECT_EQ(sprite.smallLayersVisibility(), 1);
    b.log.take();
    b.controller().setUserBoardInteractionEnabled(false);
    sprite.key(ZoomHandler::KEY_SPACE, false);
    EXPECT_FALSE(zoom.zooming());

    // Pinching apart at the small stack zooms back out, whatever the flag.
    b.down(0, 400, 400);
    b.down(1, 500, 400);
    b.move(1, 560, 400);  // past three times the threshold: began, not acted on
    EXPECT_FALSE(zoom.zooming());
    b.move(1, 600, 400);
    EXPECT_TRUE(zoom.zoomingOut());
    b.up(0, 400, 400);
    b.up(1, 600, 400);
    b.frames(7);
    EXPECT_EQ(b.log.takeNames(), (Lines{"zoomedOut"}));
    // Fingers apart at the normal stack: nothing.
    b.down(0, 400, 400);
    b.down(1, 500, 400);
    b.move(1, 560, 400);
    b.move(1, 620, 400);
    b.up(0, 400, 400);
    b.up(1, 620, 400);
    EXPECT_FALSE(zoom.zooming());
    b.controller().setUserBoardInteractionEnabled(true);

    // Without animation while one runs the same way: it completes, one event.
    zoom.zoomIn(true);
    zoom.zoomIn(false);
    EXPECT_EQ(sprite.smallLayersVisibility(), 1);
    EXPECT_EQ(b.log.take().size(), 1u);
    b.frames(7);
    EXPECT_TRUE(b.log.take().empty());
}

TEST(BoardInputTest, OverlayFadesEndInOneEventEachAndClearTheCutOuts) {
    TouchBoardScene b;
    auto& controller = b.controller();
    auto& clock = controller.animationClock();
    auto& normal = *b.sprite().normal.hexes;
    controller.updateHexOverlay({0});
    ASSERT_EQ(normal.cutoutCount(), 1);
    controller.showOverlay(true);
    EXPECT_FALSE(controller.overlayVisible());  // not yet above 0
    clock.advanceTime(0.1);
    const double partway = normal.overlayVisibility();
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 1);
    EXPECT_TRUE(controller.overlayVisible());
    // A hide 0.1 s in: the shown event at once, the hidden one 0.25 s later, from where it was.
    controller.hideOverlay(true);
    EXPECT_EQ(b.log.take(), (Lines{"overlayShown @0.10"}));
    EXPECT_FALSE(controller.overlayVisible());
    clock.advanceTime(0.1);
    EXPECT_LT(normal.overlayVisibility(), partway);
    clock.advanceTime(0.15);
    EXPECT_EQ(b.log.take(), (Lines{"overlayHidden @0.35"}));
    EXPECT_EQ(normal.overlayVisibility(), 0);
    EXPECT_EQ(b.sprite().small.hexes->overlayVisibility(), 0);
    EXPECT_EQ(normal.cutoutCount(), 0);

    // Kept cut-outs; a hide without animation completes a running hide with its own flag.
    controller.updateHexOverlay({0});
    controller.showOverlay(false);
    EXPECT_EQ(b.log.take(), (Lines{"overlayShown @0.35"}));
    EXPECT_EQ(normal.overlayVisibility(), 1);
    controller.hideOverlay(true, false);
    clock.advanceTime(0.1);
    controller.hideOverlay(false);
    EXPECT_EQ(b.log.take(), (Lines{"overlayHidden @0.45"}));
    EXPECT_EQ(normal.cutoutCount(), 1);
    clock.advanceTime(1);
    EXPECT_TRUE(b.log.take().empty());
}

TEST(BoardInputTest, TheOddsShowAtFullStrengthFirstAndFadeFromZeroAfterAHide) {
    TouchBoardScene b;
    auto& controller = b.controller();
    auto& clock = controller.animationClock();
    auto& odds = *b.sprite().normal.odds;
    odds.setVisible(false);  // as the game screen makes it: invisible at full alpha
    ASSERT_EQ(odds.alpha(), 1);
    EXPECT_FALSE(controller.explorationStatsVisible());
    const std::string t0 = b.log.time();
    controller.showExplorationStats(true);
    EXPECT_TRUE(odds.visible());
    EXPECT_TRUE(b.sprite().small.odds->visible());
    EXPECT_EQ(odds.alpha(), 1);
    EXPECT_TRUE(controller.explorationStatsVisible());
    clock.advanceTime(0.25);
    auto lines = b.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 21), "explorationStatsShown");
    // A show while fully shown: still one event after 0.25 s.
    controller.showExplorationStats(true);
    clock.advanceTime(0.2);
    EXPECT_TRUE(b.log.take().empty());
    clock.advanceTime(0.05);
    EXPECT_EQ(b.log.take().size(), 1u);
    controller.hideExplorationStats(true);
    EXPECT_FALSE(controller.explorationStatsVisible());
    clock.advanceTime(0.25);
    EXPECT_FALSE(odds.visible());
    EXPECT_TRUE(b.sprite().small.odds->visible());  // the small one stays, at alpha 0
    EXPECT_EQ(b.sprite().small.odds->alpha(), 0);
    b.log.take();
    controller.showExplorationStats(true);
    clock.advanceTime(0.125);
    EXPECT_NEAR(odds.alpha(), 0.5, 1e-9);
}

TEST(BoardInputTest, ShiftAndTwoFingerTapsToggleTheInfluenceMapWhichFollowsItsToggleEachFrame) {
    TouchBoardScene b;
    auto& controller = b.controller();
    auto& sprite = b.sprite();
    auto& influence = *sprite.normal.influence;
    influence.setAlpha(1);  // made invisible at full alpha
    auto& handler = *controller.influenceHandler();
    // The first frame fades them to 0, with one hidden event.
    b.frame();
    EXPECT_TRUE(handler.influenceBeingHidden());
    b.frames(6);
    auto lines = b.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 15), "influenceHidden");
    EXPECT_EQ(influence.alpha(), 0);

    // Shift released twice quickly: the second reverses the first at once.
    sprite.key(InfluenceVisibilityHandler::KEY_SHIFT, true);
    EXPECT_FALSE(handler.influenceBeingAnimated());
    sprite.key(InfluenceVisibilityHandler::KEY_SHIFT, false);
    EXPECT_TRUE(handler.influenceBeingShown());
    EXPECT_TRUE(influence.visible());
    b.frame();
    sprite.key(InfluenceVisibilityHandler::KEY_SHIFT, false);
    lines = b.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 14), "influenceShown");
    b.frames(6);
    lines = b.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 15), "influenceHidden");
    EXPECT_FALSE(influence.visible());

    // Interaction off: Shift does nothing and the toggle keeps its value.
    controller.setUserBoardInteractionEnabled(false);
    sprite.key(InfluenceVisibilityHandler::KEY_SHIFT, false);
    EXPECT_FALSE(handler.influenceKeyToggled());
    EXPECT_FALSE(handler.influenceBeingAnimated());
    controller.setUserBoardInteractionEnabled(true);

    // A two-finger tap shows it.
    b.down(0, 400, 400);
    b.down(1, 480, 400);
    b.up(0, 400, 400);
    b.up(1, 480, 400);
    EXPECT_TRUE(handler.influenceKeyToggled());
    b.frames(6);
    EXPECT_EQ(influence.alpha(), 1);
    // Pulled back by hand, it returns to the toggle's state on the next frame.
    influence.setAlpha(0.3);
    b.frame();
    EXPECT_TRUE(handler.influenceBeingShown());
}

}  // namespace

namespace {

TEST(BoardInputTest, TouchingAnotherPlayerOnTheRoundOrderPanelDrawsTheBoardAsThatPlayerSeesIt) {
    TouchBoardScene b;
    auto& panel = b.sprite().roundOrder;
    panel.display->setPosition(0, 700);
    b.root->addChild(panel.display);
    // Two slots side by side; below them, no player.
    panel.indexAt = [](double x, double y) { return y > 40 ? -1 : (x < 100 ? 0 : 1); };
    panel.setSelectedPlayerIndex(0);
    std::vector<std::string> seen;
    b.s.rules->connection = [&](const auto&, const auto&, const auto& color, const auto&) {
        const std::string name = color ? color->value() : "none";
        if (seen.empty() || seen.back() != name) seen.push_back(name);
        return false;
    };
    const auto& order = *b.s.model->playerOrder();
    const std::string second =
        order.size() > 1 ? order.getAs<PlayerColor>(1)->value()
                         : b.s.model->playerModels()->getAs<tavimore::model::player::PlayerModel>(1)->color()->value();
    const std::string current = b.s.model->currentPlayerColor()->value();
    // On the selected player: nothing; sliding to the other: that player's view; lifting: the current one's.
    b.down(0, 50, 710);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(b.controller().roundOrderHandler()->tracking());
    b.move(0, 150, 710);
    EXPECT_EQ(seen, (Lines{second}));
    b.up(0, 150, 710);
    EXPECT_EQ(seen, (Lines{second, current}));
    EXPECT_FALSE(b.controller().roundOrderHandler()->tracking());
    // Between the players and never on one: nothing, and the end does nothing.
    seen.clear();
    b.down(0, 50, 750);
    b.move(0, 150, 750);
    b.up(0, 150, 750);
    EXPECT_TRUE(seen.empty());
    // Interaction off does not matter here.
    b.controller().setUserBoardInteractionEnabled(false);
    b.down(0, 150, 710);
    b.up(0, 150, 710);
    EXPECT_EQ(seen, (Lines{second, current}));
}

}  // namespace

namespace {

TEST(BoardInputTest, WhileASectorTurnsADragOnItsRingTurnsItAndOneFurtherOutScrolls) {
    TouchBoardScene b;
    auto& sprite = b.sprite();
    auto& centre = b.tile(0);
    b.aim(centre);
    b.controller().enableHexRotation(0);
    sprite.setHorizontalScrollPosition(1000);
    // 1.4 edge lengths out: the ring's, wherever the finger then goes.
    const double edge = 150;
    b.down(0, 512, 384 - 1.4 * edge);
    b.move(0, 512 + 60, 384 - 1.4 * edge);
    b.move(0, 512 + 400, 384 - 1.4 * edge);
    b.up(0, 512 + 400, 384 - 1.4 * edge);
    EXPECT_EQ(sprite.horizontalScrollPosition(), 1000);
    auto lines = b.log.takeNames();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "began Forward");
    EXPECT_EQ(lines.back().substr(0, 8), "finished");
    // 1.6 edge lengths out: the board scrolls and the ring stays.
    b.down(0, 512, 384 - 1.6 * edge);
    b.move(0, 512 + 60, 384 - 1.6 * edge);
    b.up(0, 512 + 60, 384 - 1.6 * edge);
    EXPECT_EQ(sprite.horizontalScrollPosition(), 940);
    EXPECT_TRUE(b.log.takeNames().empty());
}

TEST(BoardInputTest, ADoubleTapWhileZoomingOutReversesTheZoom) {
    TouchBoardScene b;
    auto& zoom = *b.controller().zoomHandler();
    zoom.zoomIn(false);
    zoom.zoomOut(true);
    b.frame();
    b.log.take();
    zoom.onDoubleTap(512, 384);
    EXPECT_EQ(b.log.takeNames(), (Lines{"zoomedOut"}));
    EXPECT_TRUE(zoom.zoomingIn());
}

}  // namespace

namespace {

TEST(BoardInputTest, ATapOnTheOrbitalReportsItAfterThePlanetsOfItsHex) {
    TouchBoardScene b;
    auto hex = outerSectorWithPlanet(b);
    auto& tile = b.tile(hex->idx());
    if (!tile.getOrbital()) tile.addOrbital();
    b.aim(tile);
    const std::string idx = std::to_string(hex->idx());
    b.tap(TouchBoardScene::middleOf(*tile.getOrbital()));
    b.frames(4);
    EXPECT_EQ(b.log.take(), (Lines{"hex " + idx, "planet " + idx + " " + std::to_string(tile.planetCount())}));
}

}  // namespace
