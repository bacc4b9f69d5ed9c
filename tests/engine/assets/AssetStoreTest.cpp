/*
 * Checks a store that finds textures, fonts and sounds by name, whether they were added by hand or
 * loaded from files. Small atlases built in memory cover the lookup rules, and the asset folders
 * made by the build cover loading through the queue at both scales. Fonts draw their glyphs from
 * atlases, so an atlas has to be in the store before a font that uses it; the last test shows what
 * is reported when that or another condition fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/support/RenderTestSupport.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IOError.h"
#include "support/ExpectError.h"
#include "support/ScratchFolder.h"

using engine::assets::AssetStore;
using engine::texture::TextureAtlas;
using runtime::geom::Rectangle;

namespace {

// The build defines this path, so the assets must have been built before the test that loads them
// can pass.
const std::string kBuilt = TAVIMORE_BUILT_ASSETS_DIR;

// All regions cover the same small square, as the lookup tests care about names and not about
// pixels.
std::shared_ptr<TextureAtlas> atlasOf(const std::vector<std::string>& names) {
    auto atlas = std::make_shared<TextureAtlas>(enginetest::page(64, 64, "page"), "UI");
    for (const auto& n : names) {
        atlas->addRegion(n, Rectangle(0, 0, 4, 4));
    }
    return atlas;
}

// Turns textures back into names by comparing pointers, keeping the order of the textures so that
// a test can check it. A texture the store does not know by name is left out, which shortens the
// list and fails the comparison.
std::vector<std::string> namesOf(const AssetStore& store, const std::vector<engine::texture::TexturePtr>& textures) {
    std::vector<std::string> out;
    for (const auto& t : textures) {
        for (const auto& n : store.textureNames()) {
            if (store.texture(n) == t) {
                out.push_back(n);
            }
        }
    }
    return out;
}

}  // namespace

// The prefix search gathers matches from both atlases and from the single texture into one list.
// The order ignores case: Duduz comes after dazero, though a plain byte order would put the
// capital first.
TEST(AssetStore, TexturesByNameOrNoneAndByPrefixInNameOrder) {
    AssetStore store;
    store.addAtlas("UI", atlasOf({"ui/species/symbols/zadur", "ui/species/symbols/Duduz", "ui/dot"}));
    store.addAtlas("Battle", atlasOf({"ui/species/symbols/terran", "ui/battle/hull", "ui/dot"}));
    store.addTexture("ui/species/symbols/dazero", enginetest::page(2, 2, "own"));
    // An unknown texture, atlas or sound answers null, while an unknown font is an error. Callers
    // have to check the former themselves.
    EXPECT_EQ(store.texture("ui/missing"), nullptr);
    EXPECT_EQ(store.texture(""), nullptr);
    // A name in two atlases answers the one loaded first.
    EXPECT_EQ(store.texture("ui/dot"), store.atlas("UI")->texture("ui/dot"));
    EXPECT_EQ(namesOf(store, store.textures("ui/species/symbols/")),
              (std::vector<std::string>{"ui/species/symbols/dazero", "ui/species/symbols/Duduz",
                                        "ui/species/symbols/terran", "ui/species/symbols/zadur"}));
    EXPECT_TRUE(store.textures("board/").empty());
    EXPECT_EQ(store.atlas("Game"), nullptr);
    EXPECT_ERROR(store.font("hero_11pt"), runtime::error::ArgumentError, "no bitmap font named hero_11pt");
    EXPECT_EQ(store.sound("click"), nullptr);
}

TEST(AssetStore, LoadsTheBuiltAtlasesFontsAndSounds) {
    for (const char* scale : {"1x", "2x"}) {
        AssetStore store;
        auto device = std::make_shared<engine::audio::RecordingAudioDevice>();
        // The device has to be set before the queue is loaded, since loading a sound without one
        // fails.
        store.setAudioDevice(device);
        std::vector<double> progress;
        store.enqueue(kBuilt + "/" + scale);
        store.enqueue(kBuilt + "/sound/default", engine::audio::SoundKind::Effect);
        store.enqueue(kBuilt + "/music/default", engine::audio::SoundKind::Music);
        store.loadQueue([&](double p) { progress.push_back(p); });
        // Progress is reported after each queued folder, not for each file: three entries give
        // three calls, ending at exactly 1.
        EXPECT_EQ(progress, (std::vector<double>{1.0 / 3, 2.0 / 3, 1}));
        // These stop the test on failure, because the lines below go straight through the
        // pointers.
        ASSERT_NE(store.atlas("UI"), nullptr);
        ASSERT_NE(store.atlas("Battle"), nullptr);
        ASSERT_NE(store.atlas("Game"), nullptr);
        ASSERT_NE(store.atlas("Background"), nullptr);
        ASSERT_NE(store.atlas("Menu"), nullptr);
        for (const char* name : {"ui/dot", "ui/window_gradient", "ui/thin_window_edge", "ui/glow_frame",
                                 "ui/menu/button_normal_background", "ui/battle/hull", "board/hex_edge",
                                 "background/stars/00", "menu/title"}) {
            ASSERT_NE(store.texture(name), nullptr) << name;
        }
        // Sizes are points, whatever the scale.
        EXPECT_EQ(store.texture("ui/dot")->width(), 10);
        EXPECT_EQ(store.texture("ui/menu/button_normal_background")->width(), 70);
        EXPECT_EQ(store.fontNames().size(), 19u);
        for (const auto& name : store.fontNames()) {
            const auto& font = store.font(name);
            ASSERT_NE(font->glyph('5'), nullptr) << name;
            EXPECT_NE(font->glyph('5')->texture, nullptr) << name;
            // The blank has a glyph but no texture, so code that draws text must check for that
            // before using it.
            EXPECT_EQ(font->glyph(' ')->texture, nullptr) << name;
        }
        EXPECT_NE(store.font("hero_11pt")->glyph('A'), nullptr);
        // The digit fonts hold no letters and answer null for them.
        EXPECT_EQ(store.font("hero_digits_11pt")->glyph('A'), nullptr);
        EXPECT_EQ(store.font("hero_11pt")->size(), 11);
        // Glyphs lie in their font's atlas page, with the art.
        EXPECT_EQ(&store.font("hero_glow_18pt")->glyph('A')->texture->root(), &store.texture("ui/dot")->root());
        EXPECT_EQ(&store.font("board_hero_glow_18pt")->glyph('A')->texture->root(),
                  &store.texture("board/hex_edge")->root());
        EXPECT_EQ(store.soundNames().size(), 13u);
        // Sound names are matched letter for letter, and the asset's name has a single t. The
        // other spelling finds nothing.
        EXPECT_NE(store.sound("antimater_cannon"), nullptr);
        EXPECT_EQ(store.sound("antimatter_cannon"), nullptr);
        // The kind is not read from the name; it is the one given when the folder was queued.
        EXPECT_EQ(store.sound("menutheme")->kind(), engine::audio::SoundKind::Music);
    }
}

TEST(AssetStore, AMissingFontGlyphOrSoundIsAnErrorAtLoadTime) {
    const tavimore::test::ScratchFolder scratch;
    const auto& dir = scratch.path();
    AssetStore store;
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the font is read. The font names UI as its atlas and fonts/broken/65 as its glyph's
    // texture.
    std::ofstream(dir / "broken.font") << "tavimore-font 1\nfont broken 11 14 11 1 UI\nglyph 65 0 0 8 fonts/broken/65\n";
    EXPECT_ERROR(store.loadFont((dir / "broken.font").string()), runtime::error::ArgumentError,
                 "the font broken needs the atlas UI, which is not loaded");
    // With the atlas in place, loading gets one step further and stops at the glyph the atlas
    // lacks.
    store.addAtlas("UI", atlasOf({"ui/dot"}));
    EXPECT_ERROR(store.loadFont((dir / "broken.font").string()), runtime::error::ArgumentError,
                 "the atlas UI has no glyph fonts/broken/65 of the font broken");
    // A font that failed to load must not stay registered in part.
    EXPECT_FALSE(store.hasFont("broken"));
    EXPECT_THROW(store.loadFont((dir / "none.font").string()), runtime::error::IOError);

    EXPECT_ERROR(store.loadSound((dir / "click.wav").string(), engine::audio::SoundKind::Effect),
                 runtime::error::IOError, "cannot load the sound " + (dir / "click.wav").string() + ": no audio device");
    auto device = std::make_shared<engine::audio::RecordingAudioDevice>();
    // Makes the device turn down this one path, so its own reason has to appear at the end of the
    // store's message.
    device->refuse((dir / "click.wav").string());
    store.setAudioDevice(device);
    EXPECT_ERROR(store.loadSound((dir / "click.wav").string(), engine::audio::SoundKind::Effect),
                 runtime::error::IOError, "cannot load the sound " + (dir / "click.wav").string() + ": refused");
    EXPECT_EQ(store.sound("click"), nullptr);
    // Queuing accepts any path; the kind of file is judged when the queue is loaded.
    store.enqueue((dir / "readme.txt").string());
    EXPECT_ERROR(store.loadQueue(), runtime::error::ArgumentError,
                 "unknown kind of asset: " + (dir / "readme.txt").string());
}
