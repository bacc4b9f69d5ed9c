// Through an Upkeep phase: the reply to a pact, the colonization with the
// colony ships left and the trade against bankruptcy, each prepared on the
// controllers and then answered from the seat's queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerReplyDiplomacyRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/upkeep/ColonizationData.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerUpkeepColonizationRequestPluginNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::ColonizeRequest;
using tavimore::logic::request::action::DiplomacyReplyRequest;
using tavimore::logic::request::action::TradeRequest;
using tavimore::model::GamePhaseType;
using tavimore::model::ResourceType;
namespace core = tavimore::model::speciesability::coreability;
namespace upkeep = tavimore::logic::player::human::plugin::upkeep;

namespace {

// First, the current player, in its upkeep with colonize, diplomacy, trade and pass.
class HumanUpkeepTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    // The order of the add() calls is what the tests assert on, since choseActionIndex() is a
    // position in this list: 0 colonize, 1 diplomacy, 2 trade, 3 pass. Adding or moving an ability
    // shifts these numbers. Every resource is zeroed first and Money is then set to 50, so the
    // seat starts solvent and a trade comes up where a test makes Money negative.
    HumanUpkeepTest() {
        clearBoard(*game.model);
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Upkeep());
        auto actions = player()->availableActions();
        actions->clear();
        actions->add(std::make_shared<core::ColonizeSpeciesAbility>());
        actions->add(std::make_shared<core::DiplomacySpeciesAbility>());
        actions->add(std::make_shared<core::TradeSpeciesAbility>());
        actions->add(std::make_shared<core::PassSpeciesAbility>());
        for (const auto& type : ResourceType::all()) player()->setResources(0, *type);
        player()->setResources(50, *ResourceType::Money());
    }
    std::shared_ptr<ChooseActionRequest> choice() { return std::make_shared<ChooseActionRequest>(PlayerColor::First()); }
    // Matches the whole recorded string, arguments included, so "appendControls 001" does not
    // match "appendControls 111". It says nothing about how often or in what order calls came.
    static bool called(const humantest::CallLog& log, const std::string& call) {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    // Tile 1 on the centre, owned by First, with these planets; colony ships given.
    int32_t layOwnSector(const std::vector<std::vector<Place>>& planets, int32_t ships) {
        // The owner is set before the sector is laid. The returned index is the hex number that
        // onPlanetSelected() takes and that the queued colonization must report.
        auto sector = makeSector(1, allEdges(), false, planets);
        sector->setOwnerColor(PlayerColor::First());
        player()->setCurrentColonyShips(ships);
        return lay(*game.model, 0, sector)->idx();
    }
    // Gives null when the active plugin is of another kind, so the tests assert on it before
    // tapping any planet.
    std::shared_ptr<upkeep::HumanPlayerUpkeepColonizationRequestPluginNode> colonization() const {
        return std::dynamic_pointer_cast<upkeep::HumanPlayerUpkeepColonizationRequestPluginNode>(seat->activePlugin());
    }
    // Dereferences with no null check, so it may be called only while a plugin is holding a clone
    // of the game. Fetch it anew for each check rather than keeping the reference, as the clone is
    // dropped once the answer is taken.
    tavimore::model::player::PlayerModel& clone() const { return *seat->uiPlayerModel(); }
};

