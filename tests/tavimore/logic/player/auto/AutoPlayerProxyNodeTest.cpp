// The automatic-combat proxy: what its plugins answer and what reaches the seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/player/auto/AutoPlayerProxyNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

using namespace logic_test_support::scenario;
using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using tavimore::logic::player::TavimorePlayerNode;
using tavimore::logic::player::auto_::AutoPlayerProxyNode;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::logic::request::combat::AssignPlanetHitsRequest;
using tavimore::logic::request::combat::BattleRetreatRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::GamePhaseType;

namespace {

// The wrapped seat: it answers every request as it stands and counts.
class CountingSeat : public TavimorePlayerNode {
    ORVIK_CLASS(CountingSeat)
public:
    CountingSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player, std::string name)
        : TavimorePlayerNode(std::move(player), std::move(name)) {}
    // Answers at once with the request exactly as it came, changing no field. The tests can
    // therefore compare pointers, and a value found in a request after ask() was put there by the
    // test or the proxy, not by this seat.
    runtime::Value processRequest() override {
        ++asked;
        return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(request()));
    }
    int asked = 0;
};
ORVIK_DEFINE_CLASS(CountingSeat, "tests.roots::CountingSeat", TavimorePlayerNode)

orvik::collection::ArrayListPtr hitIndexes(std::initializer_list<int32_t> indexes) {
    // The list is untyped, so each index is boxed in a runtime::Value. The entries keep the order
    // of the initializer list.
    auto list = orvik::collection::ArrayList::create();
    for (int32_t index : indexes) list->add(runtime::Value(index));
    return list;
}

// Flattens an assignment map into pairs that gtest can compare and print. A null map gives an
// empty vector, so a request that was never assigned fails an expectation instead of crashing the
// test.
std::vector<std::pair<int32_t, int32_t>> pairsOf(const orvik::collection::TypedMapPtr<int32_t, int32_t>& map) {
    std::vector<std::pair<int32_t, int32_t>> pairs;
    if (map) map->forEach([&](const int32_t& key, const int32_t& value) { pairs.emplace_back(key, value); });
    return pairs;
}

// Four seats of a game on the standard rules; First's seat is wrapped in the
// proxy, which stands under the root. The board is empty, First is offered
// a trade and the pass, and the game is in its upkeep.
class AutoProxyTest : public ::testing::Test {
protected:
    // Runs after the member initialisers, so the game, the seat and the proxy already exist here.
    AutoProxyTest() {
        clearBoard(*game.model);
        game.model->setGamePhase(GamePhaseType::Upkeep());
        // The list is edited in place on the live player model. The order matters: trade lands at
        // index 0 and the pass at index 1, and the tests rely on both positions.
        auto actions = player()->availableActions();
        actions->clear();
        actions->add(std::make_shared<tavimore::model::speciesability::coreability::TradeSpeciesAbility>());
        actions->add(std::make_shared<tavimore::model::speciesability::coreability::PassSpeciesAbility>());
        // Zero everything first, then grant money alone. With no other resource in hand the seat
        // has nothing to trade away, so a test decides by itself when a trade becomes possible.
        for (const auto& type : tavimore::model::ResourceType::all()) player()->setResources(0, *type);
        player()->setResources(50, *tavimore::model::ResourceType::Money());
        game.root->addNode(proxy);
    }

    std::shared_ptr<tavimore::model::player::PlayerModel> player(
        const std::shared_ptr<PlayerColor>& color = PlayerColor::First()) {
        return game.model->playerModelForColor(color);
    }
    // Does what an arbiter would do with a seat: hand over the request, then process it. The
    // wrapped seat's counter rises when the proxy passes the request on and stays put when a
    // plugin answers.
    runtime::Value ask(const std::shared_ptr<Request>& request) {
        proxy->setRequest(request);
        return proxy->processRequest();
    }
    // A battle on the centre hex, First attacking Second.
    void startBattle() {
        // The sector has to lie on hex 0 before the battle is set up, because the battle is given
        // that hex below.
        lay(*game.model, 0, makeSector(1, allEdges()));
        defender->initializeWithPlayerColor(PlayerColor::Second());
        attacker->initializeWithPlayerColor(PlayerColor::First());
        auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
        battle->initializeWithDefenderFleet(defender, PlayerColor::First(), hexAt(*game.model, 0), false);
        // Both fleets are still empty at this point. Tests add units to them afterwards, which
        // works because the battle shares these Fleet objects instead of holding copies.
        battle->setAttackerFleet(attacker);
        game.model->setBattleModel(battle);
    }
    // The least that makes colonizing possible: a sector of First's own with one free science
    // place, and one colony ship to send there. Taking away the ship is enough to rule it out
    // again.
    void layOwnSector() {
        auto sector = makeSector(1, allEdges(), false, {{science()}});
        sector->setOwnerColor(PlayerColor::First());
        lay(*game.model, 0, sector);
        player()->setCurrentColonyShips(1);
    }

