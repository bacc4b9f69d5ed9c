// The tutorial seat: its plugin order, the step key, the forced
// colonization, each step family at its key and the normal set beyond.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "tavimore/TutorialUIGameRootNode.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/player/human/tutorial/TutorialDiscoveryRequestPlugin.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialForceColonizationPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"
#include "tavimore/logic/player/human/tutorial/TutorialSkipUpkeepPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::GamePhaseType;
using tavimore::model::ResourceType;
namespace abilities = tavimore::model::speciesability;
namespace core = tavimore::model::speciesability::coreability;
namespace tutorial = tavimore::logic::player::human::tutorial;
namespace events = tavimore::display::navigation::screens::game::controllers::event;
using tutorial::TutorialStepKey;

namespace {

// The pages go into the bar's log, so their order against the bar shows.
class PageRecordingSeat : public tutorial::TutorialPlayerNode {
public:
    // The log is a plain pointer that this seat does not own. The fixture holds the bar behind it,
    // which must live for as long as the seat may show a page.
    PageRecordingSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player, Steps steps,
                      const humantest::CallLog* log)
        : TutorialPlayerNode(std::move(player), std::move(steps)), _log(log) {}
    void showTutorialPage(const std::string& pageID) override {
        // A page goes into two lists: `pages` tells which ones were shown, the bar's log tells
        // when. A test that finds the bar's calls empty has therefore also shown that no page came
        // up.
        pages.push_back(pageID);
        _log->record("page " + pageID);
    }
    std::vector<std::string> pages;

private:
    const humantest::CallLog* _log;
};

const char* const EXPLORE_PAGE = "tutorial_first_explore.html";
const char* const PASS_PAGE = "tutorial_first_explore_pass.html";
const char* const DISCOVERY_PAGE = "tutorial_second_explore_discovery.html";

// Steps of each family, declared as the script declares its own; named
// apart here so that the order shows.
tutorial::TutorialPlayerNode::Steps fourSteps() {
    using quandrel::core::Node;
    // The keys leave gaps on purpose of the tests: (0, 1) has no step here and falls to the forced
    // colonization, and (0, 3) falls to the normal choice. The last argument of each is the node
    // name; the upkeep step takes no page.
    return {
        Node::create<tutorial::TutorialExploreChooseActionRequestPluginNode>(TutorialStepKey{0, 0}, EXPLORE_PAGE,
                                                                           "ExploreStep"),
        Node::create<tutorial::TutorialPassChooseActionRequestPluginNode>(TutorialStepKey{0, 2}, PASS_PAGE, "PassStep"),
        Node::create<tutorial::TutorialDiscoveryRequestPlugin>(TutorialStepKey{0, 4}, DISCOVERY_PAGE, "DiscoveryStep"),
        Node::create<tutorial::TutorialSkipUpkeepPluginNode>(TutorialStepKey{0, 9}, "SkipUpkeepStep"),
    };
}

// A seat's plugins are its child nodes, so their names in child order show the order of the
// plugins.
std::vector<std::string> pluginNames(const quandrel::core::ContainerNode& seat) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < seat.nodeCount(); ++i) names.push_back(seat.getNodeAt(i)->name());
    return names;
}

