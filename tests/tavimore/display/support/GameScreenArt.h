#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "tavimore/locale/LocaleService.h"

namespace displaytest {

// Everything the game screen draws: the built Background, Game and UI
// atlases and every built font, read once per test program; each call gives
// a store of its own over them.
inline std::shared_ptr<engine::assets::AssetStore> gameScreenArt() {
    static const std::shared_ptr<engine::assets::AssetStore> built = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        for (const char* atlas : {"Background", "Game", "Menu", "UI"}) s->loadAtlas(folder + atlas + ".atlas");
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".font") s->loadFont(entry.path().string());
        }
        return s;
    }();
    auto store = std::make_shared<engine::assets::AssetStore>();
    for (const char* atlas : {"Background", "Game", "Menu", "UI"}) store->addAtlas(atlas, built->atlas(atlas));
    for (const std::string& font : built->fontNames()) store->addFont(font, built->font(font));
    return store;
}

// The en_US bundles the game screen shows.
inline std::shared_ptr<tavimore::locale::LocaleService> gameScreenTexts() {
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    for (const char* bundle : {"game_ui", "action_bar_ui", "species_ui", "battle_ui", "ship_ui", "resource_ui"}) {
        texts->loadBundle("en_US", bundle);
    }
    return texts;
}

}  // namespace displaytest
