// The free actions driven by a popup: the trade of the Action phase and the
// proposal of a pact, in the Action and the Upkeep phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "orvik/object/ObjectOutputStream.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerProposeDiplomacyEvent.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerProposeDiplomacyActionRequestPluginNode.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerTradeActionRequestPluginNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::DiplomacyRequest;
using tavimore::logic::request::action::TradeRequest;
using tavimore::model::GamePhaseType;
using tavimore::model::ResourceType;
namespace core = tavimore::model::speciesability::coreability;
namespace action = tavimore::logic::player::human::plugin::action;
namespace events = tavimore::display::navigation::screens::game::controllers::event;

namespace {

// The model written out as JSON text; equal strings before and after mean that a cancelled action
// changed nothing that is stored.
std::string streamed(const std::shared_ptr<tavimore::model::GameModelNode>& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "model");
    return output.takeJsonData().toJSONString();
}

// First, the current player, offered trade (0), diplomacy (1) and pass (2).
class HumanTradeAndProposalTest : public ::testing::Test, protected humantest::HumanSeatFixture {
protected:
    HumanTradeAndProposalTest() {
        game.model->setCurrentPlayerColor(PlayerColor::First());
        game.model->setGamePhase(GamePhaseType::Action());
        auto actions = player()->availableActions();
        // The tests choose by position, so the abilities the player already has must go before
        // these three get the indexes 0, 1 and 2.
        actions->clear();
        actions->add(std::make_shared<core::TradeSpeciesAbility>());
        actions->add(std::make_shared<core::DiplomacySpeciesAbility>());
        actions->add(std::make_shared<core::PassSpeciesAbility>());
    }
    // The choice as the choose plugin leaves it: the index written.
    std::shared_ptr<ChooseActionRequest> chosen(int32_t index) {
        auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
        request->setChoseActionIndex(index);
        return request;
    }
    // Looks for the whole entry, arguments included: "appendControls 110" does not match a call
    // with other digits. The popups and the bar both keep such a log.
    static bool called(const humantest::CallLog& log, const std::string& call) {
        return std::find(log.calls.begin(), log.calls.end(), call) != log.calls.end();
    }
    // Reports a partner and a resource in a single event. There is no accept after it, because the
    // pick itself completes the proposal.
    void pick(const std::shared_ptr<PlayerColor>& partner, const std::shared_ptr<ResourceType>& type) {
        auto event = std::make_shared<events::PopupControllerProposeDiplomacyEvent>(
            events::PopupControllerProposeDiplomacyEvent::SELECTED);
        popups->dispatchEvent(event->resetPlayerColorAndResourceType(partner, type));
    }
    // The states ask for the follow-up: the seat answers from its queue.
    template <class R>
    std::shared_ptr<R> followUp() {
        // Asks with an empty request of the wanted kind and returns the one the seat answers with.
        // The result is null if the answer is of another kind, so the tests check it before
        // reading its fields.
        auto asked = std::make_shared<R>();
        return std::dynamic_pointer_cast<R>(answered(ask(asked)));
    }
};

