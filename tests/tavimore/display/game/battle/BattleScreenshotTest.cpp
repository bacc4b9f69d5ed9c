/*
 * Draws a whole battle from real display groups and compares the pixels with stored reference
 * images. Battle's constructor builds the scene under the given root and starts the salvos and the
 * destruction, so time zero is the moment it returns; advance then moves the groups' jugglers in
 * equal steps. One test compares a single frame, the other puts four moments of the same battle on
 * one sheet. Fixed seeds and fixed steps make the random parts come out the same on each run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/support/PixelTestSupport.h"
#include "orvik/random/Random.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/BattleInfoBarDisplay.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"
#include "tavimore/display/game/battle/groups/BattlePlanetDisplay.h"
#include "tavimore/display/game/battle/hits/BattleSelectedShipHitDisplay.h"
#include "tavimore/display/game/battle/hits/BattleShipHitDisplay.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::battle::BattleInfoBarDisplay;
using tavimore::display::game::battle::groups::BattleFleetDisplay;
using tavimore::display::game::battle::groups::BattlePlanetDisplay;
using tavimore::model::ResourceType;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

constexpr uint32_t kClear = 0x02040A;
constexpr const char* kReferences = "tavimore/display/reference";
constexpr double kWidth = 1024;
constexpr double kHeight = 600;
// Height of the strip left free for the info bar; the groups start below it.
constexpr double kTop = 30;

// A battle screen as the battle layer will stack it: the info bar across the
// top; on the left the defenders (three cruisers under fire, one of them
// falling back destroyed, a planet and an orbital under attack); on the right the
// attackers (four interceptors firing, one selected, and a dreadnought).
struct Battle {
    explicit Battle(engine::displaylist::Sprite& root)
        : assets(displaytest::battleAssets()),
          bar(std::make_shared<BattleInfoBarDisplay>(*displaytest::battleStore(), displaytest::battleTexts())) {
        const auto& texts = displaytest::battleTexts();
        auto galaxy = std::make_shared<engine::displaylist::Image>(assets->texture("background/galaxy/00"));
        // Both axes are scaled on their own, so the backdrop fills 1024 by 600 exactly even if its
        // proportions differ.
        galaxy->setScaleX(kWidth / galaxy->texture()->width());
        galaxy->setScaleY(kHeight / galaxy->texture()->height());
        root.addChild(galaxy);
        const double half = kWidth / 2;
        // Two rows share the height under the bar: (600 - 30) / 2 = 285 each.
        const double groupHeight = (kHeight - kTop) / 2;
        // Each group gets a seed of its own, from 11 to 15, so that the groups do not draw the
        // same random sequence and move alike. Changing a seed changes the pictures.
        defenders = std::make_shared<BattleFleetDisplay>(half, groupHeight, "left", *assets, texts,
                                                         std::make_shared<orvik::random::Random>(11));
        defenders->addPart("ion-cannon");
        defenders->addPart("hull");
        defenders->addPart("nuclear-drive");
        defenders->addPart("2-source", true);
        defenders->setStats(2, 0, 0, 2, 1, 3, 3);
        for (int i = 0; i < 3; ++i) {
            defenders->addShip(*ShipType::Cruiser(), *Species::TerranAlliance());
        }
        defenders->setPosition(0, kTop);
        planet = std::make_shared<BattlePlanetDisplay>(half, groupHeight, "left", *assets, texts,
                                                       std::make_shared<orvik::random::Random>(12));
        planet->setupPlanet(ResourceType::Science().get(), 2, 3);
        planet->setHits(2);
        planet->setPosition(0, kTop + groupHeight);
        orbital = std::make_shared<BattlePlanetDisplay>(half, groupHeight / 2, "left", *assets, texts,
                                                        std::make_shared<orvik::random::Random>(15));
        orbital->setupOrbital(1, 1);
        orbital->setHits(1);
        // The planet gives up half its row to the orbital: both are now 142.5 high, the planet
        // from y = 315 and the orbital from 457.5.
        planet->setSize(half, groupHeight / 2);
        planet->setPosition(0, kTop + groupHeight);
        orbital->setPosition(0, kTop + groupHeight * 1.5);
        attackers = std::make_shared<BattleFleetDisplay>(half, groupHeight, "right", *assets, texts,
                                                         std::make_shared<orvik::random::Random>(13));
        attackers->addPart("plasma-cannon");
        attackers->addPart("electron-computer");
        attackers->setStats(3, 1, 0, 0, 2, 2, 3);
        for (int i = 0; i < 4; ++i) {
            attackers->addShip(*ShipType::Interceptor(), *Species::Duduz());
        }
        // A group aligned to the right is placed by its right edge, hence x = 1024 and not 512.
        attackers->setPosition(kWidth, kTop);
        dreadnought = std::make_shared<BattleFleetDisplay>(half, groupHeight, "right", *assets, texts,
                                                           std::make_shared<orvik::random::Random>(14));
        dreadnought->setStats(1, 0, 1, 3, 1, 4, 5);
        dreadnought->addShip(*ShipType::Dreadnought(), *Species::Duduz());
        dreadnought->setPosition(kWidth, kTop + groupHeight);
        // The order of adding is the order of drawing: the backdrop lies lowest, then the fleets,
        // the planet and the orbital, and the bar on top.
        for (const auto& group : {defenders, attackers, dreadnought}) {
            root.addChild(group);
        }
        root.addChild(planet);
        root.addChild(orbital);
        bar->setDefender(*Species::TerranAlliance());
        bar->setAttacker(*Species::Duduz());
        bar->showAssignHitsInfoText("Red");
        root.addChild(bar);

        // Laid out as after the first frame, so that ships face their enemies.
        for (const auto& group : {defenders, attackers, dreadnought}) {
            group->validateContents();
        }
        planet->validateLayout();
        orbital->validateLayout();
        // Hits assigned, the readouts shown; the attackers fire, the defenders take it.
        for (int i = 0; i < 3; ++i) {
            auto ship = defenders->getShipByIndex(i);
            auto hit = defenders->getShipHit(*ship);
            // The hull value falls from ship to ship, 2, 1 and 0 of 3, so the last cruiser, the
            // one destroyed below, shows none left.
            hit->setHull(2 - i, 3);
            // The hit counts grow along the row: none on the first cruiser, one in the first
            // column on the second, and one in each of the first two columns on the third.
            hit->setHitCount(i == 0 ? 0 : 1, i == 2 ? 1 : 0, 0);
            // Adds 0, 3 and 6 damage marks, which leaves the first cruiser unmarked.
            ship->addDamage(3 * i);
            // The distance is the full screen width of 1024, for the shots fired as well as for
            // those received.
            ship->receiveSalvo({"plasma-cannon", "ion-cannon"}, 2 * half);
        }
        for (int i = 0; i < 4; ++i) {
            auto ship = attackers->getShipByIndex(i);
            auto hit = attackers->getShipHit(*ship);
            hit->setHull(1, 1);
            hit->setHitCount(0, 0, 0);
            ship->fireSalvo({"plasma-cannon"}, 2 * half);
        }
        dreadnought->getShipHit(*dreadnought->getShipByIndex(0))->setHull(4, 4);
        dreadnought->getShipHit(*dreadnought->getShipByIndex(0))->setHitCount(0, 0, 0);
        dreadnought->showAttackButton();
        dreadnought->showRetreatButton();
        // The selected ship has a readout of its own, apart from the one in its row, so it is
        // filled in separately after the selection.
        attackers->selectShipAt(1);
        attackers->selectedHitDisplay()->setHull(1, 1);
        attackers->selectedHitDisplay()->setHitCount(0, 0, 0);
        planet->receiveSalvo(3, 2 * half);
        orbital->receiveSalvo(2, 2 * half);
        // Comes after this cruiser's salvo has begun, so that shots and blasts overlap in the
        // frames. Falling back 563 units at the 200 a second that ships use takes 2.8 s, so even
        // the frame at 1.6 s shows it on the move.
        defenders->getShipByIndex(2)->destruct(1.1 * half, false);
    }

    // Moves the battle on by a duration, not to a point in time. The groups take each step
    // together, which keeps shots, bursts and blasts in time with one another; 0.4 s is 24 steps.
    void advance(double seconds) {
        // The tolerance stops rounding in the summed steps from adding one step too many.
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) {
            for (const auto& group : {defenders, attackers, dreadnought}) {
                group->juggler()->advanceTime(1.0 / 60);
            }
            planet->juggler()->advanceTime(1.0 / 60);
            orbital->juggler()->advanceTime(1.0 / 60);
        }
    }

    // Declared first, so it is built before the groups that take it and destroyed after this
    // struct's pointers to them.
    std::unique_ptr<tavimore::display::game::battle::BattleAssets> assets;
    std::shared_ptr<BattleInfoBarDisplay> bar;
    std::shared_ptr<BattleFleetDisplay> defenders;
    std::shared_ptr<BattlePlanetDisplay> planet;
    std::shared_ptr<BattlePlanetDisplay> orbital;
    std::shared_ptr<BattleFleetDisplay> attackers;
    std::shared_ptr<BattleFleetDisplay> dreadnought;
};

}  // namespace

// One frame of the battle 0.4 s in: shots leaving the attackers, arriving at
// the defenders and the planet, bursts, a destroyed cruiser's blasts, the
// readouts, the selected interceptor at its group's centre, the sliding buttons.
TEST(BattleScreenshot, AFrameOfAFleetFiringAtAnotherAndAPlanet) {
    enginetest::PixelScene scene(static_cast<int32_t>(kWidth), static_cast<int32_t>(kHeight), kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    Battle battle(*scene.root);
    // A cannon shot needs 1024 / 1800 = 0.57 s for the full distance, so those the attackers have
    // fired are still on their way at 0.4 s.
    battle.advance(0.4);
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "battle_frame", 8, 200, kReferences));
}

// Four frames of the same battle at half size, 0.3, 0.6, 0.9 and 1.6 s in.
TEST(BattleScreenshot, ARecordedSequenceOfFrames) {
    enginetest::PixelScene scene(static_cast<int32_t>(kWidth), static_cast<int32_t>(kHeight), kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    Battle battle(*scene.root);
    engine::texture::Bitmap sheet(static_cast<int32_t>(kWidth), static_cast<int32_t>(kHeight), 0x000000FF);
    double at = 0;
    int cell = 0;
    for (double t : {0.3, 0.6, 0.9, 1.6}) {
        // The loop lists moments while advance takes a duration, so only the difference is played:
        // 0.3 s three times, then 0.7 s.
        battle.advance(t - at);
        at = t;
        engine::texture::Bitmap frame = scene.capture();
        // Cells fill the sheet row by row. Cell 1 starts at (512, 0), cell 2 at (0, 300) and cell
        // 3 at (512, 300).
        const int32_t ox = (cell % 2) * frame.width / 2;
        const int32_t oy = (cell / 2) * frame.height / 2;
        for (int32_t y = 0; y < frame.height / 2; ++y) {
            for (int32_t x = 0; x < frame.width / 2; ++x) {
                // Halves the frame by taking every second pixel of every second row, without
                // blending, so the sheet holds only colours that were really drawn.
                sheet.setPixel(ox + x, oy + y, frame.pixel(2 * x, 2 * y));
            }
        }
        ++cell;
    }
    EXPECT_TRUE(enginetest::matchesReference(sheet, "battle_sequence", 8, 400, kReferences));
}
