#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClock.h"
#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/support/MidGameHud.h"

using tavimore::display::game::ui::PopupDisplay;
using tavimore::display::game::ui::PopupModalityMode;
using tavimore::display::game::ui::UILayerDisplay;

namespace {

constexpr uint32_t kClear = 0x060A18;
constexpr const char* kReferences = "tavimore/display/reference";

struct Screen {
    int width;
    int height;
    const char* reference;
};

class UILayerScreenshot : public ::testing::TestWithParam<Screen> {};

}  // namespace

// The whole HUD of a six-seat game in round 5 at the screen sizes the game
// is laid out for: every panel in its place along the edges, the board's
// area free between them.
TEST_P(UILayerScreenshot, TheWholeHudOfASixSeatMidGame) {
    const Screen screen = GetParam();
    enginetest::PixelScene scene(screen.width, screen.height, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    displaytest::setPulsePhase(2.5);
    engine::animation::AnimationClock clock;
    auto art = displaytest::hudArt();
    auto texts = displaytest::wholeHudTexts();
    auto hud = std::make_shared<UILayerDisplay>(*art, *texts, 1.5, clock);
    hud->scaleToFit(screen.width, screen.height);
    displaytest::fillHud(*hud);
    scene.root->addChild(hud);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, screen.reference, 8, 200, kReferences));
    scene.root->removeChildren();
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, UILayerScreenshot,
                         ::testing::Values(Screen{1024, 745, "hud_whole_1024x745"},
                                           Screen{1366, 768, "hud_whole_1366x768"},
                                           Screen{2048, 1536, "hud_whole_2048x1536"}));

// A popup half revealed over the dimmed HUD while the action bar stays
// usable: the band around its middle line and the two flicker lines.
TEST(UILayerRevealScreenshot, APopupHalfRevealedAboveTheActionBar) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    displaytest::setPulsePhase(2.5);
    engine::animation::AnimationClock clock;
    auto art = displaytest::hudArt();
    auto texts = displaytest::wholeHudTexts();
    auto hud = std::make_shared<UILayerDisplay>(*art, *texts, 1.5, clock);
    hud->scaleToFit(1024, 745);
    displaytest::fillHud(*hud);
    hud->setPopupModality(PopupModalityMode::ActionBarTouchesEnabled());
    hud->setPopupDisplay(std::make_shared<PopupDisplay>(art, 480, 320));
    hud->setPopupVisibility(0.56);
    scene.root->addChild(hud);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_popup_reveal", 8, 200, kReferences));
    scene.root->removeChildren();
}