    // The declaration order of these members is also their initialisation order. player() reads
    // game.model, so the game must come before the seat, and wrap() needs the seat, so the proxy
    // comes after it.
    logic_test_support::TestGame game{game_model_test_support::firstSeats(4)};
    std::shared_ptr<CountingSeat> seat = Node::create<CountingSeat>(player(), "First");
    std::shared_ptr<AutoPlayerProxyNode> proxy = AutoPlayerProxyNode::wrap(seat);
    tavimore::model::combat::FleetPtr defender = std::make_shared<tavimore::model::combat::Fleet>();
    tavimore::model::combat::FleetPtr attacker = std::make_shared<tavimore::model::combat::Fleet>();
};

}  // namespace

// The board is empty, so there is no place to colonize and no neighbour to form relations with.
// That leaves the pass as the automatic answer.
TEST_F(AutoProxyTest, AnUpkeepSeatWithNothingToChoosePassesWithoutBeingAsked) {
    auto choice = std::make_shared<ChooseActionRequest>(PlayerColor::First());
    EXPECT_EQ(ask(choice).as<Request>(), choice);
    // The fixture offers trade at 0 and the pass at 1, so 1 is the position of the pass in the
    // seat's own list, not a fixed code.
    EXPECT_EQ(choice->choseActionIndex(), 1);
    // The proxy enters itself as the player who answered, not the seat it wraps.
    EXPECT_EQ(choice->player(), proxy);
    EXPECT_EQ(seat->asked, 0);
}

TEST_F(AutoProxyTest, AnUpkeepSeatThatCanColonizeOrFormRelationsIsAsked) {
    layOwnSector();
    ASSERT_TRUE(proxy->canColonize());
    ask(std::make_shared<ChooseActionRequest>(PlayerColor::First()));
    EXPECT_EQ(seat->asked, 1);

    // Spending the last colony ship removes the first reason for asking, so the second half tests
    // diplomatic relations alone.
    player()->setCurrentColonyShips(0);
    // Second's sector linked to First's: they may form relations.
    auto neighbour = makeSector(102, allEdges());
    neighbour->setOwnerColor(PlayerColor::Second());
    lay(*game.model, hexIndex(0, -1), neighbour);
    ASSERT_TRUE(game.rules->canFormDiplomaticRelationsWithAnyPlayer(PlayerColor::First(), game.model));
    auto choice = std::make_shared<ChooseActionRequest>(PlayerColor::First());
    ask(choice);
    // The counter is never reset within a test: one request from the colonizing half plus one from
    // this half makes 2.
    EXPECT_EQ(seat->asked, 2);
    // The seat in this test chooses nothing, so an index that is still unset shows that the proxy
    // did not write a pass before forwarding the request.
    EXPECT_EQ(choice->choseActionIndex(), ChooseActionRequest::unsetIndex());
}

TEST_F(AutoProxyTest, ASeatShortOfMoneyPassesUnlessItCanTradeForIt) {
    // This replaces the fixture's 50 money; it is not subtracted from it. The other resources are
    // still zero, so no trade can raise money and the seat passes.
    player()->setResources(-40, *tavimore::model::ResourceType::Money());
    ask(std::make_shared<ChooseActionRequest>(PlayerColor::First()));
    EXPECT_EQ(seat->asked, 0);

    // Money stays at -40. The five materials are the one change from the first half, and having
    // something to trade is what sends the request to the seat.
    player()->setResources(5, *tavimore::model::ResourceType::Materials());
    ask(std::make_shared<ChooseActionRequest>(PlayerColor::First()));
    EXPECT_EQ(seat->asked, 1);
}

TEST_F(AutoProxyTest, TheUpkeepDecisionIsMadeOnTheLiveModelEvenWhileAUIcloneExists) {
    game.root->addNode(Node::create<quandrel::core::ContainerNode>("UIClones"));
    layOwnSector();
    proxy->cloneGameModel();
    // In the clone the seat has no colony ship left; the live model decides.
    proxy->uiPlayerModel()->setCurrentColonyShips(0);
    // canColonize() follows the clone once there is one and so answers no, while the live model
    // still has its colony ship. Had the upkeep decision used the clone too, the seat would have
    // been passed over and the counter below would stay at 0.
    ASSERT_FALSE(proxy->canColonize());
    ask(std::make_shared<ChooseActionRequest>(PlayerColor::First()));
    EXPECT_EQ(seat->asked, 1);
}

