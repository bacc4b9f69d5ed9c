#pragma once

#include "tavimore/display/navigation/screens/menu/PagePanelScreenSprite.h"

namespace tavimore::display::navigation::screens::menu {

// The display of the CreditsScreen: the application's credits: the free libraries and fonts it is made with and their licences.
class CreditsScreenSprite : public PagePanelScreenSprite {
    ORVIK_CLASS(CreditsScreenSprite)
public:
    static constexpr const char* PAGE = "html/credits.html";

    CreditsScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
              std::shared_ptr<locale::LocaleService> localeService, std::filesystem::path storageFolder);

    void showCredits() { showPage(); }
    void hideCredits() { hidePage(); }
};

}  // namespace tavimore::display::navigation::screens::menu
