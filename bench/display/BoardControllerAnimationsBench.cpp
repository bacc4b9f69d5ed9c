/*
 * Measures what one clock step costs the board controller while its animations overlap. The set-up
 * fills a board for three seats, picks a route of three hexes and listens for the end of the
 * ship's move. Each pass of the loop then restarts whatever has finished and advances the
 * controller's clock by a sixtieth of a second. The move reports its end by an event, while the
 * zoom and the overlay are asked for their state.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "quandrel/event/Listener.h"
#include "tavimore/display/navigation/screens/game/controllers/LayerFadeHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ZoomHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"

namespace {

namespace controllers = tavimore::display::navigation::screens::game::controllers;
using tavimore::model::board::HexModel;

// One 60 Hz step of the board controller's own clock while everything it
// animates runs at once: a fleet's route, the zoom cross-fade, the
// overlay and odds fades and the influence check, each restarted as soon
// as it ends. The layers are not drawn: this is the controller's work alone.
void BM_BoardControllerAnimationStep(benchmark::State& state) {
    game_model_test_support::Factories factories;
    displaytest::BoardControllerScene s(factories.standard(game_model_test_support::firstSeats(3)));
    s.screen->display();
    s.sprite().width = 3000;
    s.sprite().height = 3000;
    s.completeAll();
    auto& controller = *s.controller;
    // Every hex is updated once before the loop, so this first fill of the board is not timed.
    for (const auto& hex : *s.model->boardModel()->hexModels()) {
        controller.updateHex(std::dynamic_pointer_cast<HexModel>(hex)->idx());
    }
    const auto& up = *tavimore::model::board::HexDirection::Forward();
    // The route starts at index 0 and goes on to the hexes at one and two times the column and row
    // of the Forward direction.
    const std::vector<int32_t> route{0, HexModel::idxWithColumnAndRow(up.col, up.row),
                                     HexModel::idxWithColumnAndRow(2 * up.col, 2 * up.row)};
    controller.focusOnHexes(route, false, true);
    bool moving = false;
    // The listener clears the flag that the loop tests, which is how a finished move leads to the
    // next. The flag's address serves as the listener's key.
    controller.addEventListener(controllers::event::BoardControllerEvent::SHIP_MOVE_FINISHED,
                                quandrel::event::Listener::keyed(&moving, [&moving] { moving = false; }));
    auto& clock = controller.animationClock();
    bool show = true;
    // The restarts are timed too, so the figure is an average over steps that start an animation
    // and steps that only advance.
    for (auto _ : state) {
        // The flag is set before the move starts: were the end reported during the call itself,
        // setting it afterwards would block every later move.
        if (!moving) {
            moving = true;
            controller.moveShip(true, tavimore::model::PlayerColor::First(), route);
        }
        if (!controller.zoomHandler()->zooming()) controller.zoomHandler()->switchZoom(true);
        // Only the overlay is asked, and the odds change along with it. The first pass shows both,
        // the next one that finds the overlay at rest hides both, and so on in turn.
        if (!controller.overlayHandler()->beingAnimated()) {
            if (show) controller.showOverlay(true);
            else controller.hideOverlay(true, false);
            if (show) controller.showExplorationStats(true);
            else controller.hideExplorationStats(true);
            show = !show;
        }
        // Comes last, so that an animation restarted in this pass also gets its first step in it.
        clock.advanceTime(1.0 / 60);
    }
}
BENCHMARK(BM_BoardControllerAnimationStep);

}  // namespace
