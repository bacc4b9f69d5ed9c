// The asset manager's queue (progress, names, scales, missing files) and
// its WebP step; the start-up's waves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IOError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "support/ScratchFolder.h"
#include "tavimore/AssetWaves.h"
#include "tavimore/TavimoreAssetManager.h"

using engine::audio::SoundKind;
using engine::texture::Bitmap;
using tavimore::AssetWaves;
using tavimore::TavimoreAssetManager;

namespace fs = std::filesystem;

namespace {

// Lays out a small asset tree: a bare picture, an atlas with one page and one region, and a folder
// of two sounds. The sound files are empty, as the tests look only at their names and at whether
// they were loaded. Sounds go to a recording device instead of a real one.
class TavimoreAssetManagerTest : public ::testing::Test {
protected:
    TavimoreAssetManagerTest() : folder(scratch.path()) {
        engine::texture::PngCodec::writeFile(path("picture.png"), Bitmap(8, 4, 0xFF0000FF));
        engine::texture::PngCodec::writeFile(path("1x/page.png"), Bitmap(16, 16, 0x00FF00FF));
        std::ofstream(path("1x/Menu.atlas")) << "tavimore-atlas 1\npage page.png 16 16 1\nregion menu/logo 0 0 8 8\n";
        fs::create_directories(folder / "sound" / "default");
        std::ofstream(path("sound/default/click.wav")) << "";
        std::ofstream(path("sound/default/popup.wav")) << "";
        assets.setAudioDevice(device);
    }
    // Makes the parent folders but not the last part of the name. The missing-file tests use this:
    // path("2x/UI.atlas") creates 2x without an atlas, and path("music/default") creates only
    // music.
    std::string path(const std::string& name) {
        fs::create_directories((folder / name).parent_path());
        return (folder / name).string();
    }

    // Declared before folder, which the constructor fills from it.
    tavimore::test::ScratchFolder scratch;
    fs::path folder;
    std::shared_ptr<engine::audio::RecordingAudioDevice> device = std::make_shared<engine::audio::RecordingAudioDevice>();
    // The scale 2 applies to pictures that bring none of their own.
    TavimoreAssetManager assets{2};
};

TEST_F(TavimoreAssetManagerTest, AQueueReportsItsShareAfterEachEntry) {
    assets.enqueue(path("picture.png"));
    assets.enqueue(path("1x/Menu.atlas"));
    assets.enqueue(path("sound/default"), SoundKind::Effect);
    // A folder counts as one entry, however many sounds it holds.
    EXPECT_EQ(assets.queued(), 3U);
    EXPECT_EQ(assets.queueProgress(), 0);
    std::vector<double> progress;
    auto note = [&](double p) { progress.push_back(p); };
    EXPECT_TRUE(assets.loadNext(note));
    EXPECT_DOUBLE_EQ(assets.queueProgress(), 1.0 / 3);
    assets.loadQueue(note);
    // An empty queue gives false and does not call back, so the list below has three values and
    // not four.
    EXPECT_FALSE(assets.loadNext(note));
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1}));
    EXPECT_EQ(assets.queueProgress(), 1);
    // A picture without a scale of its own is made at the manager's.
    ASSERT_NE(assets.texture("picture"), nullptr);
    // 8 pixels at scale 2 make a width of 4.
    EXPECT_EQ(assets.texture("picture")->width(), 4);
    // An atlas page keeps the scale its descriptor gives.
    ASSERT_NE(assets.texture("menu/logo"), nullptr);
    // 8 pixels at the page's scale of 1 stay 8, although the manager works at 2.
    EXPECT_EQ(assets.texture("menu/logo")->width(), 8);
    // Sounds are named after their files, without folder or ending.
    EXPECT_EQ(assets.soundNames(), (std::vector<std::string>{"click", "popup"}));
}

TEST_F(TavimoreAssetManagerTest, APictureMayBeQueuedUnderANameAndScaleOfItsOwn) {
    // The given name replaces the one from the file, so "picture" finds nothing. The given scale
    // of 1 keeps the width at 8, where the manager's would make it 4.
    assets.enqueueTexture(path("picture.png"), "Background", 1);
    assets.loadQueue();
    EXPECT_EQ(assets.texture("picture"), nullptr);
    ASSERT_NE(assets.texture("Background"), nullptr);
    EXPECT_EQ(assets.texture("Background")->width(), 8);
}

