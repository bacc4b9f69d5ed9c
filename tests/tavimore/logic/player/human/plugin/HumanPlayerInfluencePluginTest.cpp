// The person's influence action: discs taken away and placed on the UI
// clone, the clean-up popup in between, and the answers queued on accept.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/player/human/plugin/action/HumanPlayerAdvancedInfluenceActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/PanelPluginFixture.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::InfluenceRequest;
using tavimore::logic::request::cleanup::CleanupPopulationRequest;
using tavimore::model::GamePhaseType;
using tavimore::model::ResourceType;
namespace action = tavimore::logic::player::human::plugin::action;

namespace {

// First, in the Action phase, owns H1 on the centre (an any-resource cube
// and a Money cube), H2 ahead of it (two any-resource cubes) and the empty
// H3; F1 behind the centre and F2 behind F1 are free. Influence factor 2.
class HumanInfluenceTest : public ::testing::Test, protected humantest::PanelPluginFixture {
protected:
    // Lays out the live model before anything is asked, because the plugin works on a clone of it.
    // Changes made to the live model after the request has been asked do not reach that clone by
    // themselves.
    HumanInfluenceTest() {
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        auto actions = player()->availableActions();
        // The list is emptied first so that the influence ability sits at index 0 and the pass
        // ability at index 1; begin() picks its action by that index.
        actions->clear();
        actions->add(std::make_shared<tavimore::model::speciesability::InfluenceSpeciesAbility>(2));
        actions->add(std::make_shared<tavimore::model::speciesability::coreability::PassSpeciesAbility>());
        auto centre = hexAt(*game.model, 0);
        // The order of the two places matters: place 0 takes any resource and needs a choice in
        // the popup, place 1 is the Money cube that returns without one.
        h1 = layOwn(0, makeSector(1, allEdges(), false, {{universal(), money()}}));
        h2 = layOwn(centre->hexModelForDirection(*F())->idx(), makeSector(201, allEdges(), false, {{universal(), universal()}}));
        h3 = layOwn(centre->hexModelForDirection(*FL())->idx(), makeSector(202, allEdges()));
        auto behind = centre->hexModelForDirection(*B());
        // F1 is one step behind the centre and F2 two steps, so F2 touches the player's discs only
        // through F1. The reach checks in the placing step depend on this.
        f1 = lay(*game.model, behind->idx(), makeSector(203, allEdges()))->idx();
        f2 = lay(*game.model, behind->hexModelForDirection(*B())->idx(), makeSector(204, allEdges()))->idx();
    }
    // Lays a sector owned by First with a cube on each population place and returns its hex index.
    // Only the sector is touched: the population and influence tracks keep their starting values,
    // so the tests compare incomes relative to the live track, not as fixed numbers.
    int32_t layOwn(int32_t idx, const std::shared_ptr<Sector>& sector) {
        sector->setOwnerColor(PlayerColor::First());
        for (int32_t p = 0; p < sector->planets()->size(); ++p) {
            const auto& places = *sector->planets()->at(p)->populationPlaces();
            for (int32_t q = 0; q < places.size(); ++q) places.at(q)->setIsOccupied(true);
        }
        return lay(*game.model, idx, sector)->idx();
    }
    // Asks the chosen influence action; the plugin, once the bar is back.
    std::shared_ptr<action::HumanPlayerAdvancedInfluenceActionRequestPluginNode> begin() {
        // The index has to be set before the ask, since it tells which ability the paused request
        // is about. After a cancel the same field reads unsetIndex() again.
        choice->setChoseActionIndex(0);
        EXPECT_TRUE(paused(ask(choice)));
        // The cast gives null when another plugin is active, which is why each test asserts the
        // result before using it.
        auto plugin =
            std::dynamic_pointer_cast<action::HumanPlayerAdvancedInfluenceActionRequestPluginNode>(seat->activePlugin());
        bar->settle();
        return plugin;
    }
    // Takes H1 away and sends its any-resource cube to Science.
    void takeH1(action::HumanPlayerAdvancedInfluenceActionRequestPluginNode& plugin) {
        plugin.onHexSelected(h1);
        bar->settle();
        // The second argument is the running change for that resource and the last one says
        // whether all cubes are now assigned. Two cubes sent to Money are therefore reported as -1
        // with false, then -2 with true.
        countingPopups->cleanup(ResourceType::Science(), -1, true);
        bar->trigger("accept");
        bar->settle();
    }
    // Reads the track of the clone, which shows the effect of discs taken away at once, while
    // liveIncome() gives the untouched value to compare it with.
    int32_t cloneIncome(const std::shared_ptr<ResourceType>& type) const {
        return seat->uiPlayerModel()->populationTrack()->incomeIndexForResourceType(type);
    }
    int32_t liveIncome(const std::shared_ptr<ResourceType>& type) const {
        return player()->populationTrack()->incomeIndexForResourceType(type);
    }
    // Usable only while the action is open: accepting or cancelling drops the clone, and
    // uiGameModel() is then null.
    std::shared_ptr<Sector> cloneSector(int32_t idx) const { return hexAt(*seat->uiGameModel(), idx)->sector(); }
    // Keeps the order of the list, so comparing with a vector also checks the order in which the
    // hexes were tapped.
    static std::vector<int32_t> ints(const orvik::collection::ArrayList& list) {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < list.size(); ++i) values.push_back(static_cast<int32_t>(list.get(i).number()));
        return values;
    }
    // Keyed by resource name, so the order of the targets does not matter. A resource that the
    // request does not list is missing from the map rather than present with zero.
    static std::map<std::string, int32_t> counts(const CleanupPopulationRequest& request) {
        std::map<std::string, int32_t> byName;
        request.populationTargets()->forEach(
            [&byName](const std::shared_ptr<ResourceType>& type, const int32_t& count) { byName[type->name] = count; });
        return byName;
    }
    // What the live model shows of the four hexes and the player.
    std::string liveState() const {
        // Builds one string out of owners, places, incomes and the influence index, so a single
        // comparison covers them all. An occupied place adds "o", a free one "." and a sector
        // without an owner "-".
        std::string state;
        for (int32_t idx : {h1, h2, h3, f1, f2}) {
            const auto& sector = hexAt(*game.model, idx)->sector();
            state += sector->ownerColor() ? sector->ownerColor()->toString() : "-";
            for (int32_t p = 0; p < sector->planets()->size(); ++p) {
                const auto& places = *sector->planets()->at(p)->populationPlaces();
                for (int32_t q = 0; q < places.size(); ++q) state += places.at(q)->isOccupied() ? "o" : ".";
            }
            state += " ";
        }
        for (const auto& type : ResourceType::all()) state += std::to_string(liveIncome(type)) + " ";
        return state + std::to_string(player()->influenceTrack()->influenceIndex());
    }

