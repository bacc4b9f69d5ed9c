#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/texture/TextureAtlas.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ArbitraryScalePolicy.h"
#include "quandrel/display/DisplayPlugin.h"
#include "quandrel/display/QuandrelRoot.h"
#include "runtime/Value.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/locale/LocaleService.h"

namespace displaytest {

// The menu art the navigator and the menu bases read, each texture a page
// of one colour with the game's size (a big button 60 high, as the worked
// examples have it), and the buttons' font from the built UI atlas.
struct MenuTexture {
    const char* name;
    int32_t width, height;
    uint32_t rgba;
};

inline const std::vector<MenuTexture>& menuTextures() {
    static const std::vector<MenuTexture> textures{
        {"menu/title", 520, 150, 0xC0D0FFFF},
        {"menu/orbital", 360, 300, 0x4060A0FF},
        {"menu/aliens", 420, 340, 0x305080FF},
        {"menu/planet", 460, 460, 0x8040C0FF},
        {"menu/planet_blast", 640, 640, 0xFFFFFFFF},
        {"menu/top_overlay", 256, 50, 0xFFFFFFFF},
        {"menu/bottom_overlay", 256, 65, 0xFFFFFFFF},
        {"ui/background_color", 4, 4, 0xFFFFFFFF},
        {"ui/menu/animation_line", 1024, 6, 0x80E0FFFF},
        {"ui/popup/animation_line", 1024, 6, 0x80E0FFFF},
        {"ui/menu/button_big_background", 70, 60, 0x203040FF},
    };
    return textures;
}

// The built UI atlas with the big buttons' font, read once per test program.
inline const engine::assets::AssetStore& builtMenuArt() {
    static const std::shared_ptr<engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        s->loadAtlas(folder + "UI.atlas");
        s->loadAtlas(folder + "Menu.atlas");
        s->loadAtlas(folder + "Background.atlas");
        s->loadFont(folder + "hero_glow_30pt.font");
        return s;
    }();
    return *store;
}

inline std::shared_ptr<engine::assets::AssetStore> menuTestAssets() {
    auto store = std::make_shared<engine::assets::AssetStore>();
    for (const MenuTexture& t : menuTextures()) {
        store->addTexture(t.name, enginetest::page(t.width, t.height, t.name, t.rgba));
    }
    // The sky's stamps and tiles, on one page as the star batches need.
    struct Region {
        const char* name;
        int32_t x, y, size;
        uint32_t rgba;
    };
    const Region regions[] = {
        {"background/stars/00", 0, 0, 7, 0xFFFFFFFF},    {"background/stars/01", 8, 0, 9, 0xFFFFFFFF},
        {"background/stars/02", 18, 0, 13, 0xFFFFFFFF},  {"background/stars/03", 32, 0, 17, 0xFFFFFFFF},
        {"background/nebula/00", 0, 32, 64, 0x20104040}, {"background/galaxy/00", 64, 32, 64, 0x080C18FF}};
    engine::texture::Bitmap sky(128, 96, 0);
    for (const Region& r : regions) {
        for (int32_t y = 0; y < r.size; ++y) {
            for (int32_t x = 0; x < r.size; ++x) sky.setPixel(r.x + x, r.y + y, r.rgba);
        }
    }
    auto atlas = std::make_shared<engine::texture::TextureAtlas>(
        std::make_shared<engine::texture::ConcreteTexture>(sky, 1, false, "sky"));
    for (const Region& r : regions) {
        atlas->addRegion(r.name, runtime::geom::Rectangle(r.x, r.y, r.size, r.size));
    }
    store->addAtlas("sky", atlas);
    store->addFont("hero_glow_30pt", builtMenuArt().font("hero_glow_30pt"));
    return store;
}

// The game's own menu and UI art, for screenshots.
inline std::shared_ptr<engine::assets::AssetStore> menuArtAssets() {
    auto store = std::make_shared<engine::assets::AssetStore>();
    for (const char* atlas : {"UI", "Menu", "Background"}) {
        store->addAtlas(atlas, builtMenuArt().atlas(atlas));
    }
    store->addFont("hero_glow_30pt", builtMenuArt().font("hero_glow_30pt"));
    return store;
}

// A started scene with the display plugin on an in-memory window of the
// given size, the four scene objects the navigator needs and the navigator
// on a manual clock. frame() runs one rendered frame (so one scene step);
// advance() moves the navigator's clock.
struct NavigatorScene {
    using Navigator = tavimore::display::navigation::TavimoreScreenNavigatorNode;

    explicit NavigatorScene(double width = 1024, double height = 768, double maxScale = 1,
                            std::shared_ptr<engine::assets::AssetStore> store = menuTestAssets())
        : platform(std::make_shared<engine::platform::MemoryPlatform>(width, height)),
          plugin(std::make_shared<quandrel::display::DisplayPlugin>(
              quandrel::display::QuandrelRoot::staticClass(), platform,
              std::make_shared<quandrel::display::ArbitraryScalePolicy>(1))),
          assets(std::move(store)),
          texts(std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR)),
          device(std::make_shared<engine::audio::RecordingAudioDevice>()),
          audio(std::make_shared<engine::audio::SoundManager>(device)) {
        platform->recordingRenderer().setRecording(false);
        audio->loadSound("click", "sound/click.wav", engine::audio::SoundKind::Effect);
        audio->loadSound("popup", "sound/popup.wav", engine::audio::SoundKind::Effect);
        scene->registerPlugin(plugin);
        scene->addObject(runtime::Value(assets), "AssetManager");
        scene->addObject(runtime::Value(texts), "LocaleService");
        scene->addObject(runtime::Value(audio), "AudioManager");
        scene->start();
        // The engine makes its root, and the scene starts, at the first frame.
        frame();
        navigator = quandrel::core::Node::create<Navigator>(maxScale, 1.0, &clock);
        scene->addNode(navigator);
    }
    ~NavigatorScene() {
        while (scene->nodeCount() > 0) scene->getNodeAt(0)->removeFromParent();
    }

    void frame(double dt = 1.0 / 60) { platform->advanceFrame(dt); }
    void frames(int32_t count) {
        for (int32_t i = 0; i < count; ++i) frame();
    }
    void advance(double seconds) { clock.advanceTime(seconds); }
    engine::displaylist::Stage& stage() { return *plugin->engine()->stage(); }
    // The sounds played so far ("play <id> ..." lines of the device).
    int32_t plays() const {
        int32_t n = 0;
        for (const auto& line : device->log()) n += line.rfind("play ", 0) == 0 ? 1 : 0;
        return n;
    }

    engine::animation::AnimationClock clock;
    std::shared_ptr<engine::platform::MemoryPlatform> platform;
    std::shared_ptr<quandrel::core::SceneNode> scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<quandrel::display::DisplayPlugin> plugin;
    std::shared_ptr<engine::assets::AssetStore> assets;
    std::shared_ptr<tavimore::locale::LocaleService> texts;
    std::shared_ptr<engine::audio::RecordingAudioDevice> device;
    std::shared_ptr<engine::audio::SoundManager> audio;
    std::shared_ptr<Navigator> navigator;
};

}  // namespace displaytest