TEST_F(TavimoreAssetManagerTest, AMissingFileIsAClearErrorAndTheRestStaysQueued) {
    const std::string missing = path("2x/UI.atlas");
    assets.enqueue(path("picture.png"));
    assets.enqueue(missing);
    assets.enqueue(path("1x/Menu.atlas"));
    std::vector<double> progress;
    auto note = [&](double p) { progress.push_back(p); };
    EXPECT_TRUE(assets.loadNext(note));
    // The failed entry leaves the queue with no progress reported, so loading can go on with the
    // next one.
    EXPECT_ERROR(assets.loadNext(note), runtime::error::IOError, "the asset " + missing + " does not exist");
    EXPECT_EQ(assets.queued(), 1U);
    assets.loadQueue(note);
    // The failed entry still counts towards the share: after 1 of 3, the third entry takes it
    // straight to 1, with no 2/3 between.
    EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 1}));
    EXPECT_NE(assets.texture("picture"), nullptr);
    EXPECT_NE(assets.texture("menu/logo"), nullptr);
    // A missing folder alike.
    assets.enqueue(path("music/default"), SoundKind::Music);
    EXPECT_ERROR(assets.loadQueue(), runtime::error::IOError,
                 "the asset " + (folder / "music/default").string() + " does not exist");
}

TEST_F(TavimoreAssetManagerTest, AnEntryQueuedWhenTheQueueCompletesStartsANewOne) {
    assets.enqueue(path("picture.png"));
    std::vector<double> progress;
    // The callback runs inside loadQueue, which must notice entries added by it and load them in
    // the same call. The first 1 ends a queue of one; the two added entries are then counted
    // afresh as 1/2 and 2/2. The size check keeps the callback from adding more each time.
    assets.loadQueue([&](double p) {
        progress.push_back(p);
        if (progress.size() == 1) {
            assets.enqueue(path("1x/Menu.atlas"));
            assets.enqueue(path("sound/default/click.wav"));
        }
    });
    EXPECT_EQ(progress, (std::vector<double>{1, 0.5, 1}));
    EXPECT_NE(assets.sound("click"), nullptr);
}

TEST_F(TavimoreAssetManagerTest, WebPPicturesGoToTheDecoderAndOnlyByTheirLowerCaseEnding) {
    std::ofstream(path("Battle.webp")) << "RIFF";
    std::ofstream(path("Shout.WEBP")) << "RIFF";
    assets.enqueue(path("Battle.webp"));
    // With no decoder set, a WebP picture is an error that names the file, not a blank texture.
    EXPECT_ERROR(assets.loadQueue(), runtime::error::Error,
                 "WebP error: this build decodes no WebP pictures (" + path("Battle.webp") + ")");

    std::vector<std::string> decoded;
    // Stands in for a real decoder: it notes each path it is given, refuses the names with Broken
    // in them and returns a 6 by 6 picture for the rest.
    assets.setWebPDecoder([&](const std::string& file) {
        decoded.push_back(file);
        if (file.find("Broken") != std::string::npos) throw runtime::error::Error("bad header");
        return Bitmap(6, 6, 0xFFFFFFFF);
    });
    assets.enqueueTexture(path("Battle.webp"), "Battle", 1);
    assets.loadQueue();
    // Just one call: the entry that failed before the decoder was set has not come back.
    EXPECT_EQ(decoded, (std::vector<std::string>{path("Battle.webp")}));
    ASSERT_NE(assets.texture("Battle"), nullptr);
    EXPECT_EQ(assets.texture("Battle")->width(), 6);

    std::ofstream(path("Broken.webp")) << "RIFF";
    assets.enqueue(path("Broken.webp"));
    // The decoder's own message is passed on behind a common prefix.
    EXPECT_ERROR(assets.loadQueue(), runtime::error::Error, "WebP error: bad header");
    assets.enqueue(path("Shout.WEBP"));
    // The ending is matched by case, so .WEBP is refused as an unknown kind even with a decoder in
    // place.
    EXPECT_ERROR(assets.loadQueue(), runtime::error::ArgumentError, "unknown kind of asset: " + path("Shout.WEBP"));
    assets.enqueue(path("None.webp"));
    // The decoder above would have accepted this name, so the error shows that the file is looked
    // for first.
    EXPECT_ERROR(assets.loadQueue(), runtime::error::IOError, "the asset " + path("None.webp") + " does not exist");
}

