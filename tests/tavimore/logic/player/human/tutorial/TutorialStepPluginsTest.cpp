// The tutorial's explorations and the steps that narrow a normal plugin:
// each takes its request only at its key, and narrows what the person may
// do to what the script teaches, with its pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "quandrel/core/ContainerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerExplorationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerMoveShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/logic/player/human/plugin/action/ActionPluginSupport.h"
#include "tavimore/logic/player/human/support/ActionPluginFixture.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatChooseShipPartFromDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatColonizeChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/AncientCombatUpkeepColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/BuildDreadnoughtBuildActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/FirstExploreColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullResearchActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/ImprovedHullUpgradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/MoveShipsMoveActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/RoundTwoBankruptcyRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"
#include "tavimore/logic/player/human/tutorial/TutorialSkipUpkeepPluginNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModelType.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using namespace logic_test_support::scenario;
using quandrel::core::Node;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::GamePhaseType;
using tavimore::model::ResourceType;
using tavimore::model::ship::ShipType;
namespace abilities = tavimore::model::speciesability;
namespace core = tavimore::model::speciesability::coreability;
namespace tutorial = tavimore::logic::player::human::tutorial;
namespace events = tavimore::display::navigation::screens::game::controllers::event;
namespace requests = tavimore::logic::request;
using tutorial::TutorialStepKey;
using NO_HEX_T = decltype(tavimore::logic::player::human::plugin::action::support::NO_HEX);
// A local name for the plugins' own constant, so that selectedIdx() and sourceIdx() are compared
// with the very value the plugins report while no hex is chosen.
constexpr NO_HEX_T NO_HEX = tavimore::logic::player::human::plugin::action::support::NO_HEX;

namespace {

// The script's seat; its pages go into the popups' log, so their order
// against the popups shows.
class PageSeat : public tutorial::TutorialPlayerNode {
public:
    // Without a list of steps the base class is built from the player alone, which gives the seat
    // the script's own steps. The gate test below finds them among its child nodes.
    PageSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player, const humantest::CallLog* log)
        : TutorialPlayerNode(std::move(player)), _log(log) {}
    // With a list the seat is given just those steps, so a test can put its own explorations at
    // keys of its choosing.
    PageSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player, Steps steps, const humantest::CallLog* log)
        : TutorialPlayerNode(std::move(player), std::move(steps)), _log(log) {}
    // Each page is recorded twice: in pages, to compare the pages alone, and in the shared log as
    // "page " plus its name. The second record is what lets the build test see that the page came
    // before showBuildPopup.
    void showTutorialPage(const std::string& pageID) override {
        pages.push_back(pageID);
        _log->record("page " + pageID);
    }
    std::vector<std::string> pages;

private:
    // Not owned. The fixture passes popups.get(), so the popups must outlive every call to
    // showTutorialPage.
    const humantest::CallLog* _log;
};

// The constants are offsets from the centre, and each letter group in a name is one step: F adds
// (0, -1), FR adds (1, -1) and B adds (0, 1). kFFRFR is therefore F, FR, FR, which sums to (2,
// -3), two steps to the right of kF.
const int32_t kCentre = 0;
const int32_t kF = hexIndex(0, -1);
const int32_t kFF = hexIndex(0, -2);
const int32_t kFR = hexIndex(1, -1);
const int32_t kB = hexIndex(0, 1);
const int32_t kFFR = hexIndex(1, -2);
const int32_t kFFRFR = hexIndex(2, -3);

// First's seat of the script, in the Action phase on an empty board.
class TutorialStepsTest : public ::testing::Test, protected humantest::ActionPluginFixture {
protected:
    // The fixture comes with an ordinary human seat. It is taken out of the tree first, and then
    // the inherited seat pointer is aimed at the page seat, so that helpers such as ask() and
    // tap() work against the tutorial and two seats never answer for the same player.
    explicit TutorialStepsTest(tutorial::TutorialPlayerNode::Steps steps = {}) {
        seat->removeFromParent();
        // An empty list means the script's own steps, not a seat without steps. The emptiness is
        // read before the list is moved from.
        pageSeat = steps.empty() ? Node::create<PageSeat>(player(), popups.get())
                                 : Node::create<PageSeat>(player(), std::move(steps), popups.get());
        seat = pageSeat;
        game.root->addNode(seat);
    }
    // The round and the number of actions answered in it.
    void at(int32_t round, int32_t actions) {
        // The history is cleared before it is filled, so calls do not add up: at(1, 2) leaves two
        // entries whatever an earlier call left. The entries are always moves, because a step's
        // key looks at their number and not at their kind.
        game.model->setCurrentRound(round);
        player()->actionHistory()->clear();
        for (int32_t i = 0; i < actions; ++i) {
            player()->actionHistory()->add(std::make_shared<abilities::MoveSpeciesAbility>());
        }
    }
    template <class Step>
    std::shared_ptr<Step> active() const {
        // The result is null both when no plugin is active and when the active one is of another
        // type, so a test can use it to show that a step did not take a request.
        return std::dynamic_pointer_cast<Step>(seat->activePlugin());
    }
    template <class Step>
    std::shared_ptr<Step> registered() const {
        for (int32_t i = 0; i < seat->nodeCount(); ++i) {
            if (auto step = std::dynamic_pointer_cast<Step>(seat->getNodeAt(i))) return step;
        }
        return nullptr;
    }
    // A copy, so what a caller stores does not change when later pages arrive.
    std::vector<std::string> pages() const { return pageSeat->pages; }

    // The same node as seat, kept under its own type to reach the recorded pages.
    std::shared_ptr<PageSeat> pageSeat;
};

// --- the explore family ---------------------------------------------------

using Explore = tutorial::TutorialExploreActionRequestPluginNode;
using ExploreStep = Explore::Step;