// First, the current player of round 0, is offered explore, move, colonize,
// trade and pass, and holds the steps above.
class TutorialSeatTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    // The base fixture has already placed a plain human seat. It is taken out before the recording
    // seat goes in, so that First has one seat, and `seat` is pointed at the new one because ask()
    // and the other helpers go through it.
    TutorialSeatTest() {
        seat->removeFromParent();
        tutorialSeat = quandrel::core::Node::create<PageRecordingSeat>(player(), fourSteps(), bar.get());
        seat = tutorialSeat;
        game.root->addNode(seat);
        clearBoard(*game.model);
        game.model->setCurrentRound(0);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        auto actions = player()->availableActions();
        actions->clear();
        // The order of the adds fixes the indexes expected throughout these tests: explore 0, move
        // 1, colonize 2, trade 3, pass 4.
        actions->add(std::make_shared<abilities::ExploreSpeciesAbility>());
        actions->add(std::make_shared<abilities::MoveSpeciesAbility>());
        actions->add(std::make_shared<core::ColonizeSpeciesAbility>());
        actions->add(std::make_shared<core::TradeSpeciesAbility>());
        actions->add(std::make_shared<core::PassSpeciesAbility>());
        // All resources are emptied first and the money is set afterwards; the other way round the
        // loop would wipe out the 50.
        for (const auto& type : tavimore::model::ResourceType::all()) player()->setResources(0, *type);
        player()->setResources(50, *tavimore::model::ResourceType::Money());
        // Without a colony ship a choice is not turned into a colonization. layColonizablePlanet()
        // puts one ship back for the tests that want it.
        player()->setCurrentColonyShips(0);
    }
    // The round and the number of actions answered in it.
    void at(int32_t round, int32_t actions) {
        // A step key is read from the live round and the size of the action history, so setting
        // both moves the script. at(0, 2) leaves two moves in the history and reaches the pass
        // step; what kind of actions they are plays no part.
        game.model->setCurrentRound(round);
        player()->actionHistory()->clear();
        for (int32_t i = 0; i < actions; ++i) {
            player()->actionHistory()->add(std::make_shared<abilities::MoveSpeciesAbility>());
        }
    }
    std::shared_ptr<ChooseActionRequest> choice() { return std::make_shared<ChooseActionRequest>(PlayerColor::First()); }
    std::string activeName() const { return seat->activePlugin() ? seat->activePlugin()->name() : "<none>"; }
    static bool called(const humantest::CallLog& log, const std::string& call) {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    // The actions the bar is built from: the UI clone's current player's.
    std::vector<std::string> cloneActions() const {
        // Empty when the seat has no clone, so an empty list means that the choice was not
        // narrowed.
        std::vector<std::string> names;
        auto clone = seat->uiPlayerModel();
        if (!clone) return names;
        auto actions = clone->availableActions();
        for (int32_t i = 0; i < actions->size(); ++i) names.push_back(actions->at(i)->getClass().name());
        return names;
    }
    void layColonizablePlanet() {
        // Gives First everything a colonization needs: an owned sector with a science planet, and
        // a colony ship.
        auto sector = makeSector(1, allEdges(), false, {{science()}});
        sector->setOwnerColor(PlayerColor::First());
        lay(*game.model, 0, sector);
        player()->setCurrentColonyShips(1);
    }

    // The same node as `seat`, kept under its own type so that `pages` can be read.
    std::shared_ptr<PageRecordingSeat> tutorialSeat;
};

}  // namespace

// The round decides first and the action count breaks ties, so (1, 11) comes before (2, 0)
// although 11 is more than 0. The turned-round pairs and the equal pair check that the order is
// strict.
TEST(TutorialStepKey, KeysOrderByRoundThenByActionCount) {
    struct Case {
        TutorialStepKey a;
        TutorialStepKey b;
        bool less;
    };
    const std::vector<Case> cases{
        {{0, 0}, {0, 1}, true},  {{0, 9}, {1, 0}, true},  {{1, 11}, {2, 0}, true},
        {{1, 0}, {0, 9}, false}, {{1, 4}, {1, 4}, false}, {{2, 0}, {1, 11}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.toString() + " < " + c.b.toString());
        EXPECT_EQ(c.a < c.b, c.less);
    }
    EXPECT_EQ((TutorialStepKey{1, 4}), (TutorialStepKey{1, 4}));
    // The same two numbers swapped give another key, so equality must compare them place by place.
    EXPECT_NE((TutorialStepKey{1, 4}), (TutorialStepKey{4, 1}));
    EXPECT_EQ((TutorialStepKey{1, 11}).toString(), "(1, 11)");
}

TEST_F(TutorialSeatTest, TheKeyIsTheLiveRoundAndTheSizeOfTheSeatsActionHistory) {
    // The sender, the pass plugin and the forced colonization stand at 0 to 2, so the first step
    // is at 3. The name check comes before the cast below, which throws for a node of another
    // type.
    auto step = seat->getNodeAt(3);
    ASSERT_EQ(step->name(), "ExploreStep");
    auto& plugin = dynamic_cast<tavimore::logic::player::TavimorePlayerPluginNode&>(*step);
    EXPECT_EQ(TutorialStepKey::current(plugin), (TutorialStepKey{0, 0}));
    at(1, 3);
    EXPECT_EQ(TutorialStepKey::current(plugin), (TutorialStepKey{1, 3}));
    // The clone is not read: only the live model names the moment.
    seat->cloneGameModel();
    // The clone is put into round 5 while the live game stays in round 1. The key must still read
    // (1, 3), or a step's own changes to its clone could move the script.
    seat->uiGameModel()->setCurrentRound(5);
    EXPECT_EQ(TutorialStepKey::current(plugin), (TutorialStepKey{1, 3}));
}

