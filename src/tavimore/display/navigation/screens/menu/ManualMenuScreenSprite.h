#pragma once

#include "tavimore/display/navigation/screens/menu/PagePanelScreenSprite.h"

namespace tavimore::display::navigation::screens::menu {

// The display of the ManualMenuScreen: the game's manual, from its entry page; the pages link to each other inside the web view.
class ManualMenuScreenSprite : public PagePanelScreenSprite {
    ORVIK_CLASS(ManualMenuScreenSprite)
public:
    static constexpr const char* PAGE = "html/intro.html";

    ManualMenuScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
              std::shared_ptr<locale::LocaleService> localeService, std::filesystem::path storageFolder);

    void showManual() { showPage(); }
    void hideManual() { hidePage(); }
};

}  // namespace tavimore::display::navigation::screens::menu