    // One request object serves the whole test, so the answer can be compared by pointer and the
    // chosen index read back from it afterwards.
    std::shared_ptr<ChooseActionRequest> choice = std::make_shared<ChooseActionRequest>(PlayerColor::First());
    int32_t h1 = 0;
    int32_t h2 = 0;
    int32_t h3 = 0;
    int32_t f1 = 0;
    int32_t f2 = 0;
};

TEST_F(HumanInfluenceTest, TakenAndPlacedDiscsAndThePopupCubesAreAnsweredInOrder) {
    // Read before the action begins, as the clone is expected to stand one step further on the
    // influence track as soon as the plugin is active.
    const int32_t influence = player()->influenceTrack()->influenceIndex();
    auto plugin = begin();
    ASSERT_NE(plugin, nullptr);
    // Both allowances come from the influence factor of 2 given to the ability in the constructor.
    // Removing and placing are counted separately.
    EXPECT_EQ(plugin->toRemoveCount(), 2);
    EXPECT_EQ(plugin->toAddCount(), 2);
    EXPECT_EQ(seat->uiPlayerModel()->influenceTrack()->influenceIndex(), influence + 1);
    // H1, H2 and H3 carry First's discs and can be taken away; F1 and F2 have no owner and are not
    // offered.
    EXPECT_EQ(plugin->hexIdxesToRemove().size(), 3u);
    EXPECT_FALSE(popups->info);
    EXPECT_TRUE(called(*bar, "updateMainInfoAction influenceInfoRemove"));
    EXPECT_TRUE(called(*bar, "appendControls 110"));
    // The three digits stand for accept, cancel and back, in that order. "110" in the removal step
    // means that back is not offered, "000" that the bar accepts nothing, and the placing step
    // shows "111".
    EXPECT_EQ(bar->enabled, "110");
    // Asking has already started the plugin, so starting it a second time by hand has to throw
    // instead of opening the action again.
    EXPECT_ERROR(plugin->processRequest(), runtime::error::Error, "invalid state, processRequest() called twice?");

    // H1: the Money cube goes home by itself, the other waits for the popup.
    plugin->onHexSelected(h1);
    // The Money cube is back on the clone's track before any choice in the popup, so the income
    // index is already one lower than the live one.
    EXPECT_EQ(cloneIncome(ResourceType::Money()), liveIncome(ResourceType::Money()) - 1);
    // The flag is set as soon as the hex is tapped, while the popup itself is checked only after
    // the bar has settled. Input is thus already blocked in between.
    EXPECT_TRUE(plugin->popupVisible());
    bar->settle();
    // The numbers are cubes on planets that need a choice, then cubes on orbitals. H1 gives "1 0"
    // although it held two cubes, because its Money cube is not asked about.
    EXPECT_TRUE(called(*popups, "showPopulationCleanupPopup 1 0"));
    EXPECT_EQ(bar->text, "CLEAN_UP_POPULATION_TEXT");
    EXPECT_EQ(bar->enabled, "000");
    plugin->onHexSelected(h2);  // ignored while the popup is open
    bar->trigger("cancel");     // not offered while the popup is open
    // Shows that neither the tap on H2 nor the cancel got through: the clone still exists and H2
    // still has its owner.
    EXPECT_EQ(cloneSector(h2)->ownerColor(), PlayerColor::First());
    countingPopups->cleanup(ResourceType::Science(), -1, true);
    // With the last cube assigned, accept becomes available, but cancel and back stay off until
    // the popup is finished.
    EXPECT_EQ(bar->enabled, "100");
    bar->trigger("accept");
    EXPECT_FALSE(plugin->popupVisible());
    // The Science cube reaches the clone's track by the time accept returns, without waiting for
    // the bar to settle.
    EXPECT_EQ(cloneIncome(ResourceType::Science()), liveIncome(ResourceType::Science()) - 1);
    bar->settle();
    EXPECT_TRUE(called(*popups, "hidePopulationCleanupPopup"));
    EXPECT_EQ(bar->enabled, "110");

    // H2: two cubes, to Materials and Money.
    plugin->onHexSelected(h2);
    bar->settle();
    EXPECT_TRUE(called(*popups, "showPopulationCleanupPopup 2 0"));
    countingPopups->cleanup(ResourceType::Materials(), -1, false);
    // One of H2's two cubes is still unassigned, so accept stays off.
    EXPECT_EQ(bar->enabled, "000");
    countingPopups->cleanup(ResourceType::Money(), -1, true);
    bar->trigger("accept");
    bar->settle();
    plugin->onHexSelected(h3);  // both removals are used
    EXPECT_EQ(cloneSector(h3)->ownerColor(), PlayerColor::First());
    EXPECT_EQ(plugin->toRemoveCount(), 0);

    // Placing: F1 is next to the seat's sectors, F2 only next to F1.
    bar->trigger("accept");
    EXPECT_FALSE(plugin->removingInfluence());
    bar->settle();
    EXPECT_TRUE(called(*bar, "updateMainInfoAction influenceInfoAdd"));
    EXPECT_EQ(bar->enabled, "111");
    // F2 touches none of the seat's sectors yet, so the tap changes nothing and uses up no
    // placement.
    plugin->onHexSelected(f2);
    EXPECT_TRUE(plugin->addedHexIdxes().empty());
    plugin->onHexSelected(f1);
    EXPECT_EQ(plugin->addedHexIdxes(), (std::vector<int32_t>{f1}));
    EXPECT_EQ(plugin->toAddCount(), 1);
    EXPECT_EQ(cloneSector(f1)->ownerColor(), PlayerColor::First());

    // The first accept ends the action with one placement unused, and the second one is a repeat.
    // The queue still holds three entries: the choice, the influence answer and the clean-up
    // answer.
    bar->trigger("accept");
    bar->trigger("accept");
    EXPECT_EQ(seat->requestsToSend()->size(), 3);
    EXPECT_TRUE(seat->requestColonizationAfterAction());
    EXPECT_EQ(answered(settleAndAskAgain(choice)), choice);
    EXPECT_EQ(choice->choseActionIndex(), 0);
    auto influenceAnswer = std::dynamic_pointer_cast<InfluenceRequest>(answered(ask(std::make_shared<InfluenceRequest>())));
    ASSERT_NE(influenceAnswer, nullptr);
    // The hexes are listed in the order they were taken away.
    EXPECT_EQ(ints(*influenceAnswer->hexIndexesToRemove()), (std::vector<int32_t>{h1, h2}));
    EXPECT_EQ(ints(*influenceAnswer->hexIndexesToAdd()), (std::vector<int32_t>{f1}));
    // The clean-up answer is still waiting in the queue, so the seat stays ready to send until
    // that one has been fetched too.
    EXPECT_TRUE(seat->readyToSend());
    auto cleanup = std::dynamic_pointer_cast<CleanupPopulationRequest>(
        answered(ask(std::make_shared<CleanupPopulationRequest>(3, 0))));
    ASSERT_NE(cleanup, nullptr);
    // Three is H1's one assigned cube plus H2's two. H1's Money cube is left out, so the single
    // Money entry below is the one chosen for H2.
    EXPECT_EQ(cleanup->populationCount(), 3);
    EXPECT_EQ(counts(*cleanup), (std::map<std::string, int32_t>{{"materials", 1}, {"money", 1}, {"science", 1}}));
    EXPECT_FALSE(seat->readyToSend());
    // Once the last answer is out nothing of the action remains: the clone is gone, the info
    // popups are allowed again and the engine is not paused.
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_TRUE(popups->info);
    EXPECT_EQ(engine->pausedCount(), 0);
}

