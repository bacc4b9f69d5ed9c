// The decisions for requests outside the seat's own action choice: each
// asks its species' strategy and keeps the answer it gives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"
#include "tavimore/logic/ai/decisions/BankruptcyAIDecision.h"
#include "tavimore/logic/ai/decisions/BattleRetreatAIDecision.h"
#include "tavimore/logic/ai/decisions/CleanupPopulationAIDecision.h"
#include "tavimore/logic/ai/decisions/DiplomacyReplyAIDecision.h"
#include "tavimore/logic/ai/decisions/DiscoveryAIDecision.h"
#include "tavimore/logic/ai/decisions/TakeControlAIDecision.h"
#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIDiplomacyStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIInfluenceStrategy.h"
#include "tavimore/logic/ai/strategies/cleanup/AICleanupPopulationStrategy.h"
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace stream_test_support;
using logic_test_support::AIScenario;
using runtime::Value;
using tavimore::logic::ai::decisions::AIDecision;
using tavimore::logic::ai::decisions::BankruptcyAIDecision;
using tavimore::logic::ai::decisions::BattleRetreatAIDecision;
using tavimore::logic::ai::decisions::CleanupPopulationAIDecision;
using tavimore::logic::ai::decisions::DiplomacyReplyAIDecision;
using tavimore::logic::ai::decisions::DiscoveryAIDecision;
using tavimore::logic::ai::decisions::TakeControlAIDecision;
using tavimore::logic::ai::strategies::action::AIDiplomacyStrategy;
using tavimore::logic::ai::strategies::action::AIInfluenceStrategy;
using tavimore::logic::ai::strategies::cleanup::AICleanupPopulationStrategy;
using tavimore::logic::ai::strategies::discovery::AIDiscoveryStrategy;
using tavimore::logic::request::combat::BattleRetreatRequest;
using tavimore::logic::request::combat::TakeControlRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::ResourceType;
using tavimore::model::player::AICharacter;
using tavimore::model::PlayerColor;
using Keys = std::vector<std::string>;

// Names the seat whose decisions are computed throughout these tests. Binding by const reference
// is sound whether the call returns a reference or a temporary, since a temporary would live as
// long as the reference.
const auto& first = PlayerColor::First();

// A game whose first seat is played by a Medium computer and which has exactly one discovery tile
// on offer. The seat needs its computer character before any compute call, because the decisions
// take their strategy from it.
struct Seat {
    Seat() {
        s.seat(first).computer(AICharacter::Medium());
        auto tiles = orvik::collection::TypedList<tavimore::model::discovery::Discovery>::create();
        tiles->add(std::make_shared<tavimore::model::discovery::ResourceDiscovery>(2, ResourceType::Money(), 8));
        s.model()->setDiscoveries(tiles);
        // The list holds one tile, so 0 is the only index that points at a discovery.
        s.model()->setCurrentDiscoveryIndex(0);
    }
    // Although declared below the constructor, this member is built before the constructor's body
    // runs, so the body can already set it up.
    AIScenario s;
};

}  // namespace

// Checks the stored form in two ways: which keys a default decision writes, and whether given
// values survive writing and reading back. The key lists are compared by position, so the
// inherited computedRequests must come first and a reordered key fails just like a missing one.
TEST(RequestAIDecisions, StoredKeysFollowTheBaseListWithTheirDefaults) {
    EXPECT_EQ(writtenKeys(Value(std::make_shared<CleanupPopulationAIDecision>())),
              (Keys{"computedRequests", "populationCount", "orbitalCount"}));
    EXPECT_EQ(writtenKeys(Value(std::make_shared<DiplomacyReplyAIDecision>())),
              (Keys{"computedRequests", "fromPlayerColor"}));
    EXPECT_EQ(writtenKeys(Value(std::make_shared<DiscoveryAIDecision>())),
              (Keys{"computedRequests", "discoveriesCount"}));
    // An unset count is -1 rather than 0, so it stays distinct from a real count of zero.
    EXPECT_EQ(CleanupPopulationAIDecision().populationCount(), -1);
    EXPECT_EQ(CleanupPopulationAIDecision().orbitalCount(), -1);
    EXPECT_EQ(DiplomacyReplyAIDecision().fromPlayerColor(), nullptr);
    EXPECT_EQ(DiscoveryAIDecision().discoveriesCount(), -1);

    // The two counts differ on purpose: if the fields were swapped on the way through, 3 and 1
    // would come back as 1 and 3.
    auto cleanup = roundTripAs<CleanupPopulationAIDecision>(Value(std::make_shared<CleanupPopulationAIDecision>(3, 1)));
    EXPECT_EQ(cleanup->populationCount(), 3);
    EXPECT_EQ(cleanup->orbitalCount(), 1);
    auto reply =
        roundTripAs<DiplomacyReplyAIDecision>(Value(std::make_shared<DiplomacyReplyAIDecision>(PlayerColor::Third())));
    // The colours are shared pointers, so this compares identity: reading back must yield the same
    // PlayerColor instance, not an equal copy.
    EXPECT_EQ(reply->fromPlayerColor(), PlayerColor::Third());
    EXPECT_EQ(roundTripAs<DiscoveryAIDecision>(Value(std::make_shared<DiscoveryAIDecision>(2)))->discoveriesCount(), 2);
    auto offered = orvik::collection::ArrayList::create();
    offered->add(Value(4));
    offered->add(Value(7));
    auto takeControl = roundTripAs<TakeControlAIDecision>(Value(std::make_shared<TakeControlAIDecision>(offered)));
    // Stops the test here on a null list, since the next line dereferences it.
    ASSERT_NE(takeControl->hexIndexes(), nullptr);
    EXPECT_TRUE(takeControl->hexIndexes()->equals(Value(offered)));
}