TEST_F(TutorialSeatTest, AStepKeepsTheNodeNameOfThePluginItNarrows) {
    // Built without arguments, the steps take the names of the normal plugins. The steps in
    // fourSteps() pass names of their own, which is why those tests can tell them apart by name().
    EXPECT_EQ(quandrel::core::Node::create<tutorial::TutorialPassChooseActionRequestPluginNode>()->name(),
              "HumanPlayerChooseActionRequestPlugin");
    EXPECT_EQ(quandrel::core::Node::create<tutorial::TutorialDiscoveryRequestPlugin>()->name(),
              "HumanPlayerDiscoveryRequestPlugin");
    EXPECT_EQ(quandrel::core::Node::create<tutorial::TutorialSkipUpkeepPluginNode>()->name(),
              "HumanPlayerUpkeepChooseActionPlugin");
}

TEST_F(TutorialSeatTest, TheSenderThePassTheForcedColonizationTheStepsThenTheNormalSet) {
    // A plain human seat for the same player supplies the normal set, so the expected order
    // follows it and is not written out here.
    auto normal = quandrel::core::Node::create<tavimore::logic::player::human::HumanPlayerNode>(player());
    std::vector<std::string> expected{"HumanPlayerAutomatedRequestSenderPlugin", "HumanPlayerPassActionRequestPlugin",
                                      "TutorialForceColonizationPlugin",         "ExploreStep",
                                      "PassStep",                                "DiscoveryStep",
                                      "SkipUpkeepStep"};
    const auto normalNames = pluginNames(*normal);
    // Starts at the second name because the first, the request sender, already stands at the head
    // of the expected list and must not appear twice.
    expected.insert(expected.end(), normalNames.begin() + 1, normalNames.end());
    EXPECT_EQ(pluginNames(*seat), expected);
    EXPECT_EQ(seat->name(), "First");

    // The script's own seat has the same frame around its steps.
    auto scripted = quandrel::core::Node::create<tutorial::TutorialPlayerNode>(player());
    const auto names = pluginNames(*scripted);
    // Guards the two lookups by index that follow.
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[1], "HumanPlayerPassActionRequestPlugin");
    EXPECT_EQ(names[2], "TutorialForceColonizationPlugin");
    // Compares the tail: if the normal seat had ten names, the last nine of the scripted seat must
    // match the second to the tenth. How many steps the script holds in between does not matter.
    EXPECT_TRUE(std::equal(normalNames.begin() + 1, normalNames.end(), names.end() - (normalNames.size() - 1)));
}

TEST_F(TutorialSeatTest, AnExploreStepOffersOnlyExploreShowsItsPageBeforeTheRefillAndIgnoresTheShortcuts) {
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeName(), "ExploreStep");
    EXPECT_EQ(tutorialSeat->pages, (std::vector<std::string>{EXPLORE_PAGE}));
    ASSERT_GE(bar->calls.size(), 2u);
    // The page is logged before the bar is hidden for its refill, so the person sees the
    // explanation before the buttons change.
    EXPECT_EQ(bar->calls[0], std::string("page ") + EXPLORE_PAGE);
    EXPECT_EQ(bar->calls[1], "callWhileHidden");
    EXPECT_EQ(cloneActions(), (std::vector<std::string>{"ExploreSpeciesAbility"}));
    // Held here so that the clone can still be looked at after the step has let it go.
    auto stepClone = seat->uiGameModel();
    // The live player keeps every action.
    EXPECT_EQ(player()->availableActions()->size(), 5);
    // The same request asked again once the bar is at rest still waits for the person, and the
    // page count below shows that it does not bring the page up a second time.
    EXPECT_TRUE(paused(settleAndAskAgain(request)));
    EXPECT_EQ(tutorialSeat->pages.size(), 1u);

    // Colonizing and trading are in the live list at 2 and 3 but are not offered by this step, so
    // their shortcuts must leave the request unanswered.
    ui->shortcut("colonizationSelectedUIControllerEvent");
    ui->shortcut("exchangeSelectedUIControllerEvent");
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    bar->trigger("explore");
    // The index counts in the live list, where explore is the first action.
    EXPECT_EQ(request->choseActionIndex(), 0);
    // Handed on to the exploration (or, without one, the catch-all), the
    // step lets its clone go.
    logic_test_support::TraceLines trace;
    EXPECT_TRUE(paused(settleAndAskAgain(request)));
    EXPECT_NE(activeName(), "ExploreStep");
    // With no parent left the clone is out of the node tree, although the pointer held above keeps
    // the object itself alive.
    EXPECT_EQ(stepClone->parentNode(), nullptr);
}

