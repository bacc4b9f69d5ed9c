/*
 * Builds the rules menu and starts or resumes the tutorial from it. createSprite wires each button
 * to an action; the manual and species screens are made here and pushed, while the tutorial's
 * screen comes from a factory set from outside. Starting and resuming differ only in how the game
 * root is prepared, and both end in pushTutorialScreen. The storage folder is shared by the check
 * for a saved tutorial, the roots and the manual.
 */
#include "tavimore/menus/RulesMenuScreenNode.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/Button.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/SettingsData.h"
#include "tavimore/SettingsManager.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/MenuPopupParts.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/ManualMenuScreenNode.h"
#include "tavimore/display/navigation/screens/menu/MenuConst.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(RulesMenuScreenNode, "com.veltrane.menus::RulesMenuScreenNode",
                   display::navigation::screens::menu::ButtonsMenuScreenNode)

namespace {

using display::navigation::screens::menu::ButtonsMenuScreenSprite;
using display::navigation::screens::menu::MenuConst;

// Works on its own lower-case copy, so "iPhone OS" becomes "iphone os" and matches. An empty name
// matches neither word and counts as not iOS.
bool onIOS(std::string system) {
    // The unsigned char parameter matters: std::tolower has undefined behaviour for negative char
    // values.
    std::transform(system.begin(), system.end(), system.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return system.find("iphone") != std::string::npos || system.find("ipad") != std::string::npos;
}

}  // namespace

RulesMenuScreenNode::RulesMenuScreenNode(double maxScale, double maxGameUIScale,
                                         std::shared_ptr<engine::audio::SoundManager> audioManager,
                                         StorageFolder storage, std::string operatingSystem)
    : ButtonsMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager)),
      _storage(std::move(storage)),
      _operatingSystem(std::move(operatingSystem)) {}

RulesMenuScreenNode::~RulesMenuScreenNode() = default;

std::shared_ptr<display::navigation::screens::BaseScreenSprite> RulesMenuScreenNode::createSprite() {
    auto sprite = std::static_pointer_cast<ButtonsMenuScreenSprite>(ButtonsMenuScreenNode::createSprite());
    // Set before any button exists, because startTutorial and resumeTutorial pass it to the root
    // they create.
    _async = !onIOS(_operatingSystem);
    const auto texts = localeService();
    // Without a locale service the menu still gets its English captions. The lambda holds `texts`
    // by reference and is used only inside this method.
    auto caption = [&texts](std::string_view key, const char* fallback) {
        return texts ? display::game::ui::popups::MenuPopupParts::plain(
                           display::game::ui::popups::MenuPopupParts::menuText(*texts, key))
                     : std::string(fallback);
    };
    // Returns the button so that the caller can chain setEnabled; the listener owns the action.
    auto on = [](const std::shared_ptr<display::components::PanelButton>& button, std::function<void()> action) {
        button->addNoticeListener(engine::ui::Button::TRIGGERED,
                                  [action = std::move(action)](engine::notice::Notice&) { action(); });
        return button;
    };
    // Read once for both tutorial buttons, so the factory has to be set before the display is
    // made.
    const bool tutorials = static_cast<bool>(_tutorialScreen);
    // The request log decides whether the button exists; the players file is read only when it is
    // pressed.
    if (_storage.contains(TutorialUIGameRootNode::tutorialSaveRequestsFilename())) {
        on(sprite->addButton(caption(MenuConst::RESUME_TUTORIAL_TEXT, "RESUME TUTORIAL")), [this] {
            resumeTutorial();
        })->setEnabled(tutorials);
    }
    on(sprite->addButton(caption(MenuConst::TUTORIAL_TEXT, "TUTORIAL")), [this] { startTutorial(); })
        ->setEnabled(tutorials);
    on(sprite->addButton(caption(MenuConst::MANUAL_TEXT, "MANUAL")), [this] {
        // Looked up at the press, not captured while building; without a navigator the press does
        // nothing.
        if (auto* navigator = this->navigator()) {
            navigator->pushScreen(Node::create<display::navigation::screens::menu::ManualMenuScreenNode>(
                                      maxScale(), maxGameUIScale(), audioManager(), _storage.path()),
                                  true);
        }
    });
    on(sprite->addButton(caption(MenuConst::SPECIES_TEXT, "SPECIES")), [this] {
        if (auto* navigator = this->navigator()) {
            navigator->pushScreen(Node::create<display::navigation::screens::menu::SpeciesViewerScreenNode>(
                                      model::Species::Dazero(), maxScale(), maxGameUIScale(), audioManager()),
                                  true);
        }
    });
    on(sprite->addButton(caption(MenuConst::CONTROLS_TEXT, "CONTROLS")), [this] {
        // The help popup belongs to this navigator type, so with a navigator of another type the
        // cast gives null and the press is ignored.
        if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
            navigator->showHelpScreenPopup(true);
        }
    });
    on(sprite->addButton(caption(MenuConst::BACK_TEXT, "BACK")), [this] {
        if (auto* navigator = this->navigator()) navigator->popScreen(true);
    });
    return sprite;
}

// Needs the screen factory; calling an empty std::function would throw std::bad_function_call. A
// missing scene or settings manager only skips the marking as seen.
void RulesMenuScreenNode::startTutorial() {
    if (!_tutorialScreen) return;
    quandrel::core::SceneNode* scene = sceneNode();
    if (scene) {
        auto settings = scene->getObjectByName(SettingsManager::NAME).as<SettingsManager>();
        // Writes the settings only on the first start; later starts find the flag set and save
        // nothing.
        if (settings && !settings->settingsData()->wasTutorial()) {
            settings->settingsData()->setWasTutorial(true);
            settings->save();
        }
    }
    // A new tutorial comes from the factory method, whereas resumeTutorial creates the bare root
    // and fills it from the saved players file.
    auto root = TutorialUIGameRootNode::createTutorialUIGameRootNode(maxGameUIScale(), _async, _storage);
    // Drops any saved tutorial: it starts again from its first step.
    root->savePlayerData();
    pushTutorialScreen(root);
}

// Public like startTutorial, so it makes its own check for the factory and does not rely on the
// button being disabled.
void RulesMenuScreenNode::resumeTutorial() {
    if (!_tutorialScreen) return;
    auto root = Node::create<TutorialUIGameRootNode>(maxGameUIScale(), _async, _storage);
    // Without a players file this throws "no save file": nothing joins the scene.
    root->loadSavedPlayerData();
    pushTutorialScreen(root);
}

// Callers have checked _tutorialScreen. The root joins the scene before the factory makes the
// screen, so the screen can find it there. The two steps are guarded separately: no scene skips
// the add, no navigator skips the push.
void RulesMenuScreenNode::pushTutorialScreen(const std::shared_ptr<quandrel::core::Node>& root) {
    if (quandrel::core::SceneNode* scene = sceneNode()) scene->addNode(root);
    if (auto* navigator = this->navigator()) navigator->pushScreen(_tutorialScreen(), true);
}

}  // namespace tavimore::menus