TEST_F(HumanTradeAndProposalTest, ATradeSendsTheLastExchangeThePopupReported) {
    auto request = chosen(0);
    EXPECT_TRUE(paused(ask(request)));
    ASSERT_NE(std::dynamic_pointer_cast<action::HumanPlayerTradeActionRequestPluginNode>(seat->activePlugin()),
              nullptr);
    bar->settle();
    EXPECT_FALSE(popups->info);
    EXPECT_TRUE(called(*popups, "showExchangeResourcesPopup"));
    EXPECT_EQ(bar->text, "TRADE_INFO_TEXT");
    // The digits stand for accept, cancel and back: a trade offers the first two. At the start
    // just cancel is enabled, because no exchange has been reported yet.
    EXPECT_TRUE(called(*bar, "appendControls 110"));
    EXPECT_EQ(bar->enabled, "010");

    // Accept follows the reported count: none, some, none again, some.
    bar->trigger("accept");  // nothing reported yet: nothing queued
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    // A report with a count of 0 is like no exchange at all, so accept must stay off. The test
    // checks this before and after a real exchange.
    popups->exchange(ResourceType::Science(), 0, ResourceType::Money(), 0);
    EXPECT_EQ(bar->enabled, "010");
    popups->exchange(ResourceType::Science(), 6, ResourceType::Money(), 2);
    EXPECT_EQ(bar->enabled, "110");
    popups->exchange(ResourceType::Science(), 0, ResourceType::Money(), 0);
    EXPECT_EQ(bar->enabled, "010");
    // Differs from the earlier exchange in source and count, so the answer shows which report was
    // used: 4 materials, not 6 science.
    popups->exchange(ResourceType::Materials(), 4, ResourceType::Money(), 1);
    EXPECT_EQ(bar->enabled, "110");
    bar->trigger("accept");
    bar->trigger("accept");  // a second accept queues nothing twice
    // The choice and the trade, once each; the second accept found the action already finished.
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_TRUE(seat->readyToSend());

    // The choice is fetched first and the trade after it, in the order in which they were queued.
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    EXPECT_EQ(request->choseActionIndex(), 0);
    auto trade = followUp<TradeRequest>();
    ASSERT_NE(trade, nullptr);
    EXPECT_EQ(trade->sourceResource(), ResourceType::Materials());
    EXPECT_EQ(trade->destResource(), ResourceType::Money());
    EXPECT_EQ(trade->sourceResourcesCount(), 4);
    // Both answers have been collected, so nothing is left to send.
    EXPECT_FALSE(seat->readyToSend());
    EXPECT_EQ(engine->pausedCount(), 0);
    // The trade hid the player info when it opened, and it must be back once the popup is closed.
    EXPECT_TRUE(popups->info);
    EXPECT_TRUE(called(*popups, "hideExchangeResourcesPopup"));
}

TEST_F(HumanTradeAndProposalTest, ACancelledTradeLeavesTheGameAsItWasAndGoesBackToTheChoice) {
    const std::string before = streamed(game.model);
    auto request = chosen(0);
    ask(request);
    bar->settle();
    // A valid exchange is reported before the cancel, so accept was enabled and the plugin had a
    // trade it could have sent.
    popups->exchange(ResourceType::Science(), 6, ResourceType::Money(), 2);
    bar->trigger("cancel");
    // Comes before the bar is settled, as a late click would. The cancel already counts at this
    // point, not just once the buttons are gone.
    bar->trigger("accept");  // after the cancel nothing is sent
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    bar->settle();
    EXPECT_EQ(engine->pausedCount(), 0);
    // The next scan gives the choice back to the choose-action plugin.
    EXPECT_TRUE(paused(ask(request)));
    EXPECT_EQ(seat->activePlugin()->name(), "HumanPlayerChooseActionRequestPlugin");
    EXPECT_EQ(streamed(game.model), before);
}