TEST_F(TutorialSeatTest, APassStepOffersOnlyPassAndThePassPluginAnswersTheChosenPassAtOnce) {
    at(0, 2);
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeName(), "PassStep");
    EXPECT_EQ(tutorialSeat->pages, (std::vector<std::string>{PASS_PAGE}));
    EXPECT_EQ(cloneActions(), (std::vector<std::string>{"PassSpeciesAbility"}));
    EXPECT_TRUE(paused(settleAndAskAgain(request)));
    bar->trigger("endTurn");
    // Pass is the single entry of the narrowed list, at 0 there, but the request must carry its
    // place in the live list, which is 4.
    EXPECT_EQ(request->choseActionIndex(), 4);
    // Asked again with pass chosen, the seat returns the request itself and no pause, so no
    // further input is waited for.
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    // Each pause made while the person was choosing has been matched by a resume.
    EXPECT_EQ(engine->pausedCount(), 0);
    // Once answered, the seat keeps neither the step nor its clone, so the next request starts
    // from a clean state.
    EXPECT_EQ(seat->activePlugin(), nullptr);
    EXPECT_EQ(seat->uiGameModel(), nullptr);
}

TEST_F(TutorialSeatTest, AChosenPassIsAnsweredByTheFirstPassPluginWhateverTheKey) {
    struct Case {
        int32_t round;
        int32_t actions;
        const char* phase;
    };
    // The keys of the explore, pass and upkeep steps and one without a step. The pass plugin
    // stands before all of them in the seat, so none of the steps gets to see a request that
    // already holds a pass.
    for (const Case& c : {Case{0, 0, "Action"}, Case{0, 2, "Action"}, Case{0, 9, "Upkeep"}, Case{3, 1, "Action"}}) {
        SCOPED_TRACE((TutorialStepKey{c.round, c.actions}).toString());
        at(c.round, c.actions);
        game.model->setGamePhase(std::string(c.phase) == "Action" ? GamePhaseType::Action() : GamePhaseType::Upkeep());
        auto request = choice();
        // Pass is set before the first ask, as if it had been chosen already; 4 is its place in
        // the live list.
        request->setChoseActionIndex(4);
        EXPECT_EQ(answered(ask(request)), request);
        EXPECT_TRUE(tutorialSeat->pages.empty());
        // Empty bar calls also mean that no step began, since a page would be logged there too.
        EXPECT_TRUE(bar->calls.empty());
    }
}

TEST_F(TutorialSeatTest, AtZeroOneTheForcedColonizationChoosesColonizeWithoutShowingTheBar) {
    layColonizablePlanet();
    at(0, 1);
    auto request = choice();
    // The return value is not looked at; the choice the plugin wrote into the request is what
    // counts.
    ask(request);
    // Colonize stands at 2 in the live list.
    EXPECT_EQ(request->choseActionIndex(), 2);
    // The flag must be down again, or the colonization would be requested once more after a later
    // action.
    EXPECT_FALSE(seat->requestColonizationAfterAction());
    // Handed on at once: the choice's bar is never refilled.
    EXPECT_NE(activeName(), "TutorialForceColonizationPlugin");
    // The person has nothing to choose here, so the UI must not be told of available actions even
    // for a moment.
    EXPECT_FALSE(called(*ui, "updateAvailableActions"));
    EXPECT_TRUE(tutorialSeat->pages.empty());
}

TEST_F(TutorialSeatTest, TheForcedColonizationTakesOnlyZeroOneAndWithoutShipsShowsTheWholeBar) {
    // No colony ship: the flag is lowered and the person chooses among every action.
    at(0, 1);
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    // With no ship the plugin keeps the request and shows the bar itself; it does not hand over to
    // the normal choice.
    EXPECT_EQ(activeName(), "TutorialForceColonizationPlugin");
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_FALSE(seat->requestColonizationAfterAction());
    EXPECT_TRUE(called(*bar, "callWhileHidden"));
    // No clone is made, so the bar is filled from the live list with every action.
    EXPECT_EQ(seat->uiGameModel(), nullptr);

    // With one action in another round the normal choice takes it, and
    // does not colonize on its own.
    layColonizablePlanet();
    seat->resetActivePlugin();
    at(1, 1);
    auto later = choice();
    EXPECT_TRUE(paused(ask(later)));
    EXPECT_EQ(activeName(), "HumanPlayerChooseActionRequestPlugin");
    EXPECT_EQ(later->choseActionIndex(), ChooseActionRequest::unsetIndex());
}

