/*
 * Connects a page sprite to the screen's life: activation hooks BACK and then shows the page, and
 * deactivation unhooks BACK and then hides it. The hooked sprite and the listener's id are kept as
 * a pair, so the listener is removed from the very sprite it was added to.
 */
#include "tavimore/display/navigation/screens/menu/PagePanelScreenNode.h"

#include "engine/ui/Button.h"
#include "quandrel/display/ScreenNavigatorNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/screens/menu/PagePanelScreenSprite.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(PagePanelScreenNode, "com.veltrane.display.navigation.screens.menu::PagePanelScreenNode",
                   BaseMenuScreenNode)

PagePanelScreenNode::PagePanelScreenNode(double maxScale, double maxGameUIScale,
                                         std::shared_ptr<engine::audio::SoundManager> audioManager,
                                         std::filesystem::path storageFolder, std::string name)
    : BaseMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager), std::move(name)),
      _storageFolder(std::move(storageFolder)) {}

// The listener captures this node by plain pointer, so it must not outlive the node on a sprite
// that others still hold.
PagePanelScreenNode::~PagePanelScreenNode() { unhookBack(); }

std::shared_ptr<PagePanelScreenSprite> PagePanelScreenNode::pageSprite() const {
    // Also null for a sprite of another type.
    return std::dynamic_pointer_cast<PagePanelScreenSprite>(sprite());
}

void PagePanelScreenNode::onActivated() {
    std::shared_ptr<PagePanelScreenSprite> page = pageSprite();
    if (!page) return;
    // A repeated activation would otherwise add a second listener, and one press would pop twice.
    unhookBack();
    _backListener = page->backButton()->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        playClickSound();
        // Without a navigator the click still sounds, but no screen is popped.
        if (quandrel::display::ScreenNavigatorNode* navigator = this->navigator()) navigator->popScreen(true);
    });
    // Held weakly, so the node's record does not keep the sprite alive.
    _hooked = page;
    page->showPage();
}

void PagePanelScreenNode::onDeactivated() {
    unhookBack();
    if (std::shared_ptr<PagePanelScreenSprite> page = pageSprite()) page->hidePage();
}

void PagePanelScreenNode::unhookBack() {
    // If the sprite is already gone there is nothing to remove; the record is cleared either way,
    // so a second call does nothing.
    if (std::shared_ptr<PagePanelScreenSprite> page = _hooked.lock()) {
        page->backButton()->removeNoticeListener(_backListener);
    }
    _hooked.reset();
    _backListener = 0;
}

}  // namespace tavimore::display::navigation::screens::menu
