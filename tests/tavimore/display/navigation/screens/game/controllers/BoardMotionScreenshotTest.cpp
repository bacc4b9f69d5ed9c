// How the zoom's cross-fade, the rotation ring and a move's line look.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/navigation/screens/game/controllers/HexRotationHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ZoomHandler.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using tavimore::display::game::tween::ColonizationShipsTween;
using tavimore::display::game::tween::PlanetTransitionTween;
using tavimore::model::board::HexModel;
using tavimore::model::PlayerColor;

// The game sprite's cross-fade as the screen makes it, to look at: the
// small stack at alpha v and the normal one at 1 − v, both scaled between
// the two hex sizes so that the centre hex stays at the picture's middle.
class CrossFadeSprite : public displaytest::FakeGameScreenSprite {
public:
    void setSmallLayersVisibility(double v) override {
        FakeGameScreenSprite::setSmallLayersVisibility(v);
        const double ratio = 150.0 / 80.0;
        place(*normal.root, normal, base * (1 + (1 / ratio - 1) * v), 1 - v);
        place(*small.root, small, base * (ratio + (1 - ratio) * v), v);
    }
    double base = 0.32;
    double midX = 320;
    double midY = 360;

private:
    void place(engine::displaylist::DisplayObject& root, displaytest::BoardLayerSet& set, double scale, double alpha) {
        runtime::geom::Point centre;
        set.hexes->getHexCenter(0, 0, centre);
        root.setScaleX(scale);
        root.setScaleY(scale);
        root.setAlpha(alpha);
        root.setPosition(midX - centre.x * scale, midY - centre.y * scale);
    }
};

struct MotionBoard {
    MotionBoard() : s(factories.standard(game_model_test_support::firstSeats(3))) {
        PlanetTransitionTween& surfaces = PlanetTransitionTween::instance();
        surfaces.advanceTime(PlanetTransitionTween::DURATION - surfaces.time() + 3.7);
        ColonizationShipsTween& ships = ColonizationShipsTween::instance();
        ships.advanceTime(ColonizationShipsTween::DURATION - ships.time() + 1);
        s.screen->sprite = std::make_shared<CrossFadeSprite>();
        s.completeAll();
        size_t seat = 0;
        const auto& players = *s.model->playerModels();
        for (const auto& h : *s.model->boardModel()->hexModels()) {
            auto hex = std::dynamic_pointer_cast<HexModel>(h);
            if (!hex->sector() || hex->idx() == 0 || seat >= static_cast<size_t>(players.size())) continue;
            const auto& color = players.getAs<tavimore::model::player::PlayerModel>(static_cast<int32_t>(seat++))->color();
            hex->sector()->setOwnerColor(color);
            hex->sector()->setShips(2, *color, *tavimore::model::ship::ShipType::Interceptor());
        }
        for (const auto& hex : *s.model->boardModel()->hexModels()) {
            s.controller->updateHex(std::dynamic_pointer_cast<HexModel>(hex)->idx());
        }
        s.controller->updateEntireGrid();
        for (auto* set : {&s.sprite().normal, &s.sprite().small}) {
            set->influence->setAlpha(0);
            set->influence->setVisible(false);
        }
    }
    CrossFadeSprite& sprite() { return static_cast<CrossFadeSprite&>(s.sprite()); }

    game_model_test_support::Factories factories;
    displaytest::BoardControllerScene s;
};

// A third of the way into a zoom to the small hexes: both pictures of the
// same board, the normal one fading out as it shrinks onto the small one.
TEST(BoardMotionScreenshot, TheZoomCrossFadesBetweenTheTwoStacks) {
    enginetest::PixelScene scene(640, 720, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    MotionBoard b;
    b.sprite().setSmallLayersVisibility(0);
    b.s.controller->zoomHandler()->zoomIn(true);
    b.s.controller->animationClock().advanceTime(0.21);
    EXPECT_NEAR(b.sprite().smallLayersVisibility(), std::pow(0.7, 3), 1e-9);
    scene.root->addChild(b.sprite().normal.root);
    scene.root->addChild(b.sprite().small.root);
    engine::texture::Bitmap drawn = scene.capture();
    scene.root->removeChildren();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "board_zoom_cross_fade", 8, 64, "tavimore/display/reference"));
}

// The ring over a start sector being turned, a little past a sixth
// clockwise, with its wormhole marks turning along; and a fleet's line
// from the centre upwards, most of it drawn.
TEST(BoardMotionScreenshot, TheRotationRingTurnsWithTheFingerAndAMoveDrawsItsLine) {
    enginetest::PixelScene scene(640, 720, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    MotionBoard b;
    auto& controller = *b.s.controller;
    auto& sprite = b.sprite();
    sprite.base = 0.5;
    sprite.setSmallLayersVisibility(0);
    int32_t idx = 0;
    for (const auto& h : *b.s.model->boardModel()->hexModels()) {
        auto hex = std::dynamic_pointer_cast<HexModel>(h);
        if (hex->sector() && hex->idx() != 0) {
            idx = hex->idx();
            break;
        }
    }
    controller.enableHexRotation(idx);
    auto& ring = *controller.hexRotationHandler();
    auto& layer = *sprite.normal.hexes;
    auto tile = layer.getHexDisplayForCoords(HexModel::columnWithIdx(idx), HexModel::rowWithIdx(idx));
    const runtime::geom::Point c =
        layer.localToGlobal(runtime::geom::Point(tile->x() + tile->width() / 2, tile->y() + tile->height() / 2));
    const double r = 60;
    ring.dragBegan(c.x, c.y - r);
    const double turn = std::numbers::pi / 3 * 1.2;
    ring.dragChanged(c.x + std::sin(turn) * r, c.y - std::cos(turn) * r);
    // A move from the centre toward its neighbour above: after its 0.5 s focus, the flash, then the line.
    const auto& up = *tavimore::model::board::HexDirection::Forward();
    controller.moveShip(true, PlayerColor::First(), {0, HexModel::idxWithColumnAndRow(up.col, up.row)});
    controller.animationClock().advanceTime(0.5);
    controller.animationClock().advanceTime(0.5);
    scene.root->addChild(sprite.normal.root);
    engine::texture::Bitmap drawn = scene.capture();
    scene.root->removeChildren();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "board_rotation_ring", 8, 64, "tavimore/display/reference"));
}

}  // namespace
