/*
 * Opens the game's information popups through a controller scene over a two-seat model and checks
 * the texts, counts, dimming and button states they show. Each test first brings the model, its
 * sectors or a battle result into a known state, then calls a show method on the controller, and
 * last fetches the open popup from the scene's UI, cast to the class it expects. The model changes
 * come before the show call because the expected card content is derived from them. Where a test
 * shows several popups in a row, the popup is fetched again after each show call, since the
 * earlier pointer belongs to the earlier card.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/ShipDataDisplay.h"
#include "tavimore/display/game/ui/popups/BattleResultPopupDisplay.h"
#include "tavimore/display/game/ui/popups/BeginBattlePopupDisplay.h"
#include "tavimore/display/game/ui/popups/BeginTurnPopupDisplay.h"
#include "tavimore/display/game/ui/popups/NewRoundPopupDisplay.h"
#include "tavimore/display/game/ui/popups/OrbitalInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerFleetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpecialFleetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/TotalBankruptcyPopupDisplay.h"
#include "tavimore/display/game/ui/technology/components/UnresearchedTechnologyDisplay.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::PopupControllerScene;
namespace popups = tavimore::display::game::ui::popups;
namespace model = tavimore::model;
using model::PlayerColor;
using model::ship::ShipType;

// The factories are built on the first call and shared by later ones, while each call asks them
// for a game of its own. The clone test relies on that: it calls this a second time to get a model
// distinct from the fixture's.
model::GameModelNodePtr twoSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(2));
}

// Builds a population place that accepts the given resource types. Whether it is advanced is
// settled by initialize(), while occupancy is separate state set afterwards, so a test can combine
// the two flags freely.
std::shared_ptr<model::board::sector::PopulationPlace> place(std::vector<std::shared_ptr<model::ResourceType>> types,
                                                             bool advanced, bool occupied) {
    auto list = orvik::collection::TypedList<model::ResourceType>::create();
    for (const auto& t : types) list->add(t);
    auto p = std::make_shared<model::board::sector::PopulationPlace>();
    p->initialize(*list, advanced);
    p->setIsOccupied(occupied);
    return p;
}

// The order of the places matters: the planet card lists its slot lines in the same order, so
// places[0] is the one described by slotTexts()[0].
std::shared_ptr<model::board::sector::Planet> planetOf(
    std::vector<std::shared_ptr<model::board::sector::PopulationPlace>> places) {
    auto list = orvik::collection::TypedList<model::board::sector::PopulationPlace>::create();
    for (const auto& p : places) list->add(p);
    return std::make_shared<model::board::sector::Planet>(list);
}

// Holds one scene per test, built over a fresh two-seat game, so changes to seats, ships or popups
// do not leak from one test into the next.
class PopupInformationTest : public ::testing::Test {
protected:
    // completeAll() runs here so that the test bodies can use s.controller and s.ui() from their
    // first line.
    PopupInformationTest() : s(twoSeatGame()) { s.completeAll(); }

    // Casts the open popup to T and records a failure if there is none or it has another class. It
    // returns a value, so it can't use a fatal ASSERT; the test goes on after the failure, and
    // callers check the result again with ASSERT_NE before they dereference it.
    template <class T>
    std::shared_ptr<T> shown() {
        auto popup = std::dynamic_pointer_cast<T>(s.ui().popupDisplay());
        EXPECT_NE(popup, nullptr);
        return popup;
    }
    // Seats are indexed in the model's own list order, which is not the turn order that
    // setPlayerOrder() sets.
    const std::shared_ptr<model::player::PlayerModel>& seat(int i) const { return s.model->playerModels()->at(i); }
    // A hex of the board holding a sector, and that sector.
    std::pair<int32_t, std::shared_ptr<model::board::sector::Sector>> someSector() const {
        // The first hex with a sector wins. If there is none the pair is {0, nullptr}, so the
        // sector pointer and not the index tells whether the search succeeded.
        for (const auto& hex : *s.model->boardModel()->hexModels()) {
            if (hex->sector()) return {hex->idx(), hex->sector()};
        }
        return {0, nullptr};
    }
    std::string text(const engine::text::TextFieldPtr& field) const { return field ? field->text() : "<none>"; }

    PopupControllerScene s;
};

}  // namespace

TEST_F(PopupInformationTest, TheNewRoundPopupListsTodaysTechnologiesOnceAndTheSeatsInTurnOrder) {
    // Rounds are counted from 0 in the model and from 1 on the card, so round 0 has to read "Round
    // 1" below.
    s.model->setCurrentRound(0);
    auto techs = s.model->lastAddedTechnologies();
    // The list is emptied in place, and the additions below go through the same pointer, so the
    // popup sees exactly the three entries added here.
    techs->removeRange(0, techs->size());
    auto bombs = s.model->technologyWithName("neutron-bombs");
    auto mining = s.model->technologyWithName("advanced-mining");
    ASSERT_NE(bombs, nullptr);
    ASSERT_NE(mining, nullptr);
    techs->add(runtime::Value(bombs));
    techs->add(runtime::Value(mining));
    // A second copy of the first technology, placed after another one, so the copies are not
    // neighbours. The card must still merge them: two displays, with counts 2 and 1 in order of
    // first appearance.
    techs->add(runtime::Value(bombs));
    auto order = orvik::collection::TypedList<PlayerColor>::create();
    // Seat 1 goes first, the reverse of the model's list order. A popup that walked playerModels()
    // instead of the turn order would show the two avatars swapped.
    order->add(seat(1)->color());
    order->add(seat(0)->color());
    s.model->setPlayerOrder(order);
    // Supplies the points range of each seat. The colours are compared as pointers, so this works
    // only while the popup asks with the same shared colour object that the seat holds.
    s.rules->range = [&](const std::shared_ptr<PlayerColor>& c) {
        return c == seat(0)->color() ? std::array<int32_t, 2>{7, 10} : std::array<int32_t, 2>{4, 4};
    };
    s.controller->showNewRoundPopup(false);
    auto popup = shown<popups::NewRoundPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->titleText()), "Round 1");
    ASSERT_EQ(popup->techDisplays().size(), 2u);
    EXPECT_EQ(popup->techDisplays()[0]->count(), 2);
    EXPECT_EQ(popup->techDisplays()[1]->count(), 1);
    ASSERT_EQ(popup->playerAvatars().size(), 2u);
    // Avatar 0 is seat 1 with the range {4, 4}; equal bounds collapse to the single number "4".
    // Avatar 1 is seat 0 with {7, 10}, which prints as "7-10".
    EXPECT_EQ(text(popup->playerAvatars()[0]->vpField()), "4");
    EXPECT_EQ(text(popup->playerAvatars()[1]->vpField()), "7-10");
}

TEST_F(PopupInformationTest, TheBeginTurnPopupNamesTheCurrentSeat) {
    // Seat 1 is made current because a card that simply took the first seat would pass unnoticed
    // if seat 0 were used.
    s.model->setCurrentPlayerColor(seat(1)->color());
    seat(1)->setProfile(std::make_shared<model::player::HumanPlayerProfile>("Vera Lind"));
    s.controller->showBeginTurnPopup(false);
    auto popup = shown<popups::BeginTurnPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    // Searches for the name instead of comparing the whole text, so the check holds even if the
    // field puts other words around it. The streamed text shows the actual label on failure.
    EXPECT_NE(text(popup->playerCard()->nameField()).find("Vera Lind"), std::string::npos)
        << text(popup->playerCard()->nameField());
    EXPECT_EQ(text(popup->yourTurnText()), "It's your turn");
}

TEST_F(PopupInformationTest, PlanetCardsTellTheTypeAndBothPlaces) {
    struct Case {
        const char* what;
        std::shared_ptr<model::board::sector::Planet> planet;
        const char* type;
        std::vector<std::string> lines;
    };
    using model::ResourceType;
    // In the first case one place takes three resource types, so the planet reads "Universal"
    // although its second place takes money only. In the second case the single place takes
    // science alone and gives the planet its type. The lines follow from the two flags: (advanced
    // false, occupied true) becomes "standard (populated)", and (true, false) becomes "advanced
    // (unpopulated)".
    const std::vector<Case> cases{
        {"universal, two places",
         planetOf({place({ResourceType::Money(), ResourceType::Science(), ResourceType::Materials()}, false, true),
                   place({ResourceType::Money()}, true, false)}),
         "Universal",
         {"standard (populated)", "advanced (unpopulated)"}},
        {"science, one advanced empty place",
         planetOf({place({ResourceType::Science()}, true, false)}),
         "Science",
         {"advanced (unpopulated)"}},
    };
    for (const Case& c : cases) {
        s.controller->showPlanetInfoPopup(false, 214, c.planet);
        auto popup = shown<popups::PlanetInfoPopupDisplay>();
        ASSERT_NE(popup, nullptr) << c.what;
        EXPECT_EQ(text(popup->typeText()), c.type) << c.what;
        // Both slots are checked in both cases. The science planet has one line, so at i = 1 the
        // test takes the else branch, where the unused slot must be missing or invisible and not
        // keep a text.
        for (size_t i = 0; i < 2; ++i) {
            const auto& field = popup->slotTexts()[i];
            if (i < c.lines.size()) {
                EXPECT_EQ(text(field), c.lines[i]) << c.what;
            } else {
                EXPECT_TRUE(!field || !field->visible()) << c.what;
            }
        }
        // Closes the card so that the next case starts from a fresh show instead of finding the
        // previous planet's popup.
        s.controller->hidePlanetInfoPopup(false);
    }
}

TEST_F(PopupInformationTest, TheOrbitalCardTellsWhetherItsPlaceIsTaken) {
    auto orbital = std::make_shared<model::board::sector::Orbital>();
    // A newly made orbital already has a population place at index 0, so only its occupancy needs
    // setting. Its card says just "populated", without the standard or advanced prefix of planet
    // cards.
    orbital->populationPlaces()->at(0)->setIsOccupied(true);
    s.controller->showOrbitalInfoPopup(false, orbital);
    auto popup = shown<popups::OrbitalInfoPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup->slotText()), "populated");
}

TEST_F(PopupInformationTest, APlayersFleetCardCountsAgainstTheLimitsAndDimsAbsentTypes) {
    auto [hexIdx, sector] = someSector();
    ASSERT_NE(sector, nullptr);
    const auto& color = seat(0)->color();
    // Clears the seat's ships of all types first, so that ships the game started with in this
    // sector can't change the counts expected below.
    for (const auto& type : ShipType::all()) sector->setShips(0, *color, *type);
    sector->setShips(2, *color, *ShipType::Interceptor());
    s.controller->showPlayerFleetInfoPopup(false, hexIdx, color);
    auto popup = shown<popups::PlayerFleetInfoPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    const auto& species = *seat(0)->species();
    const auto interceptor = popup->shipCard(*ShipType::Interceptor());
    // The count is set against the species' own limit, read from the model instead of written as a
    // literal. With a limit of 8, for example, two interceptors would read "x2/8".
    EXPECT_EQ(text(interceptor->countField()),
              "x2/" + std::to_string(species.shipsLimitForType(*ShipType::Interceptor())));
    EXPECT_DOUBLE_EQ(interceptor->alpha(), 1);
    // No cruiser is present, yet its card still exists. It shows "x0/" and the limit, and is
    // dimmed to UNAVAILABLE_ALPHA, while a type that is present stays at alpha 1.
    const auto cruiser = popup->shipCard(*ShipType::Cruiser());
    EXPECT_EQ(text(cruiser->countField()), "x0/" + std::to_string(species.shipsLimitForType(*ShipType::Cruiser())));
    EXPECT_DOUBLE_EQ(cruiser->alpha(), popups::PlayerFleetInfoPopupDisplay::UNAVAILABLE_ALPHA);
    // The interceptor's slots: the blueprint's parts in slot order.
    const auto& ship = species.shipDesignForType(*ShipType::Interceptor());
    EXPECT_EQ(interceptor->numShipParts(), ship->size());
}

TEST_F(PopupInformationTest, TheAncientCardsCountTheirOwnShipType) {
    auto [hexIdx, sector] = someSector();
    ASSERT_NE(sector, nullptr);
    const auto& ancient = *PlayerColor::Ancient();
    // The two counts differ on purpose of telling the cards apart: interceptors of the ancient
    // colour are what the cruiser card counts, dreadnoughts what the G.C.D.S. card counts. Equal
    // numbers would hide a mix-up of the types.
    sector->setShips(2, ancient, *ShipType::Interceptor());
    sector->setShips(1, ancient, *ShipType::Dreadnought());
    s.controller->showAncientFleetInfoPopup(false, hexIdx);
    auto cruisers = shown<popups::SpecialFleetInfoPopupDisplay>();
    ASSERT_NE(cruisers, nullptr);
    EXPECT_EQ(text(cruisers->card()->nameField()), "Ancient Cruiser");
    EXPECT_EQ(text(cruisers->card()->countField()), "Quantity: 2");
    s.controller->showGCDSFleetInfoPopup(false, hexIdx);
    // Both cards use the same popup class, so the cast alone can't tell them apart; the name and
    // the quantity do.
    auto gcds = shown<popups::SpecialFleetInfoPopupDisplay>();
    ASSERT_NE(gcds, nullptr);
    EXPECT_EQ(text(gcds->card()->nameField()), "G.C.D.S.");
    EXPECT_EQ(text(gcds->card()->countField()), "Quantity: 1");
}

TEST_F(PopupInformationTest, ThePopupsReadTheUICloneWhileItExists) {
    // An independent second game stands in as the clone. Only its current seat and profile name
    // are changed, so finding "Clone Seat" on the card proves that the text was not read from
    // s.model.
    auto clone = twoSeatGame();
    clone->setCurrentPlayerColor(clone->playerModels()->at(1)->color());
    clone->playerModels()->at(1)->setProfile(std::make_shared<model::player::HumanPlayerProfile>("Clone Seat"));
    auto clones = quandrel::core::Node::create<quandrel::core::ContainerNode>("UIClones");
    s.root->addNode(clones);
    // Once the clone sits in the UIClones container under the root, activeGameModel() returns it
    // in place of the scene's own model.
    clones->addNode(clone);
    EXPECT_EQ(s.controller->activeGameModel(), clone);
    s.controller->showBeginTurnPopup(false);
    auto popup = shown<popups::BeginTurnPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(text(popup->playerCard()->nameField()).find("Clone Seat"), std::string::npos);
}

TEST_F(PopupInformationTest, BattleResultsShowDestroyedShipsAndTokenValuesForTheOnlyPerson) {
    // One person (seat 0) and a computer (seat 1).
    seat(1)->setProfile(std::make_shared<model::player::AIPlayerProfile>("computer"));
    PopupControllerScene single(s.model);
    // Takes the model out of the first scene before the second one is completed. The test still
    // reaches the seats through s.model afterwards, so the pointer has to outlive this call.
    s.removeModel();
    single.completeAll();
    ASSERT_TRUE(single.controller->singlePlayerGame());
    const auto& c = seat(0)->color();
    auto result = std::make_shared<model::combat::BattleResult>();
    result->participateInBattle(c);
    // Destroyed ships are filed under a string: the species name for another seat's ships, or
    // "ancient" for the ancients'.
    result->destroyShipType(ShipType::Interceptor(), seat(1)->species()->name(), c);
    result->destroyShipType(ShipType::Interceptor(), "ancient", c);
    result->destroyShipType(ShipType::Dreadnought(), "ancient", c);
    auto tiles = orvik::collection::ArrayList::create();
    tiles->add(runtime::Value(std::make_shared<model::reputation::ReputationTile>(3)));
    tiles->add(runtime::Value(std::make_shared<model::reputation::ReputationTile>(2)));
    result->addReputationTiles(*tiles, c);
    single.model->setLastBattleResult(result);
    single.controller->showBattleResultPopup(false, c);
    auto popup = std::dynamic_pointer_cast<popups::BattleResultPopupDisplay>(single.ui().popupDisplay());
    ASSERT_NE(popup, nullptr);
    // With one person at the table there is nobody to hide the tiles from, so the values are open
    // at once, in the order they were added, and the show button has nothing left to do.
    EXPECT_EQ(popup->tokenTexts()[0]->text(), "3");
    EXPECT_EQ(popup->tokenTexts()[1]->text(), "2");
    EXPECT_FALSE(popup->showButton()->isEnabled());
    // The computer's own result keeps the hidden face.
    single.controller->showBattleResultPopup(false, seat(1)->color());
    popup = std::dynamic_pointer_cast<popups::BattleResultPopupDisplay>(single.ui().popupDisplay());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->showButton()->isEnabled());
    single.controller->hideBattleResultPopup(false);
}

// The counterpart of the single-person test: with two human seats the tile value stays behind a
// placeholder until the player asks for it, so the show button is enabled.
TEST_F(PopupInformationTest, WithTwoPersonsAResultWithTilesEnablesTheShowButton) {
    const auto& c = seat(0)->color();
    auto result = std::make_shared<model::combat::BattleResult>();
    result->participateInBattle(c);
    auto tiles = orvik::collection::ArrayList::create();
    tiles->add(runtime::Value(std::make_shared<model::reputation::ReputationTile>(4)));
    result->addReputationTiles(*tiles, c);
    s.model->setLastBattleResult(result);
    s.controller->showBattleResultPopup(false, c);
    auto popup = shown<popups::BattleResultPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->tokenTexts()[0]->text(), popups::BattleResultPopupDisplay::TOKEN_PLACEHOLDER);
    EXPECT_TRUE(popup->showButton()->isEnabled());
    // Seat 1 took no part in the battle and has no tiles, so its card has nothing to reveal and
    // the button is disabled.
    s.controller->showBattleResultPopup(false, seat(1)->color());
    popup = shown<popups::BattleResultPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->showButton()->isEnabled());
}

TEST_F(PopupInformationTest, BeginBattleFacesTheDefenceOrTheAncientsAndRefusesAnAncientAttacker) {
    auto [hexIdx, sector] = someSector();
    auto hex = s.model->boardModel()->hexModelForIndex(hexIdx);
    const auto& ancient = PlayerColor::Ancient();
    const auto& c = seat(0)->color();
    sector->setShips(1, *c, *ShipType::Cruiser());

    struct Case {
        int interceptors;
        int dreadnoughts;
        const char* face;
    };
    // Both ship counts are set in each round, zeros included. The second case thereby removes the
    // dreadnought left by the first, which would otherwise still count as the defence.
    for (const Case& k : std::vector<Case>{{0, 1, "G.C.D.S."}, {2, 0, "ANCIENTS"}}) {
        sector->setShips(k.interceptors, *ancient, *ShipType::Interceptor());
        sector->setShips(k.dreadnoughts, *ancient, *ShipType::Dreadnought());
        auto battle = std::make_shared<model::combat::BattleModel>();
        // The defender comes first and the attacker second: the ancients defend here, and seat 0
        // attacks with the cruiser placed above.
        battle->initialize(ancient, c, hex, true);
        s.model->setBattleModel(battle);
        s.controller->showBeginBattlePopup(false);
        auto popup = shown<popups::BeginBattlePopupDisplay>();
        ASSERT_NE(popup, nullptr);
        EXPECT_NE(text(popup->defenderCard()->nameField()).find(k.face), std::string::npos)
            << text(popup->defenderCard()->nameField());
        s.controller->hideBeginBattlePopup(false);
    }

    auto battle = std::make_shared<model::combat::BattleModel>();
    // The same two sides with the roles swapped. The ancients have no player model, so as
    // attackers they can't be given a player card and the show call must throw.
    battle->initialize(c, ancient, hex, true);
    s.model->setBattleModel(battle);
    try {
        s.controller->showBeginBattlePopup(false);
        // Reached only if the call above returns normally, which turns a missing exception into a
        // test failure.
        ADD_FAILURE() << "no error";
    } catch (const runtime::error::Error& e) {
        EXPECT_EQ(std::string(e.what()), "attacker model null, attackerColor: " + ancient->value());
    }
    // A show call that throws must not leave a popup handler registered as the current one.
    EXPECT_EQ(s.controller->currentPopupHandler(), nullptr);
}

TEST_F(PopupInformationTest, TotalBankruptcyOfAnotherSeatNamesIt) {
    s.model->setCurrentPlayerColor(seat(1)->color());
    seat(1)->setProfile(std::make_shared<model::player::HumanPlayerProfile>("Orin"));
    // The last argument chooses the point of view: false names the current player as the loser,
    // here "Orin has lost!", and true addresses the viewer with "You have lost!".
    s.controller->showTotalBankruptcyPopup(false, false);
    auto popup = shown<popups::TotalBankruptcyPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(text(popup->titleText()).find("Orin has lost!"), std::string::npos) << text(popup->titleText());
    s.controller->showTotalBankruptcyPopup(false, true);
    popup = shown<popups::TotalBankruptcyPopupDisplay>();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(text(popup->titleText()).find("You have lost!"), std::string::npos) << text(popup->titleText());
}
