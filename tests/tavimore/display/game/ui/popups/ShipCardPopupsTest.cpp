/*
 * These tests check the ship card popups through their accessors and through simulated taps,
 * without pictures. Build and move popups wrap each card in a button that sends a notice with the
 * chosen type; the fleet popups hold plain cards and send nothing. Heard collects those notices so
 * that a test can compare what was sent, and in which order. Setters address a card by its ship
 * type, and the tests also cover types without a card and stat names that don't exist.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "tavimore/display/game/ui/popups/BuildPopupDisplay.h"
#include "tavimore/display/game/ui/popups/MovePopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerFleetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/SpecialFleetInfoPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using runtime::error::ArgumentError;
using runtime::error::RangeError;
using tavimore::display::components::GenericDataDisplay;
using tavimore::display::components::PanelButton;
using tavimore::display::game::ui::popups::BuildPopupDisplay;
using tavimore::display::game::ui::popups::MovePopupDisplay;
using tavimore::display::game::ui::popups::PlayerFleetInfoPopupDisplay;
using tavimore::display::game::ui::popups::PopupNotice;
using tavimore::display::game::ui::popups::SpecialFleetInfoPopupDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;

namespace {

// The species decides the ship pictures, so texture checks on this popup expect the "terran"
// folder.
std::shared_ptr<BuildPopupDisplay> buildPopup() {
    return std::make_shared<BuildPopupDisplay>(*Species::TerranRepublic(), displaytest::popupAssets(),
                                               displaytest::popupTexts());
}

// Here the ship pictures come from the "vedeviz" folder.
std::shared_ptr<MovePopupDisplay> movePopup() {
    return std::make_shared<MovePopupDisplay>(*Species::Vedeviz(), displaytest::popupAssets(),
                                              displaytest::popupTexts());
}

// The objects (enumeration constants) a popup sent under one event type.
struct Heard {
    // Compared by address, which works because an enumeration constant is the same object at each
    // call. The list is never cleared, so later checks include the earlier taps.
    std::vector<const runtime::Object*> payloads;
    // The listener keeps a pointer to this object, so a Heard must not be copied or moved and must
    // still exist whenever the popup sends a notice.
    Heard(engine::notice::NoticeDispatcher& popup, const std::string& type) {
        popup.addNoticeListener(type, [this](engine::notice::Notice& n) {
            auto* notice = dynamic_cast<PopupNotice*>(&n);
            // Inside the lambda a failed ASSERT leaves only the listener, not the test; it is
            // enough to keep the next lines from using a null pointer.
            ASSERT_NE(notice, nullptr);
            EXPECT_FALSE(notice->bubbles());
            payloads.push_back(notice->data().get());
        });
    }
};

}  // namespace

TEST(ShipCardPopups, FrameBoxesAreTheContentAndTwelve) {
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    struct Case {
        std::shared_ptr<tavimore::display::game::ui::PopupDisplay> popup;
        double w, h;
    };
    // For the build popup the content is two columns of 400 with margins and gap of 20, 860 in
    // all, and 12 more gives 872. The move popup has one column: 20 + 400 + 20 + 12 = 452. Both
    // have three rows, 386 + 148 + 30 + 12 = 576 high.
    const std::vector<Case> cases{
        {buildPopup(), 872, 576},
        {movePopup(), 452, 576},
        {std::make_shared<PlayerFleetInfoPopupDisplay>("Ana", *Species::Zadur(), assets, texts), 872, 478},
        {std::make_shared<SpecialFleetInfoPopupDisplay>("G.C.D.S.", "Quantity: 1", assets, texts), 437, 222},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(c.popup->w(), c.w);
        EXPECT_DOUBLE_EQ(c.popup->h(), c.h);
    }
}

// Two mirrored columns 20 apart about the centre, rows 178 apart from 30;
// left cards face right, right cards face left; placeholders until set.
TEST(BuildPopup, SixCardButtonsInTwoMirroredColumnsWithTheirCosts) {
    auto popup = buildPopup();
    // Indexes run row by row, so even ones are in the left column and odd ones in the right. The
    // four ships come first, then the two structures.
    const std::vector<std::pair<double, double>> places{{20, 30},   {440, 30}, {20, 208},
                                                        {440, 208}, {20, 386}, {440, 386}};
    const std::vector<std::string> names{"Interceptor", "Cruiser", "Dreadnought", "Starbase", "Orbital", "Monolith"};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        const auto& button = *popup->buttons()[i];
        EXPECT_DOUBLE_EQ(button.x(), places[i].first);
        EXPECT_DOUBLE_EQ(button.y(), places[i].second);
        EXPECT_DOUBLE_EQ(button.buttonWidth(), 400);
        EXPECT_DOUBLE_EQ(button.buttonHeight(), 148);
        // The skin is a container with the card as child 0 and the cost as child 1; the checks
        // below depend on that order.
        const auto* skin = dynamic_cast<const engine::displaylist::DisplayObjectContainer*>(button.skin().get());
        ASSERT_NE(skin, nullptr);
        auto* card = dynamic_cast<GenericDataDisplay*>(skin->getChildAt(0).get());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->nameField()->text(), names[i]);
        // The alignments are opposite within one button: on the left the card has Right and its
        // cost Left, on the right it is the other way round.
        EXPECT_EQ(card->hAlign(), i % 2 == 0 ? GenericDataDisplay::HAlign::Right : GenericDataDisplay::HAlign::Left);
        // The cost is part of the skin, so it fades with the button.
        const auto& cost = *popup->costTexts()[i];
        EXPECT_EQ(skin->getChildAt(1).get(), &cost);
        EXPECT_EQ(cost.text(), "5");
        EXPECT_EQ(cost.color(), 0x00C603u);
        EXPECT_EQ(cost.hAlign(), i % 2 == 0 ? engine::text::HAlign::Left : engine::text::HAlign::Right);
        // Text before any setter is called: a ship has a count, a structure only the word
        // "structure".
        EXPECT_EQ(card->countField()->text(), i < 4 ? "x1/4" : "structure");
    }
    auto assets = displaytest::popupAssets();
    EXPECT_EQ(popup->orbitalCard()->image()->texture(), assets->texture("ui/popup/build/orbital"));
    EXPECT_EQ(popup->monolithCard()->image()->texture(), assets->texture("ui/popup/build/monolith"));
    // Picture numbers start at 01, so the dreadnought with index 2 uses 03.
    EXPECT_EQ(popup->shipCard(*ShipType::Dreadnought())->image()->texture(),
              assets->texture("ui/ships/flying/terran/03"));
    popup->setCost(*ShipType::Cruiser(), "5");
    popup->setCost(*ShipType::Starbase(), "3");
    popup->setOrbitalCost("4");
    popup->setMonolithCost("10");
    // Costs share the buttons' indexes: the starbase is 3, and the structures have their own
    // constants because they have no ShipType.
    EXPECT_EQ(popup->costTexts()[3]->text(), "3");
    EXPECT_EQ(popup->costTexts()[BuildPopupDisplay::ORBITAL]->text(), "4");
    EXPECT_EQ(popup->costTexts()[BuildPopupDisplay::MONOLITH]->text(), "10");
}

// Ships send their ShipType, structures their SpaceStructureType, disabled
// buttons nothing; the costs stay on the faded cards.
TEST(BuildPopup, ButtonsSendTheirTypeAndDisabledOnesNothing) {
    displaytest::PopupTouchScene scene;
    auto popup = buildPopup();
    // The popup has to be in the scene before scene.tapOn can reach its buttons.
    scene.root->addChild(popup);
    // Ships and structures are sent under different event types, so each gets its own listener and
    // a notice under the wrong type would show up in the wrong list.
    Heard ships(*popup, BuildPopupDisplay::SHIP_SELECTED_EVENT);
    Heard structures(*popup, BuildPopupDisplay::STRUCTURE_SELECTED_EVENT);
    popup->setEnabled(*ShipType::Cruiser(), false);
    popup->setEnabled(*ShipType::Starbase(), false);
    popup->setMonolithEnabled(false);
    // A disabled button stays in place and fades its whole skin, cost included.
    EXPECT_DOUBLE_EQ(popup->buttons()[1]->skin()->alpha(), 0.35);
    // Of the six taps only those on the interceptor, the dreadnought and the orbital count. The
    // extra tap after the loop adds the dreadnought again, which shows that a button can send more
    // than once.
    for (const auto& button : popup->buttons()) scene.tapOn(*button);
    scene.tapOn(*popup->buttons()[2]);
    EXPECT_EQ(ships.payloads,
              (std::vector<const runtime::Object*>{ShipType::Interceptor().get(), ShipType::Dreadnought().get(),
                                                   ShipType::Dreadnought().get()}));
    EXPECT_EQ(structures.payloads, (std::vector<const runtime::Object*>{SpaceStructureType::Orbital().get()}));
    // The two structures swap states: the monolith now sends and the orbital no longer does, so
    // the list grows by exactly one entry.
    popup->setMonolithEnabled(true);
    popup->setOrbitalEnabled(false);
    scene.tapOn(*popup->buttons()[BuildPopupDisplay::MONOLITH]);
    scene.tapOn(*popup->buttons()[BuildPopupDisplay::ORBITAL]);
    EXPECT_EQ(structures.payloads, (std::vector<const runtime::Object*>{SpaceStructureType::Orbital().get(),
                                                                        SpaceStructureType::Monolith().get()}));
}

TEST(MovePopup, OneColumnOfThreeWithTheirMoveDistance) {
    displaytest::PopupTouchScene scene;
    auto popup = movePopup();
    scene.root->addChild(popup);
    // Three cards only, which is also the size named in the range errors at the end.
    EXPECT_EQ(popup->shipCardCount(), 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(popup->buttons()[i]->x(), 20);
        EXPECT_DOUBLE_EQ(popup->buttons()[i]->y(), 30 + 178 * static_cast<double>(i));
        // The text a card has before setMoveDistance is called; it reads the same as distance 1.
        EXPECT_EQ(popup->moveTexts()[i]->text(), "moves 1 sector");
        EXPECT_EQ(popup->moveTexts()[i]->color(), 0x87D9F8u);
        EXPECT_EQ(popup->shipCard(*ShipType::all()[i])->hAlign(), GenericDataDisplay::HAlign::Right);
    }
    EXPECT_EQ(popup->shipCard(*ShipType::Interceptor())->image()->texture(),
              displaytest::popupAssets()->texture("ui/ships/flying/vedeviz/01"));
    struct Case {
        int32_t distance;
        const char* text;
    };
    // Zero shares the wording of 1, and from 2 on the text becomes "up to" with the plural.
    for (const Case& c : {Case{0, "moves 1 sector"}, Case{1, "moves 1 sector"}, Case{2, "moves up to 2 sectors"},
                          Case{3, "moves up to 3 sectors"}}) {
        popup->setMoveDistance(*ShipType::Cruiser(), c.distance);
        EXPECT_EQ(popup->moveTexts()[1]->text(), c.text);
    }
    Heard heard(*popup, MovePopupDisplay::SHIP_TRIGGERED_EVENT);
    // The remaining taps come from the cruiser and the dreadnought, in the order of the buttons.
    popup->setEnabled(*ShipType::Interceptor(), false);
    for (const auto& button : popup->buttons()) scene.tapOn(*button);
    EXPECT_EQ(heard.payloads,
              (std::vector<const runtime::Object*>{ShipType::Cruiser().get(), ShipType::Dreadnought().get()}));
    // Starbases never move: there is no card for them.
    EXPECT_ERROR(popup->setEnabled(*ShipType::Starbase(), true), RangeError, "Index: 3, Size: 3");
    // The starbase's index 3 lies past the last card, index 2, so the call throws instead of being
    // ignored. setEnabled does the same.
    EXPECT_ERROR(popup->setMoveDistance(*ShipType::Starbase(), 1), RangeError, "Index: 3, Size: 3");
}

TEST(ShipCardPopups, CardSettersReachTheCardOfTheirShipType) {
    auto popup = buildPopup();
    popup->setCount(*ShipType::Cruiser(), "x2/4");
    popup->setStat(*ShipType::Cruiser(), "hull", "2", true);
    popup->setDefaultInitiative(*ShipType::Cruiser(), 3);
    popup->addPredefinedShipPart(*ShipType::Cruiser(), "1-source");
    popup->addShipPart(*ShipType::Cruiser(), "ion-cannon", true);
    popup->addShipPart(*ShipType::Cruiser(), "[dummy]", false);
    const auto& card = *popup->shipCard(*ShipType::Cruiser());
    EXPECT_EQ(card.countField()->text(), "x2/4");
    // Stats are numbered in the order initiative, computer, shield, hull, so 3 is the hull just
    // set.
    EXPECT_EQ(card.statValue(3)->text(), "2");
    // An initiative of 3 shows pips 0, 1 and 2; pip 3 stays hidden.
    EXPECT_TRUE(card.initiativeImage(2)->visible());
    EXPECT_FALSE(card.initiativeImage(3)->visible());
    EXPECT_TRUE(card.predefinedPartImage(0)->visible());
    // Both addShipPart calls count, the "[dummy]" one as well, but the predefined source doesn't.
    EXPECT_EQ(card.numShipParts(), 2);
    // The interceptor's card is unchanged, so the setters touched only the type they were given.
    EXPECT_EQ(popup->shipCard(*ShipType::Interceptor())->numShipParts(), 0);
    EXPECT_ERROR(popup->setStat(*ShipType::Cruiser(), "speed", "1", true), ArgumentError, "invalid stat name: speed");
}

TEST(PlayerFleetInfoPopup, FourPlainCardsUnderTheHeaderAndFadedWhenEmpty) {
    auto popup = std::make_shared<PlayerFleetInfoPopupDisplay>("Zoë", *Species::Zadur(), displaytest::popupAssets(),
                                                               displaytest::popupTexts());
    // The same columns and row distance as in the build popup, but starting at 110 instead of 30,
    // which leaves 80 for the header.
    const std::vector<std::pair<double, double>> places{{20, 110}, {440, 110}, {20, 288}, {440, 288}};
    for (const auto& type : ShipType::all()) {
        const auto& card = popup->shipCard(*type);
        // The card is a direct child of the popup, not part of a button's skin.
        EXPECT_EQ(card->parent(), popup.get());
        EXPECT_DOUBLE_EQ(card->x(), places[static_cast<size_t>(type->index())].first);
        EXPECT_DOUBLE_EQ(card->y(), places[static_cast<size_t>(type->index())].second);
    }
    // Goes through all direct children to make sure that none of them is a button, since this
    // popup only informs.
    for (int32_t i = 0; i < popup->numChildren(); ++i) {
        EXPECT_EQ(dynamic_cast<PanelButton*>(popup->getChildAt(i).get()), nullptr);
    }
    popup->setEnabled(*ShipType::Starbase(), false);
    // The card itself is faded here, to 0.4, where the build popup fades a button's skin to 0.35.
    // Enabling it again restores full opacity.
    EXPECT_DOUBLE_EQ(popup->shipCard(*ShipType::Starbase())->alpha(), 0.4);
    popup->setEnabled(*ShipType::Starbase(), true);
    EXPECT_DOUBLE_EQ(popup->shipCard(*ShipType::Starbase())->alpha(), 1);
    // The header: accents removed, picture and name centred together, 25 from the top.
    EXPECT_EQ(popup->nameText()->text(), "Zoe");
    EXPECT_EQ(popup->ambassadorImage()->texture(), displaytest::popupAssets()->texture("ui/species/ambassadors/zadur"));
    // Picture and name are centred as one group, so the test takes the picture's left edge and the
    // right edge of the name's box. Their middle should be 430, half of the 860 wide content; a
    // tolerance of 1 allows for rounding of the text's width.
    const double left = popup->ambassadorImage()->x();
    const double right = popup->nameText()->x() + popup->nameText()->boxWidth();
    EXPECT_NEAR((left + right) / 2, 430, 1);
    EXPECT_DOUBLE_EQ(popup->ambassadorImage()->y(), 25);
}

TEST(SpecialFleetInfoPopup, OneCardNamedAsPassedWithoutPipsUntilSet) {
    auto popup = std::make_shared<SpecialFleetInfoPopupDisplay>("G.C.D.S.", "Quantity: 1", displaytest::popupAssets(),
                                                                displaytest::popupTexts());
    const auto& card = *popup->card();
    EXPECT_EQ(card.nameField()->text(), "G.C.D.S.");
    EXPECT_EQ(card.countField()->text(), "Quantity: 1");
    EXPECT_EQ(card.hAlign(), GenericDataDisplay::HAlign::Right);
    EXPECT_DOUBLE_EQ(card.x(), 12);
    EXPECT_DOUBLE_EQ(card.y(), 30);
    // No pip is visible until an initiative has been set.
    for (int32_t i = 0; i < 8; ++i) EXPECT_FALSE(card.initiativeImage(i)->visible());
    // Each icon call replaces the picture on the same card, so the last one wins.
    popup->setGCDSIcon();
    EXPECT_EQ(card.image()->texture(), displaytest::popupAssets()->texture("ui/ships/flying/GCDS"));
    popup->setAncientShipIcon();
    EXPECT_EQ(card.image()->texture(), displaytest::popupAssets()->texture("ui/ships/flying/ancient"));
    // Two pips, at index 0 and 1; the check looks at the second.
    popup->setDefaultInitaitive(2);
    EXPECT_TRUE(card.initiativeImage(1)->visible());
    // Unknown stat names are refused with the same error as on the cards addressed by ship type.
    EXPECT_ERROR(popup->setStat("speed", "1", true), ArgumentError, "invalid stat name: speed");
}