// In the order in which the exploration shows them: when it starts, when a middle hex is tapped,
// when the drawn tile is to be turned, and when its control is to be decided.
const Explore::Pages kExplorePages{"setup.html", "sector.html", "rotate.html", "influence.html"};

// The two explorations differ in their strict flag and in their pages, and their keys are (0, 0)
// and (0, 2). Key (0, 1) between them is left without a step, which is what the test of the normal
// exploration relies on.
tutorial::TutorialPlayerNode::Steps exploreSteps() {
    return {Node::create<Explore>(TutorialStepKey{0, 0}, kExplorePages, true, "StrictExplore"),
            Node::create<Explore>(TutorialStepKey{0, 2}, Explore::Pages{}, false, "PlainExplore")};
}

// First holds the inner tile ahead of the centre (open all round); the
// centre's tile lies there unowned. The middle stack holds the tile drawn.
class TutorialExploreTest : public TutorialStepsTest {
protected:
    TutorialExploreTest() : TutorialStepsTest(exploreSteps()) {}
    // Lays the board anew, so it can be called again for each case of a test. The middle stack has
    // a single tile, so the one drawn is known, and drawnWormholes decides what it can connect to.
    // The request is only stored here; the test sets the key and asks.
    void setUp(const std::vector<Dir>& drawnWormholes) {
        clearBoard(*game.model);
        lay(*game.model, kCentre, makeSector(1, allEdges()));
        auto held = makeSector(101, allEdges());
        held->setOwnerColor(PlayerColor::First());
        lay(*game.model, kF, held);
        auto middle = orvik::collection::TypedList<Sector>::create();
        middle->add(makeSector(201, drawnWormholes));
        game.model->setMiddleSectors(middle);
        game.model->setInnerSectors(orvik::collection::TypedList<Sector>::create());
        request = chosen(std::make_shared<abilities::ExploreSpeciesAbility>(1, 1));
    }
    // Plays the popup's answer: 0 takes the drawn tile and -1 rejects it. Settling the bar
    // afterwards lets the next step be reached before the test reads it.
    void choose(int32_t index) {
        auto event = std::make_shared<events::PopupControllerExplorationEvent>(
            events::PopupControllerExplorationEvent::SELECTED);
        popups->dispatchEvent(event->resetIndex(index));
        bar->settle();
    }
    std::shared_ptr<Explore> explore() const { return active<Explore>(); }
    // To the turn of the drawn tile on the middle hex ahead.
    void toTurning() {
        // The fatal assertions need a function that returns void, and they leave this helper
        // alone, not the test that called it.
        ASSERT_TRUE(paused(ask(request)));
        bar->settle();
        tap(kFF);
        bar->settle();
        choose(0);
        ASSERT_NE(explore(), nullptr);
        ASSERT_EQ(explore()->step(), ExploreStep::Turning);
    }

    std::shared_ptr<ChooseActionRequest> request;
};

// The tile's two wormholes are chosen so that it passes the strict test without being turned:
// Backward meets First's tile and BackwardRight the empty hex beside. No key is set, so the round
// and history the fixture starts with must match key (0, 0).
TEST_F(TutorialExploreTest, AtItsKeyOnlyAMiddleHexCountsARejectionIsNoChoiceAndTheSectorMustBeHeld) {
    setUp({B(), BR()});
    // The taps below mean something only while these two hexes are of these types, so a change of
    // the board's layout fails here first.
    ASSERT_EQ(hexAt(*game.model, kFF)->hexModelType(), tavimore::model::board::HexModelType::Middle());
    ASSERT_EQ(hexAt(*game.model, kFR)->hexModelType(), tavimore::model::board::HexModelType::Inner());
    ASSERT_TRUE(paused(ask(request)));
    ASSERT_NE(explore(), nullptr);
    EXPECT_EQ(explore()->name(), "StrictExplore");
    bar->settle();
    EXPECT_EQ(pages(), (std::vector<std::string>{"setup.html"}));

    // An inner hex is no proper hex: nothing, and no page.
    tap(kFR);
    EXPECT_EQ(explore()->step(), ExploreStep::HexChoice);
    EXPECT_EQ(pages().size(), 1u);
    // A middle hex that cannot be explored: its page, but no selection.
    tap(hexIndex(0, 2));
    // First holds only kF, and the hex at (0, 2) lies on the far side of the centre with nothing
    // of First's next to it. Its type is right, which brings the page, but it cannot be selected.
    EXPECT_EQ(explore()->selectedIdx(), NO_HEX);
    EXPECT_EQ(pages().back(), "sector.html");
    tap(kFF);
    bar->settle();
    EXPECT_EQ(explore()->step(), ExploreStep::SectorChoice);
    // The sector page is there twice because it comes with each middle hex tapped, the unreachable
    // one included, and not once for the whole exploration.
    EXPECT_EQ(pages(), (std::vector<std::string>{"setup.html", "sector.html", "sector.html"}));

    // Rejecting the tile: the popup stays and nothing is recorded.
    popups->calls.clear();
    // The log was cleared just before, so a hideExplorePopup found below could only come from this
    // rejection.
    choose(-1);
    EXPECT_EQ(explore()->step(), ExploreStep::SectorChoice);
    EXPECT_TRUE(explore()->exploreData().empty());
    EXPECT_FALSE(called(*popups, "hideExplorePopup"));
    choose(0);
    EXPECT_EQ(explore()->step(), ExploreStep::Turning);
    EXPECT_EQ(pages().back(), "rotate.html");
    // Facing Forward the tile joins First's and faces the empty middle hex
    // beside; back is never offered while turning.
    EXPECT_EQ(bar->enabled, "100");

    bar->trigger("accept");
    bar->settle();
    EXPECT_EQ(explore()->step(), ExploreStep::ControlChoice);
    EXPECT_EQ(pages().back(), "influence.html");
    // The digits of enabled stand for accept, cancel and back, in that order. Here back has joined
    // accept, so the person can return to turning the tile.
    EXPECT_EQ(bar->enabled, "101");
    // Giving the new sector up disables accept; taking it again enables it.
    tap(kB);
    // The plan is read from the seat's uiGameModel(), where taps take effect before anything is
    // sent. Control of the tile is switched there by each tap on kB.
    EXPECT_EQ(hexAt(*seat->uiGameModel(), kFF)->sector()->ownerColor(), nullptr);
    EXPECT_EQ(bar->enabled, "001");
    tap(kB);
    EXPECT_EQ(bar->enabled, "101");
    bar->trigger("accept");
    EXPECT_TRUE(seat->readyToSend());
    // Setup, sector twice, rotate and influence make five: giving the sector up and taking it back
    // showed no further page.
    EXPECT_EQ(pages().size(), 5u);
}

