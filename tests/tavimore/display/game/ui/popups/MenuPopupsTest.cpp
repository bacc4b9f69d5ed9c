/*
 * Exercises the menu popups through their public accessors and through simulated taps:
 * confirmation, online game settings, friend picker, seat type and species choice. A test builds a
 * popup from the shared assets and texts, checks its starting state, then changes it directly or
 * puts it into a touch scene and taps its buttons. Results are read from the popup's state or
 * collected by notice listeners, which have to be added before the taps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "tavimore/display/game/ui/popups/ConfirmationPopupDisplay.h"
#include "tavimore/display/game/ui/popups/CreateOnlineGamePopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerTypeSelectionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/SelectOnlineFriendsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpeciesSelectionPopupDisplay.h"
#include "tavimore/display/support/MenuPopupTexts.h"
#include "tavimore/display/support/PopupAssets.h"

using namespace tavimore::display::game::ui::popups;
using tavimore::model::Species;

namespace {

// Keeps the order of the players, so comparing the result checks sorting as well as membership.
std::vector<std::string> names(const std::vector<OnlineFriend>& players) {
    std::vector<std::string> out;
    for (const auto& p : players) out.push_back(p.displayName);
    return out;
}

}  // namespace

TEST(ConfirmationPopup, ShowsTheCallersTextsWithoutAccentsAndReportsEachTrigger) {
    auto popup = std::make_shared<ConfirmationPopupDisplay>("Quitter la partie?", "Vous êtes sûr?", "Oui", "Non",
                                                            displaytest::popupAssets());
    EXPECT_EQ(popup->titleField()->text(), "Quitter la partie?");
    // Accents are dropped from the text shown: "Vous êtes sûr?" becomes "Vous etes sur?".
    EXPECT_EQ(popup->textField()->text(), "Vous etes sur?");
    EXPECT_EQ(popup->textField()->hAlign(), engine::text::HAlign::Center);
    EXPECT_EQ(popup->confirmButton()->textField()->text(), "Oui");
    EXPECT_EQ(popup->cancelButton()->textField()->text(), "Non");
    EXPECT_DOUBLE_EQ(popup->w(), 492);
    EXPECT_DOUBLE_EQ(popup->h(), 332);
    // 140 × 56, 65 from each side edge.
    const auto confirm = popup->confirmButton()->getBounds(popup.get());
    const auto cancel = popup->cancelButton()->getBounds(popup.get());
    EXPECT_NEAR(confirm.x, 65, 1e-9);
    EXPECT_NEAR(confirm.width, 140, 1e-9);
    EXPECT_NEAR(confirm.height, 56, 1e-9);
    // The right edge lands at 480 - 65 = 415, counted from 480 and not from the popup's width of
    // 492.
    EXPECT_NEAR(cancel.x + cancel.width, 480 - 65, 1e-9);

    std::vector<std::string> seen;
    // Both listeners write to one list, so the order of the notices is checked along with their
    // number.
    popup->addNoticeListener(ConfirmationPopupDisplay::CONFIRM_TRIGGERED_EVENT,
                             [&](engine::notice::Notice& n) { seen.push_back(n.type()); });
    popup->addNoticeListener(ConfirmationPopupDisplay::CANCEL_TRIGGERED_EVENT,
                             [&](engine::notice::Notice& n) { seen.push_back(n.type()); });
    displaytest::PopupTouchScene scene;
    scene.root->addChild(popup);
    scene.tapOn(*popup->confirmButton());
    // The second tap must report again: the popup does not shut its button off after the first.
    scene.tapOn(*popup->confirmButton());
    scene.tapOn(*popup->cancelButton());
    // The event names are spelled out instead of taken from the constants, so a changed constant
    // value is noticed.
    EXPECT_EQ(seen, (std::vector<std::string>{"confirmConfirmationPopupDisplayEvent",
                                              "confirmConfirmationPopupDisplayEvent",
                                              "cancelConfirmationPopupDisplayEvent"}));
}

TEST(CreateOnlineGamePopup, CountsPlayersFromSixBackToTwo) {
    struct Case {
        int32_t start;
        int32_t shown;
        int32_t afterTap;
    };
    // The count runs 2 to 6 and wraps, so a tap on 6 gives 2. A start of 7 is out of range and is
    // shown as 2, from which a tap gives 3.
    for (const Case& c : {Case{6, 6, 2}, Case{2, 2, 3}, Case{4, 4, 5}, Case{7, 2, 3}}) {
        auto popup = std::make_shared<CreateOnlineGamePopupDisplay>(displaytest::popupAssets(),
                                                                    displaytest::menuPopupTexts(), c.start, true);
        auto count = popup->playerCountButton();
        EXPECT_EQ(count->selectedCount(), c.shown) << c.start;
        // The popup got its assets from a separate call, so this comparison relies on both calls
        // giving the same textures.
        auto assets = displaytest::popupAssets();
        for (int32_t i = 0; i < 6; ++i) {
            // The first icons, as many as the count, are full and the rest empty: for 4, icons 0
            // to 3 are full and 4 and 5 empty.
            EXPECT_EQ(count->icons()[i]->texture(),
                      assets->texture(i < c.shown ? "ui/menu/online/player_number_full"
                                                  : "ui/menu/online/player_number_empty"));
        }
        displaytest::PopupTouchScene scene;
        scene.root->addChild(popup);
        scene.tapOn(*count);
        EXPECT_EQ(count->selectedCount(), c.afterTap) << c.start;
    }
}

TEST(CreateOnlineGamePopup, TheAccessButtonFlipsBeforeTheHostsListenerRuns) {
    auto popup = std::make_shared<CreateOnlineGamePopupDisplay>(displaytest::popupAssets(),
                                                                displaytest::menuPopupTexts(), 3, false);
    EXPECT_EQ(popup->accessButton()->textField()->text(), "PRIVATE");
    std::vector<bool> seen;
    // This listener is added after the popup is built and reads the access state while the notice
    // is being delivered. It must already see true; if the flip ran after the listeners, a host
    // would read the old value.
    popup->accessButton()->addNoticeListener(engine::ui::Button::TRIGGERED,
                                             [&](engine::notice::Notice&) { seen.push_back(popup->publicAccess()); });
    displaytest::PopupTouchScene scene;
    scene.root->addChild(popup);
    scene.tapOn(*popup->accessButton());
    EXPECT_EQ(seen, std::vector<bool>{true});
    EXPECT_EQ(popup->accessButton()->textField()->text(), "PUBLIC");
}

TEST(SelectOnlineFriendsPopup, ConfirmNeedsExactlyTheRequiredCountAndAFullPickLocksTheFriendsList) {
    auto popup = std::make_shared<SelectOnlineFriendsPopupDisplay>(displaytest::popupAssets(),
                                                                   displaytest::menuPopupTexts(), nullptr);
    popup->setFriendData({{"3", "Zoë"}, {"1", "anna"}, {"2", "Björn"}});
    // Sorted by name, case- and accent-blind.
    ASSERT_EQ(popup->friendRows().size(), 3u);
    // A plain byte comparison would put "anna" last, since lower case letters come after capitals.
    EXPECT_EQ(popup->friendRows()[0]->player.displayName, "anna");
    EXPECT_EQ(popup->friendRows()[1]->player.displayName, "Björn");
    EXPECT_EQ(popup->friendRows()[2]->player.displayName, "Zoë");
    popup->setRequiredCount(2);
    EXPECT_FALSE(popup->confirmButton()->isEnabled());
    EXPECT_TRUE(popup->friendsListEnabled());
    EXPECT_TRUE(popup->cancelButton()->isEnabled());

    // The picks are made in reverse, Zoë before anna, yet the selection comes back in name order.
    // Picking leaves the row in friendRows, so the indexes do not shift.
    popup->pickAt(2);
    popup->pickAt(0);
    EXPECT_EQ(names(popup->createSelected()), (std::vector<std::string>{"anna", "Zoë"}));
    EXPECT_TRUE(popup->confirmButton()->isEnabled());
    // At two of two the list locks while confirm opens; the two conditions change together.
    EXPECT_FALSE(popup->friendsListEnabled());
    popup->pickAt(1);  // the third cannot be picked
    EXPECT_EQ(popup->pickedRows().size(), 2u);
    EXPECT_FALSE(popup->friendRows()[1]->selected);

    // The index counts within the picked rows, which are also in name order, so 0 is anna although
    // she was picked second.
    popup->unpickAt(0);  // anna
    EXPECT_EQ(names(popup->createSelected()), std::vector<std::string>{"Zoë"});
    EXPECT_FALSE(popup->friendRows()[0]->selected);
    EXPECT_TRUE(popup->friendsListEnabled());
    EXPECT_FALSE(popup->confirmButton()->isEnabled());
    EXPECT_TRUE(popup->cancelButton()->isEnabled());
}

TEST(SelectOnlineFriendsPopup, RowsShowPickedFriendsDisabledAndTapsPickThem) {
    // Two friends share the name "Ann" and differ only by id, so rows matched by name alone would
    // be mixed up.
    auto popup = std::make_shared<SelectOnlineFriendsPopupDisplay>(displaytest::popupAssets(),
                                                                   displaytest::menuPopupTexts(), nullptr);
    popup->setFriendData({{"1", "Ann"}, {"2", "Ann"}, {"3", "Chloé"}});
    popup->setRequiredCount(2);
    displaytest::PopupTouchScene scene;
    scene.root->addChild(popup);
    scene.frame();
    // This is a reference to the live rows, and chloe below is a bare pointer into one of them.
    // Both are used after later taps and frames, so the list has to keep these row displays alive
    // when a friend is picked.
    const auto& rows = popup->friendsList()->activeRows();
    ASSERT_EQ(rows.size(), 3u);
    auto* chloe = dynamic_cast<engine::ui::Button*>(rows.at(2)->display().get());
    ASSERT_NE(chloe, nullptr);
    // Only the label loses the accent; the selection below still holds "Chloé", so the player's
    // data stays as given.
    EXPECT_EQ(static_cast<engine::ui::Label&>(*chloe->skin()).text(), "Chloe");
    scene.tapOn(*chloe);
    EXPECT_EQ(names(popup->createSelected()), std::vector<std::string>{"Chloé"});
    EXPECT_FALSE(chloe->isEnabled());
    EXPECT_DOUBLE_EQ(chloe->skin()->alpha(), 0.35);
    // Equal names both show, in both lists.
    scene.tapOn(*rows.at(0)->display());
    scene.frame();
    EXPECT_EQ(names(popup->createSelected()), (std::vector<std::string>{"Ann", "Chloé"}));
    // The picked list needs a frame before its rows are counted, hence the call above.
    EXPECT_EQ(popup->pickedList()->activeRows().size(), 2u);
    // A tap on a picked row takes it back.
    scene.tapOn(*popup->pickedList()->activeRows().at(1)->display());
    EXPECT_EQ(names(popup->createSelected()), std::vector<std::string>{"Ann"});
    scene.frame();
    EXPECT_TRUE(chloe->isEnabled());
}

TEST(SelectOnlineFriendsPopup, NoFriendsGiveConfirmOnlyForARequiredCountOfZero) {
    auto popup = std::make_shared<SelectOnlineFriendsPopupDisplay>(displaytest::popupAssets(),
                                                                   displaytest::menuPopupTexts(), nullptr);
    popup->setFriendData({});
    popup->setRequiredCount(0);
    // Zero picked equals zero required, so confirm is open, and the list counts as full and is
    // locked. Raising the requirement to 1 makes the same empty pick too small.
    EXPECT_TRUE(popup->confirmButton()->isEnabled());
    EXPECT_FALSE(popup->friendsListEnabled());
    popup->setRequiredCount(1);
    EXPECT_FALSE(popup->confirmButton()->isEnabled());
}

TEST(PlayerTypeSelectionPopup, AnEmptyNameFallsBackToTheNumberedSeatAndAccentsAreDropped) {
    // The seat index starts at 0 and the name shown at 1, so seat 2 gives "Player 3".
    auto popup = std::make_shared<PlayerTypeSelectionPopupDisplay>(2, std::nullopt, displaytest::popupAssets(),
                                                                   displaytest::menuPopupTexts());
    const std::string fallback =
        displaytest::menuPopupTexts()->getString("menu", "SETUP_PLAYER_HUMAN_TEMPLATE", {runtime::Value(3)});
    EXPECT_EQ(fallback, "Player 3");
    EXPECT_EQ(popup->playerName(), fallback);
    // The fallback is shown dimmed at 0.6; a typed name brings the field to full strength.
    EXPECT_DOUBLE_EQ(popup->nameInput()->textField()->alpha(), 0.6);
    popup->nameInput()->setText("Jérôme");
    EXPECT_EQ(popup->playerName(), "Jerome");
    EXPECT_DOUBLE_EQ(popup->nameInput()->textField()->alpha(), 1);
    popup->nameInput()->setText("");
    EXPECT_EQ(popup->playerName(), fallback);

    // A name handed to the constructor goes through the same accent removal as a typed one.
    auto named = std::make_shared<PlayerTypeSelectionPopupDisplay>(0, std::string("Åsa"), displaytest::popupAssets(),
                                                                   displaytest::menuPopupTexts());
    EXPECT_EQ(named->playerName(), "Asa");
    // Top to bottom with the gaps of their groups: 50, 50, 10, 10, 50.
    const double human = popup->humanButton()->y();
    const double h = popup->humanButton()->buttonHeight();
    // The offsets are running sums of the gaps: 50, then 60, 70 and 120. The sums use the human
    // button's height for every button, so the buttons must be equally tall.
    EXPECT_DOUBLE_EQ(popup->aiEasyButton()->y(), human + h + 50);
    EXPECT_DOUBLE_EQ(popup->aiNormalButton()->y(), human + 2 * h + 60);
    EXPECT_DOUBLE_EQ(popup->aiHardButton()->y(), human + 3 * h + 70);
    EXPECT_DOUBLE_EQ(popup->noneButton()->y(), human + 4 * h + 120);
    EXPECT_DOUBLE_EQ(popup->humanButton()->buttonWidth(), 340);
    EXPECT_DOUBLE_EQ(popup->humanButton()->x(), 40);
}

TEST(SpeciesSelectionPopup, LaysTheCardsInTwoColumnsAndDisablesTheUnavailable) {
    const std::vector<std::shared_ptr<Species>> available{Species::TerranUnion(), Species::Zadur()};
    auto popup = std::make_shared<SpeciesSelectionPopupDisplay>(true, available, displaytest::popupAssets(),
                                                                displaytest::menuPopupTexts());
    // Asserted because the checks below index the cards directly, up to 11.
    ASSERT_EQ(popup->cardButtons().size(), 12u);
    EXPECT_DOUBLE_EQ(popup->cardButtons()[0]->x(), 12);
    // Cards fill the first column from top to bottom before the second: index 5 is at 5 * 240 =
    // 1200, and index 6 starts again at y 0 in the next column. The marker sits below six rows, at
    // 6 * 240 = 1440.
    EXPECT_DOUBLE_EQ(popup->cardButtons()[5]->y(), 5 * 240);
    EXPECT_DOUBLE_EQ(popup->cardButtons()[6]->x(), 202);
    EXPECT_DOUBLE_EQ(popup->cardButtons()[6]->y(), 0);
    EXPECT_DOUBLE_EQ(popup->emptyMarker()->x(), 210);
    EXPECT_DOUBLE_EQ(popup->emptyMarker()->y(), 1440);
    for (size_t s = 0; s < 12; ++s) {
        // Card s belongs to Species::all()[s], and the species are compared as pointers, so the
        // test relies on each accessor returning the same shared object.
        const bool on = Species::all()[s] == Species::TerranUnion() || Species::all()[s] == Species::Zadur();
        EXPECT_EQ(popup->cardButtons()[s]->isEnabled(), on) << s;
        EXPECT_NE(popup->cards()[s]->infoButton(), nullptr);
    }

    std::vector<std::string> seen;
    // The cast to PopupNotice is unchecked, so this may be added only to events that carry a
    // PopupNotice with a Species as data.
    auto record = [&](engine::notice::Notice& n) {
        seen.push_back(n.type() + ":" + static_cast<PopupNotice&>(n).data().as<Species>()->fullName);
    };
    popup->addNoticeListener(SpeciesSelectionPopupDisplay::SPECIES_SELECTED_EVENT, record);
    popup->addNoticeListener(SpeciesSelectionPopupDisplay::SPECIES_INFO_EVENT, record);
    displaytest::PopupTouchScene scene;
    scene.root->addChild(popup);
    // Terran Union is the sixth card; Duduz (disabled) the seventh.
    popup->setVerticalScrollPosition(1000);
    scene.frame();
    scene.tapOn(*popup->cards()[5]->infoButton());
    scene.tapOn(*popup->cardButtons()[5]);
    popup->setVerticalScrollPosition(0);
    scene.frame();
    scene.tapOn(*popup->cards()[6]->infoButton());
    scene.tapOn(*popup->cardButtons()[6]);
    // Four taps give three notices: the info button of the disabled duduz card still reports,
    // while its selection does not.
    EXPECT_EQ(seen, (std::vector<std::string>{"speciesInfoSpeciesSelectionPopupDisplayEvent:terran_union",
                                              "speciesSelectedSpeciesSelectionPopupDisplayEvent:terran_union",
                                              "speciesInfoSpeciesSelectionPopupDisplayEvent:duduz"}));
}

TEST(SpeciesSelectionPopup, WithoutInfoButtonsOnlySelectionCanOccur) {
    auto popup = std::make_shared<SpeciesSelectionPopupDisplay>(false, Species::all(), displaytest::popupAssets(),
                                                                displaytest::menuPopupTexts());
    for (const auto& card : popup->cards()) EXPECT_EQ(card->infoButton(), nullptr);
    // The limit is 763, and 1441 is one more than the marker's y of 1440, so the marker is what
    // sets the length of the scrolled content.
    EXPECT_DOUBLE_EQ(popup->maxVerticalScrollPosition(), 1441 - 678);
}
