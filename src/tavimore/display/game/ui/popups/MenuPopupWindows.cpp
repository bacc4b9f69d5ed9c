#include "tavimore/display/game/ui/popups/MenuPopupWindows.h"

#include <utility>

#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/BlockScreenInteractionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ConfirmationPopupDisplay.h"
#include "tavimore/display/game/ui/popups/DesktopHelpScreenPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerTypeSelectionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpeciesSelectionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/TutorialPopupDisplay.h"
#include "tavimore/display/navigation/popups/IPlayerTypeSelectionPopup.h"
#include "tavimore/display/navigation/popups/ITutorialPopup.h"

namespace tavimore::display::game::ui::popups {

namespace {

// The seat-type picker with the face the navigator's handler reads.
class PlayerTypeWindow : public PlayerTypeSelectionPopupDisplay, public navigation::popups::IPlayerTypeSelectionPopup {
public:
    using PlayerTypeSelectionPopupDisplay::PlayerTypeSelectionPopupDisplay;
    engine::ui::Button& humanButton() override { return *PlayerTypeSelectionPopupDisplay::humanButton(); }
    engine::ui::Button& aiEasyButton() override { return *PlayerTypeSelectionPopupDisplay::aiEasyButton(); }
    engine::ui::Button& aiNormalButton() override { return *PlayerTypeSelectionPopupDisplay::aiNormalButton(); }
    engine::ui::Button& aiHardButton() override { return *PlayerTypeSelectionPopupDisplay::aiHardButton(); }
    engine::ui::Button& noneButton() override { return *PlayerTypeSelectionPopupDisplay::noneButton(); }
    std::string playerName() const override { return PlayerTypeSelectionPopupDisplay::playerName(); }
};

// The tutorial popup with the navigator's face.
class TutorialWindow : public TutorialPopupDisplay, public navigation::popups::ITutorialPopup {
public:
    using TutorialPopupDisplay::TutorialPopupDisplay;
    engine::ui::Button& continueButton() override { return *TutorialPopupDisplay::continueButton(); }
    void showTutorial(const std::string& id) override { TutorialPopupDisplay::showTutorial(id); }
    void hideTutorial() override { TutorialPopupDisplay::hideTutorial(); }
};

}  // namespace

MenuPopupWindows::MenuPopupWindows(std::filesystem::path storageFolder) : _storageFolder(std::move(storageFolder)) {}

MenuPopupWindows::PopupPtr MenuPopupWindows::confirmationPopup(const std::string& title, const std::string& text,
                                                               const std::string& confirmText,
                                                               const std::string& cancelText, const AssetsPtr& assets) {
    return std::make_shared<ConfirmationPopupDisplay>(title, text, confirmText, cancelText, assets);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::speciesSelectionPopup(
    bool showInfoButtons, const std::vector<std::shared_ptr<model::Species>>& availableSpecies,
    const AssetsPtr& assets, const TextsPtr& texts) {
    return std::make_shared<SpeciesSelectionPopupDisplay>(showInfoButtons, availableSpecies, assets, texts);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::playerTypeSelectionPopup(int32_t playerIndex,
                                                                      const std::optional<std::string>& playerName,
                                                                      const AssetsPtr& assets, const TextsPtr& texts) {
    return std::make_shared<PlayerTypeWindow>(playerIndex, playerName, assets, texts);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::tutorialPopup(const AssetsPtr& assets, const TextsPtr& texts) {
    return std::make_shared<TutorialWindow>(assets, texts, _storageFolder);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::helpScreenPopup(const AssetsPtr& assets, const TextsPtr& texts) {
    return std::make_shared<DesktopHelpScreenPopupDisplay>(assets, texts);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::blockScreenInteractionPopup() {
    return std::make_shared<BlockScreenInteractionPopupDisplay>();
}

}  // namespace tavimore::display::game::ui::popups