TEST_F(HumanTradeAndProposalTest, AProposalInTheActionPhaseIsAPickOrACancel) {
    // Set to true beforehand, so that finding it false after the pick proves that the pick cleared
    // it.
    seat->setUpkeepDiplomacyProcessed(true);
    auto request = chosen(1);
    EXPECT_TRUE(paused(ask(request)));
    auto plugin =
        std::dynamic_pointer_cast<action::HumanPlayerProposeDiplomacyActionRequestPluginNode>(seat->activePlugin());
    ASSERT_NE(plugin, nullptr);
    bar->settle();
    EXPECT_TRUE(called(*popups, "showProposeDiplomacyPopup"));
    EXPECT_EQ(bar->text, "DIPLOMACY_PROPOSAL_INFO_TEXT");
    EXPECT_TRUE(called(*bar, "appendControls 010"));
    EXPECT_EQ(bar->enabled, "010");
    // The bar got no back button in this phase, so the trigger must have no effect and the popup
    // stays open.
    bar->trigger("back");  // not offered in the Action phase
    EXPECT_TRUE(plugin->popupVisible());

    pick(PlayerColor::Third(), ResourceType::Science());
    // Differs in partner and resource, so the proposal read below shows that the first pick
    // counted: Third and science, not Second and money.
    pick(PlayerColor::Second(), ResourceType::Money());  // a second pick queues nothing
    ASSERT_EQ(seat->requestsToSend()->size(), 2);
    EXPECT_FALSE(seat->upkeepDiplomacyProcessed());
    EXPECT_EQ(answered(settleAndAskAgain(request)), request);
    auto proposal = followUp<DiplomacyRequest>();
    ASSERT_NE(proposal, nullptr);
    EXPECT_EQ(proposal->fromPlayerColor(), PlayerColor::First());
    EXPECT_EQ(proposal->toPlayerColor(), PlayerColor::Third());
    EXPECT_EQ(proposal->fromResourceType(), ResourceType::Science());
    EXPECT_FALSE(proposal->isCanceled());
    EXPECT_TRUE(called(*popups, "hideProposeDiplomacyPopup"));
    EXPECT_EQ(engine->pausedCount(), 0);
}

TEST_F(HumanTradeAndProposalTest, AProposalInTheUpkeepGoesToTheBoardAndBackAndACancelKeepsItsFlag) {
    game.model->setGamePhase(GamePhaseType::Upkeep());
    // Starts as true here as well, but a cancel must leave it alone, whereas a pick clears it.
    seat->setUpkeepDiplomacyProcessed(true);
    const std::string before = streamed(game.model);
    auto request = chosen(1);
    EXPECT_TRUE(paused(ask(request)));
    auto plugin =
        std::dynamic_pointer_cast<action::HumanPlayerProposeDiplomacyActionRequestPluginNode>(seat->activePlugin());
    ASSERT_NE(plugin, nullptr);
    bar->settle();
    // In the Upkeep phase back is offered beside cancel. Accept is missing in both phases because
    // a pick does its work.
    EXPECT_TRUE(called(*bar, "appendControls 011"));
    EXPECT_EQ(bar->enabled, "011");

    // Hides the popup so that the person can look at the board. The action goes on, and back is
    // then the one enabled button, so cancel has to wait until the popup is open again.
    bar->trigger("back");
    bar->settle();
    EXPECT_FALSE(plugin->popupVisible());
    EXPECT_TRUE(called(*popups, "hideProposeDiplomacyPopup"));
    EXPECT_EQ(bar->text, "DIPLOMACY_PROPOSAL_SHOW_POPUP_TEXT");
    EXPECT_EQ(bar->enabled, "001");
    // The same button leads the other way now: the popup returns with its text, and cancel is
    // enabled again.
    bar->trigger("back");
    bar->settle();
    EXPECT_TRUE(plugin->popupVisible());
    EXPECT_EQ(bar->text, "DIPLOMACY_PROPOSAL_INFO_TEXT");
    EXPECT_EQ(bar->enabled, "011");

    bar->trigger("cancel");
    // Sent before the bar is settled, so the plugin itself must ignore the pick. Otherwise it
    // would queue a proposal and clear the flag checked below.
    pick(PlayerColor::Third(), ResourceType::Science());  // after the cancel a pick sends nothing
    EXPECT_TRUE(seat->requestsToSend()->isEmpty());
    EXPECT_TRUE(seat->upkeepDiplomacyProcessed());
    EXPECT_EQ(request->choseActionIndex(), ChooseActionRequest::unsetIndex());
    bar->settle();
    EXPECT_EQ(engine->pausedCount(), 0);
    // Neither the detour to the board nor the cancelled proposal may show in the stored game.
    EXPECT_EQ(streamed(game.model), before);
}

}  // namespace
