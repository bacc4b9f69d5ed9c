/*
 * Replaces the menu popups with light ones whose buttons and values a test can reach directly. The
 * factory builds a popup per request, writes its label to a journal and keeps the newest one in
 * last. Tutorial popups write to the same journal, so creating, showing and hiding can be checked
 * as one ordered list. The journal is a raw pointer to a list owned elsewhere, which must outlive
 * the factory and its tutorial popups.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/displaylist/Quad.h"
#include "engine/ui/Button.h"
#include "orvik/collection/ArrayList.h"
#include "runtime/Value.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/popups/ICreateOnlineGamePopup.h"
#include "tavimore/display/navigation/popups/IPlayerTypeSelectionPopup.h"
#include "tavimore/display/navigation/popups/ISelectOnlineFriendsPopup.h"
#include "tavimore/display/navigation/popups/ITutorialPopup.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"

namespace displaytest {

namespace navpopups = tavimore::display::navigation::popups;
using tavimore::display::game::ui::PopupDisplay;

// Makes a new button with its own quad on each call, so listeners put on one button of a popup do
// not fire for another.
inline std::shared_ptr<engine::ui::Button> testButton() {
    return std::make_shared<engine::ui::Button>(std::make_shared<engine::displaylist::Quad>(100, 40, 0x4080C0));
}

// A frameless popup of the given content size with a plate to show it.
class PlainPopup : public PopupDisplay {
public:
    // The parameter hides the field of the same name and is moved from in the initialiser list, so
    // code added to this body must read this->label.
    PlainPopup(double width, double height, std::string label = "")
        : PopupDisplay(nullptr, width, height, false), label(std::move(label)) {
        auto plate = std::make_shared<engine::displaylist::Quad>(width, height, 0x30507A);
        addChild(plate);
    }
    // Names the popup in the factory's journal: "help" is noted as "made help".
    std::string label;
};

class CreateGamePopup : public PlainPopup, public navpopups::ICreateOnlineGamePopup {
public:
    // The count listener maps 2 to 4, 4 to 2, 3 to 5 and 5 to 3, so from a start of 2 two presses
    // give 4 and then 2 again. The parameters hide the fields, hence this-> in the listeners. They
    // hold a bare this, so the buttons must not be triggered once the popup is gone.
    CreateGamePopup(int32_t count, bool access) : PlainPopup(480, 320, "create"), count(count), access(access) {
        // The popup advances its own values before anyone else hears of the press.
        countButton->addNoticeListener(engine::ui::Button::TRIGGERED,
                                       [this](engine::notice::Notice&) { this->count = this->count % 4 + 2; });
        accessToggle->addNoticeListener(engine::ui::Button::TRIGGERED,
                                        [this](engine::notice::Notice&) { this->access = !this->access; });
        // Confirm and cancel get no listener here; what they do is up to the code that asks for
        // them through the accessors.
        for (const auto& b : {countButton, accessToggle, confirm, cancel}) addChild(b);
    }
    engine::ui::Button& playerCountButton() override { return *countButton; }
    engine::ui::Button& accessButton() override { return *accessToggle; }
    engine::ui::Button& confirmButton() override { return *confirm; }
    engine::ui::Button& cancelButton() override { return *cancel; }
    int32_t selectedCount() const override { return count; }
    bool publicAccess() const override { return access; }
    int32_t count;
    bool access;
    // Created by the field initialisers, so they already exist when the constructor body attaches
    // its listeners.
    std::shared_ptr<engine::ui::Button> countButton = testButton(), accessToggle = testButton(), confirm = testButton(),
                                        cancel = testButton();
};

// Its two buttons are not added as children, so they are reached through the accessors and not by
// touching the popup.
class FriendsPopup : public PlainPopup, public navpopups::ISelectOnlineFriendsPopup {
public:
    explicit FriendsPopup(orvik::collection::ArrayListPtr friends)
        : PlainPopup(580, 690, "friends"), friends(std::move(friends)) {}
    engine::ui::Button& confirmButton() override { return *confirm; }
    engine::ui::Button& cancelButton() override { return *cancel; }
    // Returns the list passed to the constructor itself, as if every friend had been ticked; an
    // empty list means nobody is selected.
    orvik::collection::ArrayListPtr createSelected() const override { return friends; }
    orvik::collection::ArrayListPtr friends;
    std::shared_ptr<engine::ui::Button> confirm = testButton(), cancel = testButton();
};

class PlayerTypePopup : public PlainPopup, public navpopups::IPlayerTypeSelectionPopup {
public:
    explicit PlayerTypePopup(std::string name) : PlainPopup(420, 700, "playerType"), name(std::move(name)) {}
    engine::ui::Button& humanButton() override { return *human; }
    engine::ui::Button& aiEasyButton() override { return *easy; }
    engine::ui::Button& aiNormalButton() override { return *normal; }
    engine::ui::Button& aiHardButton() override { return *hard; }
    engine::ui::Button& noneButton() override { return *none; }
    // The name stays as constructed; nothing in this popup edits it.
    std::string playerName() const override { return name; }
    std::string name;
    std::shared_ptr<engine::ui::Button> human = testButton(), easy = testButton(), normal = testButton(),
                                        hard = testButton(), none = testButton();
};

class TutorialPopup : public PlainPopup, public navpopups::ITutorialPopup {
public:
    explicit TutorialPopup(std::vector<std::string>* journal) : PlainPopup(960, 280, "tutorial"), journal(journal) {}
    engine::ui::Button& continueButton() override { return *next; }
    // Shows nothing on screen; an id of "intro" only adds the line "page on intro".
    void showTutorial(const std::string& id) override { journal->push_back("page on " + id); }
    void hideTutorial() override { journal->push_back("page off"); }
    std::vector<std::string>* journal;
    std::shared_ptr<engine::ui::Button> next = testButton();
};

// The menu popups as plain test popups; notes every popup it makes.
class TestPopupFactory : public navpopups::MenuPopupFactory {
public:
    explicit TestPopupFactory(std::vector<std::string>* journal) : journal(journal) {}

    // Only the title survives, inside the label: a title of "Quit" is noted as "made confirmation
    // Quit". The other texts are dropped.
    PopupPtr confirmationPopup(const std::string& title, const std::string&, const std::string&, const std::string&,
                               const AssetsPtr&) override {
        return made(std::make_shared<PlainPopup>(480, 320, "confirmation " + title));
    }
    // The count and access passed in are starting values, which the popup's own buttons change
    // afterwards.
    PopupPtr createOnlineGamePopup(const AssetsPtr&, const TextsPtr&, int32_t count, bool access) override {
        return made(std::make_shared<CreateGamePopup>(count, access));
    }
    PopupPtr selectOnlineFriendsPopup(const AssetsPtr&, const TextsPtr&,
                                      const std::shared_ptr<engine::audio::SoundManager>&,
                                      const orvik::collection::ArrayListPtr& friends, int32_t) override {
        return made(std::make_shared<FriendsPopup>(friends));
    }
    PopupPtr speciesSelectionPopup(bool, const std::vector<std::shared_ptr<tavimore::model::Species>>&,
                                   const AssetsPtr&, const TextsPtr&) override {
        return made(std::make_shared<PlainPopup>(420, 700, "species"));
    }
    // Only a missing name becomes "Player 1"; a name that is present but empty stays empty.
    PopupPtr playerTypeSelectionPopup(int32_t, const std::optional<std::string>& name, const AssetsPtr&,
                                      const TextsPtr&) override {
        return made(std::make_shared<PlayerTypePopup>(name.value_or("Player 1")));
    }
    PopupPtr tutorialPopup(const AssetsPtr&, const TextsPtr&) override {
        return made(std::make_shared<TutorialPopup>(journal));
    }
    PopupPtr helpScreenPopup(const AssetsPtr&, const TextsPtr&) override {
        return made(std::make_shared<PlainPopup>(1024, 768, "help"));
    }

    std::vector<std::string>* journal;
    // Shares ownership, so the newest popup stays alive after the screen lets go of it, until the
    // next one is made. It is null before the first, and a cast is needed to reach the fields of a
    // derived popup.
    std::shared_ptr<PlainPopup> last;

private:
    // Every creating method returns through here, which keeps the journal and last in step.
    PopupPtr made(std::shared_ptr<PlainPopup> popup) {
        journal->push_back("made " + popup->label);
        last = popup;
        return popup;
    }
};

}  // namespace displaytest
