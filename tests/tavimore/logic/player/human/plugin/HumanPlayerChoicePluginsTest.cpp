// The action choice, the upkeep choice, the pass and the base action plugin.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/error/DefinitionError.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerPassActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerChooseUpkeepActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::GamePhaseType;
namespace abilities = tavimore::model::speciesability;
namespace core = tavimore::model::speciesability::coreability;
using tavimore::logic::player::human::plugin::HumanPlayerBaseActionRequestPluginNode;
namespace action = tavimore::logic::player::human::plugin::action;
namespace upkeep = tavimore::logic::player::human::plugin::upkeep;

namespace {

// First is the current player and is offered move, colonize, trade and pass.
class HumanChoiceTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    // The board starts empty, so no test can colonize until it lays a planet itself. All resources
    // go to zero before money is set to 50; with the loop run last, that 50 would be lost. The
    // result is a positive balance with nothing else to trade, which the upkeep and forced trade
    // tests build on.
    HumanChoiceTest() {
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        offer(*player());
        for (const auto& type : tavimore::model::ResourceType::all()) player()->setResources(0, *type);
        player()->setResources(50, *tavimore::model::ResourceType::Money());
    }
    // The order of the adds fixes the indices that the tests compare with choseActionIndex(): move
    // 0, colonize 1, trade 2, pass 3. The list is cleared first so that counting starts at 0. An
    // ability added anywhere but at the end would shift the expected numbers throughout these
    // tests.
    static void offer(tavimore::model::player::PlayerModel& player) {
        auto actions = player.availableActions();
        actions->clear();
        actions->add(std::make_shared<abilities::MoveSpeciesAbility>());
        actions->add(std::make_shared<core::ColonizeSpeciesAbility>());
        actions->add(std::make_shared<core::TradeSpeciesAbility>());
        actions->add(std::make_shared<core::PassSpeciesAbility>());
    }
    // Each call makes a new request with no action chosen. A test that asks again must keep the
    // pointer, because the plugins write the chosen index into that same object.
    std::shared_ptr<ChooseActionRequest> choice() { return std::make_shared<ChooseActionRequest>(PlayerColor::First()); }
    // Gives null both when the seat has no active plugin and when the active one is of another
    // type, so callers assert on the result before they use it.
    template <class P>
    std::shared_ptr<P> active() const {
        return std::dynamic_pointer_cast<P>(seat->activePlugin());
    }
    // Compares the whole logged text, arguments included, so "setUndoEnabled false" does not match
    // a call with true. It tells neither when nor how often the call was made; tests that need a
    // fresh answer clear the log first.
    static bool called(const humantest::CallLog& log, const std::string& call) {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    // Sets up what colonizing needs here: a science planet on a sector First owns, and one colony
    // ship. Setting the ships back to 0 is enough to make colonizing impossible again while the
    // planet stays on the board.
    void layColonizablePlanet() {
        auto sector = makeSector(1, allEdges(), false, {{science()}});
        sector->setOwnerColor(PlayerColor::First());
        lay(*game.model, 0, sector);
        player()->setCurrentColonyShips(1);
    }
};

// The same request is asked three times: the first ask pauses for the refill, the second for the
// person, and the third returns the answer. Each settle between them lets the bar finish and
// releases the pause before it.
TEST_F(HumanChoiceTest, AnActionChoicePausesWhileTheBarIsRefilledAndAgainUntilThePersonPasses) {
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    auto plugin = active<action::HumanPlayerChooseActionRequestPluginNode>();
    ASSERT_NE(plugin, nullptr);
    EXPECT_FALSE(plugin->displaysRefreshed());
    EXPECT_TRUE(called(*ui, "updateAvailableActions"));
    EXPECT_TRUE(called(*ui, "updateResourcesAndInfluence"));
    EXPECT_TRUE(called(*ui, "setUndoEnabled false"));
    // The refill ends and resumes the engine; asked again, the plugin waits.
    EXPECT_TRUE(paused(settleAndAskAgain(request)));
    EXPECT_EQ(bar->refills, 1);
    EXPECT_TRUE(plugin->displaysRefreshed());
    // The refill's pause has been released by now, so the one that is counted belongs to the wait
    // for the person.
    EXPECT_EQ(engine->pausedCount(), 1);
    bar->trigger("endTurn");
    // The bar item "endTurn" ends in the pass, which stands at index 3 of the offered actions.
    EXPECT_EQ(request->choseActionIndex(), 3);
    // Once the bar is hidden the engine goes on, and the pass is answered at once.
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(engine->pausedCount(), 0);
    // After the answer the seat is back in its resting state, with nothing left to send and no
    // plugin active, so the next request starts afresh.
    EXPECT_FALSE(seat->readyToSend());
    EXPECT_EQ(seat->activePlugin(), nullptr);
}

TEST_F(HumanChoiceTest, APickDuringTheRefillReleasesEachPauseOnce) {
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    // The pick comes before any settle, so the refill is still running when the bar is told to
    // hide.
    bar->trigger("pass");
    // The refill's end and the hide both arrive; only one pause was asked for.
    bar->settle();
    // The count must be zero before the answer is fetched and stay zero after it: the single pause
    // was released once, and the second ask needs no new one.
    EXPECT_EQ(engine->pausedCount(), 0);
    EXPECT_EQ(answered(ask(request)), request);
    EXPECT_EQ(engine->pausedCount(), 0);
}

// Neither a build nor a diplomacy ability is among the four offered actions, so both ways of
// picking one, by bar item and by shortcut, raise an error with their own message.
TEST_F(HumanChoiceTest, ShortcutsAndBarItemsOfMissingActionsAreErrors) {
    auto request = choice();
    ask(request);
    EXPECT_ERROR(bar->trigger("build"), runtime::error::Error, "invalid action selected, action id: build");
    EXPECT_ERROR(ui->shortcut("proposeDiplomacySelectedUIControllerEvent"), runtime::error::Error,
                 "diplomacy ability not found");
    // The failed picks leave the request without a choice and the plugin still listening, which is
    // why the exchange shortcut can then pick the trade at index 2.
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    ui->shortcut("exchangeSelectedUIControllerEvent");
    EXPECT_EQ(request->choseActionIndex(), 2);
    EXPECT_TRUE(called(*bar, "hideActionBar"));
    EXPECT_TRUE(called(*ui, "setUndoEnabled false"));
}

TEST_F(HumanChoiceTest, AfterAnExploreOrInfluenceTheNextChoiceOpensColonizationWhenPossible) {
    layColonizablePlanet();
    seat->setRequestColonizationAfterAction(true);
    // Raised beforehand so that the check further down proves the action choice lowers it; a flag
    // that was false from the start would prove nothing.
    seat->setUpkeepTradeProcessed(true);
    auto request = choice();
    // The colonization plugin takes the choice in the same call; the bar
    // was not refilled for the action choice.
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerColonizationRequestPlugin");
    // Index 1 is colonize. The plugin chose it on the person's behalf, without a pick on the bar.
    EXPECT_EQ(request->choseActionIndex(), 1);
    EXPECT_FALSE(seat->requestColonizationAfterAction());
    EXPECT_FALSE(seat->upkeepTradeProcessed());
    EXPECT_EQ(bar->refills, 0);
    // Ends the first colonization before the second half: the bar settles, the cancel is given,
    // and the hide runs out. Clearing the log then makes sure that the "callWhileHidden" found
    // below comes from the second choice.
    bar->settle();
    bar->trigger("cancel");
    bar->settle();
    bar->calls.clear();

    // Without a colony ship the bar is shown as usual, the flag lowered all the same.
    player()->setCurrentColonyShips(0);
    seat->setRequestColonizationAfterAction(true);
    auto other = choice();
    EXPECT_TRUE(paused(ask(other)));
    EXPECT_EQ(other->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_FALSE(seat->requestColonizationAfterAction());
    EXPECT_TRUE(called(*bar, "callWhileHidden"));
}

// The fixture adds no recorder node, so the plugin finds none and must refuse undo rather than
// fail on the null pointer.
TEST_F(HumanChoiceTest, UndoIsOffWithoutARecorder) {
    ask(choice());
    auto plugin = active<action::HumanPlayerChooseActionRequestPluginNode>();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->recorder(), nullptr);
    EXPECT_FALSE(plugin->undoAllowed());
    EXPECT_FALSE(ui->undo);
}

TEST_F(HumanChoiceTest, UndoNeedsTheLastAnswerToBeThisSeatsAndAnActionThisRoundThatWasNoExploration) {
    // The plugin can look at the last answer only through this node, so it has to be in the tree
    // before the first ask.
    auto recorder = quandrel::core::Node::create<tavimore::logic::player::TavimoreRequestRecorderNode>();
    game.root->addNode(recorder);
    struct Case {
        const char* lastSeat;
        std::vector<std::shared_ptr<abilities::ActionSpeciesAbility>> history;
        bool undo;
    };
    // The first row meets every condition and allows undo. Each further row breaks just one: the
    // last answer came from another seat, no action was taken this round, or the latest action was
    // an exploration.
    const std::vector<Case> cases{
        {"First", {std::make_shared<abilities::MoveSpeciesAbility>()}, true},
        {"Second", {std::make_shared<abilities::MoveSpeciesAbility>()}, false},
        {"First", {}, false},
        {"First",
         {std::make_shared<abilities::MoveSpeciesAbility>(), std::make_shared<abilities::ExploreSpeciesAbility>()},
         false},
    };
    int32_t index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(index);
        // The recorder is shared by all rows and keeps growing, so the request appended here is
        // the last answer for its row. The index rises within this call, after the trace has taken
        // its value: the first row is traced and recorded as 0, the next as 1.
        recorder->appendRequest(c.lastSeat, index++, std::make_shared<ChooseActionRequest>(PlayerColor::First()));
        // The player is shared by the rows too; without the clear, the moves of earlier rows would
        // count towards the row with an empty history.
        player()->actionHistory()->clear();
        for (const auto& action : c.history) player()->actionHistory()->add(action);
        auto request = choice();
        ask(request);
        EXPECT_EQ(ui->undo, c.undo);
        // The pick turns undo off at once.
        bar->settle();
        bar->trigger("pass");
        EXPECT_FALSE(ui->undo);
        bar->settle();
        // Fetches the answer to the pass, which frees the seat for the next row's choice.
        ask(request);
    }
}

