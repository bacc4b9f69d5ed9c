#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "tavimore/display/support/PanelTextures.h"

namespace displaytest {

// An asset store with the built UI atlas and the buttons' font, and the test
// page's frame and dot as "ui/glow_frame" and "ui/dot" (so that tests do not
// depend on how the game's own art looks).
inline std::shared_ptr<engine::assets::AssetStore> widgetAssets() {
    auto store = std::make_shared<engine::assets::AssetStore>();
    const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
    store->loadAtlas(folder + "UI.atlas");
    store->loadFont(folder + "hero_glow_18pt.font");
    auto atlas = panelAtlas();
    store->addAtlas("panels", atlas);
    store->addTexture("ui/glow_frame", atlas->texture("frame"));
    store->addTexture("ui/dot", atlas->texture("dot"));
    return store;
}

}  // namespace displaytest
