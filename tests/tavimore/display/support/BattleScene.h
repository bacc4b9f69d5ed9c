#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "tavimore/display/game/battle/BattleAssets.h"
#include "tavimore/locale/LocaleService.h"

namespace displaytest {

// The battle's own built art: the Battle and UI atlases, the fonts the battle
// displays use, and the built skeletons, read once per test program.
inline const std::shared_ptr<engine::assets::AssetStore>& battleStore() {
    static const std::shared_ptr<engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        for (const char* atlas : {"Battle", "UI", "Background"}) {
            s->loadAtlas(folder + atlas + ".atlas");
        }
        for (const char* font : {"hero_glow_9pt", "hero_glow_11pt", "hero_glow_18pt", "hero_9pt"}) {
            s->loadFont(folder + font + ".font");
        }
        return s;
    }();
    return store;
}

inline std::string builtSkeletonFolder() { return std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/skeletons"; }

// A fresh skeleton cache over the built art (each test reads its own files).
inline std::unique_ptr<tavimore::display::game::battle::BattleAssets> battleAssets() {
    return std::make_unique<tavimore::display::game::battle::BattleAssets>(*battleStore(), builtSkeletonFolder());
}

// The "battle_ui" and "ship_ui" texts of en_US.
inline const tavimore::locale::LocaleService& battleTexts() {
    static const std::shared_ptr<tavimore::locale::LocaleService> texts = [] {
        auto t = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
        t->loadBundle("en_US", "battle_ui");
        t->loadBundle("en_US", "ship_ui");
        return t;
    }();
    return *texts;
}

}  // namespace displaytest
