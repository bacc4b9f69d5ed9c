/*
 * Draws a three-seat starting board through the controller and compares the picture with a stored
 * reference. The test first fixes the time of the shared tweens, then supplies connection and
 * exploration rules read from the board model, and gives each seat its sector and ships. Only then
 * does it have the controller update hexes, grid, odds and overlay, since these draw from the
 * model as it stands at the call. The finished normal layer set is scaled, centred and captured.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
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

using tavimore::display::game::tween::ColonizationShipsTween;
using tavimore::display::game::tween::PlanetTransitionTween;
using tavimore::model::board::HexModel;
using tavimore::model::PlayerColor;

// The start of a 3-seat game as the controller draws it from the model on
// the normal set: every hex and the grid updated, the first seat's
// explorable hexes showing their odds and cut out of the half-faded overlay.
TEST(BoardControllerScreenshot, AStartingBoardDrawnFromTheModel) {
    enginetest::PixelScene scene(640, 720, 0x05070D);
    // Without a usable pixel scene the test is skipped, with the reason given, rather than failed.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    PlanetTransitionTween& surfaces = PlanetTransitionTween::instance();
    // The tween is a shared instance whose time depends on what ran before. Adding the rest of its
    // duration first cancels that: from any time t the total is DURATION + 3.7, so the picture
    // shows the same moment.
    surfaces.advanceTime(PlanetTransitionTween::DURATION - surfaces.time() + 3.7);
    ColonizationShipsTween& ships = ColonizationShipsTween::instance();
    ships.advanceTime(ColonizationShipsTween::DURATION - ships.time() + 1);

    game_model_test_support::Factories factories;
    displaytest::BoardControllerScene s(factories.standard(game_model_test_support::firstSeats(3)));
    s.completeAll();
    auto& controller = *s.controller;
    const auto& board = *s.model->boardModel();
    // Wormholes meet when both sides have one.
    s.rules->connection = [&board](const auto& sector, const auto& direction, const auto&, const auto&) {
        auto hex = board.hexModelForSectorNumber(sector->sectorNumber());
        // The neighbour's cell is this hex's row and column plus the direction's steps; at the
        // board's edge there may be no such hex, hence the null test first.
        auto other = board.hexModelForRowAndColumn(hex->row() + direction->row, hex->column() + direction->col);
        // The shared edge faces the opposite way from the neighbour's side, so its wormhole is
        // looked up with the inverted direction.
        return other && other->sector() && sector->isWormHoleForHexDirection(*direction) &&
               other->sector()->isWormHoleForHexDirection(*direction->invert());
    };
    s.rules->explore = [&board](const auto& hex, const auto& direction, const auto& color, const auto&) {
        auto other = board.hexModelForRowAndColumn(hex->row() + direction->row, hex->column() + direction->col);
        // Explorable means an empty cell next to one of the player's own sectors that has a
        // wormhole on the shared side. The neighbour needs none, as it has no sector yet.
        return other && !other->sector() && hex->sector() && hex->sector()->ownerColor() == color &&
               hex->sector()->isWormHoleForHexDirection(*direction);
    };
    // Each seat holds its start sector with two interceptors; the first seat also a cruiser.
    size_t seat = 0;
    const auto& players = *s.model->playerModels();
    for (const auto& h : *board.hexModels()) {
        auto hex = std::dynamic_pointer_cast<HexModel>(h);
        // Passes over empty cells and the centre, and over further sectors once each seat has one.
        if (!hex->sector() || hex->idx() == 0 || seat >= static_cast<size_t>(players.size())) continue;
        // The seat number goes up here, so in the cruiser check below 1 stands for the first seat,
        // not the second.
        const auto& color = players.getAs<tavimore::model::player::PlayerModel>(static_cast<int32_t>(seat++))->color();
        hex->sector()->setOwnerColor(color);
        hex->sector()->setShips(2, *color, *tavimore::model::ship::ShipType::Interceptor());
        if (seat == 1) hex->sector()->setShips(1, *color, *tavimore::model::ship::ShipType::Cruiser());
    }
    for (const auto& hex : *board.hexModels()) controller.updateHex(std::dynamic_pointer_cast<HexModel>(hex)->idx());
    controller.updateEntireGrid(PlayerColor::First());
    controller.updateExplorationStats(nullptr, players.getAs<tavimore::model::player::PlayerModel>(0)->color());
    std::vector<int32_t> explorable;
    for (const auto& h : *board.hexModels()) {
        auto hex = std::dynamic_pointer_cast<HexModel>(h);
        // The explorable hexes are read back from the odds layer, so this must follow
        // updateExplorationStats.
        if (s.sprite().normal.odds->getHexDisplayForCoords(hex->column(), hex->row())) explorable.push_back(hex->idx());
    }
    controller.updateHexOverlay(explorable);
    auto& set = s.sprite().normal;
    set.hexes->setOverlayVisibility(0.2);
    set.odds->setVisible(true);
    set.influence->setVisible(true);
    set.odds->validateContents();
    runtime::geom::Point centre;
    set.hexes->getHexCenter(0, 0, centre);
    const double scale = 0.3;
    set.root->setScale(scale);
    // Puts the middle of hex (0, 0) at the middle of the 640 by 720 picture: a centre at x 2000
    // gives 320 - 600 = -280, and 600 further on is 320.
    set.root->setPosition(320 - centre.x * scale, 360 - centre.y * scale);
    scene.root->addChild(set.root);
    engine::texture::Bitmap drawn = scene.capture();
    scene.root->removeChild(set.root);
    // Makes sure the picture really includes odds and cut-outs, which an empty list would leave
    // out.
    EXPECT_FALSE(explorable.empty());
    EXPECT_TRUE(enginetest::matchesReference(drawn, "board_controller_start", 8, 64, "tavimore/display/reference"));
}

}  // namespace
