/*
 * Fills the main menu with its buttons and ties each to the screen it opens. PLAY and SETTINGS
 * build their screen nodes directly, while RULES and CREDITS go through the navigator's named
 * factories, which lets them be shown disabled when no factory is registered. New screens are made
 * at the press, not with the menu, and the directly built ones inherit this node's scale limits
 * and sound manager.
 */
#include "tavimore/menus/MainMenuScreenNode.h"

#include "engine/audio/SoundManager.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/AudioIDs.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/MenuSupport.h"
#include "tavimore/menus/PlayMenuScreenNode.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/menus/SettingsMenuScreenNode.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(MainMenuScreenNode, "com.veltrane.display.navigation.screens.menu::MainMenuScreenNode",
                   display::navigation::screens::menu::ButtonsMenuScreenNode)

using display::navigation::screens::menu::ButtonsMenuScreenSprite;
using display::navigation::screens::menu::MenuConst;

MainMenuScreenNode::MainMenuScreenNode(double maxScale, double maxGameUIScale,
                                       std::shared_ptr<engine::audio::SoundManager> audioManager)
    : ButtonsMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager)) {
    // The parameter has been moved into the base class, so the manager is read through the
    // accessor. Without one the menu is simply silent.
    if (this->audioManager()) this->audioManager()->playMusic(AudioIDs::MENU_THEME_MUSIC_ID);
}

MainMenuScreenNode::~MainMenuScreenNode() = default;

// Needs the node to be on a navigator already, since navigatorOf throws otherwise.
std::shared_ptr<display::navigation::screens::BaseScreenSprite> MainMenuScreenNode::createSprite() {
    auto sprite = std::static_pointer_cast<ButtonsMenuScreenSprite>(ButtonsMenuScreenNode::createSprite());
    const auto& texts = *localeService();
    auto text = [&](std::string_view key) { return texts.getString(MenuConst::MENU_UI_BUNDLE, key); };
    auto& navigator = support::navigatorOf(*this);
    // Captures only this and looks the navigator up again at the press. The listeners below keep a
    // copy of it, so it must not refer to this method's locals.
    auto push = [this](std::shared_ptr<quandrel::display::ScreenNode> screen) {
        support::navigatorOf(*this).pushScreen(std::move(screen), true);
    };

    sprite->addButton(text(MenuConst::PLAY_TEXT))
        ->addNoticeListener(engine::ui::Button::TRIGGERED, [this, push](engine::notice::Notice&) {
            push(quandrel::core::Node::create<PlayMenuScreenNode>(maxScale(), maxGameUIScale(), audioManager()));
        });
    // Takes the locals by reference, which holds only because it is called before this method
    // returns. The listener inside keeps just the node and the name's pointer, so the name must
    // outlive the button.
    auto named = [&](std::string_view key, const char* screen) {
        auto button = sprite->addButton(text(key));
        // Decided once, when the sprite is made: a factory registered later doesn't enable an
        // existing button.
        button->setEnabled(navigator.hasScreenFactory(screen));
        button->addNoticeListener(engine::ui::Button::TRIGGERED, [this, screen](engine::notice::Notice&) {
            support::pushNamedScreen(*this, screen);
        });
    };
    named(MenuConst::RULES_TEXT, ScreenNames::RULES_MENU_SCREEN);
    sprite->addButton(text(MenuConst::SETTINGS_TEXT))
        ->addNoticeListener(engine::ui::Button::TRIGGERED, [this, push](engine::notice::Notice&) {
            push(quandrel::core::Node::create<SettingsMenuScreenNode>(maxScale(), maxGameUIScale(), audioManager()));
        });
    named(MenuConst::CREDITS_TEXT, ScreenNames::CREDITS_SCREEN);
    return sprite;
}

}  // namespace tavimore::menus
