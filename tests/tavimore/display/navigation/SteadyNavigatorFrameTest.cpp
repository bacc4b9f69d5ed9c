/*
 * Steps a started engine on an in-memory platform and expects a navigator display to make no
 * allocations once it has settled. The same display under the same root serves all three
 * measurements, so each state is set up on top of what the previous one left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "support/AllocationCounter.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestMenuPopups.h"

using tavimore::display::navigation::TavimoreScreenNavigatorSprite;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;

// Frames of the navigator's display draw from what they built, in each of
// its drawings: a menu on the sky, a popup being revealed, a wipe held still.
TEST(SteadyNavigatorFrame, TheNavigatorDisplayAllocatesNothingInSteadyFrames) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    // Turned off before the first frame, so a growing log of draws can't add to the count.
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<engine::displaylist::Sprite>();
    engine::core::Engine engine(platform, [root] { return root; });
    engine.start();
    platform->advanceFrame(1.0 / 60);
    auto assets = displaytest::menuTestAssets();
    auto display = std::make_shared<TavimoreScreenNavigatorSprite>(1.0, assets);
    root->addChild(display);
    for (int i = 0; i < 2; ++i) {
        auto menu = std::make_shared<ButtonsMenuScreenSprite>(1.0, assets, nullptr);
        menu->addButton("PLAY");
        menu->updateLayout(1024, 768);
        display->addChild(menu);
    }
    // Three frames run uncounted, so what is built once after a change of state is in place before
    // the counter is read. Only the ten frames after them must add nothing.
    auto measure = [&] {
        platform->advanceFrames(3, 1.0 / 60);
        const long before = tavimore::test::allocationCount();
        platform->advanceFrames(10, 1.0 / 60);
        return tavimore::test::allocationCount() - before;
    };
    EXPECT_EQ(measure(), 0);
    display->setPopupDisplay(std::make_shared<displaytest::PlainPopup>(480, 320));
    display->setPopupVisibility(0.4);
    EXPECT_EQ(measure(), 0);
    // The popup is taken away again before the transition starts, so the last measurement covers
    // the wipe without it.
    display->setPopupDisplay(nullptr);
    display->setPopupVisibility(0);
    display->setScreenTransitionActive(true);
    display->setScreenTransition(0.3);
    EXPECT_EQ(measure(), 0);
}