TEST_F(TutorialSeatTest, AChoiceAtAKeyWithoutAStepIsTheNormalChoiceWithEveryAction) {
    struct Case {
        int32_t round;
        int32_t actions;
    };
    // (0, 3): an extra action moved the script out of reach; (2, 0) and
    // beyond: after the steps.
    for (const Case& c : {Case{0, 3}, Case{1, 2}, Case{2, 0}, Case{7, 4}}) {
        SCOPED_TRACE((TutorialStepKey{c.round, c.actions}).toString());
        // The request of the case before may still be held by its plugin; dropping it lets the new
        // key be looked at afresh.
        seat->resetActivePlugin();
        bar->calls.clear();
        at(c.round, c.actions);
        auto request = choice();
        EXPECT_TRUE(paused(ask(request)));
        EXPECT_EQ(activeName(), "HumanPlayerChooseActionRequestPlugin");
        EXPECT_TRUE(tutorialSeat->pages.empty());
        EXPECT_EQ(seat->uiGameModel(), nullptr);
        // The shortcuts work again.
        bar->settle();
        ui->shortcut("exchangeSelectedUIControllerEvent");
        // Trade is at 3 in the live list. The same shortcut does nothing during an explore step,
        // so this shows that the limits end with the step.
        EXPECT_EQ(request->choseActionIndex(), 3);
        // Ends the animations that the choice set off, so the next case starts with the bar at
        // rest.
        bar->settle();
    }
}

TEST_F(TutorialSeatTest, ADiscoveryStepShowsItsPageAndEndsOnlyWithTheBonus) {
    auto tiles = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
    // One tile is enough: a reward of 8 money, which leaves the person the usual choice between
    // bonus and victory points.
    tiles->add(std::make_shared<tavimore::model::discovery::ResourceDiscovery>(2, ResourceType::Money(), 8));
    game.model->setDiscoveries(tiles);
    at(0, 4);
    auto request = std::make_shared<DiscoveryRequest>(0);
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeName(), "DiscoveryStep");
    EXPECT_EQ(tutorialSeat->pages, (std::vector<std::string>{DISCOVERY_PAGE}));
    EXPECT_TRUE(called(*popups, "showDiscoveryPopup"));
    auto vp = std::make_shared<events::PopupControllerDiscoveryEvent>(events::PopupControllerDiscoveryEvent::VP);
    // The step ignores the victory points: nothing is queued and the popup's question stays open
    // for the bonus.
    popups->dispatchEvent(vp->reset());
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
    auto bonus = std::make_shared<events::PopupControllerDiscoveryEvent>(events::PopupControllerDiscoveryEvent::BONUS);
    popups->dispatchEvent(bonus->reset());
    EXPECT_TRUE(request->getDiscovery());
    EXPECT_TRUE(seat->readyToSend());
    // Exactly one request is queued, so the refused answer before it has left nothing behind.
    EXPECT_EQ(seat->requestsToSend()->size(), 1);

}

TEST_F(TutorialSeatTest, OffItsKeyADiscoveryIsTheNormalOneWithVictoryPoints) {
    auto tiles = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
    tiles->add(std::make_shared<tavimore::model::discovery::ResourceDiscovery>(2, ResourceType::Money(), 8));
    game.model->setDiscoveries(tiles);
    // The same tile one action earlier. No step has the key (0, 3) here, so the difference in what
    // follows comes from the key alone.
    at(0, 3);
    auto request = std::make_shared<DiscoveryRequest>(0);
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(activeName(), "HumanPlayerDiscoveryRequestPlugin");
    auto vp = std::make_shared<events::PopupControllerDiscoveryEvent>(events::PopupControllerDiscoveryEvent::VP);
    popups->dispatchEvent(vp->reset());
    // Victory points are a full answer for the normal plugin: the bonus is declined and the
    // request is ready to send.
    EXPECT_FALSE(request->getDiscovery());
    EXPECT_TRUE(seat->readyToSend());
    EXPECT_TRUE(tutorialSeat->pages.empty());
}

