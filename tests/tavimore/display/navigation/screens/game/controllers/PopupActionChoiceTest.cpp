/*
 * Checks the popups through which a player proposes or answers diplomacy, moves ships, builds and
 * explores, from what they show to the controller events they cause. The fixture constructors
 * register listeners that append those events, one line apiece, to the string heard. A test first
 * prepares the model and the rules, then shows a popup through the controller, taps it, and
 * compares heard and, in several tests, the number of click sounds. That order matters, because
 * the buttons and texts are checked against the state that was set before the showing. Costs,
 * limits and speeds are read from the model, so the expectations follow the species data. One test
 * calls ShipCardFill directly, without a popup.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "runtime/PlainObject.h"
#include "tavimore/display/components/GlowFrameAmbassadorButton.h"
#include "tavimore/display/components/GlowFrameIconButton.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/components/ShipDataDisplay.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/popups/BuildPopupDisplay.h"
#include "tavimore/display/game/ui/popups/DoubleExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/ExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/MovePopupDisplay.h"
#include "tavimore/display/game/ui/popups/ReceiveDiplomacyPopupDisplay.h"
#include "tavimore/display/game/ui/popups/ResourceButtonsDisplay.h"
#include "tavimore/display/game/ui/popups/StartDiplomacyPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupChoiceFixture.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipCardFill.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerExplorationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerMoveShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerProposeDiplomacyEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerReplyDiplomacyEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
namespace popups = tavimore::display::game::ui::popups;
namespace model = tavimore::model;
using tavimore::display::game::ui::PopupModalityMode;
using model::ResourceType;
using model::PlayerColor;
using model::ship::ShipType;
using model::structure::SpaceStructureType;

// Builds the data of a resource tap in the proposal popup. The tap must name the ambassador's
// index as well as the resource, since every ambassador has its own row of resource buttons; the
// reply popup has one row and takes the bare resource type.
runtime::Value pick(const std::shared_ptr<ResourceType>& type, int32_t ambassador) {
    return std::make_shared<runtime::PlainObject>(std::initializer_list<std::pair<std::string, runtime::Value>>{
        {"resourceType", type}, {"ambassadorIndex", ambassador}});
}

class PopupDiplomacyTest : public popupchoice::PopupChoiceTest {
protected:
    using ProposeEvent = event::PopupControllerProposeDiplomacyEvent;
    using ReplyEvent = event::PopupControllerReplyDiplomacyEvent;
    // Both listeners are in place before a test body runs, so no event of a showing is missed.
    PopupDiplomacyTest() {
        listen<ProposeEvent>(ProposeEvent::SELECTED, [](ProposeEvent& e) {
            return "propose " + e.playerColor()->value() + " " + str(e.resourceType());
        });
        listen<ReplyEvent>(ReplyEvent::SELECTED, [](ReplyEvent& e) { return "reply " + str(e.resourceType()); });
    }
    // Fills the seat's money track: no room for another cube there.
    void fillMoneyTrack(int i) {
        const auto& track = seat(i)->populationTrack();
        // The last valid income index is one below the size: a track of 12 entries would be set to
        // 11.
        track->setMoneyIncomeIndex(track->moneyIncomeSize() - 1);
    }
    // Writes the three buttons as digits in their order, 1 for enabled. With the money track
    // filled the expected text is "011": the first button is off and the other two are on.
    static std::string enabled(const std::array<std::shared_ptr<tavimore::display::components::GlowFrameIconButton>, 3>& b) {
        std::string out;
        for (const auto& button : b) out += button->isEnabled() ? "1" : "0";
        return out;
    }
};

}  // namespace

TEST_F(PopupDiplomacyTest, TheProposalListsTheRulesPartnersInOrderAndTakesOneAmbassadorAndOneResource) {
    // The order differs from the seat order on purpose: index 1 must give seat 1 here, while
    // partners listed by seat would give seat 2. The rules are set before the showing, which reads
    // them.
    s.rules->partners = {seat(2)->color(), seat(1)->color(), seat(3)->color()};
    fillMoneyTrack(0);
    s.controller->showProposeDiplomacyPopup(false);
    auto popup = shown<popups::StartDiplomacyPopupDisplay>();
    using Popup = popups::StartDiplomacyPopupDisplay;
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled());
    ASSERT_EQ(popup->ambassadorButtons().size(), 3u);
    EXPECT_EQ(popup->subtitleText()->text(), "choose species to exchange ambassadors with");

    // The chosen ambassador gives way to its own resource buttons, and the subtitle moves on to
    // the second question.
    tap(*popup, Popup::AMBASSADOR_TRIGGERED_EVENT, 1);
    EXPECT_EQ(popup->subtitleText()->text(), "choose a resource type to increase production of");
    EXPECT_FALSE(popup->ambassadorButtons()[1]->visible());
    EXPECT_TRUE(popup->resourceButtons()[1]->visible());
    EXPECT_EQ(enabled(popup->resourceButtons()[1]->buttons()), "011");
    // A second ambassador changes nothing.
    tap(*popup, Popup::AMBASSADOR_TRIGGERED_EVENT, 0);
    EXPECT_TRUE(popup->ambassadorButtons()[0]->visible());
    EXPECT_FALSE(popup->resourceButtons()[0]->visible());
    EXPECT_TRUE(popup->resourceButtons()[1]->visible());

    // Only the first resource counts. The Materials tap that follows must add no second line to
    // heard.
    tap(*popup, Popup::RESOURCE_TYPE_TRIGGERED_EVENT, pick(ResourceType::Science(), 1));
    tap(*popup, Popup::RESOURCE_TYPE_TRIGGERED_EVENT, pick(ResourceType::Materials(), 1));
    EXPECT_EQ(heard, "propose " + seat(1)->color()->value() + " Science\n");
    // Four taps were made, but only the accepted ambassador and the accepted resource click, hence
    // 2.
    EXPECT_EQ(clicks(), 2);

    // A new showing takes a new choice.
    s.controller->hideProposeDiplomacyPopup(false);
    // Hiding and showing again lifts the lock left by the first choice. The popup is fetched anew,
    // because the pointer held so far belongs to the earlier showing.
    s.controller->showProposeDiplomacyPopup(false);
    popup = shown<popups::StartDiplomacyPopupDisplay>();
    tap(*popup, Popup::AMBASSADOR_TRIGGERED_EVENT, 2);
    tap(*popup, Popup::RESOURCE_TYPE_TRIGGERED_EVENT, pick(ResourceType::Materials(), 2));
    // The text heard grows over the whole test, so the line from the first showing is still
    // expected in front. Index 2 is seat 3 in the partners' order.
    EXPECT_EQ(heard, "propose " + seat(1)->color()->value() + " Science\npropose " + seat(3)->color()->value() +
                         " Materials\n");
}

TEST_F(PopupDiplomacyTest, NoPartnersGiveAPopupWithoutAmbassadors) {
    // The test leaves the rules' partners as the scene set them up, and the popup must still open,
    // with an empty ambassador list.
    s.controller->showProposeDiplomacyPopup(false);
    EXPECT_TRUE(shown<popups::StartDiplomacyPopupDisplay>()->ambassadorButtons().empty());
}

TEST_F(PopupDiplomacyTest, TheReplyOffersTheReceiversRoomAndRejectSendsNull) {
    // Seat 0 is the current player and receives the proposal, so its full money track dims the
    // first button. Seat 2 only supplies the proposer's colour.
    fillMoneyTrack(0);
    s.controller->showReplyDiplomacyPopup(false, seat(2)->color());
    auto popup = shown<popups::ReceiveDiplomacyPopupDisplay>();
    using Popup = popups::ReceiveDiplomacyPopupDisplay;
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled());
    EXPECT_EQ(enabled(popup->resourceButtons()), "011");
    EXPECT_TRUE(popup->rejectButton()->isEnabled());
    // Three taps give three events: unlike the proposal, the reply popup does not lock after the
    // first choice. A tap with null data stands for a rejection and reaches the listener as a null
    // resource type.
    tap(*popup, Popup::RESOURCE_TYPE_TRIGGERED_EVENT, ResourceType::Materials());
    tap(*popup, Popup::RESOURCE_TYPE_TRIGGERED_EVENT, nullptr);
    tap(*popup, Popup::RESOURCE_TYPE_TRIGGERED_EVENT, nullptr);
    EXPECT_EQ(heard, "reply Materials\nreply null\nreply null\n");
    // Replies make no click sound through the controller, in contrast to proposals.
    EXPECT_EQ(clicks(), 0);
}

namespace {

class PopupMoveBuildTest : public popupchoice::PopupChoiceTest {
protected:
    using MoveEvent = event::PopupControllerMoveShipEvent;
    using BuildEvent = event::PopupControllerBuildEvent;
    PopupMoveBuildTest() {
        listen<MoveEvent>(MoveEvent::SELECTED, [](MoveEvent& e) { return "move " + str(e.shipType()); });
        // Ship and structure choices arrive as the same event class under two event types. Both
        // records print both fields, so a field that should be unset is checked as well: a cruiser
        // must read "ship Cruiser null".
        listen<BuildEvent>(BuildEvent::SHIP_SELECTED, [](BuildEvent& e) {
            return "ship " + str(e.shipType()) + " " + str(e.structureType());
        });
        listen<BuildEvent>(BuildEvent::STRUCTURE_SELECTED, [](BuildEvent& e) {
            return "structure " + str(e.shipType()) + " " + str(e.structureType());
        });
    }
    const model::species::PlayerSpeciesProfile& species(int i) const { return *seat(i)->species(); }
    int32_t cost(const std::shared_ptr<ShipType>& type) const {
        return species(0).shipDesignForType(*type)->cost();
    }
    std::string limit(const std::shared_ptr<ShipType>& type) const {
        return std::to_string(species(0).shipsLimitForType(*type));
    }
    static std::string text(const engine::text::TextFieldPtr& field) { return field ? field->text() : "<none>"; }
};

}  // namespace

TEST_F(PopupMoveBuildTest, TheMovePopupCountsTheMoversShipsInTheSectorAndHasNoStarbase) {
    auto [hex, sector] = someSector();
    ASSERT_NE(sector, nullptr);
    const auto& color = *seat(1)->color();
    // The zero between two nonzero counts shows that a ship without units in the sector keeps its
    // card but loses its button. The counts belong to seat 1 although seat 0 is the current
    // player, so the popup must go by the colour it is given.
    sector->setShips(2, color, *ShipType::Interceptor());
    sector->setShips(0, color, *ShipType::Cruiser());
    sector->setShips(1, color, *ShipType::Dreadnought());
    s.controller->showMoveShipPopup(false, seat(1)->color(), hex);
    auto popup = shown<popups::MovePopupDisplay>();
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::ActionBarTouchesEnabled());
    ASSERT_EQ(popup->shipCardCount(), 3);
    const auto& sp = species(1);
    // The text is the count in this sector over the mover's species limit: 2 interceptors with a
    // limit of 8 would read "x2/8".
    auto countOf = [&](const std::shared_ptr<ShipType>& t) { return text(popup->shipCard(*t)->countField()); };
    EXPECT_EQ(countOf(ShipType::Interceptor()), "x2/" + std::to_string(sp.shipsLimitForType(*ShipType::Interceptor())));
    EXPECT_EQ(countOf(ShipType::Cruiser()), "x0/" + std::to_string(sp.shipsLimitForType(*ShipType::Cruiser())));
    EXPECT_TRUE(popup->buttons()[0]->isEnabled());
    EXPECT_FALSE(popup->buttons()[1]->isEnabled());
    EXPECT_TRUE(popup->buttons()[2]->isEnabled());
    for (size_t i = 0; i < 3; ++i) {
        // The popup's move texts must follow the order of ShipType::all(), whose first three
        // entries are the movable types. A speed of 1 gives "moves 1 sector"; a speed of 3 gives
        // "moves up to 3 sectors".
        const int32_t speed = sp.shipDesignForType(*ShipType::all()[i])->speed();
        EXPECT_EQ(text(popup->moveTexts()[i]),
                  speed < 2 ? "moves 1 sector" : "moves up to " + std::to_string(speed) + " sectors");
    }
    // Both taps are reported, so a choice does not lock the popup, and neither one clicks.
    tap(*popup, popups::MovePopupDisplay::SHIP_TRIGGERED_EVENT, ShipType::Dreadnought());
    tap(*popup, popups::MovePopupDisplay::SHIP_TRIGGERED_EVENT, ShipType::Interceptor());
    EXPECT_EQ(heard, "move Dreadnought\nmove Interceptor\n");
    EXPECT_EQ(clicks(), 0);
}

TEST_F(PopupMoveBuildTest, BuildEnablesAShipByMaterialsLimitAndForTheStarbaseItsTechnology) {
    auto [hex, sector] = someSector();
    const auto interceptor = ShipType::Interceptor();
    const auto starbase = ShipType::Starbase();
    // The first four rows expect a disabled starbase for want of its technology, so the game must
    // start without it.
    ASSERT_FALSE(seat(0)->technologyTrack()->hasTechnologyWithName("starbase"));
    struct Case {
        const char* what;
        int32_t materials;
        int32_t interceptorsInPlay;
        bool starbaseTechnology;
        bool interceptorEnabled;
        bool starbaseEnabled;
    };
    // Enough materials that only the ship limit can decide in the two limit rows.
    const int32_t plenty = 99;
    const int32_t most = species(0).shipsLimitForType(*interceptor);
    // The rows with the technology must stay last: it is added to the shared model and not taken
    // away again. Their interceptor result is computed, since the costs come from the species. If
    // both ships cost 3, the last row has 2 materials, and 2 >= 3 is false, so both buttons are
    // off.
    const Case cases[] = {
        {"materials equal to the cost", cost(interceptor), 0, false, true, false},
        {"one less than the cost", cost(interceptor) - 1, 0, false, false, false},
        {"at the limit", plenty, most, false, false, false},
        {"one below the limit", plenty, most - 1, false, true, false},
        {"the starbase with its technology", cost(starbase), 0, true, cost(starbase) >= cost(interceptor), true},
        {"the starbase's technology, not its cost", cost(starbase) - 1, 0, true,
         cost(starbase) - 1 >= cost(interceptor), false},
    };
    for (const Case& c : cases) {
        // Each row overwrites the materials and the ship count, so nothing of these two carries
        // over from the row before.
        seat(0)->setResources(c.materials, *ResourceType::Materials());
        seat(0)->setShips(c.interceptorsInPlay, *interceptor);
        // Both technology rows pass here, and the check keeps the second from adding the
        // technology twice.
        if (c.starbaseTechnology && !seat(0)->technologyTrack()->hasTechnologyWithName("starbase")) {
            seat(0)->technologyTrack()->addTechnology(s.model->technologyWithName("starbase"));
        }
        // The popup is shown after the row's state is set and hidden at the end of the row, so
        // each row looks at a fresh showing.
        s.controller->showBuildPopup(false, hex);
        auto popup = shown<popups::BuildPopupDisplay>();
        EXPECT_EQ(popup->buttons()[0]->isEnabled(), c.interceptorEnabled) << c.what;
        // Button 0 is the interceptor and button 3 the starbase, the same order as the cost texts.
        EXPECT_EQ(popup->buttons()[3]->isEnabled(), c.starbaseEnabled) << c.what;
        // Here the count is the seat's ships in play, not the ships in one sector as in the move
        // popup.
        EXPECT_EQ(text(popup->shipCard(*interceptor)->countField()),
                  "x" + std::to_string(c.interceptorsInPlay) + "/" + limit(interceptor))
            << c.what;
        s.controller->hideBuildPopup(false);
    }
}

TEST_F(PopupMoveBuildTest, BuildAsksTheRulesForEachStructureAndSendsWhatIsTapped) {
    auto [hex, sector] = someSector();
    // A plain copy for the lambda, because a structured binding such as hex cannot be captured
    // before C++20.
    const int32_t built = hex;
    // The rule allows just the orbital, and just on this hex. An enabled orbital button therefore
    // also proves that the popup asked with the hex it was shown for. The type is compared by
    // pointer, which relies on Orbital() returning one shared constant.
    s.rules->structureAllowed = [built](const std::shared_ptr<SpaceStructureType>& type, int32_t at) {
        return at == built && type == SpaceStructureType::Orbital();
    };
    s.controller->showBuildPopup(false, hex);
    auto popup = shown<popups::BuildPopupDisplay>();
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::ActionBarTouchesEnabled());
    EXPECT_TRUE(popup->buttons()[popups::BuildPopupDisplay::ORBITAL]->isEnabled());
    EXPECT_FALSE(popup->buttons()[popups::BuildPopupDisplay::MONOLITH]->isEnabled());
    const auto& sp = species(0);
    EXPECT_EQ(text(popup->costTexts()[popups::BuildPopupDisplay::ORBITAL]),
              std::to_string(sp.spacesStructureForType(*SpaceStructureType::Orbital())->cost()));
    EXPECT_EQ(text(popup->costTexts()[popups::BuildPopupDisplay::MONOLITH]),
              std::to_string(sp.spacesStructureForType(*SpaceStructureType::Monolith())->cost()));
    // The first four cost texts are the ships in the order of ShipType::all(); the two structures
    // are reached by their own indices.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(text(popup->costTexts()[i]), std::to_string(cost(ShipType::all()[i])));
    }
    // Each tap sets only its own field of the event, so the other one reads null. Both taps are
    // accepted and both click.
    tap(*popup, popups::BuildPopupDisplay::SHIP_SELECTED_EVENT, ShipType::Cruiser());
    tap(*popup, popups::BuildPopupDisplay::STRUCTURE_SELECTED_EVENT, SpaceStructureType::Orbital());
    EXPECT_EQ(heard, "ship Cruiser null\nstructure null Orbital\n");
    EXPECT_EQ(clicks(), 2);
}

TEST_F(PopupMoveBuildTest, TheShipCardFillShowsInitiativeAsMarksAndAnEmptySlotAsTheDummy) {
    const auto& design = species(0).shipDesignForType(*ShipType::Interceptor());
    std::vector<std::string> initiativeOnly;
    std::vector<std::string> fixedExpected;
    // Sorts the fixed parts by how the card must show them. A part whose single ability is an
    // initiative bonus should appear only as initiative marks; a part with no abilities, or with
    // more than one, stays in the expected list by name.
    for (const auto& part : *design->immutableShipParts()) {
        const auto& abilities = part->shipPartAbilities();
        const bool only = abilities && abilities->size() == 1 &&
                          model::ship::shippartability::InitiativeBonusShipPartAbility::staticClass().isInstance(
                              *abilities->at(0));
        (only ? initiativeOnly : fixedExpected).push_back(part->name());
    }
    // Without such a part in the design, the comparison of fixed parts below would not test the
    // split.
    ASSERT_FALSE(initiativeOnly.empty());
    // The blueprint's printed parts with one free slot after them.
    auto basic = orvik::collection::ArrayList::create();
    // Null entries are skipped, so the only free slot is the one added on purpose below.
    for (const auto& part : *design->basicShipParts()) {
        if (part) basic->add(part);
    }
    auto fixed = orvik::collection::ArrayList::create();
    for (const auto& part : *design->immutableShipParts()) fixed->add(part);
    model::ship::Ship ship;
    // One slot more than there are basic parts: with 2 basic parts the ship has 3 slots, and the
    // third must come out as "[dummy]".
    ship.initialize("test", 3, basic->size() + 1, fixed, basic);

    std::vector<std::string> stats, fixedParts, slots;
    ShipCardFill::Slots scratch;
    // The fill reports through three callbacks, for the stats, the fixed parts and the slots.
    // Recording the calls lets the test check order and content without any display.
    ShipCardFill::fill(
        ship, scratch, false,
        [&](std::string_view stat, std::string value, bool on) {
            stats.push_back(std::string(stat) + "=" + value + (on ? "" : "(off)"));
        },
        [&](const std::string& name) { fixedParts.push_back(name); },
        [&](const std::string& name, bool basicLook) { slots.push_back(name + (basicLook ? "(basic)" : "")); });
    ASSERT_EQ(stats.size(), 6u);
    const char* order[] = {"initiative=", "computer=", "hull=", "move=", "shield=", "source="};
    // rfind with position 0 matches only at the start of the string, so this checks the stat's
    // name and place and leaves its value open.
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(stats[i].rfind(order[i], 0), 0u) << stats[i];
    EXPECT_EQ(stats[5], "source=" + std::to_string(ship.usedPower()) + "/" + std::to_string(ship.totalPower()));
    // The parts that only give initiative must be absent, and the others keep the blueprint's
    // order.
    EXPECT_EQ(fixedParts, fixedExpected);
    ASSERT_EQ(slots.size(), static_cast<size_t>(basic->size() + 1));
    EXPECT_EQ(slots.back(), "[dummy]");
    // Stops before the last slot, the dummy, which has no basic look to check.
    for (size_t i = 0; i + 1 < slots.size(); ++i) {
        EXPECT_NE(slots[i].find("(basic)"), std::string::npos) << slots[i];
    }
}

namespace {

class PopupExploreTest : public popupchoice::PopupChoiceTest {
protected:
    using ExploreEvent = event::PopupControllerExplorationEvent;
    PopupExploreTest() {
        listen<ExploreEvent>(ExploreEvent::SELECTED,
                             [](ExploreEvent& e) { return "explore " + std::to_string(e.index()); });
    }
    // Two drawn sectors of the middle stack.
    std::shared_ptr<model::board::sector::Sector> drawn(int i) const { return s.model->middleSectors()->at(i); }
    // A sector may have no planet list at all, which counts as zero planets.
    static int32_t planets(const model::board::sector::Sector& sector) {
        return sector.planets() ? sector.planets()->size() : 0;
    }
    // Compares a drawn hex with its sector. Pass ancients as true when ancient ships were placed,
    // because a special fleet must then exist, and otherwise must not.
    static void expectHex(const tavimore::display::game::board::base::HexDisplay& hex,
                          const model::board::sector::Sector& sector, bool ancients) {
        EXPECT_EQ(hex.planetCount(), planets(sector));
        EXPECT_EQ(hex.victoryPoints(), sector.victoryPoints());
        for (const auto& direction : *sector.wormholes()) EXPECT_NE(hex.getWormholeImage(*direction), nullptr);
        EXPECT_EQ(hex.specialFleet() != nullptr, ancients);
    }
};

}  // namespace

TEST_F(PopupExploreTest, OneSectorIsKeptOrRejected) {
    auto sector = drawn(0);
    // Placed before the showing, so that the hex is drawn with its guards.
    sector->setShips(2, *PlayerColor::Ancient(), *ShipType::Interceptor());
    s.controller->showExplorePopup(false, {sector->sectorNumber()});
    auto popup = shown<popups::ExplorePopupDisplay>();
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::ActionBarTouchesEnabled());
    expectHex(*popup->hex().hexDisplay(), *sector, true);
    // The popup's number goes into the event unchanged: 0 keeps the sector and -1 rejects it.
    tap(*popup, popups::ExplorePopupDisplay::TRIGGERED_EVENT, 0);
    tap(*popup, popups::ExplorePopupDisplay::TRIGGERED_EVENT, -1);
    EXPECT_EQ(heard, "explore 0\nexplore -1\n");
    EXPECT_EQ(clicks(), 2);
}

TEST_F(PopupExploreTest, TwoSectorsStandSideBySideAndFurtherNumbersAreIgnored) {
    auto left = drawn(0);
    auto right = drawn(1);
    // Three numbers are passed, but the popup has room for two hexes; the third must neither fail
    // nor change the other two.
    s.controller->showExplorePopup(false, {left->sectorNumber(), right->sectorNumber(), drawn(2)->sectorNumber()});
    auto popup = shown<popups::DoubleExplorePopupDisplay>();
    expectHex(*popup->leftHex().hexDisplay(), *left, false);
    expectHex(*popup->rightHex().hexDisplay(), *right, false);
    for (int index : {1, 0, -1}) tap(*popup, popups::DoubleExplorePopupDisplay::TRIGGERED_EVENT, index);
    EXPECT_EQ(heard, "explore 1\nexplore 0\nexplore -1\n");
}

TEST_F(PopupExploreTest, AnAnyTypePlanetAndAOnePlacePlanetAreShownAsTheyAre) {
    // A sector of the stacks with a planet of one any-type place.
    auto sector = drawn(0);
    // A place that takes any type is one whose list holds every resource type. The list is filled
    // before the place is initialized with it.
    auto types = orvik::collection::TypedList<ResourceType>::create();
    for (const auto& t : ResourceType::all()) types->add(t);
    auto place = std::make_shared<model::board::sector::PopulationPlace>();
    place->initialize(*types, true);
    auto places = orvik::collection::TypedList<model::board::sector::PopulationPlace>::create();
    places->add(place);
    // The sector's own planet list is changed in place, because the popup is given only a sector
    // number and has to find this planet through the model.
    sector->planets()->clear();
    sector->planets()->add(std::make_shared<model::board::sector::Planet>(places));
    s.controller->showExplorePopup(false, {sector->sectorNumber()});
    EXPECT_EQ(shown<popups::ExplorePopupDisplay>()->hex().hexDisplay()->planetCount(), 1);
}
