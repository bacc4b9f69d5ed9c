/*
 * Checks the board controller in a scene whose model, rules, assets and screen can be added or
 * removed one by one. The tests advance the controller's own animation clock by hand, so delays,
 * tweens and key scrolling are read at exact moments. Focus requests go through the controller or
 * straight to its focus handler; the results are read from the sprite's scroll position and from
 * the focused events a recorder collects. The interaction flag links the parts: an animated focus
 * switches it off until it ends, and keyboard scrolling stands still meanwhile. The scene must be
 * complete before a focus is requested or a handler is used.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "quandrel/event/Listener.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/navigation/screens/game/controllers/FocusHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/KeyboardScrollHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/board/HexModel.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::BoardControllerScene;
using event::BoardControllerEvent;
using quandrel::event::Event;
using quandrel::event::Listener;
using tavimore::model::board::HexModel;

tavimore::model::GameModelNodePtr twoSeatGame() {
    // Built on the first call and kept for later ones, so the tests share one set of factories.
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(2));
}

// Counts focused events with the clock's time of each.
struct FocusRecorder {
    // Null until listen() runs; onFocused() reads it without a check, so listen() has to come
    // first.
    engine::animation::AnimationClock* clock = nullptr;
    std::vector<double> times;
    void onFocused() { times.push_back(clock->elapsedTime()); }
    void listen(BoardControllerNode& controller) {
        clock = &controller.animationClock();
        // The listener is bound to this object's address, so the recorder must stay in place while
        // events can still arrive.
        controller.addEventListener(BoardControllerEvent::FOCUSED, Listener::of(this, &FocusRecorder::onFocused));
    }
};

TEST(BoardControllerNodeTest, BindsOnlyWhenTheFourReferencesAreCompleteAndUnbindsWhenOneGoes) {
    BoardControllerScene s(twoSeatGame());
    auto& controller = *s.controller;
    s.addModel();
    s.addRules();
    s.addAssets();
    EXPECT_FALSE(controller.isBound());
    // With three of the four references present, a focus request throws instead of being dropped
    // silently.
    EXPECT_THROW(controller.focusOnHex(0, false, false), runtime::error::IllegalOperationError);
    s.addScreen();
    // The fourth reference binds the controller within the add call itself; no clock step is
    // needed before the checks below.
    ASSERT_TRUE(controller.isBound());
    EXPECT_EQ(controller.name(), "BoardController");
    EXPECT_EQ(controller.activeGameModel(), s.model);
    EXPECT_TRUE(engine::animation::AnimationClock::main().contains(&controller.animationClock()));
    EXPECT_TRUE(s.sprite().normal.grid->isFlattened());
    EXPECT_TRUE(s.sprite().small.grid->isFlattened());
    EXPECT_EQ(s.sprite().keyListenerCount(), 3u);  // keyboard scroll, influence and zoom
    ASSERT_NE(controller.keyboardScrollHandler(), nullptr);
    ASSERT_NE(controller.focusHandler(), nullptr);

    // A running focus is brought to its end when a reference goes; its event reaches nobody.
    FocusRecorder recorder;
    recorder.listen(controller);
    controller.focusOnHex(HexModel::idxWithColumnAndRow(6, 0), true, true);
    EXPECT_FALSE(controller.userBoardInteractionEnabled());
    // Column 6 lies to the right of the starting view, so a finished tween must show as a larger
    // horizontal position than this one.
    const double before = s.sprite().horizontalScrollPosition();
    s.removeModel();
    EXPECT_FALSE(controller.isBound());
    EXPECT_TRUE(recorder.times.empty());
    EXPECT_TRUE(controller.userBoardInteractionEnabled());  // the saved flag was restored
    EXPECT_GT(s.sprite().horizontalScrollPosition(), before);  // the tween reached its end
    EXPECT_FALSE(engine::animation::AnimationClock::main().contains(&controller.animationClock()));
    EXPECT_EQ(controller.animationClock().size(), 0u);
    EXPECT_FALSE(s.sprite().normal.grid->isFlattened());
    EXPECT_EQ(s.sprite().keyListenerCount(), 0u);
    EXPECT_EQ(controller.keyboardScrollHandler(), nullptr);
    EXPECT_EQ(controller.gameScreenSprite(), nullptr);
    // Unbinding also drops outside listeners, so whoever wants focused events after a new binding
    // has to register again.
    EXPECT_FALSE(controller.hasEventListener(BoardControllerEvent::FOCUSED));

    // A later completion binds again with new handlers on the same clock.
    auto* clock = &controller.animationClock();
    s.addModel();
    EXPECT_TRUE(controller.isBound());
    // The clock object survives the unbinding: it is emptied and taken off the main clock, then
    // put back, so a pointer to it stays usable across bindings.
    EXPECT_EQ(&controller.animationClock(), clock);
    EXPECT_TRUE(engine::animation::AnimationClock::main().contains(clock));
}

TEST(BoardControllerNodeTest, TheUIClonePrecedesTheLiveModelWhileItExists) {
    BoardControllerScene s(twoSeatGame());
    s.completeAll();
    auto clones = quandrel::core::Node::create<quandrel::core::ContainerNode>("UIClones");
    s.root->addNode(clones);
    // The empty container alone changes nothing; it takes a game model inside it to displace the
    // live one.
    EXPECT_EQ(s.controller->activeGameModel(), s.model);
    auto clone = twoSeatGame();
    clones->addNode(clone);
    EXPECT_EQ(s.controller->activeGameModel(), clone);
    // A second game model entering the tree, and leaving it again below, must not disturb the
    // binding to the first.
    EXPECT_TRUE(s.controller->isBound());
    clones->removeNode(clone.get());
    EXPECT_EQ(s.controller->activeGameModel(), s.model);
    EXPECT_TRUE(s.controller->isBound());
}

// One row of the focus table: cells are column and row pairs, and center picks which set of
// expectations applies.
struct FocusCase {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> cells;
    bool center;
};

// The offsets follow the hexes' bounds in the active layer and the frame
// left free by the margins (45 left and right, 110 top, 80 bottom).
TEST(BoardControllerNodeTest, FocusOffsetsBringTheHexesIntoTheFrame) {
    BoardControllerScene s(twoSeatGame());
    s.completeAll();
    auto& sprite = s.sprite();
    auto& controller = *s.controller;
    // A scroll position other than zero shows whether the offsets are measured from the current
    // view rather than from the board's origin.
    sprite.setHorizontalScrollPosition(1000);
    sprite.setVerticalScrollPosition(1000);
    // Gives the smallest box around all the cells. The first cell is written straight into r,
    // because joining it to a default rectangle would bring that rectangle into the result.
    auto boundsOf = [&](const std::vector<std::pair<int32_t, int32_t>>& cells) {
        runtime::geom::Rectangle r, one;
        for (size_t i = 0; i < cells.size(); ++i) {
            sprite.normal.hexes->getHexBounds(cells[i].first, cells[i].second, i == 0 ? r : one);
            if (i == 0) continue;
            const double l = std::min(r.x, one.x), t = std::min(r.y, one.y);
            const double rr = std::max(r.x + r.width, one.x + one.width);
            const double b = std::max(r.y + r.height, one.y + one.height);
            // The rectangle takes a width and a height, not a right and bottom edge: boxes from 10
            // to 30 and 25 to 60 join to x 10, width 50.
            r = runtime::geom::Rectangle(l, t, rr - l, b - t);
        }
        return r;
    };
    const std::vector<FocusCase> cases{{"one hex centred", {{0, 0}}, true},
                                       {"one hex, least move", {{0, 0}}, false},
                                       {"a row wider than the frame", {{-6, 3}, {6, -3}}, false},
                                       {"the corner hexes centred", {{-6, 0}, {6, -6}}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> idxes;
        for (const auto& cell : c.cells) idxes.push_back(HexModel::idxWithColumnAndRow(cell.first, cell.second));
        double dx = 0, dy = 0;
        controller.focusOffsets(idxes, c.center, dx, dy);
        const auto r = boundsOf(c.cells);
        // The free frame in board units: left 1045, top 1110, width 934, height 578, so its centre
        // is at (1512, 1399).
        const double fl = 1000 + 45, ft = 1000 + 110, fw = 1024 - 90, fh = 768 - 190;
        if (c.center) {
            // The offset is what gets added to the scroll position: a box centred at x 1600 needs
            // dx = 1600 - 1512 = 88.
            EXPECT_NEAR(dx, (r.x + r.width / 2) - (fl + fw / 2), 1e-9);
            EXPECT_NEAR(dy, (r.y + r.height / 2) - (ft + fh / 2), 1e-9);
        } else {
            // Inside the frame after the move, or centred on an axis where it is larger.
            if (r.width > fw) {
                EXPECT_NEAR(dx, (r.x + r.width / 2) - (fl + fw / 2), 1e-9);
            } else {
                // Scrolling by dx shifts the content the other way, so the box's left edge ends up
                // at r.x - dx.
                EXPECT_GE(r.x - dx, fl - 1e-9);
                EXPECT_LE(r.x + r.width - dx, fl + fw + 1e-9);
            }
            // There is no centred alternative for the height here, so an uncentred case added to
            // the table must be at most 578 high.
            EXPECT_GE(r.y - dy, ft - 1e-9);
            EXPECT_LE(r.y + r.height - dy, ft + fh + 1e-9);
        }
    }
    // Already inside: no move; centred on the frame's centre: no move either.
    double dx = 0, dy = 0;
    const auto r = boundsOf({{0, 0}});
    // Solves the centring equation for the scroll position: the frame's centre is at scroll + 45 +
    // 467, so the scroll is the hex's centre less 512. Vertically it is less 110 + 289 = 399.
    sprite.setHorizontalScrollPosition(r.x + r.width / 2 - 45 - (1024 - 90) / 2.0);
    sprite.setVerticalScrollPosition(r.y + r.height / 2 - 110 - (768 - 190) / 2.0);
    controller.focusOffsets({0}, true, dx, dy);
    EXPECT_NEAR(dx, 0, 1e-9);
    EXPECT_NEAR(dy, 0, 1e-9);
    controller.focusOffsets({0}, false, dx, dy);
    // Compared exactly, unlike the centred result: a hex already inside the frame must give no
    // move at all, not a rounding remainder.
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
}

TEST(BoardControllerNodeTest, AnAnimatedFocusTweensHalfASecondWithoutInteractionThenReports) {
    BoardControllerScene s(twoSeatGame());
    s.completeAll();
    auto& controller = *s.controller;
    auto& sprite = s.sprite();
    FocusRecorder recorder;
    recorder.listen(controller);
    double dx = 0, dy = 0;
    const std::vector<int32_t> far{HexModel::idxWithColumnAndRow(6, 0)};
    controller.focusOffsets(far, true, dx, dy);
    // A move below one unit on both axes would skip the tween, and the timings below would then
    // mean nothing.
    ASSERT_GT(dx, 1);
    // Waits 0.25 s, moves for 0.5 s and waits another 1.5 s, so the event is due 2.25 s after the
    // call.
    controller.focusOnHexes(far, true, true, 0.25, 1.5);
    EXPECT_FALSE(controller.userBoardInteractionEnabled());
    EXPECT_FALSE(controller.keyboardScrollHandler()->enabled());
    auto& clock = controller.animationClock();
    clock.advanceTime(0.25);  // the before-delay
    EXPECT_EQ(sprite.horizontalScrollPosition(), 0);
    clock.advanceTime(0.25);  // halfway: the ease-in-out is at one half
    EXPECT_NEAR(sprite.horizontalScrollPosition(), std::min(dx, sprite.maxX) / 2, 1e-6);
    clock.advanceTime(0.25);
    EXPECT_NEAR(sprite.horizontalScrollPosition(), dx, 1e-6);
    EXPECT_TRUE(recorder.times.empty());
    // The board has arrived, but interaction stays off through the after-delay and comes back with
    // the event.
    EXPECT_FALSE(controller.userBoardInteractionEnabled());
    clock.advanceTime(1.5);
    ASSERT_EQ(recorder.times.size(), 1u);
    EXPECT_TRUE(controller.userBoardInteractionEnabled());
}

TEST(BoardControllerNodeTest, EmptySmallAndImmediateFocusesReportWithoutATween) {
    BoardControllerScene s(twoSeatGame());
    s.completeAll();
    auto& controller = *s.controller;
    auto& sprite = s.sprite();
    auto& clock = controller.animationClock();
    FocusRecorder recorder;
    recorder.listen(controller);
    // With no hexes and no animation the event is sent inside the call, before the clock moves.
    controller.focusOnHexes({}, false, false);
    EXPECT_EQ(recorder.times.size(), 1u);
    // Empty and animated, after-delay 1.5: the event after 1.5 s, the flag untouched.
    controller.focusOnHexes({}, true, false, 0, 1.5);
    EXPECT_TRUE(controller.userBoardInteractionEnabled());
    clock.advanceTime(1.4);
    EXPECT_EQ(recorder.times.size(), 1u);
    // The tiny surplus keeps rounding in the summed steps from leaving the clock just short of 1.5
    // s.
    clock.advanceTime(0.1 + 1e-9);
    EXPECT_EQ(recorder.times.size(), 2u);
    // Below one unit on both axes: at once; one unit on one axis: a full tween.
    sprite.setHorizontalScrollPosition(500);
    controller.focusHandler()->focus(0.9, 0.9, true, 0, 0);
    EXPECT_EQ(recorder.times.size(), 3u);
    EXPECT_DOUBLE_EQ(sprite.horizontalScrollPosition(), 500.9);
    // The limit is strict: exactly 1 is not below one unit, so this tweens, from 500.9 to 501.9.
    controller.focusHandler()->focus(1, 0, true, 0, 0);
    EXPECT_EQ(recorder.times.size(), 3u);
    EXPECT_TRUE(controller.focusHandler()->isTweening());
    clock.advanceTime(0.5);
    EXPECT_EQ(recorder.times.size(), 4u);
    EXPECT_DOUBLE_EQ(sprite.horizontalScrollPosition(), 501.9);
}

TEST(BoardControllerNodeTest, ASecondAnimatedFocusReplacesTheFirstAndKeepsInteractionOff) {
    BoardControllerScene s(twoSeatGame());
    s.completeAll();
    auto& controller = *s.controller;
    auto& clock = controller.animationClock();
    FocusRecorder recorder;
    recorder.listen(controller);
    controller.focusHandler()->focus(300, 0, true, 0, 0);
    clock.advanceTime(0.2);
    controller.focusHandler()->focus(0, 300, true, 0, 0);
    // The second tween started at 0.2 s and ends at 0.7 s. Two calls have then given one event,
    // since the replaced tween adds none.
    clock.advanceTime(0.5);
    EXPECT_EQ(recorder.times.size(), 1u);
    // The second saved the flag the first had switched off.
    EXPECT_FALSE(controller.userBoardInteractionEnabled());
    // A non-animated focus during a tween moves at once; the tween sends its own event later.
    controller.setUserBoardInteractionEnabled(true);
    controller.focusHandler()->focus(100, 0, true, 0, 0);
    const double h = s.sprite().horizontalScrollPosition();
    controller.focusHandler()->focus(0, 10, false, 0, 0);
    EXPECT_EQ(recorder.times.size(), 2u);
    clock.advanceTime(0.5);
    EXPECT_EQ(recorder.times.size(), 3u);
    // The immediate vertical move left the running tween's horizontal target alone: it still ends
    // 100 from where it began.
    EXPECT_NEAR(s.sprite().horizontalScrollPosition(), h + 100, 1e-9);
}

TEST(BoardControllerNodeTest, KeysScrollWithAccelerationCapAndDeceleration) {
    BoardControllerScene s(twoSeatGame());
    s.completeAll();
    auto& controller = *s.controller;
    auto& sprite = s.sprite();
    auto& keys = *controller.keyboardScrollHandler();
    // Far enough from the zero edge that the upward run below, roughly 1000 units in all, is not
    // cut short.
    sprite.setHorizontalScrollPosition(5000);
    sprite.setVerticalScrollPosition(5000);
    const double dt = 0.01;
    auto run = [&](double seconds) {
        // Adding 0.5 rounds to the nearest step count; plain truncation could turn 0.17 / 0.01
        // into 16 steps instead of 17.
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5); ++i) controller.animationClock().advanceTime(dt);
    };
    // W alone: up at 850 after 0.17 s.
    sprite.key(KeyboardScrollHandler::KEY_W, true);
    run(0.17);
    EXPECT_NEAR(keys.speed().y, -850, 1e-9);
    EXPECT_EQ(keys.speed().x, 0);
    run(1);
    const double y = sprite.verticalScrollPosition();
    // Released: stops 0.17 s later, about 72 units on.
    sprite.key(KeyboardScrollHandler::KEY_W, false);
    run(0.2);
    EXPECT_EQ(keys.speed().y, 0);
    // Slowing evenly from 850 to 0 in 0.17 s covers 850 × 0.17 / 2 = 72.25 units. In steps of 0.01
    // s the sum is 68 or 76.5, depending on whether speed or position changes first, which the
    // tolerance of 5 covers.
    EXPECT_NEAR(y - sprite.verticalScrollPosition(), 72, 5);
    // W and S together: no vertical push; D with them runs at the full 850.
    sprite.key(KeyboardScrollHandler::KEY_W, true);
    sprite.key(KeyboardScrollHandler::KEY_S, true);
    sprite.key(KeyboardScrollHandler::KEY_D, true);
    run(0.5);
    EXPECT_EQ(keys.speed().y, 0);
    // The opposed keys cancel before the cap is applied; otherwise D would be held to the diagonal
    // share of about 601.
    EXPECT_NEAR(keys.speed().x, 850, 1e-9);
    // From rest, a diagonal is capped on the vector: about 601 per axis.
    sprite.key(KeyboardScrollHandler::KEY_W, false);
    sprite.key(KeyboardScrollHandler::KEY_S, false);
    sprite.key(KeyboardScrollHandler::KEY_D, false);
    run(0.3);
    // The diagonal has to start from rest, so that both axes gain speed equally and reach the cap
    // together.
    ASSERT_EQ(keys.speed().x, 0);
    sprite.key(KeyboardScrollHandler::KEY_W, true);
    sprite.key(KeyboardScrollHandler::KEY_D, true);
    run(0.5);
    // The cap limits the length of the speed vector, not each axis: 850 / √2 is about 601.
    EXPECT_NEAR(std::hypot(keys.speed().x, keys.speed().y), 850, 1e-9);
    EXPECT_NEAR(keys.speed().x, 601, 1);
    EXPECT_NEAR(keys.speed().y, -601, 1);
    // Interaction off: the view stops at once, the speed stays; back on, it resumes.
    controller.setUserBoardInteractionEnabled(false);
    const double x = sprite.horizontalScrollPosition();
    const double speed = keys.speed().x;
    run(0.3);
    EXPECT_EQ(sprite.horizontalScrollPosition(), x);
    EXPECT_EQ(keys.speed().x, speed);
    controller.setUserBoardInteractionEnabled(true);
    // A single step is enough to see it: the kept speed of about 601 moves the view some 6 units
    // in 0.01 s.
    controller.animationClock().advanceTime(dt);
    EXPECT_GT(sprite.horizontalScrollPosition(), x);
    // A key event while disabled clears the direction, so the frozen speed then decays.
    controller.setUserBoardInteractionEnabled(false);
    // A was not pressed, yet its release clears the direction that W and D had set. Those two send
    // no new press, so the speed falls to zero although they were not released.
    sprite.key(KeyboardScrollHandler::KEY_A, false);
    EXPECT_EQ(keys.direction().x, 0);
    controller.setUserBoardInteractionEnabled(true);
    run(0.2);
    EXPECT_EQ(keys.speed().x, 0);
    EXPECT_EQ(keys.speed().y, 0);
}

}  // namespace
