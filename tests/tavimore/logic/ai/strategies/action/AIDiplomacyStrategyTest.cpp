// The diplomacy strategy: the proposal to the first partner found and the
// reply to a proposal.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIDiplomacyStrategy.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"

namespace {

using namespace strategy_test_support;
using logic_test_support::AIScenario;
using tavimore::logic::ai::strategies::action::AIDiplomacyStrategy;
using tavimore::logic::request::action::DiplomacyReplyRequest;
using tavimore::logic::request::action::DiplomacyRequest;
using tavimore::model::player::AICharacter;
using TypePtr = std::shared_ptr<ResourceType>;
using ColorPtr = std::shared_ptr<PlayerColor>;

// Presets the partners or fills the reputation track of the first seat, then compares the
// strategy's request with one built by hand. propose() takes a route of conditions and gives a
// proposal, replyTo() takes the proposing colour and gives a reply. Both answer with a request
// even when nothing is agreed, marked as cancelled. The population tracks decide which resource is
// offered, the reputation track whether a reply accepts.
const auto& Money = ResourceType::Money;
const auto& Science = ResourceType::Science;
const auto& Materials = ResourceType::Materials;

// The proposer is fixed to the first seat, the one propose() plays. Partner and track may be null
// for a cancelled proposal.
std::shared_ptr<DiplomacyRequest> proposal(const ColorPtr& to, const TypePtr& track, bool isCanceled) {
    auto request = std::make_shared<DiplomacyRequest>(PlayerColor::First());
    request->setToPlayerColor(to);
    request->setFromResourceType(track);
    request->setIsCanceled(isCanceled);
    return request;
}

// A null track stands for a refusal: it sets the cancelled flag and is stored as the resource too,
// so the two cannot disagree.
std::shared_ptr<DiplomacyReplyRequest> reply(const ColorPtr& from, const TypePtr& track) {
    auto request = std::make_shared<DiplomacyReplyRequest>(from);
    request->setIsCanceled(!track);
    request->setToResourceType(track);
    return request;
}

struct Diplomacy : ::testing::Test {
    // Four seats, because the tests use the colours up to Fourth.
    AIScenario s{game_model_test_support::firstSeats(4)};
    AIDiplomacyStrategy strategy{AICharacter::Medium(), s.config()};

    // Uses the same configuration as the strategy, so the tests follow the ranking instead of
    // fixing a resource.
    TypePtr mostWanted() const {
        auto all = orvik::collection::TypedList<ResourceType>::create();
        for (const auto& type : ResourceType::all()) all->add(type);
        return s.helper()->sortResourceTypes(*all, PlayerColor::First(), s.config())->at(0);
    }
    AIStrategy::RequestsPtr propose(std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions) {
        return strategy.requestsWithConditions(route(std::move(conditions)), s.player(PlayerColor::First()));
    }
    AIStrategy::RequestsPtr replyTo(const ColorPtr& from) {
        return strategy.replyRequestsWithFromPlayerColor(from, s.player(PlayerColor::First()));
    }
    // Fulfilled whatever the list holds, so an empty one means a fulfilled condition with nobody
    // to ask.
    std::shared_ptr<PresetAllianceCondition> alliance(std::vector<ColorPtr> partners) {
        return std::make_shared<PresetAllianceCondition>(s.config(), true, std::move(partners));
    }
    // Every space that takes a reputation tile holds one of that value, the
    // others an ambassador.
    void fillReputation(int32_t value) {
        const auto& track = s.player(PlayerColor::First())->reputationTrack();
        for (int32_t space = 0; space < track->reputationTrack()->size(); ++space) {
            auto tile = std::make_shared<tavimore::model::reputation::ReputationTile>(value);
            // The result tells the kinds of space apart: on false no reputation tile went in, and
            // an ambassador fills the space so that none stays free.
            if (!track->setReputationTile(tile, space)) {
                track->setReputationTile(
                    std::make_shared<tavimore::model::reputation::AmbassadorTile>(1, PlayerColor::Fourth()), space);
            }
        }
        // An index of 0 or more means that an ambassador can still replace something. Without it a
        // refusal would come from lack of space and not from the value of the tile.
        ASSERT_GE(track->optimalIndexToReplaceForReputationType(
                      tavimore::model::reputation::ReputationType::Ambassador()),
                  0);
    }
};

}  // namespace

TEST_F(Diplomacy, TheProposalGoesToTheFirstPartnerFromTheMostWantedTrack) {
    // Third stands before Second in its list and in an earlier condition than Fourth, so both
    // orders are tested.
    expectRequests(*propose({std::make_shared<FixedCondition>(s.config(), true),
                             alliance({PlayerColor::Third(), PlayerColor::Second()}),
                             alliance({PlayerColor::Fourth()})}),
                   {proposal(PlayerColor::Third(), mostWanted(), false)});
}

TEST_F(Diplomacy, AFullTrackGivesNoAmbassador) {
    s.seat(PlayerColor::First()).trackFull(Money()).trackFull(Science());
    expectRequests(*propose({alliance({PlayerColor::Second()})}),
                   {proposal(PlayerColor::Second(), Materials(), false)});
    // Money and science are still full from above, so no track is left. The proposal keeps its
    // partner but names no resource and is cancelled.
    s.seat(PlayerColor::First()).trackFull(Materials());
    expectRequests(*propose({alliance({PlayerColor::Second()})}), {proposal(PlayerColor::Second(), nullptr, true)});
}

TEST_F(Diplomacy, WithoutAPartnerTheProposalIsCancelled) {
    expectRequests(*propose({alliance({})}), {proposal(nullptr, nullptr, true)});
    expectRequests(*propose({std::make_shared<FixedCondition>(s.config(), true)}), {proposal(nullptr, nullptr, true)});
}

TEST_F(Diplomacy, AFreeAmbassadorSpaceAccepts) {
    expectRequests(*replyTo(PlayerColor::Third()), {reply(PlayerColor::Third(), mostWanted())});
}

TEST_F(Diplomacy, ReplacingAReputationTileOfTwoRefuses) {
    // Two and one mark the boundary: a tile worth 2 is kept and the proposal refused, a tile worth
    // 1 is given up in the next test.
    fillReputation(2);
    expectRequests(*replyTo(PlayerColor::Third()), {reply(PlayerColor::Third(), nullptr)});
}

TEST_F(Diplomacy, ReplacingAReputationTileOfOneAccepts) {
    fillReputation(1);
    expectRequests(*replyTo(PlayerColor::Second()), {reply(PlayerColor::Second(), mostWanted())});
}
