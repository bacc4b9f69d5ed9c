/*
 * Times one 60 Hz frame of the battle display on the CPU, in two scenes: fleets that fire without
 * pause, and the whole battle layer with its centre panel open. Each scene struct owns its assets,
 * display tree, counting renderer and render state. Its constructor builds the tree and runs
 * warm-up frames, so the timed loop does nothing but call frame(). That method first steps the
 * animation clocks and then draws the tree, and the draw count is read from the render state once
 * the loop has ended.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RenderState.h"
#include "orvik/random/Random.h"
#include "engine/animation/AnimationClock.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/battle/center/BattleCenterPanelDisplay.h"
#include "tavimore/display/game/battle/center/ShotResultDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using tavimore::display::game::battle::groups::BattleFleetDisplay;
using tavimore::display::game::battle::ships::BattleShipDisplay;

// The stage size, which frame() in both scenes repeats as the literals 1024 and 745 for the
// renderer and the rectangles, so the two must change together.
constexpr double kWidth = 1024;
constexpr double kHeight = 745;

// A full battle screen: the info bar and four fleet groups of eight ships
// each (two a side), every ship firing a salvo of three shots again as soon
// as its last one has landed and every defender taking three, drawn each
// frame on a renderer that only counts. The figures are the CPU work of one
// frame: the clocks' step (skeletons, drift, shots, bursts) and the drawing.
struct Battle {
    // Declared first and so destroyed last: the groups are built on a reference to these assets,
    // and both root and groups go before them.
    std::unique_ptr<tavimore::display::game::battle::BattleAssets> assets = displaytest::battleAssets();
    engine::displaylist::Sprite root;
    std::vector<std::shared_ptr<BattleFleetDisplay>> groups;
    engine::render::RecordingRenderer renderer{true, false};
    engine::render::RenderState state{renderer};

    Battle() {
        const auto& texts = displaytest::battleTexts();
        auto bar = std::make_shared<tavimore::display::game::battle::BattleInfoBarDisplay>(*displaytest::battleStore(),
                                                                                           texts);
        // The top 30 units are left to the info bar and two rows share the rest: (745 - 30) / 2 =
        // 357.5, which puts the rows at y = 30 and y = 387.5.
        const double groupHeight = (kHeight - 30) / 2;
        for (int g = 0; g < 4; ++g) {
            const bool right = g >= 2;
            // Each group has a random source of its own, made from a fixed number from 1 to 4, so
            // that the groups need not move alike while each run of the bench gets the same
            // sources.
            auto group = std::make_shared<BattleFleetDisplay>(kWidth / 2, groupHeight, right ? "right" : "left",
                                                              *assets, texts,
                                                              std::make_shared<orvik::random::Random>(g + 1));
            group->setStats(2, 1, 1, 2, 1, 3, 4);
            for (int i = 0; i < 8; ++i) {
                group->addShip(g % 2 ? *tavimore::model::ship::ShipType::Cruiser()
                                     : *tavimore::model::ship::ShipType::Interceptor(),
                               right ? *tavimore::model::Species::Zadur() : *tavimore::model::Species::Rerudo());
            }
            // Left groups stand at x = 0 and right ones at x = 1024. Group 3, for example, is on
            // the right (3 >= 2) in the lower row (3 % 2 = 1), at (1024, 387.5).
            group->setPosition(right ? kWidth : 0, 30 + (g % 2) * groupHeight);
            root.addChild(group);
            groups.push_back(group);
        }
        // Added after the groups, so the bar is drawn over them.
        root.addChild(bar);
        frame();
        for (const auto& group : groups) {
            for (int i = 0; i < group->fleetSize(); ++i) {
                std::shared_ptr<BattleShipDisplay> ship = group->getShipByIndex(i);
                // The side is read back from the alignment given at construction: the 16 ships on
                // the right fire and the 16 on the left receive.
                const bool attacker = group->hAlign() == "right";
                const double distance = kWidth;
                group->getShipHit(*ship)->setHitCount(1, attacker ? 0 : 1, 0);
                // Serves both as the first shot and as the listener for the end of a salvo, so
                // each salvo that ends starts the next and the load never runs out. The notice
                // itself is not read.
                auto again = [ship, attacker, distance](engine::notice::Notice&) {
                    if (attacker) {
                        ship->fireSalvo({"plasma-cannon", "ion-cannon", "antimatter-cannon"}, distance);
                    } else {
                        ship->receiveSalvo({"plasma-cannon", "ion-cannon", "antimatter-cannon"}, distance);
                    }
                };
                // The two sides wait for different events, since a defender's salvo ends with its
                // landing and not with its firing.
                ship->addNoticeListener(attacker ? BattleShipDisplay::FIRE_SALVO_FINISHED_EVENT
                                                 : BattleShipDisplay::RECEIVE_SALVO_FINISHED_EVENT,
                                        again);
                // No salvo has ended yet, so a notice made by hand sets off the first one. Its
                // name matters to nothing here.
                engine::notice::Notice start("start");
                again(start);
            }
        }
        // Two seconds of animation (120 / 60) pass before timing, so that the loop does not
        // measure the first salvos just leaving.
        for (int i = 0; i < 120; ++i) {
            frame();
        }
    }

    void frame() {
        // The clocks step before the drawing, so the frame shows the state they have just reached.
        // No engine runs here, hence each group's juggler has to be advanced by hand.
        for (const auto& group : groups) {
            group->juggler()->advanceTime(1.0 / 60);
        }
        renderer.beginFrame(1024, 745, {0, 0, 1024, 745}, 0);
        state.nextFrame(kWidth, kHeight, {0, 0, 1024, 745});
        root.render(state, 1);
        state.finishQuadBatch();
        renderer.endFrame();
    }
};

void BM_BattleFrameFullFleetsFiring(benchmark::State& state) {
    // Built outside the loop, which keeps the set-up and the warm-up frames out of the timing.
    Battle battle;

    for (auto _ : state) {
        battle.frame();
    }
    // battle.state is the render state that drew the frames, while the plain state is the
    // benchmark's own.
    state.counters["drawCalls"] = battle.state.drawCount();
}
BENCHMARK(BM_BattleFrameFullFleetsFiring)->Unit(benchmark::kMicrosecond);

// The whole battle layer as the controller shows a salvo: two fleet groups a
// side of four ships each, both skies scrolling, the centre panel open with a
// page of twelve dice shown on their columns and the shoot button out. The
// figure is one frame: the layer's clock step and the drawing of every part.
struct LayerBattle {
    std::unique_ptr<tavimore::display::game::battle::BattleAssets> assets = displaytest::battleAssets();
    // Declared before the layer, which is given its address, so that the clock is still there when
    // the layer member is destroyed.
    engine::animation::AnimationClock clock;
    std::shared_ptr<tavimore::display::game::battle::BattleLayerDisplay> layer;
    engine::render::RecordingRenderer renderer{true, false};
    engine::render::RenderState state{renderer};

    LayerBattle() {
        using tavimore::display::game::battle::BattleLayerDisplay;
        layer = std::make_shared<BattleLayerDisplay>(*assets, displaytest::battleTexts(), 2, 1'700'000'000'000.0,
                                                     &clock);
        layer->scaleToFit(kWidth, kHeight);
        // Groups 0 and 1 defend, 2 and 3 attack. The odd one of each pair has the cruisers, so
        // both sides field four of each ship type.
        for (int g = 0; g < 4; ++g) {
            const bool attacker = g >= 2;
            auto group = attacker ? layer->addAttackerFleetGroup() : layer->addDefenderFleetGroup();
            group->addPart("ion-cannon");
            group->addPart("hull");
            group->setStats(2, 1, 1, 2, 1, 3, 4);
            for (int i = 0; i < 4; ++i) {
                group->addShip(g % 2 ? *tavimore::model::ship::ShipType::Cruiser()
                                     : *tavimore::model::ship::ShipType::Interceptor(),
                               attacker ? *tavimore::model::Species::Zadur() : *tavimore::model::Species::Rerudo());
            }
        }
        auto& panel = *layer->centerPanel();
        panel.setHAlign("right");
        // Weapons alternate while the two numbers cycle through 1 to 6 and 0 to 2: shot 7 is an
        // ion cannon with 2 and 1. Each value of the last number gets four shots.
        for (int i = 0; i < 12; ++i) {
            panel.addShot(i % 2 ? "ion-cannon" : "plasma-cannon", 1 + i % 6, i % 3);
        }
        layer->showCenterPanel();
        // The panel has 40 frames, two thirds of a second, to open before the dice are sent in.
        for (int i = 0; i < 40; ++i) {
            frame();
        }
        panel.animateShotsEntry();
        layer->showLeftButton(std::string(tavimore::display::game::battle::BattleConsts::SHOOT_BUTTON_LABEL));
        // One more second for the entry of the dice and the button, so that their start is not
        // part of the timing.
        for (int i = 0; i < 60; ++i) {
            frame();
        }
    }

    void frame() {
        // One clock drives the whole layer, unlike the fleets above, whose groups are stepped one
        // by one.
        clock.advanceTime(1.0 / 60);
        renderer.beginFrame(1024, 745, {0, 0, 1024, 745}, 0);
        state.nextFrame(kWidth, kHeight, {0, 0, 1024, 745});
        layer->render(state, 1);
        state.finishQuadBatch();
        renderer.endFrame();
    }
};

void BM_BattleLayerFrameWithDice(benchmark::State& state) {
    LayerBattle battle;

    for (auto _ : state) {
        battle.frame();
    }
    state.counters["drawCalls"] = battle.state.drawCount();
}
BENCHMARK(BM_BattleLayerFrameWithDice)->Unit(benchmark::kMicrosecond);

}  // namespace
