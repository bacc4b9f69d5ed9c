/*
 * Drives fake platform input through the engine and checks what display objects and gesture
 * recognisers hear of it. A touch is hit tested when it goes down, stays with that target until it
 * ends, and its notices bubble from the target through its ancestors. Wheel turns take a similar
 * path but create no touch. Most tests collect short text lines in listeners and compare the whole
 * list, so a missing, extra or misplaced notice fails as well as a wrong position.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/TouchProcessor.h"
#include "engine/input/TouchNotice.h"
#include "engine/input/WheelNotice.h"
#include "engine/support/TouchTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"

using engine::displaylist::DisplayObject;
using engine::displaylist::Quad;
using engine::displaylist::Sprite;
using engine::input::GestureNotice;
using engine::input::PanRecognizer;
using engine::input::TapRecognizer;
using engine::input::TouchPhase;
using engine::notice::Notice;
using engine::input::TouchNotice;
using engine::input::WheelNotice;
using enginetest::TouchScene;

namespace {

// Text for the logged lines. The return after the switch covers a value outside the four named
// phases.
const char* phaseName(TouchPhase p) {
    switch (p) {
        case TouchPhase::Began: return "began";
        case TouchPhase::Moved: return "moved";
        case TouchPhase::Stationary: return "stationary";
        case TouchPhase::Ended: return "ended";
    }
    return "?";
}

// Notes "<listener> <phase> <x>,<y>" (the point in the listener's space) for every touch notice.
void log(DisplayObject& o, const std::string& name, std::vector<std::string>& lines) {
    // The object and the list are captured by reference and must outlive the listener's last call;
    // the name is copied.
    o.addNoticeListener(TouchNotice::TOUCH, [&o, name, &lines](Notice& n) {
        auto* t = static_cast<TouchNotice&>(n).touch(o);
        if (!t) {
            return;
        }
        auto p = t->location(&o);
        // The cast to int cuts off the fraction, so a local position of 2.5 is logged as 2.
        lines.push_back(name + " " + phaseName(t->phase()) + " " + std::to_string(int(p.x)) + "," +
                        std::to_string(int(p.y)));
    });
}

std::shared_ptr<Quad> quad(double x, double y, double w, double h) {
    auto q = std::make_shared<Quad>(w, h);
    q->setPosition(x, y);
    return q;
}

}  // namespace

TEST(Touch, TouchesGoToTheirTargetAndBubbleThroughNestedContainers) {
    TouchScene s;
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(50, 20);
    panel->setScale(2);
    auto button = quad(10, 10, 10, 10);  // stage (70, 40) … (90, 60)
    panel->addChild(button);
    auto back = quad(0, 0, 200, 100);
    s.root->addChild(back);
    s.root->addChild(panel);
    std::vector<std::string> lines;
    log(*button, "button", lines);
    log(*panel, "panel", lines);
    log(*s.root, "root", lines);
    log(*back, "back", lines);

    // The stage point goes through the panel's position and scale, then the button's position: (75
    // - 50) / 2 = 12.5 in the panel and 12.5 - 10 = 2.5 in the button. The backdrop lies under the
    // same point but is a sibling, not an ancestor, and hears nothing.
    s.down(0, 75, 45);
    s.move(0, 120, 90);  // far off the button: still its touch
    s.up(0, 120, 90);
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "button began 2,2", "panel began 12,12", "root began 75,45",
                         "button moved 25,25", "panel moved 35,35", "root moved 120,90",
                         "button ended 25,25", "panel ended 35,35", "root ended 120,90",
                     }));

    // Stopping the propagation keeps the notice from the ancestors.
    lines.clear();
    // This listener joins the panel after the logging one. The panel's own lines still appear
    // below, and only the root's are missing.
    panel->addNoticeListener(TouchNotice::TOUCH, [](Notice& n) { n.stopPropagation(); });
    s.tap(80, 50);
    EXPECT_EQ(lines, (std::vector<std::string>{"button began 5,5", "panel began 15,15", "button ended 5,5",
                                               "panel ended 15,15"}));

    // Untouchable and invisible objects are passed over; the stage takes what meets nothing.
    lines.clear();
    // The button is the panel's only child, so with it out of play the panel offers nothing to hit
    // either, and the touch falls through to the backdrop.
    button->setTouchable(false);
    s.tap(80, 50);
    EXPECT_EQ(lines, (std::vector<std::string>{"back began 80,50", "root began 80,50", "back ended 80,50",
                                               "root ended 80,50"}));
    int stageTouches = 0;
    s.engine->stage()->addNoticeListener(TouchNotice::TOUCH, [&](Notice&) { ++stageTouches; });
    back->setVisible(false);
    lines.clear();
    s.tap(10, 10);
    // The stage itself is now the target. The root is its child, not its ancestor, so bubbling
    // never passes through it.
    EXPECT_TRUE(lines.empty());
    // One notice for the finger going down and one for it lifting.
    EXPECT_EQ(stageTouches, 2);
}

TEST(Touch, WindowPointsMapToTheStageAndTapsInARowAreCounted) {
    TouchScene s;
    s.engine->stage()->setStageWidth(100);
    s.engine->stage()->setStageHeight(50);
    // The view port is twice the size of the stage, so window points are halved: (100, 60) becomes
    // (50, 30).
    s.engine->setViewPort(runtime::geom::Rectangle(0, 0, 200, 100));
    auto target = quad(0, 0, 100, 50);
    s.root->addChild(target);
    std::vector<int> taps;
    std::vector<std::string> where;
    target->addNoticeListener(TouchNotice::TOUCH, [&](Notice& n) {
        // Asks for a touch in the ended phase only, so each tap is counted once, with its final
        // tap count.
        auto* t = static_cast<TouchNotice&>(n).touch(*target, TouchPhase::Ended);
        if (t) {
            taps.push_back(t->tapCount());
            where.push_back(std::to_string(int(t->globalX())) + "," + std::to_string(int(t->globalY())));
        }
    });
    s.tap(100, 60);
    // Two window pixels away and with no time passed, this tap still belongs to the same row and
    // counts as the second.
    s.tap(102, 60);
    s.frame(1);  // a pause: the next tap starts a new row
    s.tap(100, 60);
    EXPECT_EQ(taps, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(where[0], "50,30");

    // Without multitouch a second finger is not followed.
    std::vector<int> ids;
    target->addNoticeListener(TouchNotice::TOUCH, [&](Notice& n) {
        // The first touch in the list is the finger the notice is about: when finger 2 goes down,
        // its id comes first although finger 1 is still held.
        ids.push_back(static_cast<TouchNotice&>(n).touches().front()->id());
    });
    s.down(1, 10, 10);
    s.down(2, 20, 20);
    s.up(2, 20, 20);
    s.up(1, 10, 10);
    // Finger 1 going down and lifting; neither event of finger 2 produced a notice.
    EXPECT_EQ(ids, (std::vector<int>{1, 1}));
    ids.clear();
    s.engine->setMultitouchEnabled(true);
    s.down(1, 10, 10);
    s.down(2, 20, 20);
    s.up(2, 20, 20);
    s.up(1, 10, 10);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 2, 1}));
    // Going to the background ends the touches that are down.
    ids.clear();
    s.down(3, 30, 30);
    s.platform->deactivate();
    // The second entry is the end that the deactivation sends at once, without waiting for a
    // frame.
    EXPECT_EQ(ids, (std::vector<int>{3, 3}));
    EXPECT_TRUE(s.engine->touchProcessor().touches().empty());
}

TEST(Touch, WheelTurnsBubbleFromTheObjectUnderTheMouseAndTouchNothing) {
    TouchScene s;
    s.engine->stage()->setStageWidth(100);
    s.engine->stage()->setStageHeight(50);
    s.engine->setViewPort(runtime::geom::Rectangle(0, 0, 200, 100));
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(20, 10);
    auto list = quad(0, 0, 30, 20);  // stage (20, 10) … (50, 30)
    panel->addChild(list);
    s.root->addChild(panel);
    std::vector<std::string> lines;
    auto note = [&lines](DisplayObject& o, const std::string& name) {
        o.addNoticeListener(WheelNotice::MOUSE_WHEEL, [&o, name, &lines](Notice& n) {
            auto& w = static_cast<WheelNotice&>(n);
            auto p = w.location(o);
            // The number is cut to four characters, so 1.5 reads "1.50" and -1 reads "-1.0", where
            // the sign takes one place.
            lines.push_back(name + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " " +
                            std::to_string(w.deltaX()).substr(0, 4) + " " + std::to_string(w.deltaY()).substr(0, 4));
        });
    };
    note(*list, "list");
    note(*panel, "panel");
    int touches = 0;
    s.engine->stage()->addNoticeListener(TouchNotice::TOUCH, [&](Notice&) { ++touches; });

    s.platform->wheel(60, 40, 1.5);  // window (60, 40): stage (30, 20)
    s.platform->wheel(60, 40, 0);    // no turn: no notice
    // Maps to stage (75, 40), beyond the list's corner at (50, 30), so neither logging listener is
    // on the path.
    s.platform->wheel(150, 80, 0, -2);  // over nothing but the stage
    // Runs a frame before the counts are checked, so a touch that appeared only with the next
    // frame would be noticed too.
    s.frame();
    // Stage (30, 20) less the panel's position (20, 10) is (10, 10). The list sits at the panel's
    // origin, so both report the same point.
    EXPECT_EQ(lines, (std::vector<std::string>{"list 10,10 0.00 1.50", "panel 10,10 0.00 1.50"}));
    EXPECT_EQ(touches, 0);
    EXPECT_TRUE(s.engine->touchProcessor().touches().empty());

    // A turn during a drag leaves the drag's touch as it is.
    lines.clear();
    s.down(0, 60, 40);
    s.platform->wheel(60, 40, -1);
    s.move(0, 70, 40);
    EXPECT_EQ(lines, (std::vector<std::string>{"list 10,10 0.00 -1.0", "panel 10,10 0.00 -1.0"}));
    // The touch that went down before the turn is still the only one, and it goes on following the
    // finger.
    EXPECT_EQ(s.engine->touchProcessor().touches().size(), 1u);
    s.up(0, 70, 40);
}

// A touch the engine ends itself, when the application goes to the
// background, is cancelled: controls must not act on its end.
TEST(Touch, TouchesEndedByTheEngineAreCancelled) {
    TouchScene scene;
    auto button = quad(10, 10, 50, 50);
    scene.root->addChild(button);
    std::vector<std::string> ends;
    button->addNoticeListener(TouchNotice::TOUCH, [&](Notice& n) {
        auto* t = static_cast<TouchNotice&>(n).touch(*button, TouchPhase::Ended);
        if (t) {
            // Both kinds of end arrive in the same phase, so a control that looks at the phase
            // alone would treat a cancelled touch as a click.
            ends.push_back(t->cancelled() ? "cancelled" : "ended");
        }
    });
    scene.tap(20, 20);
    scene.down(0, 20, 20);
    scene.platform->deactivate();
    scene.frame();
    // One entry per touch: the frame after the deactivation does not report the end a second time.
    EXPECT_EQ(ends, (std::vector<std::string>{"ended", "cancelled"}));
}

TEST(Gestures, APanFollowsOneFilteredTouchFromBeganToEnded) {
    TouchScene s;
    auto layer = quad(0, 0, 200, 100);
    s.root->addChild(layer);
    PanRecognizer pan(layer);
    std::vector<std::string> events;
    auto note = [&](const char* type) {
        // The type is copied into the listener, as the parameter is gone once this helper returns,
        // long before a gesture is reported.
        pan.addNoticeListener(type, [&, type](Notice&) {
            auto p = pan.location(layer.get());
            events.push_back(std::string(type) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) +
                             " offset " + std::to_string(int(pan.offsetX())) + "," +
                             std::to_string(int(pan.offsetY())));
        });
    };
    for (const char* t : {GestureNotice::BEGAN, GestureNotice::CHANGED, GestureNotice::ENDED, GestureNotice::CANCELLED}) {
        note(t);
    }
    // Only touches that begin in the left half count.
    pan.setTouchFilter([&](const engine::input::Touch& t) { return t.location(layer.get()).x < 100; });
    s.down(0, 150, 50);
    s.move(0, 180, 50);
    s.up(0, 180, 50);
    // The touch went down at x = 150, so the filter turned it away for its whole length.
    EXPECT_TRUE(events.empty());

    // Moving from 20 to 25 is too little to begin. At 40 the pan begins with an offset of 20,
    // counted from where the finger went down, so the distance spent on the slop is not lost.
    // After that each offset is the step since the last report: 50 - 40 = 10, then 55 - 50 = 5.
    s.down(0, 20, 20);
    s.move(0, 25, 20);  // within the slop
    s.move(0, 40, 20);
    s.move(0, 50, 30);
    s.up(0, 55, 30);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "gestureBegan 40,20 offset 20,0",  // location minus offset: where it began
                          "gestureChanged 50,30 offset 10,10",
                          "gestureEnded 55,30 offset 5,0",
                      }));
    // Back in its initial state after the end, ready to take another touch.
    EXPECT_EQ(pan.state(), engine::input::GestureRecognizer::State::Possible);

    // Disabling it mid-drag cancels the pan.
    events.clear();
    s.down(0, 20, 20);
    s.move(0, 60, 20);
    pan.setEnabled(false);
    s.move(0, 70, 20);
    s.up(0, 70, 20);
    // The cancellation repeats the last location and offset, and the move and lift that follow are
    // ignored.
    EXPECT_EQ(events, (std::vector<std::string>{"gestureBegan 60,20 offset 40,0", "gestureCancelled 60,20 offset 40,0"}));
    EXPECT_ERROR(PanRecognizer(nullptr), runtime::error::ArgumentError, "target must not be null");
}

TEST(Gestures, SeveralRecognisersShareALayer) {
    TouchScene s;
    auto layer = quad(0, 0, 200, 100);
    auto ship = quad(10, 10, 20, 20);
    auto group = std::make_shared<Sprite>();
    group->addChild(ship);
    s.root->addChild(layer);
    s.root->addChild(group);
    // Recognisers on the root see the touches of everything inside it.
    PanRecognizer pan(s.root);
    TapRecognizer tap(s.root);
    TapRecognizer doubleTap(s.root, 2);
    std::vector<std::string> events;
    pan.addNoticeListener(GestureNotice::BEGAN, [&](Notice&) { events.push_back("pan"); });
    tap.addNoticeListener(GestureNotice::RECOGNIZED, [&](Notice&) {
        auto p = tap.location();
        events.push_back("tap " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
    });
    doubleTap.addNoticeListener(GestureNotice::RECOGNIZED, [&](Notice&) { events.push_back("double tap"); });

    s.tap(15, 15);  // on the ship: bubbles to the root
    s.down(0, 100, 50);
    s.move(0, 150, 50);
    s.up(0, 150, 50);
    // The drag of 50 counts for the pan and not as a tap, and the one tap before it is not enough
    // for the double tap.
    EXPECT_EQ(events, (std::vector<std::string>{"tap 15,15", "pan"}));

    events.clear();
    // Lets time pass, so that earlier taps do not count towards the coming row.
    s.frame(1);
    s.tap(100, 50);
    s.tap(103, 52);
    // The single-tap recogniser reports both taps at once and does not wait to see whether a
    // second follows. A gap of 3 by 2 between the taps still makes a double tap.
    EXPECT_EQ(events, (std::vector<std::string>{"tap 100,50", "tap 103,52", "double tap"}));
    // Too slow a second tap starts again.
    events.clear();
    s.frame(1);
    s.tap(100, 50);
    s.frame(1);
    s.tap(100, 50);
    // Two single taps without a double one: the pause between them broke the row.
    EXPECT_EQ(events, (std::vector<std::string>{"tap 100,50", "tap 100,50"}));
}