TEST(AssetWavesTest, AScaleWithoutAFolderOfItsOwnTakesTheNearestLargerOne) {
    tavimore::test::ScratchFolder scratch;
    const fs::path root = scratch.path();
    // With no scale folder at all, the answer is simply the folder named after the scale, though
    // it does not exist.
    EXPECT_EQ(AssetWaves::scaleFolder(root, 1.4), root / "1.4x");
    fs::create_directories(root / "1x");
    // Nothing as large as 2 is there, so the smaller 1x has to do.
    EXPECT_EQ(AssetWaves::scaleFolder(root, 2), root / "1x");
    fs::create_directories(root / "2x");
    struct Case {
        double scale;
        const char* folder;
    };
    // 1.4 goes up to 2x although 1x exists: a larger folder is preferred to a smaller one.
    for (const Case& c : {Case{1, "1x"}, Case{1.4, "2x"}, Case{1.75, "2x"}, Case{2, "2x"}}) {
        EXPECT_EQ(AssetWaves::scaleFolder(root, c.scale), root / c.folder) << c.scale;
    }
    // Now 1.75x lies nearer to 1.4 than 2x does, so the choice moves to it.
    fs::create_directories(root / "1.75x");
    EXPECT_EQ(AssetWaves::scaleFolder(root, 1.4), root / "1.75x");
    EXPECT_EQ(AssetWaves::scaleFolder(root, 1.75), root / "1.75x");
}

TEST(AssetWavesTest, TheWavesListTheAtlasesThenThoseOnTheirPagesThenFontsAndSounds) {
    tavimore::test::ScratchFolder scratch;
    const fs::path root = scratch.path();
    // The pages have scale folders of their own under "pages", and 1.4x is left out there so that
    // the two choices differ.
    for (const char* scale : {"1x", "1.4x", "2x"}) fs::create_directories(root / scale);
    for (const char* scale : {"1x", "2x"}) fs::create_directories(root / "pages" / scale);
    auto paths = [&](int wave) {
        std::vector<std::string> out;
        // The first scale picks the folder for the Background and Game atlases and the second for
        // Battle, Menu and UI. Paths are made relative, as the scratch root is not known
        // beforehand.
        for (const auto& entry : AssetWaves::wave(wave, root, 2, 1.4)) {
            out.push_back(fs::relative(entry.path, root).string());
        }
        return out;
    };
    EXPECT_EQ(paths(1), (std::vector<std::string>{"2x/Background.atlas", "1.4x/Battle.atlas", "1.4x/Menu.atlas"}));
    // The pages have no 1.4x folder of their own: the nearest larger one.
    EXPECT_EQ(paths(2), (std::vector<std::string>{"2x/Game.atlas", "1.4x/UI.atlas", "pages/2x/Pages.atlas"}));
    const auto third = paths(3);
    // 28 fonts and then three folders. The indexes checked below lie at the edges of the groups: 0
    // from the first scale, 3 and 18 from the second, 19 and 27 from the pages.
    ASSERT_EQ(third.size(), 31U);
    EXPECT_EQ(third[0], "2x/board_hero_glow_11pt.font");
    EXPECT_EQ(third[3], "1.4x/tavimore_18pt.font");
    EXPECT_EQ(third[18], "1.4x/hero_glow_30pt.font");
    EXPECT_EQ(third[19], "pages/2x/page_sans_13pt.font");
    EXPECT_EQ(third[27], "pages/2x/page_serif_bold_28pt.font");
    EXPECT_EQ((std::vector<std::string>(third.begin() + 28, third.end())),
              (std::vector<std::string>{"skeletons", "sound/default", "music/default"}));
    // The music folder comes last and must carry its own sound kind, which the path alone does not
    // show.
    EXPECT_EQ(AssetWaves::wave(3, root, 2, 1.4).back().soundKind, SoundKind::Music);
    EXPECT_ERROR(AssetWaves::wave(4, root, 1, 1), runtime::error::RangeError, "there is no asset wave 4");

    TavimoreAssetManager assets;
    std::vector<std::string> missing;
    std::ofstream(root / "2x" / "Game.atlas") << "";
    // Only the one atlas just created exists, so it alone is queued. The other two are not an
    // error here; their full paths are collected in wave order for the caller.
    AssetWaves::enqueue(2, assets, root, 2, 1.4, missing);
    EXPECT_EQ(assets.queued(), 1U);
    EXPECT_EQ(missing, (std::vector<std::string>{(root / "1.4x" / "UI.atlas").string(),
                                                 (root / "pages" / "2x" / "Pages.atlas").string()}));
}

}  // namespace