// With an empty board and 50 money there is nothing to colonize and no debt to trade away. The
// plugin marks all three upkeep steps as processed, chooses the pass at index 3 and answers,
// without touching the bar or pausing the engine.
TEST_F(HumanChoiceTest, AnUpkeepWithNothingToDoPassesInTheCallThatOfferedIt) {
    game.model->setGamePhase(GamePhaseType::Upkeep());
    auto request = choice();
    EXPECT_EQ(answered(ask(request)), request);
    EXPECT_EQ(request->choseActionIndex(), 3);
    EXPECT_TRUE(seat->upkeepColonizationProcessed());
    EXPECT_TRUE(seat->upkeepDiplomacyProcessed());
    EXPECT_TRUE(seat->upkeepTradeProcessed());
    EXPECT_TRUE(bar->calls.empty());
    EXPECT_EQ(engine->pausedCount(), 0);
}

TEST_F(HumanChoiceTest, ColonizationIsOfferedOncePerUpkeepAndTheActionChoiceOffersItAgain) {
    game.model->setGamePhase(GamePhaseType::Upkeep());
    layColonizablePlanet();
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(request->choseActionIndex(), 1);
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerUpkeepColonizationRequestPlugin");
    bar->settle();
    auto plugin = active<HumanPlayerBaseActionRequestPluginNode>();
    ASSERT_NE(plugin, nullptr);
    EXPECT_TRUE(plugin->displaysSetUp());
    // The plugin has already taken this request, and a second processRequest() during the same
    // activation is refused with an error.
    EXPECT_ERROR(plugin->processRequest(), runtime::error::Error, "invalid state, processRequest() called twice?");
    // Cancelled: the same upkeep moves on to the pass, the queue stays empty.
    bar->trigger("cancel");
    // The cancel takes back the colonize index but keeps the step marked as processed. So the next
    // ask does not offer colonization again and goes on to the pass at index 3.
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(request->choseActionIndex(), 3);
    EXPECT_FALSE(plugin->canceled());
    EXPECT_EQ(engine->pausedCount(), 0);

    // A choice in the action phase lowers the flag, and that is what lets the next upkeep offer
    // colonization once more.
    game.model->setGamePhase(GamePhaseType::Action());
    ask(choice());
    EXPECT_FALSE(seat->upkeepColonizationProcessed());
}

