/*
 * Ties the shared page-panel sprite to the manual's entry page: the constructor moves its
 * arguments on to the base and adds PAGE, "html/intro.html", so showManual() and hideManual() need
 * only call the base's showPage() and hidePage().
 */
#include "tavimore/display/navigation/screens/menu/ManualMenuScreenSprite.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(ManualMenuScreenSprite, "com.veltrane.display.navigation.screens.menu::ManualMenuScreenSprite",
                   PagePanelScreenSprite)

ManualMenuScreenSprite::ManualMenuScreenSprite(double maxScale, std::shared_ptr<engine::assets::AssetStore> assetManager,
          std::shared_ptr<locale::LocaleService> localeService, std::filesystem::path storageFolder)
    : PagePanelScreenSprite(maxScale, std::move(assetManager), std::move(localeService), std::move(storageFolder),
                            PAGE) {}

}  // namespace tavimore::display::navigation::screens::menu
