// Every menu screen drawn by the program itself on the offscreen driver, at
// the design size (1024 × 745) and on a wide laptop screen (1366 × 768),
// against the pictures in tests/tavimore/menus/reference.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/support/HeadlessPlatform.h"
#include "engine/support/PixelTestSupport.h"
#include "quandrel/display/DisplayPlugin.h"
#include "support/ScratchFolder.h"
#include "tavimore/SettingsData.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/menus/GameOptionScreenNode.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/PlayMenuScreenNode.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/menus/SettingsMenuScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/AICharacter.h"

using menutest::MenuApp;
using tavimore::menus::SetupLocalGameScreenNode;
using tavimore::model::Species;
using tavimore::model::player::AICharacter;

namespace {

// The folder is passed to the matcher as its last argument; each picture in it is named after a
// screen plus the size suffix.
constexpr const char* kReferences = "tavimore/menus/reference";

struct Size {
    int32_t width;
    int32_t height;
    // Makes the reference name differ by size: "main_menu" at 1024 by 745 is compared with
    // "main_menu_1024x745".
    std::string suffix() const { return "_" + std::to_string(width) + "x" + std::to_string(height); }
};

class MenuScreenshot : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        std::string why;
        auto platform = enginetest::headlessPlatform(GetParam().width, GetParam().height, why, 60);
        // GTEST_SKIP leaves SetUp at once and the test body does not run, so a machine without a
        // usable driver or GL reports a skip with its reason rather than a failure.
        if (!platform) GTEST_SKIP() << why;
        if (!platform->hasGraphics()) GTEST_SKIP() << "the " << platform->videoDriver() << " video driver has no GL";
        sdl = platform;
        // Tests that need a save open a StorageFolder on this same "storage" path, which is how
        // their files reach the running app.
        app = std::make_unique<MenuApp>(tavimore::StorageFolder(scratch.path() / "storage"), GetParam().width,
                                        GetParam().height, platform);
        // A failed start is fatal here, so no test body goes on to use a half-made app.
        ASSERT_TRUE(app->start());
        app->settle();
        app->main->displayPlugin()->engine()->stage()->setColor(0x0B1021);
        *app->roots->halt = [](const quandrel::arbiter::request::Request&) { return true; };
    }
    // The app goes while the platform and the scratch folder still exist. After a skipped SetUp
    // the pointer is null and reset does nothing.
    void TearDown() override { app.reset(); }

    // Renders a new frame before reading the pixels, so the picture shows the state at the moment
    // of the call and not that of an earlier frame.
    engine::texture::Bitmap capture() {
        app->main->displayPlugin()->engine()->render();
        engine::texture::Bitmap b;
        b.width = sdl->drawableWidth();
        b.height = sdl->drawableHeight();
        sdl->renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
        // Alpha is every fourth byte, starting at index 3. Setting it to 255 leaves only colour
        // differences for the comparison to find.
        for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
        return b;
    }
    void expectScreen(const std::string& name) {
        EXPECT_TRUE(enginetest::matchesReference(capture(), name + GetParam().suffix(), 12, 400, kReferences));
    }
    // Settles the app after the push, so callers get a screen that is ready to capture or to
    // drive, still under its own type for calling its handlers.
    template <class S>
    std::shared_ptr<S> push(std::shared_ptr<S> screen) {
        app->navigator().pushScreen(screen, true);
        app->settle();
        return screen;
    }
    // Leaves the set-up screen open with one human and three AI seats, by calling the handlers
    // that the popups would answer to.
    std::shared_ptr<SetupLocalGameScreenNode> setUpWithSeats() {
        auto setup = push(quandrel::core::Node::create<SetupLocalGameScreenNode>(
            app->main->scales().uiScale, app->main->scales().uiAssetScale, app->main->audioManager()));
        auto seat = [&](int32_t slot, const char* type, const std::shared_ptr<AICharacter>& level,
                        const std::shared_ptr<Species>& species) {
            // As a person would: each popup comes and goes before the next answer.
            setup->onPlayerTriggered(slot);
            app->settle();
            setup->onPlayerTypeSelected("Ada", type, level);
            app->settle();
            setup->onSpeciesSelected(species);
            app->settle();
        };
        // Slots 2 and 4 are passed over, so the filled seats have gaps between them. The human
        // seat has no AI level and passes null.
        seat(0, "human", nullptr, Species::TerranFederation());
        seat(1, "ai", AICharacter::Hard(), Species::Duduz());
        seat(3, "ai", AICharacter::Medium(), Species::Zadur());
        seat(5, "ai", AICharacter::Beginner(), Species::Vedeviz());
        app->settle();
        return setup;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives the platform
    // and the app that uses files in it.
    tavimore::test::ScratchFolder scratch;
    std::shared_ptr<engine::platform::SdlPlatform> sdl;
    std::unique_ptr<MenuApp> app;
};

TEST_P(MenuScreenshot, TheMainMenu) {
    expectScreen("main_menu");
}

TEST_P(MenuScreenshot, ThePlayMenuWithASavedGame) {
    tavimore::StorageFolder storage(scratch.path() / "storage");
    // Written before the menu is made, so the screen meets a saved game from the start.
    storage.write(tavimore::UIGameRootNode::gameSaveRequestsFilename(), "x");
    push(quandrel::core::Node::create<tavimore::menus::PlayMenuScreenNode>(
        app->main->scales().uiScale, app->main->scales().uiAssetScale, app->main->audioManager()));
    expectScreen("play_menu");
}

TEST_P(MenuScreenshot, TheSettingsMenu) {
    push(quandrel::core::Node::create<tavimore::menus::SettingsMenuScreenNode>(
        app->main->scales().uiScale, app->main->scales().uiAssetScale, app->main->audioManager()));
    expectScreen("settings_menu");
}

TEST_P(MenuScreenshot, TheLocalSetUpWithFourSeats) {
    setUpWithSeats();
    expectScreen("setup_local_game");
}

TEST_P(MenuScreenshot, TheGameOptions) {
    auto setup = setUpWithSeats();
    setup->onSettings();
    app->settle();
    expectScreen("game_options");
}

TEST_P(MenuScreenshot, TheGameFinishedScreenOfAFourSeatGame) {
    auto setup = setUpWithSeats();
    setup->onStart();
    app->settle();
    // The finished screen is built by the navigator from its name and pushed straight after the
    // start, so no game has to be played to its end.
    push(app->navigator().createScreen(tavimore::menus::ScreenNames::GAME_FINISHED_SCREEN));
    expectScreen("game_finished");
}

TEST_P(MenuScreenshot, ADamagedSaveRefusedOnThePlayMenu) {
    tavimore::StorageFolder storage(scratch.path() / "storage");
    // Both save files are present this time, yet hold just "x", so resuming finds files but no
    // game to restore.
    storage.write(tavimore::UIGameRootNode::gameSavePlayersFilename(), "x");
    storage.write(tavimore::UIGameRootNode::gameSaveRequestsFilename(), "x");
    auto play = push(quandrel::core::Node::create<tavimore::menus::PlayMenuScreenNode>(
        app->main->scales().uiScale, app->main->scales().uiAssetScale, app->main->audioManager()));
    play->onResume();
    app->settle();
    expectScreen("saved_game_refused");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MenuScreenshot, ::testing::Values(Size{1024, 745}, Size{1366, 768}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Test names may hold only letters and digits, so the size is spelled
                             // "w1024h745" here instead of reusing suffix().
                             return "w" + std::to_string(info.param.width) + "h" + std::to_string(info.param.height);
                         });

}  // namespace
