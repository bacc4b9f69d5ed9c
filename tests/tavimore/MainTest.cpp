// The program's start-up on a window of memory: the services it registers,
// the waves of assets, the settings it keeps across runs, the sound it
// plays and what an error during start-up does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/input/TouchesManager.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/game/GameLoopNode.h"
#include "runtime/Trace.h"
#include "support/ScratchFolder.h"
#include "tavimore/Main.h"
#include "tavimore/TavimoreAssetManager.h"
#include "tavimore/TavimoreAudioManager.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/MainMenuScreenNode.h"

using tavimore::Main;

namespace fs = std::filesystem;

namespace {

// Makes missing parent folders first, writes in binary so that a line end stays one byte on each
// platform, and replaces a file already there. The failing-asset test relies on the replacing.
void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class MainTest : public ::testing::Test {
protected:
    MainTest() : app(scratch.path() / "app"), storage(scratch.path() / "storage") {
        // The sink captures this, so the destructor has to put the previous one back before the
        // fixture goes. It is set before a Main exists, so start-up lines land in trace from the
        // first.
        previousSink = runtime::Trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
        writeText(app / "locale/en_US/menu.txt", "PLAY_TEXT=Play\n");
        writeText(app / "html/credits.html", "<p>credits</p>");
        writeText(app / "html/manual/rules.html", "<p>rules</p>");
        // The dot, and the navigator's background art, its lines and its sky (on one page).
        std::string atlas = "tavimore-atlas 1\npage UI.png 128 128 1\nregion ui/dot 0 0 8 8\n";
        int32_t x = 0;
        for (const char* name :
             {"menu/planet", "menu/planet_blast", "menu/top_overlay", "menu/bottom_overlay", "ui/background_color",
              "ui/menu/animation_line", "ui/popup/animation_line", "background/stars/00", "background/stars/01",
              "background/stars/02", "background/stars/03", "background/nebula/00", "background/galaxy/00",
             // The main menu's art.
             "menu/title", "menu/orbital", "menu/aliens"}) {
            // A region line gives name, left, top, width and height. Sixteen 4 by 4 cells fit a
            // row: x = 60 lands at 60, 8, and x = 64 would wrap to 0, 12, as 64 / 64 * 4 is 4.
            // Rows start at 8, under the dot, and have to end above 64, where the button plate
            // begins.
            atlas += std::string("region ") + name + " " + std::to_string(x % 64) + " " +
                     std::to_string(8 + x / 64 * 4) + " 4 4\n";
            x += 4;
        }
        // The big button's plate, wide enough for its three slices.
        atlas += "region ui/menu/button_big_background 0 64 70 60\n";
        writeText(app / "1x/UI.atlas", atlas);
        // The bitmap is 128 by 128 to agree with the atlas's page line; start-up fails when the
        // two differ, as the failing-asset test shows.
        engine::texture::PngCodec::writeFile((app / "1x/UI.png").string(),
                                             engine::texture::Bitmap(128, 128, 0xFFFFFFFF));
        // The main menu's captions, in a font of one blank glyph on the UI page.
        writeText(app / "1x/hero_glow_30pt.font",
                  "tavimore-font 1\nfont hero_glow_30pt 30 35 28 1 UI\nglyph 32 0 0 10 -\n");
        writeText(app / "sound/default/click.wav", "");
        writeText(app / "music/default/menutheme.ogg", "");
    }
    ~MainTest() override { runtime::Trace::setSink(previousSink); }

    // Takes platform and device as they are at the time of the call, so a test that swaps one must
    // do so first.
    Main::Options options() {
        Main::Options o;
        o.platform = platform;
        o.audioDevice = device;
        o.assetFolder = app;
        o.storage = tavimore::StorageFolder(storage);
        // A fixed time makes the crash log's name predictable. tm_year counts from 1900, so 125
        // gives 2025; tm_mon counts from 0; hour and minute stay 0 from the braces; and the 5
        // seconds give the closing 05.
        o.clock = [] {
            std::tm t{};
            t.tm_year = 125;
            t.tm_mon = 0;
            t.tm_mday = 31;
            t.tm_sec = 5;
            return t;
        };
        o.screenHeight = 1080;
        o.operatingSystem = "Linux";
        return o;
    }
    // Frames until the start-up runs (or stops); the errors they raise go to the crash log.
    void runFrames(Main& main, int frames = 20) {
        // Stops early at Running. A start-up that got stuck just uses up the frames without an
        // error here, so a caller has to check the phase afterwards.
        for (int i = 0; i < frames && main.phase() != Main::Phase::Running; ++i) {
            try {
                platform->advanceFrame(1.0 / 60);
            } catch (...) {
                main.handleUncaughtError(std::current_exception());
            }
        }
    }
    bool traced(const std::string& text) const {
        for (const auto& line : trace) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // Declared ahead of app and storage because members are built in declaration order: both paths
    // are taken from scratch.path() in the constructor.
    tavimore::test::ScratchFolder scratch;
    fs::path app;
    fs::path storage;
    std::shared_ptr<engine::platform::MemoryPlatform> platform = std::make_shared<engine::platform::MemoryPlatform>();
    std::shared_ptr<engine::audio::RecordingAudioDevice> device =
        std::make_shared<engine::audio::RecordingAudioDevice>();
    std::vector<std::string> trace;
    runtime::Trace::Sink previousSink;
};

TEST_F(MainTest, StartsTheServicesInOrderLoadsTheWavesAndPlaysTheMenuMusic) {
    Main main(options());
    EXPECT_EQ(main.phase(), Main::Phase::Constructed);
    main.start();
    runFrames(main);
    ASSERT_EQ(main.phase(), Main::Phase::Running);

    const auto& scene = *main.scene();
    std::vector<std::string> objects;
    for (int32_t i = 0; i < scene.objectCount(); ++i) objects.push_back(scene.getObjectNameAt(i).value_or("?"));
    EXPECT_EQ(objects, (std::vector<std::string>{"QuandrelRoot", "AssetManager", "LocaleService", "SettingsManager",
                                                 "AudioManager", "GameRootFactory"}));
    ASSERT_GE(scene.nodeCount(), 2);
    EXPECT_EQ(scene.getNodeAt(0)->name(), "GameLoop");
    EXPECT_EQ(scene.getNodeAt(1)->name(), "Juggler");
    EXPECT_EQ(std::static_pointer_cast<quandrel::game::GameLoopNode>(scene.getNodeAt(0))->nodeCount(), 1);
    EXPECT_EQ(scene.getNodeAt(scene.nodeCount() - 1)->name(), "TavimoreScreenNavigator");
    // The main menu is the one screen.
    ASSERT_EQ(main.navigator()->screenCount(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<tavimore::menus::MainMenuScreenNode>(main.navigator()->currentScreen()),
              nullptr);

    EXPECT_EQ(main.scales().uiAssetScale, 1.4);
    EXPECT_EQ(main.assetManager()->scaleFactor(), 1);
    EXPECT_NE(main.assetManager()->texture("ui/dot"), nullptr);
    EXPECT_EQ(main.localeService()->getString("menu", "PLAY_TEXT"), "Play");
    EXPECT_TRUE(traced("os: Linux"));
    EXPECT_TRUE(traced("scaleFactor: 1"));
    // The fixture writes no Background.atlas. A missing atlas is traced and passed over, while a
    // bad one stops the start-up.
    EXPECT_TRUE(traced("assets: " + (app / "1x" / "Background.atlas").string() + " does not exist"));
    EXPECT_NE(engine::input::TouchesManager::current(), nullptr);

    // Every sound is the audio manager's, and the menu theme loops at the settings' volume.
    EXPECT_EQ(main.audioManager()->soundNames(), (std::vector<std::string>{"click", "menutheme"}));
    EXPECT_EQ(device->log().back(), "play 2 volume=0.5 loop 1");

    EXPECT_EQ(tavimore::StorageFolder(storage / "html").read("credits.html"), "<p>credits</p>");
    EXPECT_EQ(tavimore::StorageFolder(storage / "html" / "manual").read("rules.html"), "<p>rules</p>");
}

TEST_F(MainTest, TheBackgroundPausesTheMusicAndTheForegroundResumesIt) {
    Main main(options());
    main.start();
    runFrames(main);
    ASSERT_EQ(main.phase(), Main::Phase::Running);
    device->clearLog();
    platform->deactivate();
    platform->activate();
    EXPECT_EQ(device->log(), (std::vector<std::string>{"pause 1", "resume 1"}));
}

TEST_F(MainTest, TheSettingsOfOneRunAreTheNextRunsAndMusicSwitchedOffStaysSilent) {
    {
        // Never started: the settings can be changed and saved straight after construction. The
        // scope ends this Main before the second is built, so the storage folder is what carries
        // the values over.
        Main first(options());
        auto& settings = *first.settings()->settingsData();
        settings.setIsMusic(false);
        settings.setSfxVolume(0.25);
        first.settings()->save();
    }
    // The second run gets its own window; this has to come before options(), which copies the
    // pointer.
    platform = std::make_shared<engine::platform::MemoryPlatform>();
    Main second(options());
    EXPECT_FALSE(second.settings()->settingsData()->isMusic());
    second.start();
    runFrames(second);
    ASSERT_EQ(second.phase(), Main::Phase::Running);
    EXPECT_FALSE(second.audioManager()->musicEnabled());
    EXPECT_EQ(second.audioManager()->sfxVolume(), 0.25);
    EXPECT_EQ(second.audioManager()->musicInstance(), nullptr);
    // With no music instance there is nothing to pause or resume, so the log has to stay empty
    // from here.
    device->clearLog();
    platform->deactivate();
    platform->activate();
    EXPECT_TRUE(device->log().empty());
}

TEST_F(MainTest, AnAssetThatFailsStopsTheStartUpAndIsWrittenToACrashLog) {
    // The page line now claims 99 by 99, while UI.png is still 128 by 128 from the constructor.
    // The atlas is present, so this is an error and not the traced case of a missing one.
    writeText(app / "1x/UI.atlas", "tavimore-atlas 1\npage UI.png 99 99 1\n");
    Main main(options());
    main.start();
    runFrames(main);
    // Start-up stays in the wave that failed, and the audio manager, which comes after the assets,
    // is not made.
    EXPECT_EQ(main.phase(), Main::Phase::Wave2);
    EXPECT_EQ(main.audioManager(), nullptr);
    const std::string log = tavimore::StorageFolder(storage).read("crash_20250031_0005.log");
    EXPECT_NE(log.find("ArgumentError"), std::string::npos) << log;
    // Later frames neither load nor fail again.
    runFrames(main);
    // The clock is fixed, so a second error would carry the same time; its log is looked for under
    // the suffix _2.
    EXPECT_FALSE(tavimore::StorageFolder(storage).contains("crash_20250031_0005_2.log"));
}

}  // namespace