TEST_F(AutoProxyTest, AChosenIndexOrAnotherPhaseGoesToTheSeat) {
    auto chosen = std::make_shared<ChooseActionRequest>(PlayerColor::First());
    // Index 0 is the trade. A request that already carries a choice must not be overwritten with
    // the pass at index 1.
    chosen->setChoseActionIndex(0);
    ask(chosen);
    EXPECT_EQ(seat->asked, 1);
    EXPECT_EQ(chosen->choseActionIndex(), 0);

    // The board is still empty and the new request carries no choice, as in the automatic pass
    // above. The phase is the one difference, so it alone sends this request to the seat.
    game.model->setGamePhase(GamePhaseType::Action());
    ask(std::make_shared<ChooseActionRequest>(PlayerColor::First()));
    EXPECT_EQ(seat->asked, 2);
}

TEST_F(AutoProxyTest, ASeatOfferedNoPassCannotPassAutomatically) {
    // Removes the pass and leaves the trade at index 0. The proxy looks for the pass by its class,
    // and when it finds none it raises an error instead of falling back on some other action.
    player()->availableActions()->removeAt(1);
    EXPECT_ERROR(ask(std::make_shared<ChooseActionRequest>(PlayerColor::First())), runtime::error::Error,
                 "PassSpeciesAbility not found");
}

TEST_F(AutoProxyTest, AVoluntaryRetreatNeverAnObligatoryOneToTheFirstListedHex) {
    // The battle on the centre; First owns two linked neighbours to retreat to.
    lay(*game.model, 0, makeSector(1, allEdges()));
    int32_t number = 101;
    for (int32_t index : {hexIndex(1, -1), hexIndex(0, -1)}) {
        auto sector = makeSector(number++, allEdges());
        sector->setOwnerColor(PlayerColor::First());
        lay(*game.model, index, sector);
    }
    // The expected hex comes from the rules' own list, because its order need not follow the order
    // in which the loop above laid the sectors.
    auto hexes = game.rules->hexModelsToRetreatShipType(tavimore::model::ship::ShipType::Cruiser(),
                                                        PlayerColor::First(), hexAt(*game.model, 0), game.model);
    ASSERT_TRUE(hexes);
    // With two candidates, picking the first one is a real choice; with a single hex the check
    // below could not tell first from last.
    ASSERT_EQ(hexes->size(), 2);
    auto voluntary = std::make_shared<BattleRetreatRequest>(0, tavimore::model::ship::ShipType::Cruiser(),
                                                            PlayerColor::First(), false);
    // Both fields are set beforehand to values the proxy would not choose. Afterwards the flag
    // must have turned to false, while the 42 must survive, since declining a retreat leaves the
    // hex index alone.
    voluntary->setIsRetreat(true);
    voluntary->setRetreatingHexModelIndex(42);
    EXPECT_EQ(ask(voluntary).as<Request>(), voluntary);
    EXPECT_FALSE(voluntary->isRetreat());
    EXPECT_EQ(voluntary->retreatingHexModelIndex(), 42);

    auto obligatory = std::make_shared<BattleRetreatRequest>(0, tavimore::model::ship::ShipType::Cruiser(),
                                                             PlayerColor::First(), true);
    ask(obligatory);
    EXPECT_TRUE(obligatory->isRetreat());
    EXPECT_EQ(obligatory->retreatingHexModelIndex(), hexes->at(0)->idx());
    // Covers both requests: neither the voluntary nor the obligatory retreat reached the seat.
    EXPECT_EQ(seat->asked, 0);
}