// The first half walks the popup through hide, show and an accepted reply, the second declines a
// fresh proposal on the same seat, which also shows that nothing of the first reply is left
// behind.
TEST_F(HumanUpkeepTest, TheSeatRepliesToAPactInThePopupAndGivesThePanelsBack) {
    // Must be set before the request is asked: the seat notes which panel is open at that moment
    // and reopens it after the reply.
    ui->research = true;
    auto proposal = std::make_shared<DiplomacyReplyRequest>(PlayerColor::Second(), PlayerColor::First(),
                                                            ResourceType::Money());
    EXPECT_TRUE(paused(ask(proposal)));
    bar->settle();
    EXPECT_TRUE(called(*popups, "showReplyDiplomacyPopup"));
    EXPECT_EQ(bar->text, "DIPLOMACY_REPLY_INFO_TEXT");
    EXPECT_TRUE(called(*bar, "appendControls 001"));
    // In this state the bar offers back but has no handler for accept, so the trigger raises an
    // error instead of being ignored.
    EXPECT_ERROR(bar->trigger("accept"), runtime::error::Error, "unhandled action triggered");

    // Back hides the popup and every panel; back again brings the popup and diplomacy.
    bar->trigger("back");
    bar->settle();
    EXPECT_TRUE(called(*popups, "hideReplyDiplomacyPopup"));
    EXPECT_FALSE(ui->research);
    EXPECT_EQ(bar->text, "DIPLOMACY_REPLY_SHOW_POPUP_TEXT");
    bar->trigger("back");
    bar->settle();
    EXPECT_TRUE(ui->diplomacy);
    EXPECT_EQ(bar->text, "DIPLOMACY_REPLY_INFO_TEXT");

    // Science differs on purpose from the Money passed to the constructor, so the check on
    // toResourceType() below proves that the person's choice was written into the request.
    popups->reply(ResourceType::Science());
    popups->reply(ResourceType::Money());  // a double tap queues nothing twice
    EXPECT_EQ(seat->requestsToSend()->size(), 1);
    EXPECT_TRUE(ui->research);  // the panel open when the proposal came is shown again
    // The answer is the very object that was asked, filled in place, which is why the test can go
    // on reading its own pointer.
    EXPECT_EQ(answered(settleAndAskAgain(proposal)), proposal);
    EXPECT_FALSE(proposal->isCanceled());
    EXPECT_EQ(proposal->toResourceType(), ResourceType::Science());
    EXPECT_EQ(engine->pausedCount(), 0);

    auto declined = std::make_shared<DiplomacyReplyRequest>(PlayerColor::Second(), PlayerColor::First(),
                                                            ResourceType::Money());
    ask(declined);
    bar->settle();
    // A null resource stands for a refusal: the request comes back cancelled and with no resource,
    // yet it still counts as answered.
    popups->reply(nullptr);
    EXPECT_EQ(answered(settleAndAskAgain(declined)), declined);
    EXPECT_TRUE(declined->isCanceled());
    EXPECT_EQ(declined->toResourceType(), nullptr);
}

