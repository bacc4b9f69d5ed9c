/*
 * Defines the runtime classes of the test screens, each with its name and parent class, and builds
 * the sprite of the three-button menu.
 */
#include "tavimore/display/support/TestScreens.h"

#include "engine/ui/Button.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/components/PanelButton.h"

namespace displaytest {

ORVIK_DEFINE_CLASS(CountingMenuSprite, "tests.navigation::CountingMenuSprite", menus::BaseMenuScreenSprite)
ORVIK_DEFINE_CLASS(TestMenuScreen, "tests.navigation::TestMenuScreen", menus::BaseMenuScreenNode)
ORVIK_DEFINE_CLASS(TestButtonsMenu, "tests.navigation::TestButtonsMenu", menus::ButtonsMenuScreenNode)
ORVIK_DEFINE_CLASS(TestGameScreen, "tests.navigation::TestGameScreen", screens::BaseScreenNode)
ORVIK_DEFINE_CLASS(SpritelessScreen, "tests.navigation::SpritelessScreen", screens::BaseScreenNode)

std::shared_ptr<screens::BaseScreenSprite> TestButtonsMenu::createSprite() {
    // The base method returns the general sprite type; addButton() needs the cast, which gives
    // null if the base makes another kind.
    auto sprite = std::dynamic_pointer_cast<menus::ButtonsMenuScreenSprite>(ButtonsMenuScreenNode::createSprite());
    for (const char* text : {"PLAY", "RULES", "SETTINGS"}) {
        auto button = sprite->addButton(text);
        // The buttons share one counter: two presses of PLAY and one of RULES give 3.
        button->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) { ++presses; });
    }
    return sprite;
}

}  // namespace displaytest