TEST_F(TutorialSeatTest, ASkipUpkeepStepPassesTheUpkeepEvenWithAPlanetToColonize) {
    layColonizablePlanet();
    game.model->setGamePhase(GamePhaseType::Upkeep());
    at(0, 9);
    auto request = choice();
    // The request comes straight back as the answer, with pass at index 4, though a planet and a
    // ship are at hand.
    EXPECT_EQ(answered(ask(request)), request);
    EXPECT_EQ(request->choseActionIndex(), 4);
    // All three parts of the upkeep are marked as done, so none of them is offered after the step
    // has passed.
    EXPECT_TRUE(seat->upkeepColonizationProcessed());
    EXPECT_TRUE(seat->upkeepDiplomacyProcessed());
    EXPECT_TRUE(seat->upkeepTradeProcessed());
    EXPECT_TRUE(bar->calls.empty());

    // At another key the normal upkeep offers the colonization.
    seat->setUpkeepColonizationProcessed(false);
    seat->setUpkeepDiplomacyProcessed(false);
    seat->setUpkeepTradeProcessed(false);
    at(0, 8);
    auto other = choice();
    ask(other);
    // The same planet and ship now lead to colonize, index 2, which shows that the step at (0, 9)
    // and not the state of the board skipped it.
    EXPECT_EQ(other->choseActionIndex(), 2);
}

// The tutorial root seats its person at the tutorial's seat.
namespace {
class SeatingTutorialRoot : public tavimore::TutorialUIGameRootNode {
public:
    using TutorialUIGameRootNode::TutorialUIGameRootNode;
    // Makes the root's seating step callable from the test, so the kind of seat can be checked
    // without starting a game.
    SeatPtr seatFor(const PlayerModelPtr& player) { return setupHumanPlayer(player); }
};
}  // namespace

TEST_F(TutorialSeatTest, TheTutorialRootSeatsItsPersonAtTheTutorialSeat) {
    auto root = quandrel::core::Node::create<SeatingTutorialRoot>(1.0, false);
    auto person = root->seatFor(player());
    EXPECT_NE(std::dynamic_pointer_cast<tutorial::TutorialPlayerNode>(person), nullptr);
    EXPECT_EQ(person->name(), "First");
}

namespace {

// What the script test compares for one step. A step with several pages has them joined by spaces
// in `page`; one without pages has it empty.
struct DeclaredStep {
    std::string className;
    TutorialStepKey key;
    std::string page;
};

// The key and page of a step of any family; false for another plugin.
bool declared(const quandrel::core::Node& node, DeclaredStep& out) {
    // Filled in before the kind of plugin is known, so it is set even when false is returned; the
    // caller keeps the result just when it is true.
    out.className = node.getClass().name();
    // A step that narrows a normal plugin: its pages, in order, one string.
    if (auto* step = dynamic_cast<const tutorial::TutorialScriptStep*>(&node)) {
        out.key = step->stepKey();
        out.page.clear();
        // Adds a space before every page but the first, so "a.html" and "b.html" become "a.html
        // b.html". The parentheses are needed because + binds tighter than the conditional.
        for (const auto& page : step->stepPages()) out.page += (out.page.empty() ? "" : " ") + page;
        return true;
    }
    if (auto* choice = dynamic_cast<const tutorial::TutorialPlayerChooseActionRequestPluginNode*>(&node)) {
        // The forced colonization belongs to the choice family by type, but it is part of the
        // seat's frame and not a step of the script, so it must not be counted.
        if (dynamic_cast<const tutorial::TutorialForceColonizationPluginNode*>(&node)) return false;
        out.key = {choice->requiredRoundNumber(), choice->requiredActionsCount()};
        out.page = choice->tutorialPopupID();
        return true;
    }
    if (auto* discovery = dynamic_cast<const tutorial::TutorialDiscoveryRequestPlugin*>(&node)) {
        out.key = {discovery->requiredRoundNumber(), discovery->requiredActionsCount()};
        out.page = discovery->tutorialPopupID();
        return true;
    }
    if (auto* upkeep = dynamic_cast<const tutorial::TutorialSkipUpkeepPluginNode*>(&node)) {
        out.key = {upkeep->requiredRoundNumber(), upkeep->requiredActionsCount()};
        // An upkeep step passes without showing anything, so it has no page to read.
        out.page.clear();
        return true;
    }
    // The sender, the pass plugin and the normal set end up here.
    return false;
}

}  // namespace