TEST_F(HumanInfluenceTest, CancelLeavesTheLiveModelAsItWas) {
    const std::string before = liveState();
    auto plugin = begin();
    ASSERT_NE(plugin, nullptr);
    takeH1(*plugin);
    // H3 has no cubes, so no popup opens and the second removal is used at once; the following
    // accept then leads straight to the placing step.
    plugin->onHexSelected(h3);
    bar->trigger("accept");
    bar->settle();
    plugin->onHexSelected(f1);
    EXPECT_EQ(cloneSector(f1)->ownerColor(), PlayerColor::First());
    bar->trigger("cancel");
    // Cancel resets the choice and drops the clone immediately, while the engine is checked for
    // having resumed only after the bar has settled.
    EXPECT_EQ(choice->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
    EXPECT_FALSE(seat->requestColonizationAfterAction());
    bar->settle();
    EXPECT_FALSE(engine->isPaused());
    EXPECT_EQ(liveState(), before);
}

TEST_F(HumanInfluenceTest, CancelInTheRemovalStepLeavesTheLiveModelAsItWas) {
    const std::string before = liveState();
    auto plugin = begin();
    ASSERT_NE(plugin, nullptr);
    plugin->onHexSelected(h2);
    bar->settle();
    countingPopups->cleanup(ResourceType::Money(), -1, false);
    // The second cube for the same resource, so the running change is -2 and the assignment is
    // complete.
    countingPopups->cleanup(ResourceType::Money(), -2, true);
    bar->trigger("accept");
    bar->settle();
    bar->trigger("cancel");
    bar->settle();
    EXPECT_FALSE(engine->isPaused());
    EXPECT_EQ(seat->uiGameModel(), nullptr);
    EXPECT_EQ(liveState(), before);
}

TEST_F(HumanInfluenceTest, ATakenAwayHexPlacedAgainCostsBothPlacementsAndBackUndoesThePlacing) {
    auto plugin = begin();
    ASSERT_NE(plugin, nullptr);
    plugin->onHexSelected(h3);
    takeH1(*plugin);
    // H3 and H1 have used both removals, which leaves H2 with its owner.
    plugin->onHexSelected(h2);  // no removal left
    EXPECT_EQ(cloneSector(h2)->ownerColor(), PlayerColor::First());

    // Taken back: H1's places and cubes come back, Money (automatic) then Science (assigned).
    plugin->onHexSelected(h1);
    // Tapping a hex that was already taken away reverses the removal, including the cubes sent
    // home. H3 is still taken, so one of the two removals is free again.
    EXPECT_EQ(cloneSector(h1)->ownerColor(), PlayerColor::First());
    EXPECT_TRUE(cloneSector(h1)->planets()->at(0)->populationPlaces()->at(0)->isOccupied());
    EXPECT_TRUE(cloneSector(h1)->planets()->at(0)->populationPlaces()->at(1)->isOccupied());
    for (const auto& type : ResourceType::all()) EXPECT_EQ(cloneIncome(type), liveIncome(type)) << type->name;
    EXPECT_EQ(plugin->toRemoveCount(), 1);
    takeH1(*plugin);

    bar->trigger("accept");
    bar->settle();
    plugin->onHexSelected(h1);
    // Putting a disc back on a hex taken away in this same action costs two placements instead of
    // one, so 2 - 2 leaves none and the tap on F1 is ignored.
    EXPECT_EQ(plugin->toAddCount(), 0);
    plugin->onHexSelected(f1);
    EXPECT_EQ(plugin->addedHexIdxes(), (std::vector<int32_t>{h1}));
    plugin->onHexSelected(h1);  // taken back: both placements return
    EXPECT_EQ(plugin->toAddCount(), 2);
    // Undoing the placement returns H1 to the state after its removal, without an owner, and not
    // to the state before the action.
    EXPECT_EQ(cloneSector(h1)->ownerColor(), nullptr);

    // F2 hangs on F1 only: taking F1 back drops it too.
    plugin->onHexSelected(f1);
    plugin->onHexSelected(f2);
    // Once F1 is placed it makes F2 reachable, and at one placement each both are used up.
    EXPECT_EQ(plugin->addedHexIdxes(), (std::vector<int32_t>{f1, f2}));
    EXPECT_EQ(plugin->toAddCount(), 0);
    plugin->onHexSelected(f1);
    EXPECT_TRUE(plugin->addedHexIdxes().empty());
    // Taking back F1 refunds F2 as well, so the count goes from 0 to 2. Otherwise F2 would keep a
    // disc with no link to the player's sectors.
    EXPECT_EQ(plugin->toAddCount(), 2);
    EXPECT_EQ(cloneSector(f2)->ownerColor(), nullptr);

    // Back: the placing is undone, the removals stay.
    plugin->onHexSelected(f1);
    bar->trigger("back");
    EXPECT_TRUE(plugin->removingInfluence());
    EXPECT_EQ(plugin->toAddCount(), 2);
    EXPECT_TRUE(plugin->addedHexIdxes().empty());
    EXPECT_EQ(cloneSector(f1)->ownerColor(), nullptr);
    EXPECT_EQ(plugin->removedHexData().size(), 2u);
    bar->settle();
    EXPECT_EQ(bar->enabled, "110");

    // The first accept goes on to the placing step and the second ends the action with nothing
    // placed.
    bar->trigger("accept");
    bar->trigger("accept");
    EXPECT_EQ(answered(settleAndAskAgain(choice)), choice);
    auto influenceAnswer = std::dynamic_pointer_cast<InfluenceRequest>(answered(ask(std::make_shared<InfluenceRequest>())));
    ASSERT_NE(influenceAnswer, nullptr);
    // H1 comes after H3 because it was taken back and removed again.
    EXPECT_EQ(ints(*influenceAnswer->hexIndexesToRemove()), (std::vector<int32_t>{h3, h1}));
    EXPECT_TRUE(influenceAnswer->hexIndexesToAdd()->isEmpty());
    auto cleanup = std::dynamic_pointer_cast<CleanupPopulationRequest>(
        answered(ask(std::make_shared<CleanupPopulationRequest>(1, 0))));
    ASSERT_NE(cleanup, nullptr);
    // H1 was taken away twice in this test, yet Science counts one: the assignment that was undone
    // leaves no trace in the answer.
    EXPECT_EQ(counts(*cleanup), (std::map<std::string, int32_t>{{"science", 1}}));
}

TEST_F(HumanInfluenceTest, TheCleanUpAnswerCarriesTheCountsTheStateAsksWith) {
    // H2 also holds an occupied orbital.
    auto orbital = std::make_shared<tavimore::model::board::sector::Orbital>();
    orbital->populationPlaces()->at(0)->setIsOccupied(true);
    // Added to the live sector before begin(), so that the clone has the orbital too and the popup
    // asks about it.
    hexAt(*game.model, h2)->sector()->planets()->add(orbital);
    auto plugin = begin();
    ASSERT_NE(plugin, nullptr);
    plugin->onHexSelected(h2);
    bar->settle();
    EXPECT_TRUE(called(*popups, "showPopulationCleanupPopup 2 1"));
    countingPopups->cleanup(ResourceType::Money(), -1, false);
    countingPopups->cleanup(ResourceType::Science(), -1, false);
    // Three choices are needed, two for the planet's places and one for the orbital, so only the
    // third reports completion.
    countingPopups->cleanup(ResourceType::Materials(), -1, true);
    bar->trigger("accept");
    bar->settle();
    bar->trigger("accept");
    bar->settle();
    bar->trigger("accept");
    EXPECT_EQ(answered(settleAndAskAgain(choice)), choice);
    // The queue is answered in order, so the influence answer has to be fetched before the
    // clean-up answer can be.
    answered(ask(std::make_shared<InfluenceRequest>()));
    // What the influence state asks after taking H2's disc away: two places and an orbital.
    auto asked = std::make_shared<CleanupPopulationRequest>(2, 1);
    auto cleanup = std::dynamic_pointer_cast<CleanupPopulationRequest>(answered(ask(asked)));
    ASSERT_NE(cleanup, nullptr);
    // Places and orbitals are kept as separate counts, 2 and 1, although the three chosen
    // resources share one map.
    EXPECT_EQ(cleanup->populationCount(), 2);
    EXPECT_EQ(cleanup->orbitalCount(), 1);
    EXPECT_EQ(counts(*cleanup), (std::map<std::string, int32_t>{{"materials", 1}, {"money", 1}, {"science", 1}}));
    // The answer is also held against the request it was asked with, using the rules and the live
    // model, so counts that merely add up to three are not enough.
    EXPECT_EQ(tavimore::logic::request::check::AnswerCheck::fault(*asked, *cleanup, PlayerColor::First(), game.model,
                                                                  *game.rules),
              "");
}

TEST_F(HumanInfluenceTest, NothingTakenNorPlacedAnswersTwoEmptyLists) {
    auto plugin = begin();
    ASSERT_NE(plugin, nullptr);
    bar->trigger("back");  // not offered in the removal step
    EXPECT_TRUE(plugin->removingInfluence());
    bar->trigger("accept");
    bar->settle();
    bar->trigger("accept");
    // Only the choice and the influence answer are queued. No cube was freed, so there is no
    // clean-up answer that would stay behind unasked.
    EXPECT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_EQ(answered(settleAndAskAgain(choice)), choice);
    auto influenceAnswer = std::dynamic_pointer_cast<InfluenceRequest>(answered(ask(std::make_shared<InfluenceRequest>())));
    ASSERT_NE(influenceAnswer, nullptr);
    EXPECT_TRUE(influenceAnswer->hexIndexesToRemove()->isEmpty());
    EXPECT_TRUE(influenceAnswer->hexIndexesToAdd()->isEmpty());
    EXPECT_FALSE(seat->readyToSend());
    EXPECT_EQ(engine->pausedCount(), 0);
}

}  // namespace
