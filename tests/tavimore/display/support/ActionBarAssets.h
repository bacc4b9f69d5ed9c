#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"
#include "tavimore/display/support/PanelTextures.h"
#include "tavimore/locale/LocaleService.h"

namespace displaytest {

// The action bar's and the popups' textures as small one-colour regions of
// a page of our own, with the game's sizes (so layouts are the game's, and
// tests do not depend on how the art looks), and the two fonts the bar uses
// from the built UI atlas. Colours (0xRRGGBBAA) tell the pieces apart.
struct ActionBarTexture {
    const char* name;
    int32_t x, y, width, height;
    uint32_t rgba;
};

inline const std::vector<ActionBarTexture>& actionBarTextures() {
    static const std::vector<ActionBarTexture> textures{
        {"ui/actions/action", 0, 0, 60, 48, 0x203040FF},
        {"ui/actions/end_turn_empty", 64, 0, 60, 48, 0x304050FF},
        {"ui/actions/end_turn_full", 128, 0, 60, 48, 0x60B0E0FF},
        {"ui/actions/end_turn_background", 192, 0, 60, 48, 0x102030FF},
        {"ui/actions/end_turn_arrows", 256, 0, 12, 20, 0x80C0FFFF},
        {"ui/actions/symbols/exploreA", 0, 64, 28, 28, 0xFF0000FF},
        {"ui/actions/symbols/exploreB", 32, 64, 28, 28, 0xFF8000FF},
        {"ui/actions/symbols/influenceA", 64, 64, 28, 28, 0x00FF00FF},
        {"ui/actions/symbols/influenceB", 96, 64, 28, 28, 0x80FF00FF},
        {"ui/actions/symbols/researchA", 128, 64, 28, 28, 0x0000FFFF},
        {"ui/actions/symbols/researchB", 160, 64, 28, 28, 0x0080FFFF},
        {"ui/actions/symbols/upgrade", 192, 64, 28, 28, 0xFFFF00FF},
        {"ui/actions/symbols/build", 224, 64, 28, 28, 0xFF00FFFF},
        {"ui/actions/symbols/moveA", 256, 64, 28, 28, 0x00FFFFFF},
        {"ui/actions/symbols/moveB", 288, 64, 14, 16, 0x008080FF},
        {"ui/actions/symbols/confirm", 0, 96, 28, 24, 0x40FF40FF},
        {"ui/actions/symbols/cancel", 32, 96, 28, 24, 0xFF4040FF},
        {"ui/actions/symbols/back", 64, 96, 28, 24, 0x4040FFFF},
        {"ui/species/symbol_background", 96, 96, 48, 48, 0xFFFFFFFF},
        {"ui/species/symbols/terran", 144, 96, 40, 40, 0xE0E0E0FF},
        {"ui/species/symbols/duduz", 192, 96, 40, 40, 0xD0D0D0FF},
        {"ui/species/symbols/vedeviz", 240, 96, 40, 40, 0xC0C0C0FF},
    };
    return textures;
}

// The built UI atlas with the given fonts, read once per test program.
inline const engine::assets::AssetStore& builtUi() {
    static const std::shared_ptr<engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        s->loadAtlas(folder + "UI.atlas");
        s->loadAtlas(folder + "Background.atlas");
        for (const char* font : {"hero_glow_9pt", "hero_11pt", "hero_glow_11pt"}) {
            s->loadFont(folder + font + ".font");
        }
        return s;
    }();
    return *store;
}

inline std::shared_ptr<engine::assets::AssetStore> actionBarAssets() {
    auto store = std::make_shared<engine::assets::AssetStore>();
    store->addAtlas("UI", builtUi().atlas("UI"));
    for (const char* font : {"hero_glow_9pt", "hero_11pt"}) {
        store->addFont(font, builtUi().font(font));
    }
    engine::texture::Bitmap page(320, 160, 0);
    for (const ActionBarTexture& t : actionBarTextures()) {
        for (int32_t y = 0; y < t.height; ++y) {
            for (int32_t x = 0; x < t.width; ++x) {
                page.setPixel(t.x + x, t.y + y, t.rgba);
            }
        }
    }
    auto atlas = std::make_shared<engine::texture::TextureAtlas>(
        std::make_shared<engine::texture::ConcreteTexture>(page, 1, false, "actions"));
    for (const ActionBarTexture& t : actionBarTextures()) {
        atlas->addRegion(t.name, runtime::geom::Rectangle(t.x, t.y, t.width, t.height));
        store->addTexture(t.name, atlas->texture(t.name));
    }
    store->addAtlas("actions", atlas);
    // The popups' frame from the panel page.
    auto panels = panelAtlas();
    store->addAtlas("panels", panels);
    store->addTexture("ui/thick_window_edge", panels->texture("edge"));
    store->addTexture("ui/window_gradient", panels->texture("gradient"));
    store->addTexture("ui/window_pattern", panels->texture("stripes"));
    return store;
}

// The game's own UI art and the bar's fonts, for screenshots.
inline std::shared_ptr<engine::assets::AssetStore> uiArtAssets() {
    auto store = std::make_shared<engine::assets::AssetStore>();
    for (const char* atlas : {"UI", "Background"}) {
        store->addAtlas(atlas, builtUi().atlas(atlas));
    }
    for (const char* font : {"hero_glow_9pt", "hero_11pt", "hero_glow_11pt"}) {
        store->addFont(font, builtUi().font(font));
    }
    return store;
}

// The "action_bar_ui" texts of en_US.
inline std::shared_ptr<tavimore::locale::LocaleService> actionBarTexts() {
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundle("en_US", "action_bar_ui");
    return texts;
}

}  // namespace displaytest