TEST_F(HumanUpkeepTest, TheSeatColonizesWithItsLeftoverShipsThenPasses) {
    // Planet 0 has a single science place and planet 1 has two money places, so the same tap can
    // be tried where it must undo and where it must add.
    const int32_t hex = layOwnSector({{science()}, {money(), money()}}, 2);
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    // The index is already written while the engine is still paused, before the person has planned
    // anything.
    EXPECT_EQ(request->choseActionIndex(), 0);
    auto plugin = colonization();
    ASSERT_NE(plugin, nullptr);
    bar->settle();
    EXPECT_FALSE(popups->info);
    EXPECT_EQ(bar->text, "COLONIZATION_INFO_TEXT");
    EXPECT_EQ(bar->enabled, "010");
    // Baseline read before any tap, to be compared with science + 1 after planning and with itself
    // after undoing. The local hides the science() helper for the rest of this test.
    const int32_t science = clone().populationTrack()->incomeIndexForResourceType(ResourceType::Science());

    // One free place: the first tap plans it, the second gives the ship back.
    plugin->onPlanetSelected(hex, 0);
    EXPECT_EQ(plugin->colonizedData().size(), 1u);
    EXPECT_EQ(clone().currentColonyShips(), 1);
    EXPECT_EQ(clone().populationTrack()->incomeIndexForResourceType(ResourceType::Science()), science + 1);
    EXPECT_EQ(player()->currentColonyShips(), 2);  // the live model is untouched
    plugin->onPlanetSelected(hex, 0);
    EXPECT_TRUE(plugin->colonizedData().empty());
    EXPECT_EQ(clone().currentColonyShips(), 2);
    EXPECT_EQ(clone().populationTrack()->incomeIndexForResourceType(ResourceType::Science()), science);

    // Two free places: two taps plan both, and the ships are gone.
    plugin->onPlanetSelected(hex, 1);
    // A second tap on the same planet adds here because a place is still free; on planet 0 it took
    // the plan back because none was. The plan keeps the order of the taps, giving population
    // indexes 0 and then 1, and the clone's ships go from 2 to 0.
    plugin->onPlanetSelected(hex, 1);
    ASSERT_EQ(plugin->colonizedData().size(), 2u);
    EXPECT_EQ(plugin->colonizedData()[0].populationIndex, 0);
    EXPECT_EQ(plugin->colonizedData()[1].populationIndex, 1);
    EXPECT_EQ(clone().currentColonyShips(), 0);
    bar->settle();
    EXPECT_EQ(bar->text, "COLONIZATION_NO_MORE_SHIPS_INFO_TEXT");
    EXPECT_EQ(bar->enabled, "110");
    plugin->onPlanetSelected(hex, 0);  // no ship left: nothing happens
    EXPECT_EQ(plugin->colonizedData().size(), 2u);

    bar->trigger("accept");
    bar->trigger("accept");
    // Two requests, not four: one accept queues both the chosen action and the colonization, and
    // the repeated accept adds nothing.
    EXPECT_EQ(seat->requestsToSend()->size(), 2);
    // The queue is drained in the order the engine asks: first the choice of action, then the
    // colonization itself.
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(seat->uiGameModel(), nullptr);  // the clone went with the plugin
    auto asked = std::make_shared<ColonizeRequest>(2);
    // Read the result from what the seat hands back, not from the request asked, which was built
    // with a ship count and no places.
    auto colonize = std::dynamic_pointer_cast<ColonizeRequest>(answered(ask(asked)));
    ASSERT_NE(colonize, nullptr);
    EXPECT_EQ(colonize->colonyShipsCount(), 2);
    ASSERT_EQ(colonize->colonizations()->size(), 2);
    EXPECT_EQ(colonize->colonizations()->at(0)->hexIndex(), hex);
    EXPECT_EQ(colonize->colonizations()->at(0)->planetIndex(), 1);
    EXPECT_EQ(colonize->colonizations()->at(1)->populationPlaceIndex(), 1);
    EXPECT_EQ(colonize->colonizations()->at(1)->resourceType(), ResourceType::Money());
    // Both queued requests have been consumed, so nothing stale can answer the next question.
    EXPECT_FALSE(seat->readyToSend());

    // The offer was made: the next choice of this upkeep passes.
    auto next = choice();
    // Answered without a pause. Colonize still stands at index 0 of the list, so the pass comes
    // from the seat remembering its offer, not from the ability being gone.
    EXPECT_EQ(answered(ask(next)), next);
    EXPECT_EQ(next->choseActionIndex(), 3);
    EXPECT_EQ(engine->pausedCount(), 0);
}

TEST_F(HumanUpkeepTest, AnOpenPlaceWaitsForTheResourceChosenInThePopup) {
    const int32_t hex = layOwnSector({{universal()}}, 1);
    ask(choice());
    auto plugin = colonization();
    ASSERT_NE(plugin, nullptr);
    bar->settle();
    // On an open place the tap alone plans nothing and spends no ship, because the resource is not
    // known yet. Only the popup's answer completes the plan, and then the clone's ships drop from
    // 1 to 0.
    plugin->onPlanetSelected(hex, 0);
    EXPECT_TRUE(called(*popups, "showPlanetColonizationPopup 111"));
    EXPECT_EQ(bar->text, "COLONIZATION_WHITE_INFO_TEXT");
    EXPECT_TRUE(plugin->colonizedData().empty());
    EXPECT_EQ(clone().currentColonyShips(), 1);
    popups->colonizationResource(ResourceType::Materials());
    ASSERT_EQ(plugin->colonizedData().size(), 1u);
    EXPECT_EQ(plugin->colonizedData()[0].resourceType, ResourceType::Materials());
    EXPECT_EQ(clone().currentColonyShips(), 0);
    EXPECT_TRUE(called(*popups, "hidePlanetColonizationPopup"));
}

