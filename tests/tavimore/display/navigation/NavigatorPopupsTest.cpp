/*
 * Drives the navigator's popup calls with test popups and a clock moved by hand, and checks what
 * happens in which order and when. The shared fixture writes popups made and navigator events into
 * one journal, which tests compare whole or by its last entry. An animated show or hide takes 250
 * ms, and a show that finds another popup in place waits until that one has left. Animations need
 * the clock advanced, so checks made right after an animated call see the state before its first
 * step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/input/Key.h"
#include "engine/notice/Notice.h"
#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Listener.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "support/ExpectError.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/events/NavigatorConfirmationPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorCreateOnlineGamePopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorPlayerTypeSelectedPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorSelectOnlineFriendsPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"
#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/popups/SpeciesPopupNotice.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestMenuPopups.h"
#include "tavimore/display/support/TestScreens.h"
#include "tavimore/model/player/AICharacter.h"

using displaytest::NavigatorScene;
using displaytest::TestPopupFactory;
using quandrel::core::Node;
using quandrel::event::Event;
using quandrel::event::Listener;
using tavimore::display::navigation::PopupAlignment;
using tavimore::display::navigation::TavimoreScreenNavigatorSprite;
namespace ev = tavimore::display::navigation::events;
using Journal = std::vector<std::string>;

namespace {

// Sends the button's notice straight to it, without a pointer or a frame, so the handlers have run
// by the time this returns and a test can check at once.
void press(engine::ui::Button& button) {
    engine::notice::Notice triggered(engine::ui::Button::TRIGGERED);
    button.dispatchNotice(triggered);
}

// A navigator with test popups whose journal notes, with the time of the
// navigator's clock, every popup made and every navigator event.
struct Popups : NavigatorScene {
    Popups() {
        // The factory writes to the journal through this pointer and the listeners through the
        // captured this, so a fixture has to stay where it was built and is not to be copied.
        factory = std::make_shared<TestPopupFactory>(&journal);
        navigator->setPopupFactory(factory);
        for (const char* type :
             {ev::NavigatorPopupEvent::SHOW, ev::NavigatorPopupEvent::HIDE,
              ev::NavigatorConfirmationPopupEvent::CONFIRM, ev::NavigatorConfirmationPopupEvent::CANCEL,
              ev::NavigatorCreateOnlineGamePopupEvent::CHANGED, ev::NavigatorSpeciesSelectedPopupEvent::SELECTED,
              ev::NavigatorSpeciesSelectedPopupEvent::INFO, ev::NavigatorPlayerTypeSelectedPopupEvent::SELECTED}) {
            // The key identifies the listener: tests that listen to the same types use the address
            // of their own vector and so stay apart from the journal's.
            navigator->addEventListener(type, Listener::keyed(this, [this](Event& e) { note(e.type()); }));
        }
    }
    void note(const std::string& what) {
        // Adding 0.5 before the cut rounds to the nearest millisecond, so 0.250001 s is noted as
        // 250.
        journal.push_back(what + " @" + std::to_string(static_cast<int>(clock.elapsedTime() * 1000 + 0.5)));
    }
    TavimoreScreenNavigatorSprite& display() { return *navigator->navigatorDisplay(); }
    // Advances the clock in steps of 50 ms (and a microsecond, so that sums
    // of steps reach the tweens' ends despite rounding).
    void run(double seconds) {
        // Rounding to the nearest step count matters because 0.05 has no exact binary form, and a
        // cut quotient could lose a step. Events fall on the ends of steps, so the journal's times
        // are multiples of 50.
        const long steps = std::lround(seconds / 0.05);
        for (long i = 0; i < steps; ++i) advance(0.05);
        advance(1e-6);
    }
    // The dash stands for no popup, and also for one that is not a PlainPopup.
    std::string label() const {
        auto popup = std::dynamic_pointer_cast<displaytest::PlainPopup>(navigator->navigatorDisplay()->popupDisplay());
        return popup ? popup->label : "-";
    }

    Journal journal;
    std::shared_ptr<TestPopupFactory> factory;
};

}  // namespace

TEST(NavigatorPopups, WithoutAnimationShowAndHideAreDoneBeforeTheCallReturns) {
    Popups p;
    p.navigator->showConfirmationPopup("Leave", "Leave the game?", "YES", "NO", false);
    // The clock is not advanced in this test: making the popup, the full visibility and the event
    // have to come within the call, hence @0.
    EXPECT_EQ(p.journal, (Journal{"made confirmation Leave", "showNavigatorPopupEvent @0"}));
    EXPECT_EQ(p.label(), "confirmation Leave");
    EXPECT_DOUBLE_EQ(p.display().popupVisibility(), 1);
    EXPECT_TRUE(p.display().dim()->visible());
    EXPECT_DOUBLE_EQ(p.display().dim()->alpha(), 0.7);
    EXPECT_EQ(p.navigator->currentPopupHandler()->alignment(), PopupAlignment::Center());
    EXPECT_EQ(p.plays(), 1);  // the popup sound
    p.navigator->hideConfirmationPopup(false);
    EXPECT_EQ(p.journal.back(), "hideNavigatorPopupEvent @0");
    EXPECT_EQ(p.label(), "-");
    EXPECT_FALSE(p.navigator->currentPopupHandler());
    EXPECT_FALSE(p.display().dim()->visible());
    EXPECT_EQ(p.display().getChildIndex(p.display().dim().get()), 0);
    EXPECT_EQ(p.plays(), 2);
}

TEST(NavigatorPopups, AShowWaitsForTheOtherPopupInEachOfItsStates) {
    struct Case {
        const char* state;
        Journal expected;
    };
    // The new show is asked for at 100 ms and each animation takes 250. Shown: the close ends at
    // 100 + 250 = 350, the new reveal at 600. Revealing: the first reveal ends at 250, its close
    // at 500, the new reveal at 750. Closing: the close began at 0 and ends at 250, the new reveal
    // at 500. The new popup is made only after the old one's hide event.
    const std::vector<Case> cases{
        // Shown: it closes (animated, as the new show is), then the new one opens.
        {"shown",
         {"made confirmation A", "showNavigatorPopupEvent @0", "hideNavigatorPopupEvent @350", "made species",
          "showNavigatorPopupEvent @600"}},
        // Revealing: the show waits for its show event, closes it, then opens.
        {"revealing",
         {"made confirmation A", "showNavigatorPopupEvent @250", "hideNavigatorPopupEvent @500", "made species",
          "showNavigatorPopupEvent @750"}},
        // Closing: it opens after that popup's hide event.
        {"closing",
         {"made confirmation A", "showNavigatorPopupEvent @0", "hideNavigatorPopupEvent @250", "made species",
          "showNavigatorPopupEvent @500"}},
    };
    for (const Case& c : cases) {
        Popups p;
        const std::string state = c.state;
        p.navigator->showConfirmationPopup("A", "", "", "", state == "revealing");
        if (state == "closing") p.navigator->hideConfirmationPopup(true);
        p.run(0.1);
        p.navigator->showSpeciesSelectionPopup(true, {tavimore::model::Species::Vedeviz()}, true);
        p.run(1);
        EXPECT_EQ(p.journal, c.expected) << state;
        EXPECT_EQ(p.label(), "species") << state;
        EXPECT_EQ(p.display().popupAlignment(), PopupAlignment::Right()) << state;
    }
}

TEST(NavigatorPopups, TheSamePopupShownAgainClosesAndReopensWithTheNewData) {
    Popups p;
    p.navigator->showConfirmationPopup("First", "", "", "", false);
    // The same kind of popup is not updated in place: the old one closes until 250, then a new one
    // is made and shown by 500.
    p.navigator->showConfirmationPopup("Second", "", "", "", true);
    p.run(0.5);
    EXPECT_EQ(p.journal,
              (Journal{"made confirmation First", "showNavigatorPopupEvent @0", "hideNavigatorPopupEvent @250",
                       "made confirmation Second", "showNavigatorPopupEvent @500"}));
}

TEST(NavigatorPopups, ThePickerAfterThePlayerTypeRevealsOnceThatHasLeft) {
    Popups p;
    p.navigator->showPlayerSelectionPopup(false, 2, std::string("Ann"));
    p.journal.clear();
    p.navigator->hidePlayerSelectionPopup(true);
    // Asked for in the same instant as the hide, with no time between them, so it has to queue
    // behind the close that has just begun.
    p.navigator->showSpeciesSelectionPopup(true, {}, true);
    p.run(0.2);
    EXPECT_EQ(p.journal, Journal{});
    p.run(0.1);
    // At 300 ms the close is over and the new reveal is 50 ms in, so the visibility has left 0
    // while the show event, due at 500, is still missing.
    EXPECT_EQ(p.journal, (Journal{"hideNavigatorPopupEvent @250", "made species"}));
    EXPECT_GT(p.display().popupVisibility(), 0);
}

TEST(NavigatorPopups, AHideDuringARevealWaitsAndAHideDuringACloseDoesNothing) {
    Popups p;
    p.navigator->showConfirmationPopup("A", "", "", "", true);
    p.run(0.1);
    p.navigator->hideConfirmationPopup(true);
    p.run(0.2);
    EXPECT_EQ(p.journal.back(), "showNavigatorPopupEvent @250");
    EXPECT_TRUE(p.navigator->currentPopupHandler()->closing());
    // A hide that restarted the close or queued another one would move the last time past 500 or
    // add an entry.
    p.navigator->hideConfirmationPopup(true);
    p.run(0.3);
    EXPECT_EQ(p.journal,
              (Journal{"made confirmation A", "showNavigatorPopupEvent @250", "hideNavigatorPopupEvent @500"}));
}

TEST(NavigatorPopups, AHideActsOnWhateverPopupIsInThePlace) {
    Popups p;
    auto friends = orvik::collection::ArrayList::create();
    p.navigator->showSelectOnlineFriendsPopup(false, friends, 1);
    // The hide for one kind takes down another: the call does not compare the popup in place with
    // its own name.
    p.navigator->hideConfirmationPopup(false);
    EXPECT_EQ(p.label(), "-");
    EXPECT_EQ(p.journal.back(), "hideNavigatorPopupEvent @0");
}

TEST(NavigatorPopups, MistakenShowsAndHidesAreErrorsThatChangeNothing) {
    Popups p;
    EXPECT_ERROR(p.navigator->hideConfirmationPopup(false), runtime::error::Error,
                 "can't hide a new popup, another one is being processed right now");
    // A visibility between 0 and 1 without a handler stands for a popup on the move, which makes
    // the show refuse before it makes or announces anything.
    p.display().setPopupVisibility(0.5);
    EXPECT_ERROR(p.navigator->showHelpScreenPopup(false), runtime::error::Error,
                 "can't show a new popup, another one is being processed right now");
    EXPECT_FALSE(p.navigator->currentPopupHandler());
    EXPECT_EQ(p.journal, Journal{});
    // Back to 0, or the shows below would be refused for the visibility and not reach the factory
    // check.
    p.display().setPopupVisibility(0);
    // Without the popup windows' factory only the blocker exists.
    p.navigator->setPopupFactory(nullptr);
    EXPECT_ERROR(p.navigator->showConfirmationPopup("A", "", "", "", false), runtime::error::IllegalOperationError,
                 "ConfirmationPopupDisplay is not available in this build");
    // The failed show must leave no handler behind, or the blocker's show next would find the
    // place taken.
    EXPECT_FALSE(p.navigator->currentPopupHandler());
    p.navigator->showBlockInteractionPopup(false);
    EXPECT_EQ(p.display().popupAlignment(), PopupAlignment::HelpScreen());
    EXPECT_TRUE(p.display().popupDisplay());
}

TEST(NavigatorPopups, ConfirmAndCancelBecomeNavigatorEventsOnEveryPress) {
    Popups p;
    p.navigator->showConfirmationPopup("A", "", "", "", false);
    auto popup = p.factory->last;
    // Confirm comes twice and gives two events, unlike the friends and species popups, which
    // answer once.
    for (const char* notice : {"confirmConfirmationPopupDisplayEvent", "confirmConfirmationPopupDisplayEvent",
                               "cancelConfirmationPopupDisplayEvent"}) {
        engine::notice::Notice n(notice);
        popup->dispatchNotice(n);
    }
    EXPECT_EQ(p.journal,
              (Journal{"made confirmation A", "showNavigatorPopupEvent @0", "confirmNavigatorConfirmationPopupEvent @0",
                       "confirmNavigatorConfirmationPopupEvent @0", "cancelNavigatorConfirmationPopupEvent @0"}));
}

TEST(NavigatorPopups, TheCreateGamePopupTellsItsValuesBeforeItIsVisible) {
    Popups p;
    std::vector<std::pair<int, bool>> values;
    p.navigator->addEventListener(ev::NavigatorCreateOnlineGamePopupEvent::CHANGED,
                                  Listener::keyed(&values, [&](Event& event) {
                                      auto& e = static_cast<ev::NavigatorCreateOnlineGamePopupEvent&>(event);
                                      values.emplace_back(e.playerCount(), e.publicAccess());
                                  }));
    // Animated and with the clock still, so the visibility is 0, yet a listener already has the
    // starting values 2 and true and needs no default of its own.
    p.navigator->showCreateOnlineGamePopup(true, 2, true);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], std::make_pair(2, true));
    EXPECT_DOUBLE_EQ(p.display().popupVisibility(), 0);
    auto popup = std::dynamic_pointer_cast<displaytest::CreateGamePopup>(p.factory->last);
    const int sounds = p.plays();
    press(*popup->countButton);
    press(*popup->accessToggle);
    // The count went from 2 to 4 and the access from public to not public. The event carries both
    // values, so the last one is the complete state.
    EXPECT_EQ(values.back(), std::make_pair(4, false));
    press(*popup->confirm);
    EXPECT_EQ(p.journal.back(), "confirmNavigatorConfirmationPopupEvent @0");
    EXPECT_EQ(p.plays(), sounds + 3);
}

TEST(NavigatorPopups, FriendsAndSpeciesAnswerOncePerPopup) {
    Popups p;
    auto chosen = orvik::collection::ArrayList::create();
    chosen->add(runtime::Value(std::string("Ann")));
    std::vector<orvik::collection::ArrayListPtr> answers;
    p.navigator->addEventListener(ev::NavigatorConfirmationPopupEvent::CONFIRM,
                                  Listener::keyed(&answers, [&](Event& event) {
                                      // CONFIRM is also the type of plain confirmations, so this
                                      // cast holds only while a friends popup is the one
                                      // answering; the listener is taken off below before the next
                                      // popup.
                                      auto& e = static_cast<ev::NavigatorSelectOnlineFriendsPopupEvent&>(event);
                                      answers.push_back(e.friends());
                                  }));
    p.navigator->showSelectOnlineFriendsPopup(false, chosen, 1);
    auto friends = std::dynamic_pointer_cast<displaytest::FriendsPopup>(p.factory->last);
    press(*friends->confirm);
    press(*friends->confirm);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], chosen);
    // Removal goes by type and key, so an empty function serves as well as the original.
    p.navigator->removeEventListener(ev::NavigatorConfirmationPopupEvent::CONFIRM, Listener::keyed(&answers, [] {}));

    std::vector<std::shared_ptr<tavimore::model::Species>> picked;
    p.navigator->addEventListener(ev::NavigatorSpeciesSelectedPopupEvent::SELECTED,
                                  Listener::keyed(&picked, [&](Event& event) {
                                      auto& e = static_cast<ev::NavigatorSpeciesSelectedPopupEvent&>(event);
                                      picked.push_back(e.species());
                                  }));
    p.navigator->showSpeciesSelectionPopup(false, {tavimore::model::Species::Duduz()}, true);
    auto species = p.factory->last;
    for (const auto& s : {tavimore::model::Species::Duduz(), tavimore::model::Species::Vedeviz()}) {
        tavimore::display::navigation::popups::SpeciesPopupNotice n(
            tavimore::display::navigation::popups::SpeciesPopupNotice::SELECTED, s);
        species->dispatchNotice(n);
    }
    EXPECT_EQ(picked, (std::vector<std::shared_ptr<tavimore::model::Species>>{tavimore::model::Species::Duduz()}));
}

TEST(NavigatorPopups, EachSeatTypeButtonTellsItsChoice) {
    Popups p;
    std::vector<std::string> choices;
    p.navigator->addEventListener(
        ev::NavigatorPlayerTypeSelectedPopupEvent::SELECTED, Listener::keyed(&choices, [&](Event& event) {
            auto& e = static_cast<ev::NavigatorPlayerTypeSelectedPopupEvent&>(event);
            // A dash marks a value that is not there: a human seat has no AI level, and the none
            // button clears name, type and level.
            choices.push_back(e.playerName().value_or("-") + "/" + e.playerType().value_or("-") + "/" +
                              (e.aiDifficulty() ? e.aiDifficulty()->value() : std::string("-")));
        }));
    // Seat index 0 and no name: the answers then call the player Player 1, the index plus one.
    p.navigator->showPlayerSelectionPopup(false, 0, std::nullopt);
    auto popup = std::dynamic_pointer_cast<displaytest::PlayerTypePopup>(p.factory->last);
    const int sounds = p.plays();
    for (const auto& b : {popup->human, popup->easy, popup->normal, popup->hard, popup->none}) press(*b);
    EXPECT_EQ(choices, (std::vector<std::string>{"Player 1/human/-", "Player 1/ai/Beginner", "Player 1/ai/Medium",
                                                 "Player 1/ai/Hard", "-/-/-"}));
    EXPECT_EQ(p.plays(), sounds);
    EXPECT_EQ(p.display().popupAlignment(), PopupAlignment::Right());
}

TEST(NavigatorPopups, ATutorialPageComesAfterTheRevealAndAnEarlyContinueLeavesNone) {
    Popups p;
    p.navigator->showTutorialPopup(true, "tutorial_combat.html");
    EXPECT_EQ(p.display().popupAlignment(), PopupAlignment::Bottom());
    p.run(0.25);
    EXPECT_EQ(p.journal.back(), "page on tutorial_combat.html");
    // Continue takes the page off within the press, before the close has run; the popup itself
    // leaves 250 ms later.
    press(*std::dynamic_pointer_cast<displaytest::TutorialPopup>(p.factory->last)->next);
    EXPECT_EQ(p.journal.back(), "page off");
    p.run(0.25);
    EXPECT_EQ(p.label(), "-");
    p.journal.clear();

    // The clock goes on from 500 ms, so this reveal ends at 750 and the close at 1000. Continue is
    // pressed at 600, twice: the page is never put on, so there is nothing to take off, and the
    // two presses make one close.
    p.navigator->showTutorialPopup(true, "tutorial_first_explore.html");
    p.run(0.1);
    auto popup = std::dynamic_pointer_cast<displaytest::TutorialPopup>(p.factory->last);
    press(*popup->next);
    press(*popup->next);
    p.run(0.6);
    EXPECT_EQ(p.journal, (Journal{"made tutorial", "showNavigatorPopupEvent @750", "hideNavigatorPopupEvent @1000"}));
    EXPECT_EQ(p.label(), "-");
}

TEST(NavigatorPopups, TheHelpScreenClosesOnTheFirstTouchThatEndsAfterItAppeared) {
    Popups p;
    p.navigator->showHelpScreenPopup(true);
    EXPECT_EQ(p.display().popupAlignment(), PopupAlignment::HelpScreen());
    p.run(0.1);
    // A touch during the reveal does not close it.
    p.platform->pointerDown(0, 500, 400);
    p.frame();
    p.platform->pointerUp(0, 500, 400);
    p.frame();
    // Past the end of the reveal at 250 ms; the touch made before it must not have been saved up
    // as a close.
    p.run(0.2);
    EXPECT_EQ(p.label(), "help");
    EXPECT_FALSE(p.navigator->currentPopupHandler()->closing());
    p.platform->pointerDown(0, 20, 20);
    p.frame();
    EXPECT_FALSE(p.navigator->currentPopupHandler()->closing());
    p.platform->pointerUp(0, 20, 20);
    p.frame();
    EXPECT_TRUE(p.navigator->currentPopupHandler()->closing());
    p.run(0.25);
    EXPECT_EQ(p.label(), "-");
}

TEST(NavigatorPopups, TheBackKeyPopsTheScreenBeneathAndThePopupStays) {
    Popups p;
    p.navigator->pushScreen(Node::create<displaytest::TestButtonsMenu>(1.0, p.audio), false);
    p.navigator->pushScreen(Node::create<displaytest::TestMenuScreen>(1.0, p.audio), false);
    p.navigator->showConfirmationPopup("A", "", "", "", false);
    // True means the key was used, here for the screen: the navigator does not treat Back as a
    // cancel of the popup.
    EXPECT_TRUE(p.navigator->handleKeyDown(engine::input::Key::Back));
    p.frames(6);
    p.run(0.5);
    EXPECT_EQ(p.navigator->screenCount(), 1);
    EXPECT_EQ(p.label(), "confirmation A");
    // The popup stays topmost, above the uncovered screen.
    EXPECT_EQ(p.display().getChildAt(p.display().numChildren() - 1), p.display().popupDisplay());
}

TEST(NavigatorPopups, DisposingTheHandlersTakesATutorialPageOff) {
    Popups p;
    p.navigator->showTutorialPopup(false, "tutorial_combat.html");
    EXPECT_EQ(p.journal.back(), "page on tutorial_combat.html");
    // Removing the assets object from the scene disposes the popup handlers. The popup was never
    // hidden, so the page has to come off here, and the handler is gone with it.
    p.scene->removeObject(runtime::Value(p.assets));
    EXPECT_EQ(p.journal.back(), "page off");
    EXPECT_FALSE(p.navigator->currentPopupHandler());
}

TEST(NavigatorPopups, APopupStaysAboveAScreenPushedBeneathIt) {
    Popups p;
    auto menu = Node::create<displaytest::TestButtonsMenu>(1.0, p.audio);
    p.navigator->pushScreen(menu, false);
    p.navigator->showConfirmationPopup("A", "", "", "", false);
    auto next = Node::create<displaytest::TestMenuScreen>(1.0, p.audio);
    // The push is animated, so both screens are in the display for the checks that follow; the new
    // one goes in beneath the dim, which would otherwise stop covering it.
    p.navigator->pushScreen(next, true);
    auto& d = p.display();
    const int32_t n = d.numChildren();
    EXPECT_EQ(d.getChildAt(n - 1), d.popupDisplay());
    EXPECT_EQ(d.getChildAt(n - 2), d.dim());
    EXPECT_EQ(d.getChildAt(n - 3), next->sprite());
    EXPECT_EQ(d.getChildAt(n - 4), menu->sprite());
    p.frames(6);
    p.run(0.5);
    EXPECT_TRUE(next->active());
    // Popping under it: the uncovered menu goes right beneath the leaving screen.
    p.navigator->popScreen(true);
    // Counted afresh, since the pop may change the children. The order is the same as during the
    // push, so the menu shows up from beneath as the other screen leaves.
    EXPECT_EQ(d.getChildAt(d.numChildren() - 3), next->sprite());
    EXPECT_EQ(d.getChildAt(d.numChildren() - 4), menu->sprite());
    p.frames(6);
    p.run(0.5);
    EXPECT_EQ(p.navigator->currentScreen(), menu);
    EXPECT_EQ(p.label(), "confirmation A");
}
