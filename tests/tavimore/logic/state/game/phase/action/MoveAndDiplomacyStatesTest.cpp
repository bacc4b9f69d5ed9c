// The move, alliance-breaking and diplomacy states: what each asks and of
// whom, what it applies through the rules, and who is the current player
// meanwhile. Every answer goes through the object stream, as a replay or
// another device delivers it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashSet.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"
#include "tavimore/logic/state/game/phase/action/MoveStateNode.h"
#include "tavimore/logic/state/game/phase/action/diplomacy/DiplomacyStateNode.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"

using namespace logic_test_support::scenario;
using logic_test_support::TestGame;
using quandrel::core::Node;
using tavimore::logic::request::action::DiplomacyReplyRequest;
using tavimore::logic::request::action::DiplomacyRequest;
using tavimore::logic::request::action::MoveRequest;
using tavimore::logic::request::cleanup::CleanupPopulationRequest;
using tavimore::logic::state::game::phase::ActionStateFactory;
using tavimore::logic::state::game::phase::action::MoveStateNode;
using tavimore::logic::state::game::phase::action::diplomacy::DiplomacyStateNode;
using tavimore::model::ResourceType;
using tavimore::model::ship::ShipType;
using tavimore::model::speciesability::MoveSpeciesAbility;
using Colors = std::vector<std::shared_ptr<PlayerColor>>;

namespace {

// Copies the list into a vector so that gtest can compare whole lists. The elements are shared
// pointers and compare by address, so a colour has to be the same object on both sides, even in a
// request that went through the stream.
Colors colorsOf(const orvik::collection::TypedList<PlayerColor>& list) {
    Colors colors;
    for (const auto& color : list) colors.push_back(color);
    return colors;
}

// k2 lies two steps from the centre with kF between them. A detour that avoids kF needs three
// steps, through kFR and hexIndex(1, -2), and no tile is laid on that last hex by default.
const int32_t kF = hexIndex(0, -1);
const int32_t k2 = hexIndex(0, -2);
const int32_t kFR = hexIndex(1, -1);

// Four seats; every answer through the stream. A row of open tiles going
// Forward from the centre (1, 102, 201) and one at ForwardRight (103);
// First has three Interceptors on the centre.
class MoveAndDiplomacyStatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Switched on before a test queues anything, so no answer skips the stream.
        for (const auto& seat : game.seats) seat->setCopyThroughStream(true);
        auto& model = *game.model;
        clearBoard(model);
        centre = makeSector(1, allEdges());
        lay(model, 0, centre);
        forward = makeSector(102, allEdges());
        lay(model, kF, forward);
        far = makeSector(201, allEdges());
        lay(model, k2, far);
        lay(model, kFR, makeSector(103, allEdges()));
        // Three ships of one type, so each move shows up as a simple change in the counts: two
        // moves leave one ship behind.
        centre->setShips(3, *first, *ShipType::Interceptor());
    }

    const logic_test_support::ScriptedSeatPtr& seat(const std::shared_ptr<PlayerColor>& color) {
        return game.seatFor(color);
    }
    tavimore::model::player::PlayerModel& player(const std::shared_ptr<PlayerColor>& color) {
        return *game.model->playerModelForColor(color);
    }
    // Alliances and their end show up in this index: giving a cube as ambassador raises it by one,
    // and taking the cube back lowers it by one.
    int32_t income(const std::shared_ptr<PlayerColor>& color, const std::shared_ptr<ResourceType>& type) {
        return player(color).populationTrack()->incomeIndexForResourceType(type);
    }
    // Forms an alliance through the rules, with a Money cube from each side, so First's Money
    // income goes up by one per ally. Tests read incomes after calling this to get a baseline that
    // includes those cubes.
    void ally(const std::shared_ptr<PlayerColor>& other) {
        // A random of its own with a fixed seed, so that setting up an alliance does not draw from
        // the one the game uses.
        orvik::random::Random random(5);
        game.rules->formAlliance(first, other, ResourceType::Money(), ResourceType::Money(), random, game.model);
    }
    // The factor becomes the number of moves the request offers, three by default.
    std::shared_ptr<MoveStateNode> moveState(int32_t factor = 3) {
        return Node::create<MoveStateNode>(first, std::make_shared<MoveSpeciesAbility>(factor));
    }

    TestGame game{game_model_test_support::firstSeats(4)};
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    const std::shared_ptr<PlayerColor>& third = PlayerColor::Third();
    const std::shared_ptr<PlayerColor>& fourth = PlayerColor::Fourth();
    // These three stay null until SetUp lays the tiles. They are kept so that tests can count
    // ships without looking the hexes up again.
    std::shared_ptr<Sector> centre;
    std::shared_ptr<Sector> forward;
    std::shared_ptr<Sector> far;
};

}  // namespace