// Each decision's answer is its strategy's answer for the same facts, after
// whatever the list already held.
TEST(RequestAIDecisions, EachKeepsItsStrategysAnswer) {
    Seat game;
    const auto& config = game.s.config();
    auto player = game.s.player(first);

    // The expected answer comes from a strategy built here with the same character and config. The
    // test therefore pins that the decision passes its facts on unchanged, in the order population
    // 2, orbital 1, and not what a good cleanup looks like.
    CleanupPopulationAIDecision cleanup(2, 1);
    cleanup.compute(player, config);
    auto expectedCleanup = AICleanupPopulationStrategy(AICharacter::Medium(), config).requests(2, 1, player);
    // The size is asserted, not just expected, because the next line reads entry 0.
    ASSERT_EQ(cleanup.computedRequests()->size(), 1);
    EXPECT_TRUE(cleanup.computedRequests()->at(0)->equals(Value(expectedCleanup->at(0))));

    DiplomacyReplyAIDecision reply(PlayerColor::Second());
    reply.compute(player, config);
    auto expectedReply = AIDiplomacyStrategy(AICharacter::Medium(), config)
                             .replyRequestsWithFromPlayerColor(PlayerColor::Second(), player);
    ASSERT_EQ(reply.computedRequests()->size(), 1);
    EXPECT_TRUE(reply.computedRequests()->at(0)->equals(Value(expectedReply->at(0))));

    // The count of 1 matches the single tile that Seat puts on offer.
    DiscoveryAIDecision discovery(1);
    discovery.compute(player, config);
    auto expectedDiscovery = AIDiscoveryStrategy(AICharacter::Medium(), config).requests(player, 1);
    ASSERT_EQ(discovery.computedRequests()->size(), 1);
    // The list holds requests by their base type. The cast gives null for another kind of request,
    // so it is asserted before use.
    auto answer = std::dynamic_pointer_cast<DiscoveryRequest>(discovery.computedRequests()->at(0));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->getDiscovery());  // round 0 takes the money
    EXPECT_TRUE(answer->equals(Value(expectedDiscovery->at(0))));

    // A second computation appends; nothing is kept from the first besides the list.
    discovery.compute(player, config);
    // One request from each call makes 1 + 1 = 2. Since compute does not clear the list, a caller
    // that wants only the latest answer needs a new decision object.
    EXPECT_EQ(discovery.computedRequests()->size(), 2);
}

// Covers both ways the character can be out of reach: a player who exists but has no computer
// profile, and no player at all. Both must raise the same TypeError with the same text, so neither
// case may be skipped silently.
TEST(RequestAIDecisions, ASeatWithoutAComputerProfileOrAPlayerIsANullReference) {
    AIScenario s;  // every seat a human's
    const char* nullReference = "Error #1009: Cannot access a property or method of a null object reference.";
    EXPECT_ERROR(CleanupPopulationAIDecision(1, 0).compute(s.player(first), s.config()), runtime::error::TypeError,
                 nullReference);
    EXPECT_ERROR(DiscoveryAIDecision(1).compute(nullptr, s.config()), runtime::error::TypeError, nullReference);
}

