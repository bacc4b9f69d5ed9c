/*
 * Builds one battle layer with two fleets and a planet, lets its entry animations play on a clock
 * stepped by hand, and compares the last frame with a stored reference image. Groups, stats and
 * readouts are filled in first and laid out before time moves, so the centre panel opens over a
 * settled scene. From then on the picture changes by clock steps of a sixtieth of a second, with a
 * capture after each, which makes the final frame repeatable.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClock.h"
#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::battle::BattleConsts;
using tavimore::display::game::battle::BattleLayerDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

constexpr uint32_t kClear = 0x02040A;
constexpr const char* kReferences = "tavimore/display/reference";

}  // namespace

// A whole battle screen as the controller builds it: the defenders' cruisers
// and their planet on the left, the attacking interceptors on the right, the
// centre panel open on the attackers' salvo of nine dice with their values
// shown, and the shoot button beside it.
TEST(BattleLayerScreenshot, TwoFleetsAndAPlanetWithAPageOfDice) {
    // The clock and the art outlive the scene that holds the layer.
    engine::animation::AnimationClock clock;
    auto assets = displaytest::battleAssets();
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    auto layer = std::make_shared<BattleLayerDisplay>(*assets, displaytest::battleTexts(), 2, 1'700'000'000'000.0,
                                                      &clock);
    layer->scaleToFit(1024, 745);
    scene.root->addChild(layer);
    layer->infoDisplay()->setDefender(*Species::TerranAlliance());
    layer->infoDisplay()->setAttacker(*Species::Duduz());
    layer->infoDisplay()->showAssignHitsInfoText("Red");

    auto cruisers = layer->addDefenderFleetGroup();
    cruisers->addPart("ion-cannon");
    cruisers->addPart("hull");
    cruisers->addPart("nuclear-drive");
    cruisers->addPart("2-source", true);
    cruisers->setStats(2, 0, 0, 2, 1, 3, 3);
    for (int i = 0; i < 3; ++i) {
        cruisers->addShip(*ShipType::Cruiser(), *Species::TerranAlliance());
    }
    auto planet = layer->addDefenderPlanetGroup(tavimore::model::ResourceType::Science().get(), 2, 3);
    planet->setHits(1);
    auto interceptors = layer->addAttackerFleetGroup();
    interceptors->addPart("plasma-cannon");
    interceptors->addPart("electron-computer");
    interceptors->setStats(3, 1, 0, 0, 2, 2, 3);
    for (int i = 0; i < 4; ++i) {
        interceptors->addShip(*ShipType::Interceptor(), *Species::Duduz());
    }
    layer->validateLayout();
    // The pass over the ships runs after the layer's own layout. Both fleets share one body, and
    // the pointer comparison tells them apart: the cruisers get 2 and 3 as hull values, the
    // interceptors 1 and 1.
    for (const auto& group : {cruisers, interceptors}) {
        group->validateContents();
        for (int i = 0; i < group->fleetSize(); ++i) {
            auto hit = group->getShipHit(*group->getShipByIndex(i));
            hit->setHull(group == cruisers ? 2 : 1, group == cruisers ? 3 : 1);
            hit->setHitCount(0, 0, 0);
        }
    }

    auto& panel = *layer->centerPanel();
    panel.setHAlign("right");
    const int dice[] = {6, 2, 5, 1, 3, 6, 4, 2, 5};
    for (int i = 0; i < 9; ++i) {
        // Shots 2, 5 and 8 are ion cannons and the other six plasma cannons, so both kinds appear
        // in the picture.
        auto shot = panel.addShot(i % 3 == 2 ? "ion-cannon" : "plasma-cannon", dice[i], 1);
        shot->setName(std::to_string(i));
        // With the bonus of 1, a die of 5 reaches 6 and is drawn solid, while a 4 only reaches 5
        // and is faded to 0.4. Of the nine dice, those at 0, 2, 5 and 8 stay solid.
        shot->setAlpha(dice[i] + 1 >= 6 ? 1 : 0.4);
    }
    panel.setMoreShotsUpEnabled(false);
    panel.setMoreShotsDownEnabled(false);
    layer->showCenterPanel();
    auto advance = [&](double seconds) {
        // The small tolerance absorbs rounding in the summed steps: 0.55 s takes 33 steps and 1.0
        // s takes 60, where a sum just short of the end would otherwise add one more.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            clock.advanceTime(1.0 / 60);
            scene.capture();
        }
    };
    // The panel gets 0.55 s to itself before the shots start to enter; the shots and the button
    // then share the next second.
    advance(0.55);
    panel.animateShotsEntry();
    layer->showLeftButton(std::string(BattleConsts::SHOOT_BUTTON_LABEL));
    advance(1.0);
    // No clock step lies between the last capture in advance and this one, so the picture is of
    // 1.55 s after the start.
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "battle_layer", 8, 400, kReferences));
}