TEST(TutorialScript, TheDeclaredStepsStandInKeyOrderWithTheirPages) {
    // No player is given: the steps are looked at as child nodes and the seat is not asked
    // anything.
    auto seat = quandrel::core::Node::create<tutorial::TutorialPlayerNode>();
    std::vector<DeclaredStep> steps;
    for (int32_t i = 0; i < seat->nodeCount(); ++i) {
        DeclaredStep step;
        if (declared(*seat->getNodeAt(i), step)) steps.push_back(step);
    }
    // The whole script as one table, in the order of the nodes. A step that is added, moved or
    // given another page must be changed here as well.
    const std::vector<DeclaredStep> expected{
        {"FirstExploreChooseActionRequestPluginNode", {0, 0}, "tutorial_first_explore.html"},
        {"FirstExploreActionRequestPluginNode", {0, 0},
         "tutorial_first_explore_action.html tutorial_first_explore_sector.html tutorial_first_explore_rotate.html "
         "tutorial_first_explore_influence.html"},
        {"FirstExploreColonizeChooseActionRequestPluginNode", {0, 1}, ""},
        {"FirstExploreColonizationRequestPluginNode", {0, 1}, "tutorial_first_explore_colonization.html"},
        {"FirstExplorePassChooseActionRequestPluginNode", {0, 2}, "tutorial_first_explore_pass.html"},
        {"SecondExploreChooseActionRequestPluginNode", {0, 3}, "tutorial_second_explore.html"},
        {"SecondExploreActionRequestPluginNode", {0, 3}, "tutorial_second_explore_sector.html"},
        {"SecondExploreDiscoveryRequestPlugin", {0, 4}, "tutorial_second_explore_discovery.html"},
        {"SecondExplorePassChooseActionRequestPluginNode", {0, 4}, "tutorial_second_explore_pass.html"},
        {"ThirdExploreActionRequestPluginNode", {0, 5},
         "tutorial_third_explore_action.html tutorial_third_explore_sector.html"},
        {"ThirdExploreChooseActionRequestPluginNode", {0, 5}, "tutorial_third_explore.html"},
        {"ThirdExplorePassChooseActionRequestPluginNode", {0, 6}, ""},
        {"RoundOneFirstPassChooseActionRequestPluginNode", {0, 7}, "tutorial_round_one_first_pass.html"},
        {"RoundOneSecondPassChooseActionRequestPluginNode", {0, 8}, "tutorial_round_one_second_pass.html"},
        {"RoundOneSkipUpkeepPluginNode", {0, 9}, ""},
        {"ImprovedHullChooseActionRequestPluginNode", {1, 0}, "tutorial_research.html"},
        {"ImprovedHullResearchActionRequestPluginNode", {1, 0}, "tutorial_research_action.html"},
        {"ImprovedHullPassChooseActionRequestPluginNode", {1, 1}, ""},
        {"BuildDreadnoughtChooseActionRequestPluginNode", {1, 2}, "tutorial_build.html"},
        {"BuildDreadnoughtBuildActionRequestPluginNode", {1, 2},
         "tutorial_build_action.html tutorial_build_action_popup.html"},
        {"BuildDreadnoughtPassChooseActionRequestPluginNode", {1, 3}, ""},
        {"ImprovedHullUpgradeChooseActionRequestPluginNode", {1, 4}, "tutorial_upgrade.html"},
        {"ImprovedHullUpgradeActionRequestPluginNode", {1, 4}, "tutorial_upgrade_action.html"},
        {"ImprovedHullUpgradePassChooseActionRequestPluginNode", {1, 5}, "tutorial_upgrade_pass.html"},
        {"MoveShipsChooseActionRequestPluginNode", {1, 6}, "tutorial_move.html"},
        {"MoveShipsMoveActionRequestPluginNode", {1, 6},
         "tutorial_move_action.html tutorial_move_action_2.html tutorial_move_action_destination.html"},
        {"MoveShipsPassChooseActionRequestPluginNode", {1, 7}, ""},
        {"RoundTwoPassChooseActionRequestPlugin", {1, 8}, "tutorial_round_two_pass.html"},
        {"AncientCombatRetreatRequestPluginNode", {1, 9}, "tutorial_combat.html"},
        {"AncientCombatAssignHitsRequestPluginNode", {1, 9},
         "tutorial_combat_assign.html tutorial_combat_assign_2.html"},
        {"AncientCombatTakeControlRequestPluginNode", {1, 9}, "tutorial_take_control.html"},
        {"AncientCombatDiscoveryRequestPluginNode", {1, 9}, "tutorial_combat_discovery.html"},
        {"AncientCombatChooseShipPartFromDiscoveryRequestPluginNode", {1, 9}, "tutorial_combat_discovery_part.html"},
        {"AncientCombatColonizeChooseActionRequestPluginNode", {1, 9}, ""},
        {"AncientCombatUpkeepColonizationRequestPluginNode", {1, 9}, "tutorial_combat_colonization.html"},
        {"RoundTwoSkipUpkeepPluginNode", {1, 10}, ""},
        {"RoundTwoBankruptcyRequestPluginNode", {1, 11}, "tutorial_bankruptcy.html"},
        {"FinalMessageChooseActionRequestPlugin", {2, 0}, "tutorial_round_three_final_message.html"},
    };
    // Stops the test when the counts differ, since the loop below indexes both lists.
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(expected[i].className);
        EXPECT_EQ(steps[i].className, expected[i].className);
        EXPECT_EQ(steps[i].key, expected[i].key);
        EXPECT_EQ(steps[i].page, expected[i].page);
        if (i > 0) {
            // Equal keys are allowed, because steps for different requests share a moment:
            // choosing to explore and carrying it out both stand at (0, 0).
            EXPECT_LE(steps[i - 1].key, steps[i].key);
        }
    }
}