// Two take-control computations in a row: each gives one request for its
// own offer, the second never carrying the first one's answer.
TEST(RequestAIDecisions, TakeControlAndBankruptcyKeepTheInfluenceStrategysAnswer) {
    AIScenario s;
    s.seat(first).computer(AICharacter::Medium());
    s.lay(0, {.number = 1});
    auto a = s.lay(s.next(0, logic_test_support::scenario::F()),
                   {.number = 201, .planets = {{logic_test_support::scenario::money()}}})
                 .index();
    auto b = s.lay(s.next(0, logic_test_support::scenario::BR()),
                   {.number = 203, .planets = {{logic_test_support::scenario::money()}}})
                 .index();
    s.round(3);
    // Puts the seat one step below the end of its influence track. The position is derived from
    // the track's own maximum, so the setup holds if the track's length changes.
    s.seat(first).influenceIndex(s.player(first)->influenceTrack()->influenceMaxIndex() - 1);
    auto player = s.player(first);
    // Each offer names a single hex, and the two hexes differ, so an answer leaking from one
    // decision into the other would show.
    TakeControlAIDecision firstOffer(strategy_test_support::ints({a}));
    firstOffer.compute(player, s.config());
    TakeControlAIDecision secondOffer(strategy_test_support::ints({b}));
    secondOffer.compute(player, s.config());
    // Both decisions are checked only after both have computed, so the second run must also leave
    // the first one's answer intact. The expected request is built from each decision's own
    // hexIndexes, which compute must therefore leave usable.
    for (auto* decision : {&firstOffer, &secondOffer}) {
        ASSERT_EQ(decision->computedRequests()->size(), 1);
        auto request = std::dynamic_pointer_cast<TakeControlRequest>(decision->computedRequests()->at(0));
        ASSERT_TRUE(request);
        ASSERT_EQ(request->hexIndexesToAdd()->size(), 1);
        EXPECT_TRUE(request->equals(Value(AIInfluenceStrategy(AICharacter::Medium(), s.config())
                                              .takeControlRequestsWithHexIndexes(decision->hexIndexes(), player)
                                              ->at(0))));
    }
    // The loop compares against the strategy; this checks the hex itself. The list was asserted to
    // have one entry, so entry 0 being b means that a is absent.
    EXPECT_EQ(std::dynamic_pointer_cast<TakeControlRequest>(secondOffer.computedRequests()->at(0))
                  ->hexIndexesToAdd()
                  ->get(0)
                  .number(),
              b);

    // Takes no facts of its own: the answer depends only on the player and config passed to
    // compute, here the same ones as for the offers above.
    BankruptcyAIDecision bankruptcy;
    bankruptcy.compute(player, s.config());
    ASSERT_EQ(bankruptcy.computedRequests()->size(), 1);
    EXPECT_TRUE(bankruptcy.computedRequests()->at(0)->equals(
        Value(AIInfluenceStrategy(AICharacter::Medium(), s.config()).bankruptcyRequests(player)->at(0))));
}

// An obligatory retreat is always a retreat, to a hex the rules allow.
TEST(RequestAIDecisions, AnObligatoryRetreatLeavesForAHex) {
    using logic_test_support::scenario::BR;
    using logic_test_support::scenario::F;
    using tavimore::model::ship::ShipType;
    AIScenario s;
    s.seat(first).computer(AICharacter::Hard());
    int32_t f = s.next(0, F());
    int32_t side = s.next(f, BR());
    // The first seat owns the hexes on two sides of the battle hex f, at 0 and at side, so its
    // ship has somewhere to go. The second seat owns f itself.
    s.lay(0, {.number = 1}).owner(first);
    s.lay(f, {.number = 102}).owner(PlayerColor::Second()).ships(PlayerColor::Second(), ShipType::Interceptor(), 2);
    s.lay(side, {.number = 103}).owner(first);
    // Adds the first seat's single interceptor to the hex that already holds two enemy ones, which
    // gives f both sides of a battle.
    s.tile(f).ships(first, ShipType::Interceptor(), 1);
    auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
    battle->initialize(PlayerColor::Second(), first, s.hex(f), false);
    // The decision is constructed from a hex index, a ship type and a flag, with no battle among
    // them, so the battle is placed in the model before compute runs.
    s.model()->setBattleModel(battle);

    // The final true marks the retreat as obligatory, which is why staying is not an accepted
    // answer below.
    BattleRetreatAIDecision decision(f, ShipType::Interceptor(), true);
    decision.compute(s.player(first), s.config());
    ASSERT_EQ(decision.computedRequests()->size(), 1);
    auto request = std::dynamic_pointer_cast<BattleRetreatRequest>(decision.computedRequests()->at(0));
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->isRetreat());
    // -1 would mean that no hex was chosen. The test does not fix which hex is picked, so a change
    // of preference between valid targets still passes.
    EXPECT_NE(request->retreatingHexModelIndex(), -1);
}