// Both moves come in one answer to one request and are carried out in the order given. Fewer moves
// than offered is allowed: two of three are used here.
TEST_F(MoveAndDiplomacyStatesTest, TheMovesAreAskedOnceAndEachMovesOneShipOnTheBoardAsLeft) {
    seat(first)->answer<MoveRequest>([](MoveRequest& r) {
        r.addMove(ShipType::Interceptor(), 0, k2, false);
        r.addMove(ShipType::Interceptor(), 0, kFR, false);
    });
    // A ship of a colour whose ambassador First does not hold breaks nothing;
    // First's own ship there keeps it from stopping the move.
    forward->setShips(1, *second, *ShipType::Cruiser());
    forward->setShips(1, *first, *ShipType::Cruiser());
    // The state comes from the factory, so the test also covers the choice of MoveStateNode for
    // this kind of ability.
    auto state = ActionStateFactory::stateForAction(first, std::make_shared<MoveSpeciesAbility>(3));
    ASSERT_NE(std::dynamic_pointer_cast<MoveStateNode>(state), nullptr);
    game.run(state);

    ASSERT_EQ(seat(first)->asked().size(), 1u);
    auto asked = std::dynamic_pointer_cast<MoveRequest>(seat(first)->asked().at(0));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->availableMovesCount(), 3);
    // Of three Interceptors one went to k2 and one to kFR, which leaves one.
    EXPECT_EQ(centre->shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 1);
    EXPECT_EQ(far->shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 1);
    EXPECT_EQ(hexAt(*game.model, kFR)->sector()->shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 1);
    // The ship bound for k2 passes this hex and must not stay there. First's ship placed here is a
    // Cruiser, so it does not blur the Interceptor count.
    EXPECT_EQ(forward->shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 0);
    EXPECT_EQ(seat(second)->asked().size(), 0u);
    // The state has to take itself off the stack when it is done.
    EXPECT_EQ(game.states->stateCount(), 0);
}

// A move that cannot be made is dropped by itself. It must not end the action or use up the move
// after it, which is why a valid move follows the impossible one.
TEST_F(MoveAndDiplomacyStatesTest, AMoveWithoutARouteIsSkippedWithATraceLine) {
    seat(first)->answer<MoveRequest>([](MoveRequest& r) {
        // No tile is laid on this hex, so no path can reach it.
        r.addMove(ShipType::Interceptor(), 0, hexIndex(4, -4), false);
        r.addMove(ShipType::Interceptor(), 0, kF, false);
    });
    // Created before the run, so the lines written during it are collected.
    logic_test_support::TraceLines trace;
    game.run(moveState());
    int32_t skipped = 0;
    // Each comparison gives 0 or 1, so the sum is the number of matching lines.
    for (const auto& line : trace.lines()) skipped += line.find("no route for the move") != std::string::npos;
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(centre->shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 2);
    EXPECT_EQ(forward->shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 1);

    // No moves at all: nothing moves and the action ends.
    seat(first)->answer<MoveRequest>([](MoveRequest& r) { r.setMoves(nullptr); });
    game.run(moveState());
    EXPECT_EQ(centre->shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 2);
    EXPECT_EQ(seat(first)->pending(), 0u);
}

