/*
 * Provides the default popup factory, in which the input blocker is the one popup that can be
 * built. The other methods ignore their arguments and throw through notAvailable, so the matching
 * handlers fail while creating their popup unless an overriding factory is installed. The handlers
 * reach these methods through the navigator's popupFactory().
 */
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

#include "runtime/error/IllegalOperationError.h"
#include "tavimore/display/game/ui/PopupDisplay.h"

namespace tavimore::display::navigation::popups {

namespace {
// Because of [[noreturn]], the methods below can end with this call and need no return statement.
// For the help screen the message reads "MobileHelpScreenPopupDisplay is not available in this
// build".
[[noreturn]] void notAvailable(const char* popup) {
    throw runtime::error::IllegalOperationError(std::string(popup) + " is not available in this build");
}
constexpr double BLOCKER_WIDTH = 1024;
constexpr double BLOCKER_HEIGHT = 768;
}  // namespace

// An override must not return null, because ConfirmationPopupHandler dereferences the result at
// once.
MenuPopupFactory::PopupPtr MenuPopupFactory::confirmationPopup(const std::string&, const std::string&,
                                                               const std::string&, const std::string&,
                                                               const AssetsPtr&) {
    notAvailable("ConfirmationPopupDisplay");
}

// An override has to return a popup that also implements ICreateOnlineGamePopup;
// CreateOnlineGamePopupHandler throws a TypeError for anything else.
MenuPopupFactory::PopupPtr MenuPopupFactory::createOnlineGamePopup(const AssetsPtr&, const TextsPtr&, int32_t, bool) {
    notAvailable("CreateOnlineGamePopupDisplay");
}

MenuPopupFactory::PopupPtr MenuPopupFactory::selectOnlineFriendsPopup(
    const AssetsPtr&, const TextsPtr&, const std::shared_ptr<engine::audio::SoundManager>&,
    const orvik::collection::ArrayListPtr&, int32_t) {
    notAvailable("SelectOnlineFriendsPopupDisplay");
}

MenuPopupFactory::PopupPtr MenuPopupFactory::speciesSelectionPopup(bool,
                                                                   const std::vector<std::shared_ptr<model::Species>>&,
                                                                   const AssetsPtr&, const TextsPtr&) {
    notAvailable("SpeciesSelectionPopupDisplay");
}

// The same rule holds here with IPlayerTypeSelectionPopup, which PlayerTypeSelectionPopupHandler
// casts to.
MenuPopupFactory::PopupPtr MenuPopupFactory::playerTypeSelectionPopup(int32_t, const std::optional<std::string>&,
                                                                      const AssetsPtr&, const TextsPtr&) {
    notAvailable("PlayerTypeSelectionPopupDisplay");
}

MenuPopupFactory::PopupPtr MenuPopupFactory::tutorialPopup(const AssetsPtr&, const TextsPtr&) {
    notAvailable("TutorialPopupDisplay");
}

MenuPopupFactory::PopupPtr MenuPopupFactory::helpScreenPopup(const AssetsPtr&, const TextsPtr&) {
    notAvailable("MobileHelpScreenPopupDisplay");
}

// Each call makes a new popup, so callers do not share one blocker.
MenuPopupFactory::PopupPtr MenuPopupFactory::blockScreenInteractionPopup() {
    return std::make_shared<game::ui::PopupDisplay>(nullptr, BLOCKER_WIDTH, BLOCKER_HEIGHT, false);
}

}  // namespace tavimore::display::navigation::popups
