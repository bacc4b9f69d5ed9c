/*
 * Adds the click sound to the buttons of a column menu for as long as its display is set up.
 * setUpDisplay attaches a listener to each button the sprite holds at that moment and records it
 * in _clicks; detachClicks undoes this from cleanUpDisplay and from the destructor.
 */
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenNode.h"

#include "engine/ui/Button.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(ButtonsMenuScreenNode, "com.veltrane.display.navigation.screens.menu::ButtonsMenuScreenNode",
                   BaseMenuScreenNode)

ButtonsMenuScreenNode::ButtonsMenuScreenNode(double maxScale, double maxGameUIScale,
                                             std::shared_ptr<engine::audio::SoundManager> audioManager)
    : BaseMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager), NODE_NAME) {}

ButtonsMenuScreenNode::~ButtonsMenuScreenNode() {
    // The listeners capture this, and a button may outlive the node if something else holds it.
    detachClicks();
}

std::shared_ptr<BaseScreenSprite> ButtonsMenuScreenNode::createSprite() {
    return std::make_shared<ButtonsMenuScreenSprite>(maxScale(), assetManager(), localeService());
}

void ButtonsMenuScreenNode::setUpDisplay(double width, double height) {
    BaseMenuScreenNode::setUpDisplay(width, height);
    // Without this, a second set-up with no clean-up between would play the click twice per press.
    detachClicks();
    // A subclass whose createSprite returns another kind of sprite simply gets no clicks.
    auto buttons = std::dynamic_pointer_cast<ButtonsMenuScreenSprite>(sprite());
    if (!buttons) {
        return;
    }
    for (const auto& button : buttons->buttons()) {
        const auto id = button->addNoticeListener(engine::ui::Button::TRIGGERED,
                                                  [this](engine::notice::Notice&) { playClickSound(); });
        _clicks.emplace_back(button, id);
    }
}

void ButtonsMenuScreenNode::cleanUpDisplay() {
    detachClicks();
    BaseMenuScreenNode::cleanUpDisplay();
}

void ButtonsMenuScreenNode::detachClicks() {
    for (const auto& [weak, id] : _clicks) {
        // Held weakly, so the list keeps no button alive; one already destroyed took its listener
        // with it.
        if (std::shared_ptr<components::PanelButton> button = weak.lock()) {
            button->removeNoticeListener(id);
        }
    }
    _clicks.clear();
}

}  // namespace tavimore::display::navigation::screens::menu
