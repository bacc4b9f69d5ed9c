/*
 * Builds the menu's popup windows and hands them to the navigator as plain popup pointers. Four
 * popups are reached by the navigator through an interface, so small local classes join the
 * display class with that interface and forward its calls. Friends cross this border as dynamic
 * plain objects and are turned into OnlineFriend records on the way in and back into plain objects
 * on the way out. The factory itself keeps nothing but the storage folder, so each call makes an
 * independent window.
 */
#include "tavimore/display/game/ui/popups/MenuPopupWindows.h"

#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "runtime/PlainObject.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/ui/popups/BlockScreenInteractionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ConfirmationPopupDisplay.h"
#include "tavimore/display/game/ui/popups/CreateOnlineGamePopupDisplay.h"
#include "tavimore/display/game/ui/popups/DesktopHelpScreenPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerTypeSelectionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SelectOnlineFriendsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpeciesSelectionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/TutorialPopupDisplay.h"
#include "tavimore/display/navigation/popups/ICreateOnlineGamePopup.h"
#include "tavimore/display/navigation/popups/IPlayerTypeSelectionPopup.h"
#include "tavimore/display/navigation/popups/ISelectOnlineFriendsPopup.h"
#include "tavimore/display/navigation/popups/ITutorialPopup.h"

namespace tavimore::display::game::ui::popups {

namespace {

// The seat-type picker with the face the navigator's handler reads.
class PlayerTypeWindow : public PlayerTypeSelectionPopupDisplay, public navigation::popups::IPlayerTypeSelectionPopup {
public:
    using PlayerTypeSelectionPopupDisplay::PlayerTypeSelectionPopupDisplay;
    // The class qualifier is essential in these forwarders: an unqualified call would find this
    // override again and recurse without end. The display class returns a pointer and the
    // interface wants a reference, so the button must already exist when it is asked for, and the
    // reference is good only while that button lives.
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
    // Forwards to the display class by its qualified name, as the buttons do; without the
    // qualifier the call would come straight back here.
    void showTutorial(const std::string& id) override { TutorialPopupDisplay::showTutorial(id); }
    void hideTutorial() override { TutorialPopupDisplay::hideTutorial(); }
};

// The create-game popup with the navigator's face.
class CreateGameWindow : public CreateOnlineGamePopupDisplay, public navigation::popups::ICreateOnlineGamePopup {
public:
    using CreateOnlineGamePopupDisplay::CreateOnlineGamePopupDisplay;
    engine::ui::Button& playerCountButton() override { return *CreateOnlineGamePopupDisplay::playerCountButton(); }
    engine::ui::Button& accessButton() override { return *CreateOnlineGamePopupDisplay::accessButton(); }
    engine::ui::Button& confirmButton() override { return *CreateOnlineGamePopupDisplay::confirmButton(); }
    engine::ui::Button& cancelButton() override { return *CreateOnlineGamePopupDisplay::cancelButton(); }
    // The count is asked from the button at the time of the call, so no second copy here can drift
    // from what the button holds.
    int32_t selectedCount() const override { return CreateOnlineGamePopupDisplay::playerCountButton()->selectedCount(); }
    bool publicAccess() const override { return CreateOnlineGamePopupDisplay::publicAccess(); }
};

// The friend picker with the navigator's face: players in and out as plain
// objects ("id", "displayName").
class FriendsWindow : public SelectOnlineFriendsPopupDisplay, public navigation::popups::ISelectOnlineFriendsPopup {
public:
    using SelectOnlineFriendsPopupDisplay::SelectOnlineFriendsPopupDisplay;
    engine::ui::Button& confirmButton() override { return *SelectOnlineFriendsPopupDisplay::confirmButton(); }
    engine::ui::Button& cancelButton() override { return *SelectOnlineFriendsPopupDisplay::cancelButton(); }
    // Builds a new list on each call, in the order the display class reports its picks. Nobody
    // picked gives an empty list, not null, and later changes to the selection don't reach a list
    // already handed out.
    orvik::collection::ArrayListPtr createSelected() const override {
        auto list = orvik::collection::ArrayList::create();
        for (const OnlineFriend& picked : SelectOnlineFriendsPopupDisplay::createSelected()) {
            // A fresh record per friend is needed, since the list holds it by shared pointer; one
            // reused object would make all entries show the last friend.
            auto record = std::make_shared<runtime::PlainObject>();
            record->set("id", runtime::Value(picked.id));
            record->set("displayName", runtime::Value(picked.displayName));
            list->add(runtime::Value(record));
        }
        return list;
    }
};

// Reads a string member without trusting its type. A value that is no plain object, a missing
// member or a member of another type all end as an empty string, so an "id" stored as the number
// 42 gives "" and not "42".
std::string textMember(const runtime::Value& object, const std::string& key) {
    auto plain = object.as<runtime::PlainObject>();
    const runtime::Value value = plain ? plain->get(key) : runtime::Value();
    return value.isString() ? value.toString() : std::string();
}

}  // namespace

MenuPopupWindows::PopupPtr MenuPopupWindows::createOnlineGamePopup(const AssetsPtr& assets, const TextsPtr& texts,
                                                                   int32_t playerCount, bool publicAccess) {
    // The local class is made here, not its display base, so the navigator can reach
    // ICreateOnlineGamePopup from the returned pointer.
    return std::make_shared<CreateGameWindow>(assets, texts, playerCount, publicAccess);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::selectOnlineFriendsPopup(
    const AssetsPtr& assets, const TextsPtr& texts, const std::shared_ptr<engine::audio::SoundManager>& audio,
    const orvik::collection::ArrayListPtr& friends, int32_t requiredCount) {
    auto window = std::make_shared<FriendsWindow>(assets, texts, audio);
    std::vector<OnlineFriend> players;
    // A null list counts as no friends: the window is still built and gets an empty list of
    // players.
    if (friends) {
        for (int32_t i = 0; i < friends->size(); ++i) {
            const runtime::Value entry = friends->get(i);
            // Entries that are not plain objects are dropped, so the window may get fewer players
            // than the list has entries. A plain object lacking a member is kept with that text
            // empty: of a null, {"id": "7"} and a full record, two players remain.
            if (!entry.as<runtime::PlainObject>()) continue;
            players.push_back({textMember(entry, "id"), textMember(entry, "displayName")});
        }
    }
    window->setFriendData(players);
    window->setRequiredCount(requiredCount);
    return window;
}

// Takes the path by value and moves it into place, so a temporary is not copied. It is kept
// because tutorial windows are made later and need it then.
MenuPopupWindows::MenuPopupWindows(std::filesystem::path storageFolder) : _storageFolder(std::move(storageFolder)) {}

MenuPopupWindows::PopupPtr MenuPopupWindows::confirmationPopup(const std::string& title, const std::string& text,
                                                               const std::string& confirmText,
                                                               const std::string& cancelText, const AssetsPtr& assets) {
    // The four strings arrive ready to show: this popup gets no locale service, so the caller has
    // to translate them first.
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
    // The optional name is passed on as it is, which keeps "no name" distinct from an empty name
    // for the popup's constructor.
    return std::make_shared<PlayerTypeWindow>(playerIndex, playerName, assets, texts);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::tutorialPopup(const AssetsPtr& assets, const TextsPtr& texts) {
    // The folder is copied into the call, not moved, since the factory must be able to open the
    // tutorial again.
    return std::make_shared<TutorialWindow>(assets, texts, _storageFolder);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::helpScreenPopup(const AssetsPtr& assets, const TextsPtr& texts) {
    return std::make_shared<DesktopHelpScreenPopupDisplay>(assets, texts);
}

MenuPopupWindows::PopupPtr MenuPopupWindows::blockScreenInteractionPopup() {
    // Made without store or texts, so it can be shown where neither is at hand.
    return std::make_shared<BlockScreenInteractionPopupDisplay>();
}

}  // namespace tavimore::display::game::ui::popups