TEST_F(HumanUpkeepTest, TheSeatTradesWhileItMustAndThenPasses) {
    // Replaces the fixture's 50 Money with a debt, which makes the seat offer the trade, while the
    // 20 Science gives it something to pay with.
    player()->setResources(-100, *ResourceType::Money());
    player()->setResources(20, *ResourceType::Science());
    auto request = choice();
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(request->choseActionIndex(), 2);
    bar->settle();
    EXPECT_TRUE(called(*popups, "showExchangeResourcesPopup"));
    EXPECT_TRUE(called(*bar, "appendControls 111"));
    EXPECT_EQ(bar->enabled, "011");
    // Back hides the popup; back again shows it, starting from an empty trade.
    bar->trigger("back");
    bar->settle();
    EXPECT_EQ(bar->text, "TRADE_SHOW_POPUP_TEXT");
    EXPECT_EQ(bar->enabled, "001");
    bar->trigger("back");
    bar->settle();
    EXPECT_EQ(bar->enabled, "011");
    // The trade was emptied by hiding and showing the popup, so accept has nothing to send and the
    // queue stays at 0.
    bar->trigger("accept");  // nothing to trade yet
    EXPECT_EQ(seat->requestsToSend()->size(), 0);

    popups->exchange(ResourceType::Science(), 10, ResourceType::Money(), 3);
    EXPECT_EQ(bar->enabled, "110");
    bar->trigger("accept");
    // An accepted trade does not mark trading as finished for this upkeep, which leaves room for
    // another offer below.
    EXPECT_FALSE(seat->upkeepTradeProcessed());
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    // As with colonization, the choice is answered first and the trade it stands for is handed
    // over when the engine asks for it.
    auto trade = std::dynamic_pointer_cast<TradeRequest>(answered(ask(std::make_shared<TradeRequest>())));
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->sourceResource(), ResourceType::Science());
    EXPECT_EQ(trade->destResource(), ResourceType::Money());
    EXPECT_EQ(trade->sourceResourcesCount(), 10);
    EXPECT_TRUE(popups->info);

    // Still short: the trade is offered again; once solvent the seat passes.
    auto again = choice();
    // Answering the TradeRequest does not carry it out here, so Money is still -100 and index 2
    // comes up again.
    EXPECT_TRUE(paused(ask(again)));
    EXPECT_EQ(again->choseActionIndex(), 2);
    bar->settle();
    bar->trigger("cancel");
    // Money has to change between the cancel and the renewed question. The seat looks at its state
    // again when asked, so the same request object moves from index 2, trade, to index 3, pass.
    player()->setResources(100, *ResourceType::Money());
    EXPECT_EQ(answered(settleAndAskAgain(again)), again);
    EXPECT_EQ(again->choseActionIndex(), 3);
    EXPECT_EQ(engine->pausedCount(), 0);
}

// Two entries are equal when hex, planet and population index agree; the resource is left out. So
// a and b match in spite of Money and Science, while c differs by population index 1 against 0.
// Equal entries must also share a hash, as any hashed container relies on.
TEST(ColonizationData, EqualsByPlaceAndFoldsItsHash) {
    upkeep::ColonizationData a(10003, 1, ResourceType::Money(), 0);
    upkeep::ColonizationData b(10003, 1, ResourceType::Science(), 0);
    upkeep::ColonizationData c(10003, 1, nullptr, 1);
    EXPECT_TRUE(a.equals(b));
    EXPECT_FALSE(a.equals(c));
    EXPECT_EQ(a.hashCode(), b.hashCode());
    // h = 10003; then ((h << 4) ^ (h >> 28) ^ 1); then the same with 0.
    const uint32_t first = (10003u << 4) ^ 0u ^ 1u;
    // With numbers: 10003 << 4 is 160048, and xor 1 gives 160049; shifted again it is 2560784, and
    // xor 0 leaves that. Both >> 28 terms are 0 for values this small. The sum is done unsigned so
    // that the shifts cannot overflow a signed integer.
    EXPECT_EQ(a.hashCode(), static_cast<int32_t>((first << 4) ^ (first >> 28) ^ 0u));
    // -1 enters as all ones.
    upkeep::ColonizationData none(0, 0);
    // With hex and planet 0 the running value is still 0 when the missing population index is
    // mixed in, so the result is that -1 unchanged.
    EXPECT_EQ(none.hashCode(), -1);
}

}  // namespace