TEST_F(AutoProxyTest, HitsGoToTheOtherSideOfTheBattleWhicheverSideTheSeatIsOn) {
    startBattle();
    // Second defends with two units; First keeps only units whose IDs Second has not.
    defender->addFleetUnit(tavimore::model::ship::ShipType::Interceptor());
    defender->addFleetUnit(tavimore::model::ship::ShipType::Interceptor());
    // Unit IDs can be the same in both fleets, and then an ID alone would not show which side was
    // hit. First therefore gets one cruiser more than Second has units, and those with a shared ID
    // are removed below.
    for (int i = 0; i < 3; ++i) attacker->addFleetUnit(tavimore::model::ship::ShipType::Cruiser());
    auto idsOf = [](const tavimore::model::combat::Fleet& fleet) {
        std::vector<int32_t> ids;
        for (const auto& unit : *fleet.allFleetUnits()) {
            ids.push_back(unit.as<tavimore::model::combat::FleetUnit>()->ID());
        }
        return ids;
    };
    const std::vector<int32_t> defenderIds = idsOf(*defender);
    for (int32_t id : defenderIds) attacker->removeFleetUnit(id);
    const std::vector<int32_t> attackerIds = idsOf(*attacker);
    // Three cruisers less the two whose IDs also occur in the defending fleet leave one. A single
    // survivor makes the answer to the counter-attack below exact.
    ASSERT_EQ(attackerIds.size(), 1U);
    auto six = [&] {
        // Records a new hit in the live model on each call and returns its index. Requests name
        // hits by that index, so a hit must be recorded before a request can refer to it.
        auto weapon = logic_test_support::battle::cannon(1);
        return game.model->hits()->recordHit(std::make_shared<tavimore::model::combat::Hit>(
            logic_test_support::battle::makeShip({weapon}), 1, hexAt(*game.model, 0), weapon, 6));
    };
    int32_t first = six();
    int32_t second = six();
    auto hits = std::make_shared<AssignHitsRequest>(hitIndexes({first, second}), 0);
    ask(hits);
    auto pairs = pairsOf(hits->assignedHits());
    // Without this check an empty assignment would slip through, as the loop below would have
    // nothing to examine.
    ASSERT_FALSE(pairs.empty());
    for (const auto& [hit, unit] : pairs) {
        EXPECT_TRUE(hit == first || hit == second);
        // The keys are hit indexes and the values unit IDs. The test leaves open which of the two
        // interceptors takes which hit; it insists that the target belongs to Second.
        EXPECT_NE(std::find(defenderIds.begin(), defenderIds.end(), unit), defenderIds.end()) << unit;
    }

    auto defendingSeat = Node::create<CountingSeat>(player(PlayerColor::Second()), "Second");
    auto defendingProxy = AutoPlayerProxyNode::wrap(defendingSeat);
    game.root->addNode(defendingProxy);
    int32_t third = six();
    auto back = std::make_shared<AssignHitsRequest>(hitIndexes({third}), 1);
    // ask() always goes through First's proxy, so Second's proxy is driven by hand here, in the
    // same order: request first, then processing.
    defendingProxy->setRequest(back);
    defendingProxy->processRequest();
    EXPECT_EQ(pairsOf(back->assignedHits()), (std::vector<std::pair<int32_t, int32_t>>{{third, attackerIds[0]}}));
    // The counters only ever go up, so a sum of zero means that neither seat was asked.
    EXPECT_EQ(defendingSeat->asked + seat->asked, 0);
}

TEST_F(AutoProxyTest, PlanetHitsAreAssignedOnTheBattlesHex) {
    startBattle();
    // The battle's hex holds Second's planet with one occupied place.
    auto sector = makeSector(1, allEdges(), false, {{science()}});
    sector->setOwnerColor(PlayerColor::Second());
    // An occupied place gives the hit something to strike. The sector is laid on hex 0, where
    // startBattle() had put one without planets.
    sector->planets()->at(0)->populationPlaces()->at(0)->setIsOccupied(true);
    lay(*game.model, 0, sector);
    auto weapon = logic_test_support::battle::cannon(1);
    int32_t hit = game.model->hits()->recordHit(std::make_shared<tavimore::model::combat::Hit>(
        logic_test_support::battle::makeShip({weapon}), 1, hexAt(*game.model, 0), weapon, 6));
    auto hits = std::make_shared<AssignPlanetHitsRequest>(hitIndexes({hit}), 99);
    ask(hits);
    // Exactly one entry is expected, with the recorded hit as its key. The sector has one planet
    // with one place, so there is no second target to choose from.
    EXPECT_EQ(pairsOf(hits->assignedHits()), (std::vector<std::pair<int32_t, int32_t>>{{hit, 0}}));
}

TEST_F(AutoProxyTest, OtherRequestsReachTheSeatUnchanged) {
    auto discovery = std::make_shared<DiscoveryRequest>(4);
    EXPECT_EQ(ask(discovery).as<Request>(), discovery);
    EXPECT_EQ(seat->asked, 1);
    // It is the same object that was asked, so the proxy forwards the request itself and not a
    // copy.
    EXPECT_EQ(seat->request(), discovery);
}
