#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"
#include "tavimore/display/support/PanelTextures.h"

namespace displaytest {

// A rectangle as x, y, width and height, for comparing in tests.
inline std::array<double, 4> xywh(const runtime::geom::Rectangle& r) {
    return {r.x, r.y, r.width, r.height};
}

// The fonts of the cards, the data displays and the chat panel, from the
// built UI atlas (read once per test program).
inline const engine::assets::AssetStore& builtCardFonts() {
    static const std::shared_ptr<engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        s->loadAtlas(folder + "UI.atlas");
        s->loadAtlas(folder + "Background.atlas");
        for (const char* font : {"hero_11pt", "hero_18pt", "hero_glow_11pt", "hero_glow_14pt", "hero_glow_18pt",
                                 "hero_glow_30pt", "tavimore_blue_gradient_14pt"}) {
            s->loadFont(folder + font + ".font");
        }
        return s;
    }();
    return *store;
}

inline void addCardFonts(engine::assets::AssetStore& store) {
    for (const std::string& font : builtCardFonts().fontNames()) {
        store.addFont(font, builtCardFonts().font(font));
    }
}

// A texture of the tests' page: a name, a place on the page, the game's size
// and a colour (0xRRGGBBAA) that tells it apart.
struct TestTexture {
    std::string name;
    int32_t x, y, width, height;
    uint32_t rgba;
};

// An asset store with the card fonts and the given one-colour textures on a
// page of our own (so layouts are the game's and no art decides a test).
inline std::shared_ptr<engine::assets::AssetStore> testTextureStore(const std::vector<TestTexture>& textures,
                                                                    int32_t pageWidth, int32_t pageHeight) {
    auto store = std::make_shared<engine::assets::AssetStore>();
    addCardFonts(*store);
    engine::texture::Bitmap page(pageWidth, pageHeight, 0);
    for (const TestTexture& t : textures) {
        for (int32_t y = 0; y < t.height; ++y) {
            for (int32_t x = 0; x < t.width; ++x) page.setPixel(t.x + x, t.y + y, t.rgba);
        }
    }
    auto atlas = std::make_shared<engine::texture::TextureAtlas>(
        std::make_shared<engine::texture::ConcreteTexture>(page, 1, false, "tests"));
    for (const TestTexture& t : textures) {
        atlas->addRegion(t.name, runtime::geom::Rectangle(t.x, t.y, t.width, t.height));
        store->addTexture(t.name, atlas->texture(t.name));
    }
    store->addAtlas("tests", atlas);
    auto panels = panelAtlas();
    store->addAtlas("panels", panels);
    store->addTexture("ui/glow_frame", panels->texture("frame"));
    store->addTexture("ui/dot", panels->texture("dot"));
    return store;
}

// The cards' textures with the game's sizes.
inline std::shared_ptr<engine::assets::AssetStore> cardTestAssets() {
    return testTextureStore(
        {
            {"ui/species/avatars/terran_republic", 0, 0, 240, 300, 0x806040FF},
            {"ui/species/avatars/outline", 240, 0, 240, 300, 0x404040FF},
            {"ui/popup/button_big_background", 0, 304, 70, 62, 0x203050FF},
            {"ui/popup/button_normal_background", 80, 304, 70, 40, 0x304060FF},
            {"ui/species/symbol_background_glow", 160, 304, 56, 56, 0xFFFFFFFF},
            {"ui/species/symbols/terran", 220, 304, 40, 40, 0xFFFFFFFF},
            {"ui/popup/new_round/vp_bg", 270, 304, 46, 26, 0x102040FF},
            {"ui/vp", 320, 304, 26, 26, 0xFFD000FF},
        },
        512, 384);
}

// The game's own UI art with the card fonts, for screenshots.
inline std::shared_ptr<engine::assets::AssetStore> cardArtAssets() {
    auto store = std::make_shared<engine::assets::AssetStore>();
    for (const char* atlas : {"UI", "Background"}) store->addAtlas(atlas, builtCardFonts().atlas(atlas));
    addCardFonts(*store);
    return store;
}

}  // namespace displaytest

namespace displaytest {

// The data displays' textures with the game's sizes.
inline std::shared_ptr<engine::assets::AssetStore> dataDisplayTestAssets() {
    std::vector<TestTexture> textures{
        {"ui/ships/stats/initiative", 0, 0, 14, 18, 0xFFFF00FF},
        {"ui/ships/background_default_part", 0, 40, 41, 41, 0x406080FF},
        {"ui/ships/background_custom_part", 48, 40, 41, 41, 0x804060FF},
        {"ui/ships/background_glow", 96, 40, 41, 41, 0xFFFFFFFF},
        {"ui/ships/parts/normal/ion-cannon", 144, 40, 27, 27, 0xFF4000FF},
        {"ui/ships/parts/normal/hull", 176, 40, 27, 27, 0xC0C0C0FF},
        {"ui/ships/parts/predefined/3-source", 0, 88, 28, 20, 0x00FF80FF},
        {"ui/ships/parts/predefined/1-computer", 32, 88, 28, 20, 0x00FFFFFF},
        {"ui/ships/flying/terran/01", 0, 112, 96, 56, 0x8080FFFF},
        {"ui/ships/flying/ancient", 100, 112, 120, 70, 0xFF8080FF},
        {"ui/ships/flying/GCDS", 224, 112, 140, 140, 0xFFFF80FF},
        {"ui/popup/build/orbital", 0, 256, 110, 110, 0x80FF80FF},
    };
    int32_t x = 20;
    for (const char* stat : {"computer", "shield", "hull", "move", "source"}) {
        textures.push_back({std::string("ui/ships/stats/") + stat, x, 0, 14, 14, 0xFFFFFFFF});
        x += 20;
    }
    return testTextureStore(textures, 384, 384);
}

}  // namespace displaytest

namespace displaytest {

// The chat panel's textures with the game's sizes, its frame from the panel page.
inline std::shared_ptr<engine::assets::AssetStore> chatTestAssets() {
    auto store = testTextureStore(
        {
            {"ui/arrow_glow", 0, 0, 16, 12, 0xFFFFFFFF},
            {"ui/menu/chat_frame", 0, 16, 25, 25, 0x80C0FFFF},
            {"ui/menu/separator", 0, 48, 400, 6, 0x80C0FFFF},
        },
        400, 64);
    auto panels = store->atlas("panels");
    store->addTexture("ui/thin_window_edge", panels->texture("edge"));
    store->addTexture("ui/window_gradient", panels->texture("gradient"));
    store->addTexture("ui/window_pattern", panels->texture("stripes"));
    return store;
}

}  // namespace displaytest
