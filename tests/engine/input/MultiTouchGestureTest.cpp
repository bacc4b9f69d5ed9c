// Gestures of two fingers (pinch, two-finger tap), the single-touch pan and
// the board's key codes from the platform to the stage.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Quad.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/input/PinchRecognizer.h"
#include "engine/input/TwoFingerTapRecognizer.h"
#include "engine/notice/KeyCodeNotice.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/support/TouchTestSupport.h"

using engine::displaylist::Quad;
using engine::input::GestureNotice;
using engine::input::PanRecognizer;
using engine::input::PinchRecognizer;
using engine::input::TwoFingerTapRecognizer;
using engine::notice::KeyCodeNotice;
using engine::notice::Notice;
using enginetest::TouchScene;

namespace {

// A scene with one 200 by 100 layer for the recognisers to watch. Multitouch has to be switched
// on, since without it the engine does not follow a second finger.
struct MultiTouchScene {
    TouchScene s;
    std::shared_ptr<Quad> layer = std::make_shared<Quad>(200, 100);
    MultiTouchScene() {
        s.engine->setMultitouchEnabled(true);
        s.root->addChild(layer);
    }
};

}  // namespace

// The threshold is compared with the change in the distance between the fingers, not with the
// distance itself: 40 to 60 is a change of 20 and stays silent, 40 to 80 is a change of 40 and
// begins the pinch.
TEST(MultiTouchGestures, APinchBeginsPastItsThresholdAndReportsTheScaleStepByStep) {
    MultiTouchScene m;
    PinchRecognizer pinch(m.layer, 30);
    std::vector<std::string> events;
    for (const char* type : {GestureNotice::BEGAN, GestureNotice::CHANGED, GestureNotice::ENDED}) {
        // The type is captured by value because the loop variable changes with each pass. The
        // scale is written as a whole percentage, so 0.5 appears as x50.
        pinch.addNoticeListener(type, [&, type](Notice&) {
            auto p = pinch.location(m.layer.get());
            events.push_back(std::string(type) + " " + std::to_string(int(p.x)) + " x" +
                             std::to_string(int(pinch.scale() * 100)));
        });
    }
    m.s.down(0, 50, 50);
    m.s.down(1, 90, 50);  // 40 apart
    m.s.move(1, 110, 50);  // 60: within 30 of 40
    EXPECT_TRUE(events.empty());
    m.s.move(1, 130, 50);  // 80: began, twice the start
    m.s.move(0, 90, 50);  // 40: half of 80
    m.s.up(0, 90, 50);
    m.s.up(1, 130, 50);
    // Each scale is relative to the previous report: 80 / 40 = 2, then 40 / 80 = 0.5. The location
    // is the midpoint of the fingers, (50 + 130) / 2 = 90 and then (90 + 130) / 2 = 110. The first
    // finger to lift ends the pinch with its last values, and the second adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"gestureBegan 90 x200", "gestureChanged 110 x50",
                                                "gestureEnded 110 x50"}));
    // One finger alone never pinches.
    events.clear();
    m.s.down(0, 50, 50);
    m.s.move(0, 150, 50);
    m.s.up(0, 150, 50);
    EXPECT_TRUE(events.empty());
}

TEST(MultiTouchGestures, ATwoFingerTapNeedsBothFingersDownTogetherAndStill) {
    MultiTouchScene m;
    TwoFingerTapRecognizer tap(m.layer);
    int recognized = 0;
    tap.addNoticeListener(GestureNotice::RECOGNIZED, [&](Notice&) { ++recognized; });
    m.s.down(0, 40, 40);
    m.s.down(1, 80, 40);
    m.s.up(0, 40, 40);
    m.s.up(1, 80, 40);
    EXPECT_EQ(recognized, 1);
    // The tap is located midway between the fingers: (40 + 80) / 2 = 60. It can still be read
    // after both have lifted.
    EXPECT_DOUBLE_EQ(tap.location(m.layer.get()).x, 60);
    // One finger after the other, a single finger, and two that move: no tap.
    m.s.down(0, 40, 40);
    m.s.up(0, 40, 40);
    m.s.down(1, 80, 40);
    m.s.up(1, 80, 40);
    m.s.down(0, 40, 40);
    m.s.down(1, 80, 40);
    // A move of 40 by one finger is enough to spoil the tap, although both went down together.
    m.s.move(1, 120, 40);
    m.s.up(0, 40, 40);
    m.s.up(1, 120, 40);
    EXPECT_EQ(recognized, 1);
}

TEST(MultiTouchGestures, ASingleTouchPanEndsWhenASecondFingerComes) {
    MultiTouchScene m;
    PanRecognizer pan(m.layer);
    pan.setSingleTouch(true);
    std::vector<std::string> events;
    for (const char* type : {GestureNotice::BEGAN, GestureNotice::CHANGED, GestureNotice::CANCELLED}) {
        pan.addNoticeListener(type, [&, type](Notice&) { events.push_back(type); });
    }
    m.s.down(0, 20, 20);
    m.s.move(0, 60, 20);
    m.s.down(1, 100, 20);
    m.s.move(0, 80, 20);
    m.s.up(0, 80, 20);
    m.s.up(1, 100, 20);
    // The second finger cancels a pan that has begun, and the first finger's later move to 80
    // neither continues it nor begins a new one.
    EXPECT_EQ(events, (std::vector<std::string>{GestureNotice::BEGAN, GestureNotice::CANCELLED}));
    // Two fingers at once from the start: nothing at all.
    events.clear();
    m.s.down(0, 20, 20);
    // The second finger arrives before the first has moved, so no pan has begun and there is none
    // to cancel.
    m.s.down(1, 100, 20);
    m.s.move(0, 80, 20);
    m.s.move(1, 160, 20);
    m.s.up(0, 80, 20);
    m.s.up(1, 160, 20);
    EXPECT_TRUE(events.empty());
}

TEST(KeyCodes, ThePlatformsKeyCodesReachTheStage) {
    TouchScene s;
    std::vector<std::string> keys;
    for (const char* type : {KeyCodeNotice::KEY_CODE_DOWN, KeyCodeNotice::KEY_CODE_UP}) {
        s.engine->stage()->addNoticeListener(type, [&](Notice& n) {
            // The cast relies on the loop registering this listener for the two key code types
            // only.
            auto& key = static_cast<KeyCodeNotice&>(n);
            keys.push_back(std::to_string(key.keyCode()) + (key.down() ? " down" : " up"));
        });
    }
    s.platform->keyCode(87, true);
    s.platform->keyCode(87, false);
    // A release is passed on even though no press of this key came before it; the stage does not
    // pair them up.
    s.platform->keyCode(KeyCodeNotice::SPACE, false);
    EXPECT_EQ(keys, (std::vector<std::string>{"87 down", "87 up", "32 up"}));
}

TEST(KeyCodes, SdlKeysMapToTheBoardsCodes) {
    using engine::platform::SdlPlatform;
    // SDL names letter keys by their lowercase characters, while the board's codes are the
    // uppercase ones: 'W' is 87.
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_w), 87);
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_a), 65);
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_s), 83);
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_d), 68);
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_LSHIFT), 16);
    // Left and right shift share one code, so a listener cannot tell them apart.
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_RSHIFT), 16);
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_SPACE), 32);
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_7), '7');
    // Zero stands for a key that has no board code.
    EXPECT_EQ(SdlPlatform::boardKeyCode(SDLK_F1), 0);
}