// With {B} the tile joins First's sector, which is enough for the plain test ("100") but not for
// the strict one ("000"). Adding Forward does not help, since it leads to the third ring; adding
// BackwardRight does. With {BR} alone nothing links the tile to First, so both tests refuse it.
TEST_F(TutorialExploreTest, TheStrictTestAlsoWantsAWormholeTowardAnEmptyHexTwoStepsFromTheCentre) {
    struct Case {
        std::vector<Dir> wormholes;
        bool strict;
        // The state of the bar when turning begins, before the tile has been rotated by hand, so
        // it shows the verdict on the tile as it was first laid.
        std::string enabled;
    };
    // From the middle hex ahead: Backward leads to First's tile, Forward out
    // to the third ring, BackwardRight to the empty middle hex beside.
    const std::vector<Case> cases{
        {{B()}, true, "000"},       {{B()}, false, "100"}, {{B(), F()}, true, "000"},
        {{B(), BR()}, true, "100"}, {{BR()}, true, "000"}, {{BR()}, false, "000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.wormholes.size()) + (c.strict ? " strict" : " plain"));
        // One seat serves all the cases, and toTurning() leaves its plugin waiting. Dropping that
        // plugin first lets the next request start a new exploration on the new board.
        seat->resetActivePlugin();
        setUp(c.wormholes);
        // The number of past actions chooses the step: none gives the strict exploration at (0,
        // 0), two the plain one at (0, 2).
        at(0, c.strict ? 0 : 2);
        toTurning();
        EXPECT_EQ(explore()->name(), c.strict ? "StrictExplore" : "PlainExplore");
        EXPECT_EQ(explore()->strictConnection(), c.strict);
        EXPECT_EQ(bar->enabled, c.enabled);
        // The plugin's own verdict must agree with the accept button, so the button is shown to
        // follow the connection and nothing else.
        EXPECT_EQ(explore()->isSelectedHexConnected(), c.enabled == "100");
        bar->settle();
    }
}

// At (0, 1) neither exploration matches, so the request falls to the normal plugin. The same
// rejection that leaves the strict step waiting in its sector choice finishes this one, and no
// page is shown.
TEST_F(TutorialExploreTest, OffItsKeyTheExplorationIsTheNormalOne) {
    setUp({B()});
    at(0, 1);
    ASSERT_TRUE(paused(ask(request)));
    EXPECT_EQ(explore(), nullptr);
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerExploreActionRequestPlugin");
    bar->settle();
    tap(kFF);
    bar->settle();
    choose(-1);
    // The normal plugin takes the rejection: its one hex is done.
    EXPECT_TRUE(seat->readyToSend());
    EXPECT_TRUE(pages().empty());
}

// Calls isProperHexSelected() directly, without asking a request, so no key or phase has to be
// set. Each case builds its own fixture, and with it a fresh board and seat, because owners and
// planets must not carry over.
TEST(TutorialExploreSteps, TheThirdExplorationWantsAHexNextToTheCentreBetweenTwoHeldSectorsWithPlanets) {
    // Around the inner hex ahead-right: the centre, ahead, and the hexes
    // beside; planets and owners vary.
    struct Case {
        bool aheadHeld;
        bool aheadPlanet;
        bool backHeld;
        bool backPlanet;
        // True only in the first case, where both neighbours are held and both have planets.
        // Taking away one planet or one owner is enough to make it false.
        bool proper;
    };
    const std::vector<Case> cases{
        {true, true, true, true, true},   {true, true, true, false, false},  {true, false, true, true, false},
        {true, true, false, true, false}, {false, true, false, true, false},
    };
    for (const auto& c : cases) {
        humantest::HumanSeatFixture fixture;
        // A plain tutorial seat is enough here: it is built from the player alone, so it has the
        // script's steps, and no pages are checked.
        auto seat = Node::create<tutorial::TutorialPlayerNode>(fixture.player());
        fixture.seat->removeFromParent();
        fixture.game.root->addNode(seat);
        clearBoard(*fixture.game.model);
        auto& model = *fixture.game.model;
        lay(model, kCentre, makeSector(1, allEdges()));
        // A tile made with {{money()}} has one planet with one money place; with an empty list it
        // has no planet.
        auto ahead =
            makeSector(101, allEdges(), false,
                       c.aheadPlanet ? std::vector<std::vector<Place>>{{money()}} : std::vector<std::vector<Place>>{});
        auto back =
            makeSector(102, allEdges(), false,
                       c.backPlanet ? std::vector<std::vector<Place>>{{money()}} : std::vector<std::vector<Place>>{});
        if (c.aheadHeld) ahead->setOwnerColor(PlayerColor::First());
        if (c.backHeld) back->setOwnerColor(PlayerColor::First());
        // Both beside the inner hex ahead-right: ahead of the centre, and below-right of it.
        lay(model, kF, ahead);
        lay(model, hexIndex(1, 0), back);
        std::shared_ptr<tavimore::logic::player::human::tutorial::TutorialExploreActionRequestPluginNode> third;
        // The step is found by its class name, since a cast to Explore would succeed without
        // telling which exploration was found.
        for (int32_t i = 0; i < seat->nodeCount(); ++i) {
            auto node = seat->getNodeAt(i);
            if (node->getClass().name() == "ThirdExploreActionRequestPluginNode") {
                third = std::dynamic_pointer_cast<Explore>(node);
            }
        }
        ASSERT_NE(third, nullptr);
        // The hex at (1, -1) touches the centre, kF at (0, -1) and the tile at (1, 0), so the two
        // tiles laid above are the held neighbours on either side of it.
        EXPECT_EQ(third->isProperHexSelected(*hexAt(model, kFR)), c.proper);
        // A hex of the middle ring never is, however it is surrounded.
        EXPECT_FALSE(third->isProperHexSelected(*hexAt(model, kFFR)));
    }
}

// --- every step of the script that narrows a normal plugin -----------------

// The request a step's normal plugin takes, in its phase.
struct Gate {
    // The name the node's getClass() reports, which stepNamed() compares.
    std::string className;
    // A function and not a ready request, because some requests are made through the fixture or
    // need its model prepared. It runs after the phase has been set.
    std::function<std::shared_ptr<quandrel::arbiter::request::Request>(TutorialStepsTest&)> request;
    // True puts the game in the Upkeep phase before the request is built, false in the Action
    // phase.
    bool upkeep;
};

class TutorialScriptGateTest : public TutorialStepsTest {
public:
    // The request builders are lambdas that see the fixture through a base reference, and C++ does
    // not let them reach its protected members that way. This method and model() open the two
    // things they need.
    std::shared_ptr<quandrel::arbiter::request::Request> chosenNow(
        const std::shared_ptr<abilities::SpeciesAbility>& ability) {
        return chosen(ability);
    }
    std::shared_ptr<tavimore::model::GameModelNode> model() const { return game.model; }
    // Returns null when the seat has no such step, so a step dropped from the script fails its
    // case by name.
    std::shared_ptr<quandrel::core::Node> stepNamed(const std::string& className) const {
        for (int32_t i = 0; i < seat->nodeCount(); ++i) {
            if (seat->getNodeAt(i)->getClass().name() == className) return seat->getNodeAt(i);
        }
        return nullptr;
    }
};

TEST_F(TutorialScriptGateTest, EachStepTakesItsRequestAtItsKeyOnly) {
    using Fixture = TutorialStepsTest;
    // The inner lambda holds the ability by value, so it lives until the gate is tried. The
    // downcast holds because the fixture handed in below is this test itself.
    auto choice = [](const std::shared_ptr<abilities::SpeciesAbility>& ability) {
        return [ability](Fixture& f) { return static_cast<TutorialScriptGateTest&>(f).chosenNow(ability); };
    };
    const std::vector<Gate> gates{
        {"FirstExploreActionRequestPluginNode", choice(std::make_shared<abilities::ExploreSpeciesAbility>(1, 1)),
         false},
        {"FirstExploreColonizationRequestPluginNode", choice(std::make_shared<core::ColonizeSpeciesAbility>()), false},
        {"SecondExploreActionRequestPluginNode", choice(std::make_shared<abilities::ExploreSpeciesAbility>(1, 1)),
         false},
        {"ThirdExploreActionRequestPluginNode", choice(std::make_shared<abilities::ExploreSpeciesAbility>(1, 1)),
         false},
        {"ImprovedHullResearchActionRequestPluginNode", choice(std::make_shared<abilities::ResearchSpeciesAbility>(1)),
         false},
        {"BuildDreadnoughtBuildActionRequestPluginNode", choice(std::make_shared<abilities::BuildSpeciesAbility>(2)),
         false},
        {"ImprovedHullUpgradeActionRequestPluginNode", choice(std::make_shared<abilities::UpgradeSpeciesAbility>(3)),
         false},
        {"MoveShipsMoveActionRequestPluginNode", choice(std::make_shared<abilities::MoveSpeciesAbility>(3)), false},
        {"AncientCombatRetreatRequestPluginNode",
         [](Fixture&) {
             return std::make_shared<requests::combat::BattleRetreatRequest>(kF, ShipType::Interceptor(),
                                                                             PlayerColor::First());
         },
         false},
        {"AncientCombatAssignHitsRequestPluginNode",
         [](Fixture&) { return std::make_shared<requests::combat::AssignHitsRequest>(); }, false},
        {"AncientCombatTakeControlRequestPluginNode",
         [](Fixture&) { return std::make_shared<requests::combat::TakeControlRequest>(); }, false},
        {"AncientCombatChooseShipPartFromDiscoveryRequestPluginNode",
         [](Fixture& f) {
             // The discoveries of the model are replaced with a single ancient ship part before
             // the request is built, so the step meets the one kind of tile it is about.
             auto tiles = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
             tiles->add(std::make_shared<tavimore::model::discovery::AncientShipPartDiscovery>(2, 0));
             static_cast<TutorialScriptGateTest&>(f).model()->setDiscoveries(tiles);
             auto taken = std::make_shared<requests::discovery::DiscoveryRequest>(0);
             taken->setGetDiscovery(true);
             return taken;
         },
         false},
        {"AncientCombatColonizeChooseActionRequestPluginNode",
         [](Fixture&) { return std::make_shared<ChooseActionRequest>(PlayerColor::First()); }, true},
        {"AncientCombatUpkeepColonizationRequestPluginNode", choice(std::make_shared<core::ColonizeSpeciesAbility>()),
         true},
        {"RoundTwoBankruptcyRequestPluginNode",
         [](Fixture&) { return std::make_shared<requests::upkeep::BankruptcyRequest>(); }, true},
    };
    for (const auto& gate : gates) {
        SCOPED_TRACE(gate.className);
        auto node = stepNamed(gate.className);
        ASSERT_NE(node, nullptr);
        auto& plugin = dynamic_cast<quandrel::arbiter::player::PlayerPluginNode&>(*node);
        game.model->setGamePhase(gate.upkeep ? GamePhaseType::Upkeep() : GamePhaseType::Action());
        TutorialStepKey key;
        // Steps come in two kinds. Most carry their key as a TutorialScriptStep; the others must
        // be a TutorialSkipUpkeepPluginNode, which gives round and action count separately. The
        // cast to a reference throws if a node is neither, so a new kind of step cannot slip
        // through unchecked.
        if (auto* step = dynamic_cast<tutorial::TutorialScriptStep*>(node.get())) {
            key = step->stepKey();
        } else {
            auto& upkeep = dynamic_cast<tutorial::TutorialSkipUpkeepPluginNode&>(*node);
            key = {upkeep.requiredRoundNumber(), upkeep.requiredActionsCount()};
        }
        auto request = gate.request(*this);
        at(key.round, key.actionCount);
        // The plugin is asked directly and not through the seat, so the answer is its own and no
        // other step can take the request first.
        EXPECT_TRUE(plugin.canHandleRequest(request));
        // The same request is tried one action later and one round later. For a key of (1, 9)
        // these are (1, 10) and (2, 9), which shows that both halves of the key must match.
        for (const TutorialStepKey other :
             {TutorialStepKey{key.round, key.actionCount + 1}, TutorialStepKey{key.round + 1, key.actionCount}}) {
            at(other.round, other.actionCount);
            EXPECT_FALSE(plugin.canHandleRequest(request)) << other.toString();
        }
    }
}

// --- colonization ---------------------------------------------------------

// First holds a tile with two planets of one money place each.
class TutorialColonizationTest : public TutorialStepsTest {
protected:
    void setUp(int32_t colonyShips, bool upkeep) {
        clearBoard(*game.model);
        // Two planets with one place each allow two cubes at most, so a plan can end for lack of
        // planets or, with fewer ships, for lack of ships.
        auto home = makeSector(1, allEdges(), false, {{money()}, {money()}});
        home->setOwnerColor(PlayerColor::First());
        lay(*game.model, kCentre, home);
        player()->setCurrentColonyShips(colonyShips);
        game.model->setGamePhase(upkeep ? GamePhaseType::Upkeep() : GamePhaseType::Action());
        // Both steps take the same colonize request, and the key decides between them: (1, 9) in
        // the Upkeep phase brings the upkeep colonization, (0, 1) in the Action phase the first
        // one.
        upkeep ? at(1, 9) : at(0, 1);
        request = chosen(std::make_shared<core::ColonizeSpeciesAbility>());
        ASSERT_TRUE(paused(ask(request)));
        bar->settle();
    }
    using Colonization = tavimore::logic::player::human::plugin::upkeep::HumanPlayerUpkeepColonizationRequestPluginNode;
    // The normal plugin's type fits both tutorial steps, so the helpers serve both tests, and each
    // test then checks which step it really has.
    std::shared_ptr<Colonization> colonization() const { return active<Colonization>(); }
    // Plans planets 0, 1 and so on of the home tile. The count must not exceed the two planets
    // that setUp() lays.
    void plan(int32_t planets) {
        for (int32_t p = 0; p < planets; ++p) {
            colonization()->onPlanetSelected(kCentre, p);
            bar->settle();
        }
    }
    std::shared_ptr<ChooseActionRequest> request;
};

// Accept depends on the number two alone. With one ship and one cube planned nothing more can be
// done, yet accept stays off ("000"); with two ships and two cubes it is on ("100"). The middle
// digit, cancel, is never set.
TEST_F(TutorialColonizationTest, TheFirstColonizationAcceptsExactlyTwoCubesAndNeverCancels) {
    struct Case {
        int32_t ships;
        int32_t planned;
        std::string enabled;
    };
    // The normal plugin would enable accept and cancel with any plan, and
    // with no ship left whatever was planned.
    for (const Case& c :
         {Case{3, 0, "000"}, Case{3, 1, "000"}, Case{3, 2, "100"}, Case{1, 1, "000"}, Case{2, 2, "100"}}) {
        SCOPED_TRACE(std::to_string(c.ships) + " ships, " + std::to_string(c.planned) + " planned");
        seat->resetActivePlugin();
        // The seat is shared by the cases, so old pages must go before the exact comparison below.
        pageSeat->pages.clear();
        setUp(c.ships, false);
        ASSERT_NE(std::dynamic_pointer_cast<tutorial::FirstExploreColonizationRequestPluginNode>(colonization()),
                  nullptr);
        EXPECT_EQ(pages(), (std::vector<std::string>{"tutorial_first_explore_colonization.html"}));
        plan(c.planned);
        EXPECT_EQ(colonization()->colonizedData().size(), static_cast<size_t>(c.planned));
        EXPECT_EQ(bar->enabled, c.enabled);
        bar->settle();
    }
}

// Here accept waits until nothing more can be planned, whichever runs out first. With three ships
// that takes both planets; with one ship a single cube is enough, and the text tells the two
// endings apart.
TEST_F(TutorialColonizationTest, TheUpkeepColonizationHasAcceptAloneEnabledOnceEveryPlanetIsPlanned) {
    struct Case {
        int32_t ships;
        int32_t planned;
        std::string text;
        std::string enabled;
    };
    for (const Case& c : {Case{3, 0, "COLONIZATION_INFO_TEXT", "000"}, Case{3, 1, "COLONIZATION_INFO_TEXT", "000"},
                          Case{3, 2, "COLONIZATION_NO_MORE_PLANETS_TEXT", "100"},
                          Case{1, 1, "COLONIZATION_NO_MORE_SHIPS_INFO_TEXT", "100"}}) {
        SCOPED_TRACE(std::to_string(c.ships) + " ships, " + std::to_string(c.planned) + " planned");
        seat->resetActivePlugin();
        pageSeat->pages.clear();
        // The checks of appendControls look through the whole log, so the calls of the case before
        // must be gone.
        bar->calls.clear();
        setUp(c.ships, true);
        ASSERT_NE(std::dynamic_pointer_cast<tutorial::AncientCombatUpkeepColonizationRequestPluginNode>(colonization()),
                  nullptr);
        EXPECT_EQ(pages(), (std::vector<std::string>{"tutorial_combat_colonization.html"}));
        plan(c.planned);
        EXPECT_EQ(bar->text, c.text);
        EXPECT_EQ(bar->enabled, c.enabled);
        // The digits here are the controls put on the bar, not the enabled ones: accept alone,
        // where 110 would add cancel.
        EXPECT_TRUE(called(*bar, "appendControls 100"));
        EXPECT_FALSE(called(*bar, "appendControls 110"));
        bar->settle();
    }
}

TEST_F(TutorialStepsTest, AfterTheBattleTheUpkeepOffersColonizationEvenWithoutShipsOrPlanets) {
    clearBoard(*game.model);
    game.model->setGamePhase(GamePhaseType::Upkeep());
    auto actions = player()->availableActions();
    // The list is rebuilt so that positions are known: colonize is 0 and pass is 1.
    actions->clear();
    actions->add(std::make_shared<core::ColonizeSpeciesAbility>());
    actions->add(std::make_shared<core::PassSpeciesAbility>());
    player()->setCurrentColonyShips(0);
    at(1, 9);
    auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
    ask(request);
    // Colonize is chosen without the person being asked, although there is no colony ship and the
    // cleared board has no planet.
    EXPECT_EQ(request->choseActionIndex(), 0);
    EXPECT_TRUE(seat->upkeepColonizationProcessed());
    // Handed on to the step of the same key: the upkeep colonization.
    EXPECT_NE(active<tutorial::AncientCombatUpkeepColonizationRequestPluginNode>(), nullptr);
}

// --- research, build, upgrade, move and bankruptcy --------------------------

TEST_F(TutorialStepsTest, TheResearchStepCountsOnlyTheImprovedHull) {
    // Both technologies are put on the track and the science is plentiful, so the refusal of the
    // plasma cannon comes from the step and not from supply or cost.
    for (const char* name : {"plasma-cannon", "improved-hull"}) {
        game.model->researchTrack()->addTechnology(game.model->technologyWithName(name));
    }
    player()->setResources(200, *ResourceType::Science());
    at(1, 0);
    ASSERT_TRUE(paused(ask(chosen(std::make_shared<abilities::ResearchSpeciesAbility>(1)))));
    auto step = active<tutorial::ImprovedHullResearchActionRequestPluginNode>();
    ASSERT_NE(step, nullptr);
    bar->settle();
    EXPECT_EQ(pages(), (std::vector<std::string>{"tutorial_research_action.html"}));
    // Plays the end of a drag in the interface, where the technology dropped is known by its name.
    auto drop = [this](const char* name) {
        auto event = std::make_shared<events::UIControllerResearchEvent>(events::UIControllerResearchEvent::FINISHED);
        ui->dispatchEvent(event->resetTechnologyName(name));
    };
    drop("plasma-cannon");
    // The refused drop uses nothing up: the count is still 1, no name is recorded, and cancel
    // remains the one control enabled.
    EXPECT_EQ(step->researchCount(), 1);
    EXPECT_TRUE(step->researchedNames().empty());
    EXPECT_EQ(bar->enabled, "010");
    drop("improved-hull");
    EXPECT_EQ(step->researchedNames(), (std::vector<std::string>{"improved-hull"}));
    // With the improved hull planned, accept joins cancel.
    EXPECT_EQ(bar->enabled, "110");
}

// First's tiles ahead (one interceptor), on the centre (two) and behind (none).
class TutorialMapStepsTest : public TutorialStepsTest {
protected:
    TutorialMapStepsTest() {
        clearBoard(*game.model);
        auto home = makeSector(1, allEdges());
        auto ahead = makeSector(101, allEdges());
        auto behind = makeSector(102, allEdges());
        for (const auto& tile : {home, ahead, behind}) tile->setOwnerColor(PlayerColor::First());
        lay(*game.model, kCentre, home);
        lay(*game.model, kF, ahead);
        lay(*game.model, kB, behind);
        home->addShips(2, *PlayerColor::First(), *ShipType::Interceptor());
        ahead->addShips(1, *PlayerColor::First(), *ShipType::Interceptor());
        // The player's own count of ships is kept equal to the board: two on the centre and one
        // ahead make three.
        player()->addShips(3, *ShipType::Interceptor());
        // Every resource is plentiful, so no choice in these tests is refused for its cost.
        for (const auto& type : ResourceType::all()) player()->setResources(100, *type);
    }
};

TEST_F(TutorialMapStepsTest, TheBuildStepTakesAHexWithOneShipAndBuildsTheDreadnoughtAlone) {
    at(1, 2);
    ASSERT_TRUE(paused(ask(chosen(std::make_shared<abilities::BuildSpeciesAbility>(2)))));
    auto step = active<tutorial::BuildDreadnoughtBuildActionRequestPluginNode>();
    ASSERT_NE(step, nullptr);
    bar->settle();
    EXPECT_EQ(pages(), (std::vector<std::string>{"tutorial_build_action.html"}));
    // Both hexes belong to First, so it is the number of ships, two and none, that rules them out.
    for (int32_t hex : {kCentre, kB}) {
        tap(hex);  // two ships, none
        EXPECT_EQ(step->selectedIdx(), NO_HEX);
    }
    // Cleared so that entries 0 and 1 are the first effects of the tap on kF. The page must come
    // before the popup it explains.
    popups->calls.clear();
    tap(kF);
    EXPECT_EQ(step->selectedIdx(), kF);
    ASSERT_GE(popups->calls.size(), 2u);
    EXPECT_EQ(popups->calls[0], "page tutorial_build_action_popup.html");
    EXPECT_EQ(popups->calls[1], "showBuildPopup");
    // A null ship means that a structure was picked; the event's type and its content are chosen
    // by the same test, so they cannot disagree.
    auto pick = [this](const std::shared_ptr<ShipType>& ship,
                       const std::shared_ptr<tavimore::model::structure::SpaceStructureType>& structure) {
        auto event = std::make_shared<events::PopupControllerBuildEvent>(
            ship ? events::PopupControllerBuildEvent::SHIP_SELECTED
                 : events::PopupControllerBuildEvent::STRUCTURE_SELECTED);
        popups->dispatchEvent(ship ? event->resetShip(ship) : event->resetStructure(structure));
    };
    // Refused picks leave the step open: after the interceptor and the orbital nothing is planned,
    // and the dreadnought can still be chosen.
    pick(ShipType::Interceptor(), nullptr);
    pick(nullptr, tavimore::model::structure::SpaceStructureType::Orbital());
    EXPECT_TRUE(step->buildData().empty());
    pick(ShipType::Dreadnought(), nullptr);
    ASSERT_EQ(step->buildData().size(), 1u);
    EXPECT_EQ(step->buildData()[0].shipType, ShipType::Dreadnought());
    EXPECT_EQ(step->buildData()[0].idx, kF);
}

TEST_F(TutorialMapStepsTest, TheMoveStepGoesFromShipsWithoutAncientsToANeighbourWithAncientsOtherThanTheCentre) {
    // Ancients on the centre, on the tile ahead-ahead and two steps out to
    // the right of the tile ahead (by way of an empty tile).
    auto& model = *game.model;
    // The centre now has ancients beside First's two interceptors, so it is wrong as a source and,
    // being the centre, as a destination too.
    hexAt(model, kCentre)->sector()->addShips(1, *PlayerColor::Ancient(), *ShipType::Interceptor());
    lay(model, kFF, makeSector(201, allEdges()))
        ->sector()
        ->addShips(1, *PlayerColor::Ancient(), *ShipType::Interceptor());
    lay(model, kFFR, makeSector(202, allEdges()));
    lay(model, kFFRFR, makeSector(301, allEdges()))
        ->sector()
        ->addShips(1, *PlayerColor::Ancient(), *ShipType::Interceptor());
    auto ahead = hexAt(model, kF)->sector();
    // The tile ahead needs a second interceptor because both moves of this test start from it.
    ahead->addShips(1, *PlayerColor::First(), *ShipType::Interceptor());
    player()->addShips(1, *ShipType::Interceptor());
    // First also has a ship among the ancients ahead-ahead.
    hexAt(model, kFF)->sector()->addShips(1, *PlayerColor::First(), *ShipType::Interceptor());
    // First now has five ships in both places: two on the centre, two ahead and one ahead-ahead.
    player()->addShips(1, *ShipType::Interceptor());
    at(1, 6);
    ASSERT_TRUE(paused(ask(chosen(std::make_shared<abilities::MoveSpeciesAbility>(3)))));
    auto step = active<tutorial::MoveShipsMoveActionRequestPluginNode>();
    ASSERT_NE(step, nullptr);
    bar->settle();
    EXPECT_EQ(pages(), (std::vector<std::string>{"tutorial_move_action.html"}));
    for (int32_t hex : {kFF, kCentre, kB}) {
        tap(hex);  // ancients there; ancients and First's ships; no ships
        EXPECT_EQ(step->sourceIdx(), NO_HEX);
    }
    // Answers the ship popup that follows the choice of a source; only then does the step go on to
    // the destination.
    auto pickInterceptor = [this] {
        auto event =
            std::make_shared<events::PopupControllerMoveShipEvent>(events::PopupControllerMoveShipEvent::SELECTED);
        popups->dispatchEvent(event->resetShipType(ShipType::Interceptor()));
        bar->settle();
    };
    tap(kF);
    bar->settle();
    EXPECT_EQ(step->sourceIdx(), kF);
    pickInterceptor();
    EXPECT_EQ(pages().back(), "tutorial_move_action_destination.html");
    // Copied before any tap, since a tap may change what the step offers.
    const auto reachable = step->destinationHexIdxes();
    for (int32_t hex : {kCentre, kFFRFR, kFFR}) {
        SCOPED_TRACE(hex);
        // The hex two steps away is tapped only if the step lists it as a destination; otherwise
        // there is nothing for the tap to choose. The other two are tapped in any case.
        if (hex != kFFRFR || std::find(reachable.begin(), reachable.end(), hex) != reachable.end()) {
            tap(hex);  // the centre; two steps away; no ancients
            EXPECT_TRUE(step->moveData().empty());
        }
    }
    tap(kFF);
    bar->settle();
    ASSERT_EQ(step->moveData().size(), 1u);
    EXPECT_EQ(pages().back(), "tutorial_move_action_2.html");
    // One move is not enough: accept is still off and only cancel can be used. The second move
    // from kF to kFF turns it on below.
    EXPECT_EQ(bar->enabled, "010");
    // Counted after the page that follows the first move, so any page shown while the second is
    // being chosen would raise the number.
    const size_t shown = pages().size();
    tap(kF);
    bar->settle();
    pickInterceptor();
    EXPECT_EQ(pages().size(), shown) << "the destination page comes with the first move only";
    tap(kFF);
    bar->settle();
    EXPECT_EQ(step->moveData().size(), 2u);
    EXPECT_EQ(bar->enabled, "110");
}

TEST_F(TutorialStepsTest, TheUpgradeStepPutsTheImprovedHullIntoEmptySlotsOfTwoBlueprintsAndRemovesNothing) {
    // Adds to the player's stock. Three hulls are more than the two that get placed, and there is
    // one computer, so no refusal below can be put down to a missing part.
    auto supply = [this](const char* name, int32_t count) {
        player()->shipParts()->addCount(runtime::Value(game.model->shipPartForName(name)), count);
    };
    supply("improved-hull", 3);
    supply("electron-computer", 1);
    // Finds the first empty slot of the species' own blueprint, or -1 if it is full. The test thus
    // does not depend on how a blueprint is laid out, and the assertions below stop it if one has
    // no room.
    auto freeSlot = [this](const std::shared_ptr<ShipType>& type) {
        auto design = player()->species()->shipDesignForType(*type);
        for (int32_t slot = 0; slot < design->size(); ++slot) {
            if (!design->shipPartAtIndex(slot)) return slot;
        }
        return -1;
    };
    const int32_t interceptorSlot = freeSlot(ShipType::Interceptor());
    const int32_t dreadnoughtSlot = freeSlot(ShipType::Dreadnought());
    const int32_t cruiserSlot = freeSlot(ShipType::Cruiser());
    ASSERT_GE(interceptorSlot, 0);
    ASSERT_GE(dreadnoughtSlot, 0);
    ASSERT_GE(cruiserSlot, 0);
    at(1, 4);
    ASSERT_TRUE(paused(ask(chosen(std::make_shared<abilities::UpgradeSpeciesAbility>(3)))));
    auto step = active<tutorial::ImprovedHullUpgradeActionRequestPluginNode>();
    ASSERT_NE(step, nullptr);
    bar->settle();
    EXPECT_EQ(pages(), (std::vector<std::string>{"tutorial_upgrade_action.html"}));

    ui->calls.clear();
    // Starting to drag the computer must mark no slots at all, neither the tutorial's nor the
    // normal ones; the hull then brings the tutorial's marking.
    step->onUpgradeStarted("electron-computer");
    EXPECT_FALSE(called(*ui, "updateValidSlotsForTutorialUpgrade"));
    EXPECT_FALSE(called(*ui, "updateValidSlotsForUpgrade"));
    step->onUpgradeStarted("improved-hull");
    EXPECT_TRUE(called(*ui, "updateValidSlotsForTutorialUpgrade"));

    // The rows are drops on one and the same step, so their order matters: planned is the total
    // after the drop, not what the drop added.
    struct Drop {
        const char* part;
        std::shared_ptr<ShipType> type;
        int32_t slot;
        size_t planned;
        std::string enabled;
    };
    const std::vector<Drop> drops{
        {"electron-computer", ShipType::Interceptor(), interceptorSlot, 0, "010"},
        {"improved-hull", ShipType::Cruiser(), cruiserSlot, 0, "010"},
        {"improved-hull", ShipType::Interceptor(), 0, 0, "010"},  // the printed cannon's slot
        {"improved-hull", ShipType::Interceptor(), interceptorSlot, 1, "010"},
        {"improved-hull", ShipType::Dreadnought(), dreadnoughtSlot, 2, "110"},
    };
    // The first three drops fail for the part, for the blueprint and for the occupied slot, and
    // leave the plan at 0. The hull on the interceptor makes it 1, still without accept, and the
    // one on the dreadnought makes it 2 and enables accept.
    for (const auto& drop : drops) {
        SCOPED_TRACE(std::string(drop.part) + " " + drop.type->toString() + " " + std::to_string(drop.slot));
        step->onUpgradeFinished(drop.part, drop.type, drop.slot);
        EXPECT_EQ(step->upgradeData().size(), drop.planned);
        EXPECT_EQ(bar->enabled, drop.enabled);
    }
    // Removing a part is ignored as a whole: no downgrade is recorded and the two planned hulls
    // stay.
    step->onDowngradeFinished(ShipType::Interceptor(), 1);
    EXPECT_TRUE(step->downgradeData().empty());
    EXPECT_EQ(step->upgradeData().size(), 2u);
}

TEST_F(TutorialStepsTest, TheBankruptcyStepGivesUpOnlySectorsWithoutPlanets) {
    clearBoard(*game.model);
    // The three tiles are alike in owner, so only the planets tell them apart: the home tile and
    // the one behind have one each, the one ahead has none.
    auto home = makeSector(1, allEdges(), false, {{money()}});
    auto bare = makeSector(101, allEdges());
    auto planet = makeSector(102, allEdges(), false, {{science()}});
    for (const auto& tile : {home, bare, planet}) tile->setOwnerColor(PlayerColor::First());
    lay(*game.model, kCentre, home);
    lay(*game.model, kF, bare);
    lay(*game.model, kB, planet);
    game.model->setGamePhase(GamePhaseType::Upkeep());
    // A debt of 20 money gives the bankruptcy something to settle, so the request pauses for the
    // person.
    player()->setResources(-20, *ResourceType::Money());
    at(1, 11);
    ASSERT_TRUE(paused(ask(std::make_shared<requests::upkeep::BankruptcyRequest>())));
    auto step = active<tutorial::RoundTwoBankruptcyRequestPluginNode>();
    ASSERT_NE(step, nullptr);
    bar->settle();
    EXPECT_EQ(pages(), (std::vector<std::string>{"tutorial_bankruptcy.html"}));
    // Reads the seat's uiGameModel(), where a sector given up shows before the answer is sent. A
    // null owner means it was given up.
    auto owner = [this](int32_t hex) { return hexAt(*seat->uiGameModel(), hex)->sector()->ownerColor(); };
    // The sector with a planet is tried first, while nothing has been given up yet, so its refusal
    // cannot come from a debt already covered.
    step->onHexSelected(kB);
    EXPECT_EQ(owner(kB), PlayerColor::First());
    step->onHexSelected(kF);
    EXPECT_EQ(owner(kF), nullptr);
}

}  // namespace
