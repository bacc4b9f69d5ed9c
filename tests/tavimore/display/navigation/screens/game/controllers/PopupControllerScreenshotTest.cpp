#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "runtime/Value.h"
#include "tavimore/display/support/MidGameHud.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using displaytest::PopupControllerScene;
namespace model = tavimore::model;
using model::ship::ShipType;

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

model::GameModelNodePtr fourSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(4));
}

// The game screen's HUD (a mid-game HUD behind the dim) with the popup the
// controller built, drawn offscreen.
engine::texture::Bitmap drawHud(PopupControllerScene& s, enginetest::PixelScene& scene) {
    displaytest::fillHud(s.ui());
    scene.root->addChild(s.screen->sprite);
    engine::texture::Bitmap drawn = scene.capture();
    scene.root->removeChildren();
    return drawn;
}

}  // namespace

// Look at tests/tavimore/display/reference/popup_controller_new_round.png:
// round 3 of a four-seat game, the six technologies drawn for it (the
// plasma cannon twice, counted once with its badge), the seats in this
// round's turn order with their victory-point ranges, over the dimmed HUD.
TEST(PopupControllerScreenshot, TheNewRoundPopupFromAFourSeatGame) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    displaytest::setPulsePhase(2.5);
    PopupControllerScene s(fourSeatGame());
    s.completeAll();
    s.model->setCurrentRound(2);
    auto techs = s.model->lastAddedTechnologies();
    techs->removeRange(0, techs->size());
    for (const char* name :
         {"plasma-cannon", "neutron-bombs", "advanced-mining", "phase-shield", "starbase", "plasma-cannon"}) {
        techs->add(runtime::Value(s.model->technologyWithName(name)));
    }
    int32_t i = 0;
    s.rules->range = [&i](const std::shared_ptr<model::PlayerColor>&) {
        ++i;
        return i % 2 ? std::array<int32_t, 2>{3 + i, 3 + i} : std::array<int32_t, 2>{i, 2 * i + 1};
    };
    s.controller->showNewRoundPopup(false);
    engine::texture::Bitmap drawn = drawHud(s, scene);
    EXPECT_TRUE(enginetest::matchesReference(drawn, "popup_controller_new_round", 8, 200, kReferences));
}

// Look at tests/tavimore/display/reference/popup_controller_fleet.png: the
// first seat's fleet in a sector of a four-seat game (two
// interceptors and a cruiser against the species' limits, the other two
// types dimmed), each card filled from the seat's blueprints.
TEST(PopupControllerScreenshot, APlayersFleetPopupFromAFourSeatGame) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    displaytest::setPulsePhase(2.5);
    PopupControllerScene s(fourSeatGame());
    s.completeAll();
    const auto& seat = s.model->playerModels()->at(0);
    int32_t home = 0;
    for (const auto& hex : *s.model->boardModel()->hexModels()) {
        if (hex->sector()) {
            home = hex->idx();
            hex->sector()->setShips(2, *seat->color(), *ShipType::Interceptor());
            hex->sector()->setShips(1, *seat->color(), *ShipType::Cruiser());
            break;
        }
    }
    s.controller->showPlayerFleetInfoPopup(false, home, seat->color());
    engine::texture::Bitmap drawn = drawHud(s, scene);
    EXPECT_TRUE(enginetest::matchesReference(drawn, "popup_controller_fleet", 8, 200, kReferences));
}
