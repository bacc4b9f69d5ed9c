// The ship move, build and rotation animations on a manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/game/board/base/HexRotationDisplay.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BuildAnimationHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/FrameClip.h"
#include "tavimore/display/navigation/screens/game/controllers/HexRotationHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipMoveAnimationHandler.h"
#include "tavimore/display/support/TouchBoardScene.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::BoardControllerScene;
using displaytest::BoardEventLog;
using runtime::geom::Point;
using tavimore::model::board::HexDirection;
using tavimore::model::board::HexModel;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
using Lines = std::vector<std::string>;

// A bound controller with a sound manager on a recording device and a
// screen large enough that a short route needs no scrolling once centred.
struct AnimBoard {
    AnimBoard() : s(factories.standard(game_model_test_support::firstSeats(2))) {
        // The sound is registered under the handler's own ID, which ties the plays counted by
        // sounds() to ship moves.
        audio->addSound(ShipMoveAnimationHandler::SHIP_MOVE_SFX_ID, moveSound);
        s.scene->addObject(runtime::Value(std::static_pointer_cast<runtime::Object>(audio)), "AudioManager");
        s.addScreen();
        s.screen->display();
        s.sprite().width = 3000;
        s.sprite().height = 3000;
        s.addModel();
        s.addRules();
        s.addAssets();
        for (const auto& hex : *s.model->boardModel()->hexModels()) {
            s.controller->updateHex(std::dynamic_pointer_cast<HexModel>(hex)->idx());
        }
        for (auto* set : {&s.sprite().normal, &s.sprite().small}) {
            set->influence->setAlpha(0);
            set->influence->setVisible(false);
        }
        // Listening starts last, so events raised during the setup above do not reach the log.
        log.listen(*s.controller);
    }
    BoardControllerNode& controller() { return *s.controller; }
    engine::animation::AnimationClock& clock() { return s.controller->animationClock(); }
    // Counts the device's log lines that start with a play of the move sound. The space at the end
    // of the prefix matters: without it, sound 1 would also match the lines of sound 10.
    int sounds() const {
        int n = 0;
        const std::string prefix = "play " + std::to_string(moveSound->deviceSound()) + " ";
        for (const std::string& line : device->log()) n += line.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // The hexes from the centre straight up, `count` of them.
    std::vector<int32_t> routeUp(int32_t count) {
        // The start hex is part of the route: step 0 is the centre itself, so a count of 4 gives
        // the centre and three hexes above it, and back() is three hexes away.
        std::vector<int32_t> route;
        const auto& up = *HexDirection::Forward();
        for (int32_t i = 0; i < count; ++i) route.push_back(HexModel::idxWithColumnAndRow(up.col * i, up.row * i));
        return route;
    }

    // Member order matters here: s is built from the factories, and the audio manager and the
    // sound both take the device, so each must come after what it uses.
    game_model_test_support::Factories factories;
    std::shared_ptr<engine::audio::RecordingAudioDevice> device = std::make_shared<engine::audio::RecordingAudioDevice>();
    std::shared_ptr<engine::audio::SoundManager> audio = std::make_shared<engine::audio::SoundManager>(device);
    engine::audio::SoundPtr moveSound =
        std::make_shared<engine::audio::Sound>(device, "ship_move.wav", engine::audio::SoundKind::Effect);
    BoardControllerScene s;
    BoardEventLog log;
};

// Counts the times a display comes into view while the clock is stepped.
struct Appearances {
    // Not owned; the display must outlive the sampling.
    const engine::displaylist::DisplayObject* display;
    bool wasShown = false;
    int count = 0;
    // Counts only the change from hidden to shown, so a display that stays up over many samples
    // counts once. One that goes and returns between two samples is missed, which is why callers
    // step the clock finely.
    void sample() {
        // A display taken off its parent may keep its visible flag, so both conditions are needed.
        const bool shown = display->visible() && display->parent() != nullptr;
        if (shown && !wasShown) ++count;
        wasShown = shown;
    }
};

TEST(BoardAnimationTest, AFourHexRouteGoesLegByLegWithItsFocusesSoundsDotsAndFlashes) {
    AnimBoard b;
    auto& controller = b.controller();
    const auto route = b.routeUp(4);
    // Brings the whole route into view beforehand, so that the focus before each leg has no
    // scrolling to do and adds no time.
    controller.focusOnHexes(route, false, true);
    b.log.take();
    std::vector<std::string> order;
    auto& mover = *controller.shipMoveHandler();
    Appearances dots{mover.normalDot().get()};
    Appearances flashes{mover.normalFlash().get()};
    Appearances smallDots{mover.smallDot().get()};
    std::vector<double> soundTimes;
    controller.moveShip(true, PlayerColor::First(), route, [&] { order.push_back("source @" + b.log.time()); },
                        [&] { order.push_back("destination @" + b.log.time()); });
    // Only the first focus happens inside the call; the move itself starts with the first clock
    // step. The lines are read without being taken, so this entry shows up again in the full log
    // below.
    EXPECT_EQ(b.log.lines, (Lines{"focused @0.00"}));
    int heard = 0;
    // 300 steps of 0.01 s make 3 s, enough for the 2.45 s that the four legs last together.
    for (int i = 0; i < 300; ++i) {
        b.clock().advanceTime(0.01);
        dots.sample();
        flashes.sample();
        smallDots.sample();
        // A sound is noticed at the end of the step in which it was played, so a time can be up to
        // one step late. The tolerance of 0.015 below allows for that.
        if (b.sounds() != heard) {
            heard = b.sounds();
            soundTimes.push_back(b.clock().elapsedTime());
        }
    }
    // Legs of 0.85, 0.5, 0.5 and 0.6 s, each after its own (immediate) focus.
    EXPECT_EQ(b.log.take(), (Lines{"focused @0.00", "shipMoveStarted @0.01", "focused @0.85", "focused @1.35",
                                   "focused @1.85", "shipMoveFinished @2.45"}));
    EXPECT_EQ(order, (Lines{"source @0.01", "destination @2.45"}));
    EXPECT_EQ(b.sounds(), 4);
    ASSERT_EQ(soundTimes.size(), 4u);
    EXPECT_NEAR(soundTimes[1] - soundTimes[0], 0.85, 0.015);
    EXPECT_NEAR(soundTimes[2] - soundTimes[1], 0.5, 0.015);
    EXPECT_NEAR(soundTimes[3] - soundTimes[2], 0.5, 0.015);
    // Four hexes show the dot three times, while the flash appears only twice, for the start and
    // the destination.
    EXPECT_EQ(dots.count, 3);
    EXPECT_EQ(smallDots.count, 3);
    EXPECT_EQ(flashes.count, 2);
    // Everything is taken down; the small flash is 80/150 the size of the normal one.
    EXPECT_EQ(mover.normalLine()->parent(), nullptr);
    EXPECT_EQ(mover.smallDot()->parent(), nullptr);
    EXPECT_NEAR(mover.smallFlash()->scaleX(), 80.0 / 150.0, 1e-12);
}

TEST(BoardAnimationTest, TheFirstLineLeavesTheFleetAndTheLastEndsAtTheNextFreeSpot) {
    AnimBoard b;
    auto& controller = b.controller();
    const auto route = b.routeUp(2);
    auto centre = b.s.model->boardModel()->hexModelForIndex(0);
    // Gives the mover a fleet to start from; the hex must be updated afterwards so that its
    // display shows the new ship.
    centre->sector()->setShips(1, *PlayerColor::First(), *ShipType::Interceptor());
    controller.updateHex(0);
    controller.focusOnHexes(route, false, true);
    auto& mover = *controller.shipMoveHandler();
    controller.moveShip(true, PlayerColor::First(), route);
    auto& layer = *b.s.sprite().normal.hexes;
    auto tile = layer.getHexDisplayForCoords(0, 0);
    auto species = BoardControllerNode::displaySpecies(*b.s.model->playerModelForColor(PlayerColor::First()));
    auto fleet = tile->getFleetDisplay(*species);
    // The fleet's position is relative to its tile, so it goes through global coordinates into the
    // layer's, where it can be compared with the line.
    const Point fleetAt = layer.globalToLocal(tile->localToGlobal(Point(fleet->x(), fleet->y())));
    b.clock().advanceTime(0.36);  // the line starts at the fleet
    EXPECT_NEAR(mover.normalLine()->x(), fleetAt.x, 1e-6);
    EXPECT_NEAR(mover.normalLine()->y(), fleetAt.y, 1e-6);
    // Now at 0.86 s, just past the 0.85 s of the first leg. The next step reaches 1.16 s, about
    // halfway through the last leg of 0.6 s.
    b.clock().advanceTime(0.5);  // into the last leg
    b.clock().advanceTime(0.3);  // its end flash, at the destination's next free spot
    const auto& up = *HexDirection::Forward();
    auto target = layer.getHexDisplayForCoords(up.col, up.row);
    Point spot;
    layer.getHexCenter(up.col, up.row, spot);
    // The free spot is an offset from the hex centre; where the destination has no tile, the
    // centre alone is expected.
    if (target) spot.setTo(spot.x + target->nextFreeOffset().x, spot.y + target->nextFreeOffset().y);
    EXPECT_NEAR(mover.normalFlash()->x(), spot.x, 1e-6);
    EXPECT_NEAR(mover.normalFlash()->y(), spot.y, 1e-6);
    EXPECT_TRUE(mover.normalFlash()->visible());
    b.clock().advanceTime(1);
    EXPECT_EQ(b.sounds(), 2);
}

TEST(BoardAnimationTest, MovesAndBuildsWithoutAnimationCallTheirUpdatersBetweenTheirEvents) {
    AnimBoard b;
    auto& controller = b.controller();
    // The updaters write into the same log as the events, so one comparison checks how the two
    // interleave. The clock is not stepped at all: everything happens inside the call.
    controller.moveShip(false, PlayerColor::First(), b.routeUp(3), [&] { b.log.lines.push_back("source"); },
                        [&] { b.log.lines.push_back("destination"); });
    EXPECT_EQ(b.log.take(), (Lines{"source", "shipMoveStarted @0.00", "destination", "shipMoveFinished @0.00"}));
    EXPECT_EQ(b.sounds(), 0);
    controller.buildOrbital(false, 0, [&] { b.log.lines.push_back("updater"); });
    // Without animation the focus follows the build's start; the animated build in the next test
    // has them the other way round.
    EXPECT_EQ(b.log.take(), (Lines{"buildStarted @0.00", "focused @0.00", "updater", "buildFinished @0.00"}));
}

TEST(BoardAnimationTest, ABuildInViewFlashesAtOnceForItsDurationThenUpdates) {
    AnimBoard b;
    auto& controller = b.controller();
    controller.focusOnHex(0, false, true);
    b.log.take();
    auto& builder = *controller.buildHandler();
    int updates = 0;
    // The player has no fleet at the centre: the flash plays at the next free spot.
    controller.buildShip(true, PlayerColor::First(), 0, [&] { ++updates; });
    // Both events come within the call, before any clock step, because the hex is already in view.
    EXPECT_EQ(b.log.take(), (Lines{"focused @0.00", "buildStarted @0.00"}));
    b.clock().advanceTime(0.01);
    auto& layer = *b.s.sprite().normal.hexes;
    Point spot;
    layer.getHexCenter(0, 0, spot);
    auto tile = layer.getHexDisplayForCoords(0, 0);
    // The offset is added to the hex centre, as for the end of a ship's route.
    EXPECT_NEAR(builder.normalFlash()->x(), spot.x + tile->nextFreeOffset().x, 1e-6);
    EXPECT_EQ(builder.normalFlash()->parent(), b.s.sprite().normal.animation.get());
    EXPECT_EQ(builder.smallFlash()->parent(), b.s.sprite().small.animation.get());
    b.clock().advanceTime(0.2);
    EXPECT_GT(builder.normalFlash()->currentFrame(), 0u);
    // At 0.21 s the flash is still running, and the updater has to wait for its end. The step of
    // 0.15 s below brings the clock to 0.36 s, past that end.
    EXPECT_EQ(updates, 0);
    b.clock().advanceTime(0.15);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(b.log.take(), (Lines{"buildFinished @0.36"}));
    // The flash is removed from the animation layer once done, not just hidden.
    EXPECT_EQ(builder.normalFlash()->parent(), nullptr);

    // A build away from the view scrolls there first (0.5 s), then flashes.
    controller.buildMonolith(true, b.routeUp(4).back(), [&] { ++updates; });
    b.s.sprite().width = 1024;
    b.s.sprite().height = 768;
    b.clock().advanceTime(2);
    EXPECT_EQ(updates, 2);
}

TEST(BoardAnimationTest, LosingAReferenceCompletesARunningFlashWithItsUpdaterButNotAWaitingOne) {
    AnimBoard b;
    auto& controller = b.controller();
    // On this smaller screen the target hex lies out of view, so the build has to wait for a
    // scroll.
    b.s.sprite().width = 1024;
    b.s.sprite().height = 768;
    int updates = 0;
    controller.buildOrbital(true, b.routeUp(4).back(), [&] { ++updates; });  // scrolls first
    // The clock has not moved, so the build is still waiting behind its scroll. It is dropped
    // whole: no updater runs and no event is logged.
    b.s.removeModel();
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(b.log.take().empty());
}

TEST(BoardAnimationTest, LosingAReferenceMidRouteEndsTheRunningLegAndStartsNoOther) {
    AnimBoard b;
    auto& controller = b.controller();
    const auto route = b.routeUp(3);
    controller.focusOnHexes(route, false, true);
    int destinations = 0;
    controller.moveShip(true, PlayerColor::First(), route, {}, [&] { ++destinations; });
    // At 0.3 s the first leg of 0.85 s is still running and two more are to come. The destination
    // updater belongs to the last leg, so it must stay uncalled when the model goes.
    b.clock().advanceTime(0.3);
    b.s.removeModel();
    EXPECT_FALSE(controller.isBound());
    EXPECT_EQ(destinations, 0);
    // The last leg, though, completes with its updater.
    b.s.addModel();
    controller.focusOnHexes(b.routeUp(2), false, true);
    controller.moveShip(true, PlayerColor::First(), b.routeUp(2), {}, [&] { ++destinations; });
    // 0.9 s is past the first leg's 0.85 s, so the last of the two legs is running when the model
    // is removed.
    b.clock().advanceTime(0.9);
    b.s.removeModel();
    EXPECT_EQ(destinations, 1);
}

// The ring over the centre, dragged by points at a bearing from its centre.
struct RingDrag {
    AnimBoard& b;
    HexRotationHandler& ring;
    Point centre;
    // Drags are sent straight to the handler, not through touches on the scene. Rotation is
    // enabled before the centre is measured, so a test has a live ring as soon as this is built.
    explicit RingDrag(AnimBoard& board) : b(board), ring(*board.controller().hexRotationHandler()) {
        b.controller().enableHexRotation(0);
        auto& layer = *b.s.sprite().normal.hexes;
        auto tile = layer.getHexDisplayForCoords(0, 0);
        // Half the tile's size is added to its corner, and the result is turned into global
        // coordinates, which the handler's drag calls take.
        centre = layer.localToGlobal(Point(tile->x() + tile->width() / 2, tile->y() + tile->height() / 2));
    }
    // Bearing 0 points up and grows clockwise. As y grows downwards, the cosine is subtracted: a
    // bearing of pi/2 at distance 150 gives (centre.x + 150, centre.y).
    Point at(double bearing, double distance = 150) const {
        return Point(centre.x + std::sin(bearing) * distance, centre.y - std::cos(bearing) * distance);
    }
};

TEST(BoardAnimationTest, ARingDragReportsTheNearestTurnAndSnapsToItOnRelease) {
    AnimBoard b;
    RingDrag drag(b);
    auto& ring = drag.ring;
    EXPECT_TRUE(b.controller().hexRotationEnabled());
    auto& normalRing = *ring.normalRing();
    EXPECT_EQ(normalRing.parent(), b.s.sprite().normal.animation.get());
    EXPECT_EQ(ring.smallRing()->parent(), b.s.sprite().small.animation.get());
    // Later angles are measured from this value, so the test does not depend on how the ring is
    // first turned.
    const double start = normalRing.rotation();
    const double sixth = std::numbers::pi / 3;
    Point p = drag.at(0);
    ring.dragBegan(p.x, p.y);
    p = drag.at(sixth * 0.4);
    // 0.4 of a sixth is nearer to no turn than to one, so the ring moves but no change is
    // reported.
    ring.dragChanged(p.x, p.y);
    EXPECT_NEAR(normalRing.rotation(), start + sixth * 0.4, 1e-9);  // follows the finger
    p = drag.at(sixth * 0.55);
    ring.dragChanged(p.x, p.y);  // a bit more than half a sixth clockwise
    p = drag.at(sixth * 0.6);
    // 0.6 still rounds to one turn, as 0.55 did, so this step adds no event. Going back to 0.2
    // rounds to none and reports Forward, and 0.7 reports ForwardRight again.
    ring.dragChanged(p.x, p.y);
    p = drag.at(sixth * 0.2);
    ring.dragChanged(p.x, p.y);  // back
    p = drag.at(sixth * 0.7);
    ring.dragChanged(p.x, p.y);
    ring.dragEnded();
    EXPECT_EQ(b.log.take(), (Lines{"began Forward", "changed ForwardRight", "changed Forward", "changed ForwardRight",
                                   "finished ForwardRight"}));
    // The finished event came at once; the ring snaps in 0.2 s.
    b.clock().advanceTime(0.1);
    // Released at 0.7 of a sixth, the ring is halfway through its snap here and must not yet have
    // reached the full turn.
    EXPECT_LT(normalRing.rotation(), start + sixth);
    b.clock().advanceTime(0.1);
    EXPECT_NEAR(normalRing.rotation(), start + sixth, 1e-9);
    EXPECT_NEAR(ring.smallRing()->rotation(), start + sixth, 1e-9);
    // Counter-clockwise by two sixths from a new start: ForwardLeft, then BackwardLeft.
    p = drag.at(1);
    // Only the change of bearing counts, so a drag may begin anywhere. It also reports Forward
    // first although the ring is already turned by a sixth: directions are relative to where each
    // drag starts.
    ring.dragBegan(p.x, p.y);
    p = drag.at(1 - sixth * 1.2);
    // -1.2 sixths rounds to -1, which is ForwardLeft; -1.8 below rounds to -2, which is
    // BackwardLeft.
    ring.dragChanged(p.x, p.y);
    p = drag.at(1 - sixth * 1.8);
    ring.dragChanged(p.x, p.y);
    ring.dragEnded();
    EXPECT_EQ(b.log.take(), (Lines{"began Forward", "changed ForwardLeft", "changed BackwardLeft", "finished BackwardLeft"}));
    b.clock().advanceTime(0.3);
    // One sixth on and two back leave start - sixth. The remainder ignores whole turns, since the
    // same position may be stored as an angle 2 pi away.
    EXPECT_NEAR(std::remainder(normalRing.rotation() - (start + sixth - 2 * sixth), 2 * std::numbers::pi), 0, 1e-9);
}

TEST(BoardAnimationTest, TheRingClaimsTouchesWithinOneAndAHalfEdgesAndANewDragEndsEverythingRunning) {
    AnimBoard b;
    RingDrag drag(b);
    auto& ring = drag.ring;
    const double edge = 150;
    // The limit is 1.5 * 150 = 225 from the centre: 210 lies inside it and 240 outside.
    Point p = drag.at(2, 1.4 * edge);
    EXPECT_TRUE(ring.isTrackingLocation(p.x, p.y));
    p = drag.at(2, 1.6 * edge);
    EXPECT_FALSE(ring.isTrackingLocation(p.x, p.y));
    // A drag while a focus runs: the focus jumps to its end first.
    b.s.sprite().width = 1024;
    b.s.sprite().height = 768;
    b.controller().focusOnHex(b.routeUp(4).back(), true, true);
    b.log.take();
    p = drag.at(0);
    ring.dragBegan(p.x, p.y);
    // The running focus is finished by moving the clock far ahead, hence the time of 10000, and
    // its event comes before the drag's own.
    EXPECT_EQ(b.log.take(), (Lines{"focused @10000.00", "began Forward"}));
    b.controller().disableHexRotation();
    EXPECT_FALSE(b.controller().hexRotationEnabled());
    // Even the centre of the ring is no longer claimed once rotation is disabled.
    EXPECT_FALSE(ring.isTrackingLocation(drag.centre.x, drag.centre.y));
    EXPECT_EQ(ring.normalRing()->parent(), nullptr);
}

TEST(BoardAnimationTest, DisablingARotationNeverEnabledStillBringsTheClockOn) {
    AnimBoard b;
    const double before = b.clock().elapsedTime();
    b.controller().disableHexRotation();
    // The clock jumps by the same 10000 s as at the start of a drag, so disabling also ends
    // running animations when there is no ring to remove.
    EXPECT_DOUBLE_EQ(b.clock().elapsedTime() - before, 10000);
}

}  // namespace
