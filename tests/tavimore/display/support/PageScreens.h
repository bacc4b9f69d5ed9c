#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "support/ScratchFolder.h"
#include "tavimore/display/support/NavigatorScene.h"

namespace displaytest {

// The built menu art (UI, Menu and Background atlases) with the buttons'
// fonts and the HTML pages' fonts, read once per test program.
inline std::shared_ptr<engine::assets::AssetStore> pageScreenAssets() {
    static const std::shared_ptr<engine::assets::AssetStore> built = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        for (const char* atlas : {"UI", "Menu", "Background"}) s->loadAtlas(folder + atlas + ".atlas");
        for (const char* font : {"hero_glow_18pt", "hero_glow_30pt"}) s->loadFont(folder + font + ".font");
        s->loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/pages/1x");
        return s;
    }();
    auto store = std::make_shared<engine::assets::AssetStore>();
    for (const char* atlas : {"UI", "Menu", "Background", "Pages"}) store->addAtlas(atlas, built->atlas(atlas));
    for (const std::string& font : built->fontNames()) store->addFont(font, built->font(font));
    return store;
}

// A storage folder of the running test holding the game's built "html"
// folder, as start-up copies it there; removed with the object.
class ShippedPages {
public:
    ShippedPages() : _base(tavimore::test::ScratchFolder::fresh("tavimore-shipped-pages")) {
        std::filesystem::create_directories(_base / "storage");
        std::filesystem::copy(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/html", _base / "storage" / "html",
                              std::filesystem::copy_options::recursive);
    }
    ~ShippedPages() {
        std::error_code ec;
        std::filesystem::remove_all(_base, ec);
    }
    ShippedPages(const ShippedPages&) = delete;
    ShippedPages& operator=(const ShippedPages&) = delete;
    std::filesystem::path storage() const { return _base / "storage"; }

private:
    std::filesystem::path _base;
};

}  // namespace displaytest
