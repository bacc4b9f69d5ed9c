// The person's seat: its plugins in order, the queue of prepared answers,
// the catch-all and the queries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/support/HumanSeatFixture.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GamePhaseType.h"

using namespace logic_test_support::scenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::ColonizeRequest;
using tavimore::logic::request::action::TradeRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;

namespace {

// The fixture is inherited as protected, which still lets the TEST_F bodies use its members, such
// as seat, game and ask(), because each body belongs to a class derived from this one.
class HumanPlayerNodeTest : public ::testing::Test, protected humantest::HumanSeatFixture {};

TEST_F(HumanPlayerNodeTest, IsNamedAfterItsColourAndAsksItsPluginsInOrder) {
    EXPECT_EQ(seat->name(), "First");
    std::vector<std::string> names;
    for (int32_t i = 0; i < seat->nodeCount(); ++i) names.push_back(seat->getNodeAt(i)->name());
    // An exact comparison, so adding, removing or moving a plugin fails here. The position counts
    // because plugins are asked in this order: the catch-all stands last, and anything placed
    // behind it would never get a turn.
    EXPECT_EQ(names, (std::vector<std::string>{
                         "HumanPlayerAutomatedRequestSenderPlugin",
                         "HumanPlayerChooseActionRequestPlugin",
                         "HumanPlayerUpkeepChooseActionPlugin",
                         "HumanPlayerPassActionRequestPlugin",
                         "HumanPlayerProposeDiplomacyActionRequestPlugin",
                         "HumanPlayerUpkeepTradeActionRequestPlugin",
                         "HumanPlayerTradeActionRequestPlugin",
                         "HumanPlayerUpkeepColonizationRequestPlugin",
                         "HumanPlayerColonizationRequestPlugin",
                         "HumanPlayerReplyDiplomacyRequestPlugin",
                         "HumanPlayerAdvancedInfluenceActionRequestPlugin",
                         "HumanPlayerMoveActionRequestPlugin",
                         "HumanPlayerBuildActionRequestPlugin",
                         "HumanPlayerExploreActionRequestPlugin",
                         "HumanPlayerResearchActionRequestPlugin",
                         "HumanPlayerUpgradeActionRequestPlugin",
                         "HumanPlayerDiscoveryRequestPlugin",
                         "HumanPlayerShipDiscoveryRequestPlugin",
                         "HumanPlayerTechnologyDiscoveryRequestPlugin",
                         "HumanPlayerShipPartDiscoveryRequestPlugin",
                         "HumanPlayerCleanUpPopulationRequestPlugin",
                         "HumanPlayerCleanUpAmbassadorsRequestPlugin",
                         "HumanPlayerBankruptcyRequestPlugin",
                         "HumanPlayerArtifactRequestPlugin",
                         "HumanPlayerBattleRetreatRequestPlugin",
                         "HumanPlayerTakeControlRequestPlugin",
                         "HumanPlayerAssignHitsRequestPluginNode",
                         "HumanPlayerAssignPlanetHitsRequestPluginNode",
                         "PhonyHumanPlayerPlugin"}));
}

TEST_F(HumanPlayerNodeTest, ThreeAnswersWithOnlyTheLastReadyGoOutInOrderToThisSeatsRequests) {
    auto choice = std::make_shared<ChooseActionRequest>(PlayerColor::First());
    auto colonize = std::make_shared<ColonizeRequest>(2);
    auto trade = std::make_shared<TradeRequest>();
    // Added without the flag, these two merely wait. The queue holds them until an answer arrives
    // that is marked as ready.
    seat->addRequest(choice);
    seat->addRequest(colonize);
    EXPECT_FALSE(seat->readyToSend());
    // The second argument marks the whole queue as ready, not just this answer: the two added
    // earlier go out first.
    seat->addRequest(trade, true);
    EXPECT_TRUE(seat->readyToSend());

    // Whatever is asked, the sender answers from the queue, with this seat as player.
    EXPECT_EQ(answered(ask(std::make_shared<ChooseActionRequest>(PlayerColor::First()))), choice);
    EXPECT_EQ(answered(ask(std::make_shared<ColonizeRequest>(2))), colonize);
    // The flag holds until the queue is empty; here one answer is still waiting.
    EXPECT_TRUE(seat->readyToSend());
    EXPECT_EQ(answered(ask(std::make_shared<TradeRequest>())), trade);
    EXPECT_EQ(trade->player().get(), seat.get());
    // Sending the last answer clears the flag as well, which is what allows the queue to be filled
    // again below.
    EXPECT_FALSE(seat->readyToSend());
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
    // After the last answer the queue takes answers again.
    seat->addRequest(trade, true);
    EXPECT_EQ(seat->requestsToSend()->size(), 1);
}

TEST_F(HumanPlayerNodeTest, TheQueueRefusesWhatItCannotDo) {
    // Nothing has been queued yet, so this is the refusal of a fresh seat. The same error returns
    // further down once the queue has been sent.
    EXPECT_ERROR(seat->sendNextRequestResponse(), runtime::error::Error, "not ready to send");
    seat->addRequest(std::make_shared<TradeRequest>(), true);
    // From the ready mark until the last answer has gone the queue is closed in both directions:
    // it can be neither extended nor cleared, so a sequence under way stays whole.
    EXPECT_ERROR(seat->addRequest(std::make_shared<TradeRequest>()), runtime::error::Error,
                 "cannon add, already sending");
    EXPECT_ERROR(seat->clearRequests(), runtime::error::Error, "cannot clear, already sending");
    // One answer was queued, so this call empties the queue and ends the sending state.
    seat->sendNextRequestResponse();
    EXPECT_ERROR(seat->sendNextRequestResponse(), runtime::error::Error, "not ready to send");
    seat->addRequest(std::make_shared<TradeRequest>());
    // Clearing is allowed here because the answer was added without the ready flag.
    seat->clearRequests();
    EXPECT_EQ(seat->requestsToSend()->size(), 0);
}

TEST_F(HumanPlayerNodeTest, ARequestNoPluginTakesIsTracedOnceAndLeavesTheGamePaused) {
    // Answers queued without the ready flag are not sent either.
    seat->addRequest(std::make_shared<TradeRequest>());
    // Set up before the request is asked, so that it captures the line the catch-all writes.
    logic_test_support::TraceLines trace;
    // A bonus chosen for a tile that does not exist: no follow-up takes it.
    auto discovery = std::make_shared<DiscoveryRequest>();
    discovery->setGetDiscovery(true);
    EXPECT_TRUE(paused(ask(discovery)));
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("PhonyHumanPlayerPlugin"), std::string::npos);
    EXPECT_NE(trace.lines()[0].find(discovery->toString()), std::string::npos);
    // The answer queued at the start is still there: without the ready flag the sender leaves it
    // alone even when no other plugin can help.
    EXPECT_EQ(seat->requestsToSend()->size(), 1);
}