// First holds ambassadors of two allies and moves through both. The alliances end, First answers a
// single cleanup for both cubes, and each former ally answers one for its own.
TEST_F(MoveAndDiplomacyStatesTest, AlliesOnTheRoutesAreBetrayedOnceEachAndTheCubesGoBack) {
    ally(second);
    ally(third);
    // Read after both alliances were formed. The cubes going home then show as two fewer for First
    // and one fewer for each ally.
    int32_t firstMoney = income(first, ResourceType::Money());
    int32_t secondMoney = income(second, ResourceType::Money());
    int32_t thirdMoney = income(third, ResourceType::Money());
    // Second owns the hex passed, Third has a ship at the start.
    forward->setOwnerColor(second);
    centre->setShips(1, *third, *ShipType::Interceptor());
    // Both moves leave the hex where Third has a ship, and both enter the hex Second owns. Each
    // ally is met twice, yet may be betrayed and asked just once.
    seat(first)->answer<MoveRequest>([](MoveRequest& r) {
        r.addMove(ShipType::Interceptor(), 0, k2, false);
        r.addMove(ShipType::Interceptor(), 0, kF, false);
    });
    std::vector<std::string> current;
    // One function answers for all three seats. It notes who is the current player at that moment
    // and gives one target per cube, so First, with two cubes, adds a second one.
    auto note = [&](CleanupPopulationRequest& r) {
        current.push_back(game.model->currentPlayerColor()->toString());
        r.addPopulationTarget(ResourceType::Money());
        if (r.populationCount() == 2) r.addPopulationTarget(ResourceType::Money());
    };
    // The betrayed colours in the order of a hash set of them.
    auto set = orvik::collection::HashSet::create();
    set->add(runtime::Value(second));
    set->add(runtime::Value(third));
    Colors betrayed;
    for (const runtime::Value& color : *set) betrayed.push_back(color.as<PlayerColor>());
    // Queued behind the move answer, since First cleans up before the allies do.
    seat(first)->answer<CleanupPopulationRequest>(note);
    for (const auto& color : betrayed) seat(color)->answer<CleanupPopulationRequest>(note);

    game.run(moveState());

    // The move request and one cleanup, not one cleanup per ally.
    ASSERT_EQ(seat(first)->asked().size(), 2u);
    auto moverAsked = std::dynamic_pointer_cast<CleanupPopulationRequest>(seat(first)->asked().at(1));
    ASSERT_NE(moverAsked, nullptr);
    EXPECT_EQ(moverAsked->populationCount(), 2);
    EXPECT_EQ(moverAsked->orbitalCount(), 0);
    // First's request names both lost ambassadors, in the same order in which the allies are then
    // asked.
    EXPECT_EQ(colorsOf(*moverAsked->ambassadorColors()), betrayed);
    for (const auto& color : betrayed) {
        ASSERT_EQ(seat(color)->asked().size(), 1u);
        auto asked = std::dynamic_pointer_cast<CleanupPopulationRequest>(seat(color)->asked().at(0));
        EXPECT_EQ(asked->populationCount(), 1);
        EXPECT_EQ(colorsOf(*asked->ambassadorColors()), Colors{first});
    }
    // The current player changes to whoever has to answer, first the mover and then each ally.
    EXPECT_EQ(current, (std::vector<std::string>{first->toString(), betrayed[0]->toString(), betrayed[1]->toString()}));
    // The turn has to come back to First, or the game would go on with the last ally asked.
    EXPECT_EQ(game.model->currentPlayerColor(), first);
    EXPECT_EQ(game.model->traitorPlayerColor(), first);
    EXPECT_EQ(income(first, ResourceType::Money()), firstMoney - 2);
    EXPECT_EQ(income(second, ResourceType::Money()), secondMoney - 1);
    EXPECT_EQ(income(third, ResourceType::Money()), thirdMoney - 1);
    const auto& track = *player(first).reputationTrack();
    EXPECT_FALSE(track.doesExistAmbassadorFromPlayerColor(second));
    EXPECT_FALSE(track.doesExistAmbassadorFromPlayerColor(third));
    EXPECT_EQ(game.states->stateCount(), 0);
}

// The last argument of addMove asks for a route that avoids allied sectors. With it the move goes
// the longer way and the alliance stays.
TEST_F(MoveAndDiplomacyStatesTest, AMoveKeepingToNonAllySectorsGoesRoundTheAlly) {
    ally(second);
    forward->setOwnerColor(second);
    // This tile completes the detour: centre, kFR, this hex, k2. That is three steps, against two
    // through the ally's sector.
    lay(*game.model, hexIndex(1, -2), makeSector(202, allEdges()));
    seat(first)->answer<MoveRequest>([](MoveRequest& r) { r.addMove(ShipType::Interceptor(), 0, k2, true); });
    game.run(moveState());
    EXPECT_EQ(far->shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 1);
    EXPECT_TRUE(player(first).reputationTrack()->doesExistAmbassadorFromPlayerColor(second));
    EXPECT_EQ(seat(second)->asked().size(), 0u);
}

