/*
 * Builds the credits screen on the shared page-panel screen: the node's name and the sprite are
 * its own, while hooking BACK and showing or hiding the page come from PagePanelScreenNode.
 */
#include "tavimore/display/navigation/screens/menu/CreditsScreenNode.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/menu/CreditsScreenSprite.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(CreditsScreenNode, "com.veltrane.display.navigation.screens.menu::CreditsScreenNode",
                   PagePanelScreenNode)

CreditsScreenNode::CreditsScreenNode(double maxScale, double maxGameUIScale,
          std::shared_ptr<engine::audio::SoundManager> audioManager, std::filesystem::path storageFolder)
    : PagePanelScreenNode(maxScale, maxGameUIScale, std::move(audioManager), std::move(storageFolder), NODE_NAME) {}

std::shared_ptr<BaseScreenSprite> CreditsScreenNode::createSprite() {
    // Must derive from PagePanelScreenSprite: pageSprite() casts to that type, and on a null
    // result onActivated() returns before it hooks BACK.
    return std::make_shared<CreditsScreenSprite>(maxScale(), assetManager(), localeService(), storageFolder());
}

}  // namespace tavimore::display::navigation::screens::menu