TEST_F(HumanChoiceTest, TheForcedTradeTestNeedsATradeIntoMoneyAndANegativeBalance) {
    // The chooser is fetched by position and called directly, without a request, so the upkeep
    // choice plugin must stay the third node of the seat.
    auto& chooser = static_cast<upkeep::HumanPlayerChooseUpkeepActionRequestPluginNode&>(*seat->getNodeAt(2));
    // With a debt but no other resource there is nothing to trade into money, so no trade is
    // forced. 20 science makes one possible. With 100 money the science is still there, but the
    // debt is gone and so is the duty to trade.
    player()->setResources(-100, *tavimore::model::ResourceType::Money());
    EXPECT_FALSE(chooser.canAndHasToTrade());
    player()->setResources(20, *tavimore::model::ResourceType::Science());
    EXPECT_TRUE(chooser.canAndHasToTrade());
    player()->setResources(100, *tavimore::model::ResourceType::Money());
    EXPECT_FALSE(chooser.canAndHasToTrade());
}

TEST_F(HumanChoiceTest, AChosenPassWithoutAPassForTheSeatAndTheTemplatesHooksAreErrors) {
    // The current player (Second) passes at index 3; First's seat has no pass.
    game.model->setCurrentPlayerColor(PlayerColor::Second());
    offer(*game.model->playerModelForColor(PlayerColor::Second()));
    // Removes the pass from First only. The index in the request is checked against Second's list,
    // where 3 is still a pass, but the plugin then looks for the ability with First.
    player()->availableActions()->removeAt(3);
    auto request = choice();
    // With the index already set, the ask skips the choice plugin and goes to the one for the
    // pass.
    request->setChoseActionIndex(3);
    EXPECT_ERROR(ask(request), runtime::error::Error, "PassSpeciesAbility not found");

    // The base node can be created on its own, but its two hooks throw until a subclass overrides
    // them, so a concrete plugin has to supply both.
    auto base = quandrel::core::Node::create<HumanPlayerBaseActionRequestPluginNode>();
    EXPECT_ERROR(base->canHandleAction(core::PassSpeciesAbility()), runtime::error::DefinitionError,
                 "abstract method");
    EXPECT_ERROR(base->canHandleGamePhase(*GamePhaseType::Action()), runtime::error::DefinitionError,
                 "abstract method");
}

}  // namespace
