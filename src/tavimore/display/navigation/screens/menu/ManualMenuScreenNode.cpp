/*
 * Builds the manual's screen in the same way as the credits screen: it gives the shared page-panel
 * node a name and a sprite, and inherits the handling of BACK and of the page.
 */
#include "tavimore/display/navigation/screens/menu/ManualMenuScreenNode.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/menu/ManualMenuScreenSprite.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(ManualMenuScreenNode, "com.veltrane.display.navigation.screens.menu::ManualMenuScreenNode",
                   PagePanelScreenNode)

ManualMenuScreenNode::ManualMenuScreenNode(double maxScale, double maxGameUIScale,
          std::shared_ptr<engine::audio::SoundManager> audioManager, std::filesystem::path storageFolder)
    : PagePanelScreenNode(maxScale, maxGameUIScale, std::move(audioManager), std::move(storageFolder), NODE_NAME) {}

std::shared_ptr<BaseScreenSprite> ManualMenuScreenNode::createSprite() {
    // The storage folder kept by the base node is passed on here, because the sprite takes it at
    // construction along with the page to show.
    return std::make_shared<ManualMenuScreenSprite>(maxScale(), assetManager(), localeService(), storageFolder());
}

}  // namespace tavimore::display::navigation::screens::menu