TEST_F(MoveAndDiplomacyStatesTest, ACancelledProposalChangesNothing) {
    // Set by hand, so that an unchanged current player can be told from one that was never set.
    game.model->setCurrentPlayerColor(first);
    seat(first)->answer<DiplomacyRequest>([](DiplomacyRequest& r) { r.setIsCanceled(true); });
    auto state = ActionStateFactory::stateForAction(
        first, std::make_shared<tavimore::model::speciesability::coreability::DiplomacySpeciesAbility>());
    ASSERT_NE(std::dynamic_pointer_cast<DiplomacyStateNode>(state), nullptr);
    game.run(state);
    ASSERT_EQ(seat(first)->asked().size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<DiplomacyRequest>(seat(first)->asked().at(0))->fromPlayerColor(), first);
    EXPECT_EQ(game.model->currentPlayerColor(), first);
    // A cancelled proposal never reached another player, so nobody may be noted as asked this
    // round.
    EXPECT_TRUE(player(first).playerColorsAskedAboutAllianceInRound()->isEmpty());
    EXPECT_EQ(seat(second)->asked().size(), 0u);
}

TEST_F(MoveAndDiplomacyStatesTest, ARefusalIsRememberedForTheRound) {
    // The proposal names the player and the cube First offers. What Second gives in return is left
    // for the reply.
    seat(first)->answer<DiplomacyRequest>([&](DiplomacyRequest& r) {
        r.setToPlayerColor(second);
        r.setFromResourceType(ResourceType::Science());
    });
    // Filled while Second is answering, because the current player has changed back by the time
    // the run returns.
    std::shared_ptr<PlayerColor> currentWhileAsked;
    seat(second)->answer<DiplomacyReplyRequest>([&](DiplomacyReplyRequest& r) {
        currentWhileAsked = game.model->currentPlayerColor();
        r.setIsCanceled(true);
    });
    int32_t science = income(first, ResourceType::Science());
    game.run(Node::create<DiplomacyStateNode>(first));
    auto reply = std::dynamic_pointer_cast<DiplomacyReplyRequest>(seat(second)->asked().at(0));
    ASSERT_NE(reply, nullptr);
    // The reply request must carry the proposal, since it is what tells Second who asks and what
    // is offered.
    EXPECT_EQ(reply->fromPlayerColor(), first);
    EXPECT_EQ(reply->toPlayerColor(), second);
    EXPECT_EQ(reply->fromResourceType(), ResourceType::Science());
    EXPECT_EQ(currentWhileAsked, second);
    EXPECT_EQ(game.model->currentPlayerColor(), first);
    const auto& refused = *player(first).playerColorsAskedAboutAllianceInRound();
    // One refusal gives one entry, holding the colour that refused.
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused.at(0), second);
    // The offered Science cube stays on its track until the proposal is accepted.
    EXPECT_EQ(income(first, ResourceType::Science()), science);
    EXPECT_FALSE(player(first).reputationTrack()->doesExistAmbassadorFromPlayerColor(second));
}

// The proposal comes from First's answer and is held by the state. The reply contributes one
// thing, the resource Second gives, so the alliance takes Science from First and Materials from
// Second.
TEST_F(MoveAndDiplomacyStatesTest, AnAcceptanceFormsTheAllianceFromTheProposalKeptByTheState) {
    seat(first)->answer<DiplomacyRequest>([&](DiplomacyRequest& r) {
        r.setToPlayerColor(second);
        r.setFromResourceType(ResourceType::Science());
    });
    // A reply record whose copy of the proposal says otherwise: only its own answer counts.
    auto reply = std::make_shared<DiplomacyReplyRequest>(fourth, third, ResourceType::Money());
    reply->setToResourceType(ResourceType::Materials());
    // The finished record is handed over as it is, so its wrong colours and its Money offer do
    // reach the state.
    seat(second)->answerWith(reply);
    int32_t science = income(first, ResourceType::Science());
    int32_t materials = income(second, ResourceType::Materials());
    game.run(Node::create<DiplomacyStateNode>(first));
    EXPECT_EQ(income(first, ResourceType::Science()), science + 1);
    // Materials is the one value taken from the record. If its Money offer had been used as well,
    // First's Science check above would fail.
    EXPECT_EQ(income(second, ResourceType::Materials()), materials + 1);
    EXPECT_TRUE(player(first).reputationTrack()->doesExistAmbassadorFromPlayerColor(second));
    EXPECT_TRUE(player(second).reputationTrack()->doesExistAmbassadorFromPlayerColor(first));
    // The colours named in the record must not end up allied.
    EXPECT_FALSE(player(third).reputationTrack()->doesExistAmbassadorFromPlayerColor(fourth));
    EXPECT_EQ(game.model->currentPlayerColor(), first);
}