TEST_F(HumanPlayerNodeTest, AColonizableHexIsListedOnceAndTheConvertersWorkInPlace) {
    clearBoard(*game.model);
    // Two free places and two colony ships allow two colonizations on one hex. A list built per
    // place would show that hex twice; one entry is expected.
    auto sector = makeSector(1, allEdges(), false, {{science()}, {money()}});
    sector->setOwnerColor(PlayerColor::First());
    auto hex = lay(*game.model, 0, sector);
    player()->setCurrentColonyShips(2);
    auto idxes = seat->colonizableHexIdxes();
    ASSERT_EQ(idxes->size(), 1);
    EXPECT_EQ(idxes->get(0).number(), hex->idx());

    auto list = orvik::collection::ArrayList::create();
    list->add(runtime::Value(hex));
    list->add(runtime::Value(sector));
    // Each converter replaces the entries of its own kind and skips the others. The first turns
    // entry 0 into a hex index and leaves the sector, and the second turns entry 1 into the
    // sector's ID, 1, without disturbing the number already at 0.
    tavimore::logic::player::human::HumanPlayerNode::convertHexModelsToHexIdxes(*list);
    tavimore::logic::player::human::HumanPlayerNode::convertSectorsToUniqueIDs(*list);
    EXPECT_EQ(list->get(0).number(), hex->idx());
    EXPECT_EQ(list->get(1).number(), 1);
}

}  // namespace
