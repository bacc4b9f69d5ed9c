#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "tavimore/locale/LocaleService.h"

namespace displaytest {

// The game's UI atlas and every font the HUD's panels and tiles use, read
// once per test program; each call gives a store of its own over them.
inline std::shared_ptr<engine::assets::AssetStore> hudArt() {
    static const std::shared_ptr<engine::assets::AssetStore> built = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        s->loadAtlas(folder + "UI.atlas");
        for (const char* font : {"hero_9pt", "hero_11pt", "hero_glow_18pt", "hero_digits_11pt", "hero_glow_digits_11pt",
                                 "tavimore_18pt", "tavimore_23pt", "hero_18pt", "hero_glow_9pt", "hero_glow_11pt",
                                 "hero_glow_14pt", "tavimore_blue_gradient_26pt"}) {
            s->loadFont(folder + font + ".font");
        }
        return s;
    }();
    auto store = std::make_shared<engine::assets::AssetStore>();
    store->addAtlas("UI", built->atlas("UI"));
    for (const std::string& font : built->fontNames()) {
        store->addFont(font, built->font(font));
    }
    return store;
}

// The "game_ui" texts of en_US.
inline std::shared_ptr<tavimore::locale::LocaleService> hudTexts() {
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundle("en_US", "game_ui");
    return texts;
}

}  // namespace displaytest
