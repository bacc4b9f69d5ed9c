/*
 * Checks how single ships drift, fire, take shots and damage marks, explode and retreat. The
 * fixture puts ships in a plain layer, since a salvo adds its shots to the ship's parent, and
 * listens for their finish events. Its run method steps one ship and a clock by 10 ms and notes
 * when and where each shot image first becomes visible; flight times follow from those notes and
 * the event times. Tests that call advanceTime directly move the ship but leave the fixture's
 * clock where it is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "orvik/random/Random.h"
#include "runtime/error/IllegalOperationError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/display/game/battle/ships/BattleShipDisplay.h"
#include "tavimore/display/game/battle/ships/ExplosionDisplay.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::battle::ships::BattleShipDisplay;
using tavimore::display::game::battle::ships::ExplosionDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

constexpr double kStep = 0.01;

// A ship in a layer of its own, driven by a manual clock in steps of 10 ms;
// records when each event came and when each shot image appeared.
class BattleShips : public ::testing::Test {
protected:
    // Ships made in one test share the layer and the event log, so a test that measures two of
    // them has to clear the log in between. A mirrored ship is flipped by a negative horizontal
    // scale and has its enemy on the right.
    std::shared_ptr<BattleShipDisplay> make(const std::string& id, bool mirrored = false, double seed = 7) {
        auto ship = std::make_shared<BattleShipDisplay>(id, *assets, std::make_shared<orvik::random::Random>(seed));
        ship->setPosition(200, 100);
        if (mirrored) {
            ship->setScaleX(-1);
        }
        layer->addChild(ship);
        for (const char* type :
             {BattleShipDisplay::FIRE_SALVO_FINISHED_EVENT, BattleShipDisplay::RECEIVE_SALVO_FINISHED_EVENT,
              BattleShipDisplay::DESTRUCTION_FINISHED_EVENT, BattleShipDisplay::RETREAT_FINISHED_EVENT}) {
            ship->addNoticeListener(type, [this](engine::notice::Notice& n) { events.emplace_back(n.type(), now); });
        }
        return ship;
    }

    // Advances the ship; notes the first time each shot image (an image of the layer) is shown.
    void run(BattleShipDisplay& ship, double seconds) {
        const int steps = static_cast<int>(std::round(seconds / kStep));
        for (int i = 0; i < steps; ++i) {
            // An event raised in this call is logged before the clock moves and so carries the
            // time at the start of the step, while a shot found below carries the time at its end.
            // The tolerances of two steps allow for this.
            ship.advanceTime(kStep);
            now += kStep;
            for (const auto& child : layer->children()) {
                auto* image = dynamic_cast<engine::displaylist::Image*>(child.get());
                // Shots wait in the layer unseen until their turn, so being visible is what marks
                // the start.
                if (image && image->visible() && !seenShots.count(image)) {
                    seenShots.insert(image);
                    shotStarts.push_back(now);
                    shotPositions.emplace_back(image->x(), image->y());
                }
            }
        }
    }

    // Returns the time of the first event of this type, or -1 if none has come, which loops use as
    // their sign to go on.
    double eventTime(const std::string& type) const {
        for (const auto& [t, at] : events) {
            if (t == type) {
                return at;
            }
        }
        return -1;
    }

    std::unique_ptr<tavimore::display::game::battle::BattleAssets> assets = displaytest::battleAssets();
    std::shared_ptr<engine::displaylist::Sprite> layer = std::make_shared<engine::displaylist::Sprite>();
    std::vector<std::pair<std::string, double>> events;
    // Addresses serve only as identities and are never followed, as a shot leaves the layer when
    // it is done.
    std::set<const void*> seenShots;
    std::vector<double> shotStarts;
    // Runs parallel to shotStarts: the same index means the same shot.
    std::vector<std::pair<double, double>> shotPositions;
    double now = 0;
};

TEST_F(BattleShips, IdsNameSpeciesAndType) {
    // The digit stands for the ship type, 1 for an interceptor and 3 for a dreadnought, after a
    // short species name.
    EXPECT_EQ(BattleShipDisplay::getShipID(*ShipType::Dreadnought(), *Species::Rerudo()), "rerudo3");
    EXPECT_EQ(BattleShipDisplay::getShipID(*ShipType::Interceptor(), *Species::TerranUnion()), "terran1");
    EXPECT_EQ(BattleShipDisplay::getAncientInterceptorID(), "ancient");
    EXPECT_EQ(BattleShipDisplay::getGCDSID(), "gcds");
    EXPECT_EQ(BattleShipDisplay::damageSlotNames()[0], "battle/damage/01");
    EXPECT_EQ(BattleShipDisplay::damageSlotNames()[10], "battle/damage/11");
}

TEST_F(BattleShips, SkeletonDataIsReadOncePerId) {
    auto a = make("terran2");
    auto b = make("terran2", false, 9);
    // Both ships point to the same skeleton data although their seeds differ, and one file read
    // served the two.
    EXPECT_EQ(a->skeleton().data(), b->skeleton().data());
    EXPECT_EQ(assets->filesRead(), 1u);
}

TEST_F(BattleShips, TheIdleDriftStaysInItsRangeAndTheGcdsNeverDrifts) {
    auto ship = make("duduz1");
    double minX = 1e9, maxX = -1e9;
    // Follows 20 s of drift. The range check further down also asks for more than 2 units of
    // travel, so a ship that stands still does not pass.
    for (int i = 0; i < 2000; ++i) {
        ship->advanceTime(0.01);
        minX = std::min(minX, ship->offsetX());
        maxX = std::max(maxX, ship->offsetX());
        EXPECT_LE(std::abs(ship->offsetY()), 14 + 1e-9);
    }
    EXPECT_GE(minX, -14 - 1e-9);
    EXPECT_LE(maxX, 14 + 1e-9);
    EXPECT_GT(maxX - minX, 2);
    ship->setSelectedProgress(1);
    EXPECT_EQ(ship->offsetX(), 0);
    // Selection scales the drift away: at 0.5 an offset of 8 reads as 8 * (1 - 0.5) = 4, and at 1
    // it reads as 0.
    ship->setSelectedProgress(0.5);
    ship->setOffsetX(8);
    EXPECT_EQ(ship->offsetX(), 4);
    auto gcds = make("gcds");
    EXPECT_TRUE(gcds->isGCDS());
    gcds->advanceTime(1.3);
    EXPECT_EQ(gcds->offsetX(), 0);
    EXPECT_EQ(gcds->offsetY(), 0);
}

TEST_F(BattleShips, SalvoShotsLeaveInOrderFromTheCannonsInTurn) {
    auto ship = make("duduz1");  // two cannon bones
    ASSERT_EQ(ship->cannonCount(), 2u);
    const double distance = 900;
    ship->fireSalvo({"ion-cannon", "plasma-cannon", "ion-cannon"}, distance);
    // The three shots join the layer at once, before any time has passed, and make four children
    // with the ship.
    EXPECT_EQ(layer->numChildren(), 4);
    EXPECT_EQ(layer->getChildIndex(ship.get()), 3);  // shots below the ship
    run(*ship, 3);
    ASSERT_EQ(shotStarts.size(), 3u);
    double previous = 0;
    for (double start : shotStarts) {
        // Each shot follows the one before by 0.1 to 0.4 s, and the first follows the call itself
        // by as much. One step of slack covers the sampling.
        EXPECT_GE(start - previous, 0.1 - kStep - 1e-9);
        EXPECT_LE(start - previous, 0.4 + kStep + 1e-9);
        previous = start;
    }
    // Shots 0 and 2 leave from the first cannon, moving left (towards the enemy of an unmirrored ship).
    EXPECT_NEAR(shotPositions[0].second, shotPositions[2].second, 3);
    // The event marks the landing of the last shot, 900 / 1800 = 0.5 s after it left.
    EXPECT_NEAR(eventTime(BattleShipDisplay::FIRE_SALVO_FINISHED_EVENT), shotStarts[2] + distance / 1800, 2 * kStep);
    EXPECT_EQ(layer->numChildren(), 1);
}

TEST_F(BattleShips, ShotsNeedALayerToFlyIn) {
    auto ship = make("terran1");
    ship->removeFromParent();
    // An empty salvo has nothing to place, so it does not throw even without a parent.
    ship->fireSalvo({}, 100);
    EXPECT_ERROR(ship->fireSalvo({"ion-cannon"}, 100), runtime::error::IllegalOperationError,
                 "the ship is not in a display");
    EXPECT_ERROR(ship->receiveSalvo({"ion-cannon"}, 100), runtime::error::IllegalOperationError,
                 "the ship is not in a display");
}

TEST_F(BattleShips, MissilesFlySlowerThanCannonShots) {
    auto cannon = make("terran1", true, 3);
    cannon->fireSalvo({"ion-cannon"}, 1400);
    run(*cannon, 2);
    const double cannonFlight = eventTime(BattleShipDisplay::FIRE_SALVO_FINISHED_EVENT) - shotStarts[0];
    // With the log emptied and the clock back at zero, the first entries belong to the second
    // ship, and only that ship is stepped from here on.
    events.clear();
    shotStarts.clear();
    auto missile = make("terran1", true, 3);
    missile->fireSalvo({"plasma-missiles"}, 1400);
    now = 0;
    run(*missile, 2);
    const double missileFlight = eventTime(BattleShipDisplay::FIRE_SALVO_FINISHED_EVENT) - shotStarts[0];
    // Over the same 1400 units a cannon shot takes 0.78 s at 1800 a second, a missile 1.0 s.
    EXPECT_NEAR(cannonFlight, 1400.0 / 1800, 2 * kStep);
    EXPECT_NEAR(missileFlight, 1.0, 2 * kStep);
}

TEST_F(BattleShips, AReceivedSalvoEndsWithItsLastBurst) {
    auto ship = make("terran2", true);
    ship->receiveSalvo({}, 600);
    EXPECT_EQ(layer->numChildren(), 1);
    ship->receiveSalvo({"antimatter-cannon"}, 600);
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->getChildIndex(ship.get()), 0);  // the shot above the ship
    bool burstSeen = false;
    // Goes step by step because a burst is in the layer for a short while only; gives up after 3
    // s.
    for (int i = 0; i < 300 && eventTime(BattleShipDisplay::RECEIVE_SALVO_FINISHED_EVENT) < 0; ++i) {
        run(*ship, kStep);
        for (const auto& child : layer->children()) {
            burstSeen = burstSeen || dynamic_cast<ExplosionDisplay*>(child.get()) != nullptr;
        }
    }
    EXPECT_TRUE(burstSeen);
    ASSERT_EQ(shotStarts.size(), 1u);
    // A mirrored ship's enemy is to its right: the shot comes from there.
    EXPECT_GT(shotPositions[0].first, ship->x() + 500);
    // The flight takes 600 / 1800 = 0.33 s, and the event waits for the burst as well, so it must
    // come later than that.
    EXPECT_GT(eventTime(BattleShipDisplay::RECEIVE_SALVO_FINISHED_EVENT), shotStarts[0] + 600.0 / 1800);
    EXPECT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(ship->damage(), 0);  // marks follow the controller's update, not the shots
}

TEST_F(BattleShips, DamageMarksFillFreeSlotsUpToEleven) {
    auto ship = make("zadur3");
    EXPECT_EQ(ship->damage(), 0);
    // Zero and negative amounts change nothing.
    ship->addDamage(0);
    ship->addDamage(-2);
    EXPECT_EQ(ship->damage(), 0);
    ship->addDamage(10);
    EXPECT_EQ(ship->damage(), 10);
    // Ten marks and three more would be 13, but there are eleven slots, so the count stops at 11.
    ship->addDamage(3);
    EXPECT_EQ(ship->damage(), 11);
    int shown = 0;
    for (const std::string& name : BattleShipDisplay::damageSlotNames()) {
        // Counts the slots that really hold an image, as a check on the number the ship reports.
        shown += ship->skeleton().findSlot(name)->attachment() ? 1 : 0;
    }
    EXPECT_EQ(shown, 11);
}

TEST_F(BattleShips, DestructionFallsBackWithBlastsAndEndsInactive) {
    auto ship = make("vedeviz2");
    const double distance = 300;
    ship->destruct(distance, false);
    // The first blast is there at once, before the first step.
    EXPECT_EQ(ship->explosions().size(), 1u);
    size_t most = 0;
    // Covers 1.4 s of a move that lasts 300 / 200 = 1.5 s, so the ship is still active afterwards.
    // The peak is kept because blasts come and go.
    for (int i = 0; i < 140; ++i) {
        run(*ship, kStep);
        most = std::max(most, ship->explosions().size());
    }
    EXPECT_GE(most, 2u);
    EXPECT_TRUE(ship->active());
    // Plays the remaining 0.1 s and a little beyond.
    run(*ship, distance / 200 - 1.4 + 0.05);
    EXPECT_NEAR(eventTime(BattleShipDisplay::DESTRUCTION_FINISHED_EVENT), distance / 200, 2 * kStep);
    // The ship is now inactive but stays in the layer, unlike one that has retreated.
    EXPECT_FALSE(ship->active());
    EXPECT_EQ(ship->parent(), layer.get());
    // An unmirrored ship falls back to the right, away from its enemy.
    EXPECT_GT(ship->offsetX(), distance - 20);
    // No new blasts once the move has ended; running ones finish.
    run(*ship, 2);
    EXPECT_TRUE(ship->explosions().empty());
}

TEST_F(BattleShips, TheGcdsStaysInPlaceWhileItExplodes) {
    auto gcds = make("gcds");
    // The distance only sets the duration here, 440 / 200 = 2.2 s; the ship itself does not move.
    gcds->destruct(440, false);
    run(*gcds, 1);
    EXPECT_EQ(gcds->offsetX(), 0);
    run(*gcds, 1.3);
    EXPECT_NEAR(eventTime(BattleShipDisplay::DESTRUCTION_FINISHED_EVENT), 2.2, 2 * kStep);
}

TEST_F(BattleShips, ARetreatLeavesTheDisplay) {
    auto ship = make("zidevarad1", true);
    ship->retreat(400);
    // A retreat over 400 units lasts 2.0 s, so the ship is still shown at 1.9 s and gone at 2.1 s.
    run(*ship, 1.9);
    EXPECT_EQ(ship->parent(), layer.get());
    EXPECT_TRUE(ship->explosions().empty());
    run(*ship, 0.2);
    EXPECT_NEAR(eventTime(BattleShipDisplay::RETREAT_FINISHED_EVENT), 2.0, 2 * kStep);
    // The layer has let go of the ship; the test's own pointer keeps it alive for these checks.
    EXPECT_EQ(ship->parent(), nullptr);
    EXPECT_FALSE(ship->active());
}

TEST_F(BattleShips, TheTintColoursTheHullOnly) {
    auto ship = make("terran3");
    ship->setColor(0xFF021D30);
    EXPECT_EQ(ship->color(), 0xFF021D30u);
    // The slot is compared without the top byte, which color() above returns as FF.
    EXPECT_EQ(ship->skeleton().findSlot(BattleShipDisplay::SHIP_IMAGE_SLOT)->color.rgb(), 0x021D30u);
}

}  // namespace