namespace {

// The script's own seat; First holds all seven actions of a turn.
class ScriptedSeatTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    // Puts the script's seat in place of the plain one. The round and the action history are left
    // to the test, which sets them for each case.
    ScriptedSeatTest() {
        seat->removeFromParent();
        seat = quandrel::core::Node::create<tutorial::TutorialPlayerNode>(player());
        game.root->addNode(seat);
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        auto actions = player()->availableActions();
        actions->clear();
        actions->add(std::make_shared<abilities::ExploreSpeciesAbility>());
        actions->add(std::make_shared<abilities::ResearchSpeciesAbility>());
        actions->add(std::make_shared<abilities::UpgradeSpeciesAbility>());
        actions->add(std::make_shared<abilities::BuildSpeciesAbility>());
        actions->add(std::make_shared<abilities::MoveSpeciesAbility>());
        actions->add(std::make_shared<core::ColonizeSpeciesAbility>());
        actions->add(std::make_shared<core::PassSpeciesAbility>());
        // With a ship the choice at (0, 1) could be turned into a colonization without asking; at
        // zero the person is asked there too, as the test expects of every case.
        player()->setCurrentColonyShips(0);
    }
};

}  // namespace

TEST_F(ScriptedSeatTest, EachChoiceOfTheScriptOffersOnlyItsAction) {
    struct Case {
        TutorialStepKey key;
        std::vector<std::string> offered;  // empty: every action (no narrowed clone)
    };
    // The last three rows offer everything for different reasons: (0, 1) is the forced
    // colonization without a ship, (1, 9) has a choice step that does not narrow, and (2, 1) lies
    // beyond the script.
    const std::vector<Case> cases{
        {{0, 0}, {"ExploreSpeciesAbility"}},  {{0, 2}, {"PassSpeciesAbility"}},
        {{0, 3}, {"ExploreSpeciesAbility"}},  {{0, 7}, {"PassSpeciesAbility"}},
        {{1, 0}, {"ResearchSpeciesAbility"}}, {{1, 2}, {"BuildSpeciesAbility"}},
        {{1, 4}, {"UpgradeSpeciesAbility"}},  {{1, 6}, {"MoveSpeciesAbility"}},
        {{1, 8}, {"PassSpeciesAbility"}},     {{0, 1}, {}},
        {{1, 9}, {}},                         {{2, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key.toString());
        // Every case leaves its request unanswered, so the plugin that holds it is dropped before
        // the next key is set.
        seat->resetActivePlugin();
        game.model->setCurrentRound(c.key.round);
        player()->actionHistory()->clear();
        // The history is given as many entries as the key counts, so (1, 4) gets four moves.
        for (int32_t i = 0; i < c.key.actionCount; ++i) {
            player()->actionHistory()->add(std::make_shared<abilities::MoveSpeciesAbility>());
        }
        auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
        EXPECT_TRUE(paused(ask(request)));
        std::vector<std::string> offered;
        // Without a clone `offered` stays empty and matches the rows that list no action.
        if (auto clone = seat->uiPlayerModel()) {
            for (int32_t i = 0; i < clone->availableActions()->size(); ++i) {
                offered.push_back(clone->availableActions()->at(i)->getClass().name());
            }
        }
        EXPECT_EQ(offered, c.offered);
        // Lets the bar's animations end before the next case fills it again.
        bar->settle();
    }
}
