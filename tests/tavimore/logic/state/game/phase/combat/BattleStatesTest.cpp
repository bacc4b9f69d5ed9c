// The combat phase and its battles in pure combat mode on unpopulated
// sectors, answered by scripted seats and watched through the arbiter's
// state switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/state/game/phase/combat/AssignHitsStateNode.h"
#include "tavimore/logic/state/game/phase/combat/AttackStateNode.h"
#include "tavimore/logic/state/game/phase/combat/CasualtiesStateNode.h"
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/combat/HitsResolverStateNode.h"
#include "tavimore/logic/state/game/phase/combat/RetreatStateNode.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/combat/InitiativeQueue.h"

using namespace logic_test_support::scenario;
using namespace logic_test_support::battle;
using logic_test_support::TestGame;
using quandrel::arbiter::ArbiterStateEvent;
using quandrel::core::Node;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::logic::request::combat::BattleRetreatRequest;
using tavimore::model::combat::BattleModel;
using tavimore::model::combat::FleetPtr;
using tavimore::model::ship::ShipType;
namespace combat = tavimore::logic::state::game::phase::combat;

namespace {

// Accepts null, so a line can still be written for a side that has no colour.
std::string colorName(const std::shared_ptr<PlayerColor>& color) {
    return color ? color->toString() : std::string("none");
}

// Three seats (First a Duduz, an ancient ally; Second a Vedeviz; Third a
// Rerudo) on an empty board; the battle hex is an unowned tile. Every seat
// assigns its hits automatically unless a test prepares other answers.
class BattleStatesTest : public ::testing::Test {
protected:
    // The default seed matters beyond this class: SeededBattle is built without arguments and so
    // rolls the same dice as a fixture test.
    explicit BattleStatesTest(double seed = 4242) : game(game_model_test_support::firstSeats(3), seed, makeRules()) {}

    // Static because it is called while the game member is still being initialized.
    static tavimore::logic::GameRulesNodePtr makeRules() {
        return Node::create<tavimore::logic::StandardGameRules>();
    }

    void SetUp() override {
        clearBoard(*game.model);
        // Laid without an owner, so a test that needs one has to set it before the fight.
        hex = lay(*game.model, hexIndex(0, -1), makeSector(101, allEdges()));
        for (const auto& seat : game.seats) {
            // Answers hit assignments alone. For another request it returns false, so retreat
            // questions are left to the answers a test has queued.
            seat->setStandingAnswer([this](quandrel::arbiter::request::Request& request) {
                auto* assign = dynamic_cast<AssignHitsRequest*>(&request);
                if (!assign) return false;
                // The fleet is looked up when the question comes, because units may have been lost
                // since the previous salvo.
                auto target = game.model->fleetAtFleetIndex(assign->fleetIndex());
                assign->setAssignedHits(game.rules->autoAssignHitsWithHitIndexes(*assign->hitIndexes(), target,
                                                                                 nullptr, false, game.model));
                return true;
            });
        }
        // The event comes before the switch, so the state being left and the one about to start
        // can both be read. A listener running after it could miss what the old state held.
        game.arbiter->addEventListener(
            ArbiterStateEvent::WILL_SWITCH_STATE,
            quandrel::event::Listener::keyed(this, [this](quandrel::event::Event& e) {
                onSwitch(static_cast<ArbiterStateEvent&>(e));
            }));
    }

    // One line per switch, with what the battle view reads there.
    void onSwitch(const ArbiterStateEvent& event) {
        // Either side may be null. The end of the phase, for example, is written as
        // "CombatPhaseStateNode>none".
        std::string from = event.currentState() ? event.currentState()->name() : "none";
        std::string to = event.newState() ? event.newState()->name() : "none";
        std::string line = from + ">" + to;
        // The assignment state is entered twice in a salvo: from the attack, and again when the
        // hits are resolved. Checking where the switch comes from writes the dice just once.
        if (auto* assign = dynamic_cast<combat::AssignHitsStateNode*>(event.newState().get());
            assign && from == "AttackStateNode") {
            line += " " + colorName(assign->attackerFleet()->ownerColor()) + " rolls";
            // The state holds indexes into the model's list of hits, not the dice themselves, so
            // each value is looked up there.
            for (const auto& index : *assign->hitIndexes()) {
                auto hit = game.model->hits()->hitForIndex(static_cast<int32_t>(index.number()));
                line += " " + std::to_string(hit->value());
            }
        }
        // Written whenever this state is left, as pairs of hit index and unit ID. When units are
        // destroyed it is left twice, first for the casualties and then back to the assignment, so
        // the same pairs appear on two lines.
        if (auto* resolver = dynamic_cast<combat::HitsResolverStateNode*>(event.currentState().get())) {
            line += " " + colorName(resolver->fleetTarget()->ownerColor()) + " takes";
            resolver->assignedHits()->forEach([&](const int32_t& hit, const int32_t& unit) {
                line += " " + std::to_string(hit) + ":" + std::to_string(unit);
            });
        }
        // With nothing destroyed the line would end in "loses" without a number or a trailing
        // space. The filter in the seeded test searches for "loses " with the space.
        if (auto* casualties = dynamic_cast<combat::CasualtiesStateNode*>(event.currentState().get())) {
            line += " " + colorName(casualties->fleetTarget()->ownerColor()) + " loses";
            for (const auto& id : *casualties->destroyedUnitIDs()) line += " " + std::to_string(int(id.number()));
        }
        // A battle state is also returned to after each attack, so the check on the phase picks
        // out the real start of a battle.
        if (to == "BattleStateNode" && from == "CombatPhaseStateNode") {
            const auto& battle = *game.model->battleModel();
            line += " " + colorName(battle.attackerColor()) + " attacks " + colorName(battle.defenderColor()) +
                    (battle.isLastBattleOnHexModel() ? " last" : "");
            // Kept here because the game's own pointer to the battle is empty once the phase ends,
            // while tests still want to inspect the battle afterwards.
            battles.push_back(game.model->battleModel());
        }
        // Lists each owner and type about to leave, in the queue's order.
        if (auto* retreat = dynamic_cast<combat::RetreatStateNode*>(event.newState().get())) {
            for (const auto& node : *retreat->retreatingQueue()->initiativeQueueNodes()) {
                line += " " + colorName(node->shipOwnerColor()) + " " + node->shipType()->toString();
            }
        }
        switches.push_back(line);
    }

    // The phase needs its hex before it runs. The whole fight is over when run returns, so ships,
    // designs and answers have to be ready beforehand.
    void fightOnHex() {
        auto phase = Node::create<combat::CombatPhaseStateNode>();
        phase->initWithBattlePlaceHexModel(hex);
        game.run(phase);
    }
    int32_t ships(const std::shared_ptr<HexModel>& on, const std::shared_ptr<PlayerColor>& color) const {
        return on->sector()->allShipsPerPlayer(*color);
    }
    // Refers to the result of the latest fight, so it is read after fightOnHex.
    const tavimore::model::combat::BattleResult& result() const { return *game.model->lastBattleResult(); }

    TestGame game;
    std::shared_ptr<HexModel> hex;
    // Filled by onSwitch in the order of the switches. Most expectations below are about what
    // these lines hold and in which order.
    std::vector<std::string> switches;
    std::vector<std::shared_ptr<BattleModel>> battles;
};

// Four sides share the hex. The latest arrival fights the one before it, and the winner goes on to
// the next, with the owner coming after the other players. The ancients are left alone because
// First is allied with them.
TEST_F(BattleStatesTest, TheLatestArrivalAttacksFirstAndTheWinnerMeetsTheOwnerAndTheAncientsLast) {
    hex->sector()->setOwnerColor(PlayerColor::Second());
    // The owner and Third get no weapon, so First, the one side with a cannon, wins both battles
    // whatever the dice show.
    for (const auto& color : {PlayerColor::Second(), PlayerColor::Third()}) {
        setDesign(*game.model, color, ShipType::Interceptor(), {hull(0), drive(1)});
    }
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {cannon(), hull(0), drive(1)});
    // Arrivals: the owner, the ancients, Third, First.
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Interceptor(), 1);
    placeShips(*game.model, hex, PlayerColor::Ancient(), ShipType::Interceptor(), 1);
    placeShips(*game.model, hex, PlayerColor::Third(), ShipType::Interceptor(), 2);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 1);
    fightOnHex();

    // Neither Third nor the owner can fight or retreat: each is destroyed at its
    // first cannon step. First, an ancient ally, then stands with the ancients.
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(switches.front(), "CombatPhaseStateNode>BattleStateNode First attacks Third");
    EXPECT_NE(std::find(switches.begin(), switches.end(), "CombatPhaseStateNode>BattleStateNode First attacks Second"),
              switches.end());
    // Compared by pointer: the winner's fleet is carried into the next battle as the same object
    // and not built again from the sector.
    EXPECT_EQ(battles[1]->attackerFleet(), battles[0]->attackerFleet()) << "the winner's fleet goes on";
    EXPECT_EQ(result().participatedInBattleWithPlayerColor(PlayerColor::First()), 2);
    // The colour is the one that did the destroying. Two Interceptors of Third and one of Second
    // make three.
    EXPECT_EQ(result().destroyedShipType(ShipType::Interceptor(), PlayerColor::First()), 3);
    EXPECT_EQ(ships(hex, PlayerColor::First()), 1);
    EXPECT_EQ(ships(hex, PlayerColor::Ancient()), 1);
    // Counts cannot be negative, so a sum of zero shows that both sides are gone.
    EXPECT_EQ(ships(hex, PlayerColor::Second()) + ships(hex, PlayerColor::Third()), 0);
    EXPECT_EQ(switches.back(), "CombatPhaseStateNode>none");
    EXPECT_FALSE(game.model->battleModel());
}

// Both sides use the same design with the same initiative, so the order of fire depends on who
// attacks and who defends.
TEST_F(BattleStatesTest, OnEqualInitiativeTheDefenderFiresFirst) {
    // First arrives last and attacks; Second defends. Both fire at the same initiative.
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second()}) {
        // The extra hull keeps one shot from ending the battle, since two salvos are needed to see
        // the order.
        setDesign(*game.model, color, ShipType::Interceptor(), {cannon(), hull(5), initiative(2)});
    }
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Interceptor(), 1);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 1);
    fightOnHex();

    std::vector<std::string> salvos;
    for (const auto& line : switches) {
        // "AttackStateNode>AssignHitsStateNode" has 35 characters and a space follows, so the
        // colour starts at position 36. Six characters hold "Second" exactly, and "First" with the
        // space after it.
        if (line.rfind("AttackStateNode>AssignHitsStateNode", 0) == 0) salvos.push_back(line.substr(36, 6));
    }
    ASSERT_GE(salvos.size(), 2u);
    EXPECT_EQ(salvos[0], "Second");
    EXPECT_EQ(salvos[1], "First ");
    const auto& queue = *battles.at(0)->initiativeQueue();
    // The queue is checked too, so the order comes from the queue and not just from the salvos
    // that were seen.
    EXPECT_EQ(queue.get(0)->shipOwnerColor(), PlayerColor::Second());
}

// Nobody has a weapon, so the battle cannot be decided by fire. The attacker's ships that can move
// must retreat, and the Starbase, which has no drive, is lost.
TEST_F(BattleStatesTest, AStalemateWithoutCannonsMakesTheAttackerLeave) {
    auto refuge = lay(*game.model, hexIndex(0, -2), makeSector(201, allEdges()));
    // A retreat needs somewhere to go. This tile borders the battle hex and belongs to First.
    refuge->sector()->setOwnerColor(PlayerColor::First());
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {hull(0), drive(1), initiative(3)});
    setDesign(*game.model, PlayerColor::First(), ShipType::Starbase(), {hull(0), initiative(1)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {hull(1), drive(1), initiative(2)});
    // Second is placed first and First after it, which makes First the attacker who has to give
    // way.
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Cruiser(), 1);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 2);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Starbase(), 1);
    // The answer echoes another colour and type and leaves isRetreat false: the
    // state takes what it asked, and an obligatory retreat goes anyway.
    auto echoed = std::make_shared<BattleRetreatRequest>(hex->idx(), ShipType::Cruiser(), PlayerColor::Second(), false);
    // The destination is the one part of this answer that the state has to use.
    echoed->setRetreatingHexModelIndex(refuge->idx());
    game.seatFor(PlayerColor::First())->answerWith(echoed);
    fightOnHex();

    ASSERT_EQ(game.seatFor(PlayerColor::First())->asked().size(), 1u);
    auto asked = std::dynamic_pointer_cast<BattleRetreatRequest>(game.seatFor(PlayerColor::First())->asked()[0]);
    ASSERT_TRUE(asked);
    // The request says that leaving is not a choice, which is why the false flag in the answer
    // changes nothing.
    EXPECT_TRUE(asked->isObligatoryRetreat());
    EXPECT_EQ(asked->shipType(), ShipType::Interceptor());
    EXPECT_EQ(asked->shipOwnerColor(), PlayerColor::First());
    EXPECT_EQ(asked->battleHexModelIndex(), hex->idx());

    EXPECT_NE(std::find(switches.begin(), switches.end(), "BattleStateNode>RetreatStateNode First Interceptor"),
              switches.end());
    EXPECT_EQ(refuge->sector()->shipsPerPlayerAndType(*PlayerColor::First(), *ShipType::Interceptor()), 2);
    EXPECT_EQ(ships(hex, PlayerColor::First()), 0);
    EXPECT_EQ(ships(hex, PlayerColor::Second()), 1);
    // The answer named Second and a Cruiser. If the state had believed it, Second's ship would be
    // here.
    EXPECT_EQ(refuge->sector()->allShipsPerPlayer(*PlayerColor::Second()), 0);
    // The Starbase counts as destroyed by Second, although Second never fired.
    EXPECT_EQ(result().destroyedShipType(ShipType::Starbase(), PlayerColor::Second()), 1);
    EXPECT_TRUE(result().isRetreatedPlayerColor(PlayerColor::First()));
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_TRUE(battles[0]->isStalemate());
    // Neither fleet remains in the battle model after a stalemate, not even the one that kept the
    // hex.
    EXPECT_FALSE(battles[0]->attackerFleet());
    EXPECT_FALSE(battles[0]->defenderFleet());
    EXPECT_EQ(battles[0]->retreatingQueue()->size(), 0);
}

// The Interceptors act first in round one and announce the retreat instead of firing. The Cruiser
// then fires once, and the Interceptors leave when their turn comes in round two.
TEST_F(BattleStatesTest, AVoluntaryRetreatLeavesAtTheTypesNextActivation) {
    auto refuge = lay(*game.model, hexIndex(0, -2), makeSector(201, allEdges()));
    refuge->sector()->setOwnerColor(PlayerColor::First());
    // Initiative 5 puts these ships ahead of the Cruiser's 1, so the question comes before any
    // shot. The large hull lets both survive the salvo they wait through, whatever it rolls.
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {cannon(), hull(10), drive(1), initiative(5)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {cannon(), hull(1), initiative(1)});
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Cruiser(), 1);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 2);
    game.seatFor(PlayerColor::First())->answer<BattleRetreatRequest>([&](BattleRetreatRequest& r) {
        // Both values are needed here: the retreat is voluntary, so it happens only with the flag
        // set, and it needs a destination.
        r.setIsRetreat(true);
        r.setRetreatingHexModelIndex(refuge->idx());
    });
    fightOnHex();

    // Asked once, in the first round; the Interceptors fire no more and leave
    // at their turn in the second round, after Second's one salvo.
    const auto& asked = game.seatFor(PlayerColor::First())->asked();
    ASSERT_EQ(asked.size(), 1u);
    // These ships have a cannon, so they could have stayed and the request must not be marked as
    // obligatory.
    EXPECT_FALSE(std::dynamic_pointer_cast<BattleRetreatRequest>(asked[0])->isObligatoryRetreat());
    std::vector<std::string> salvos;
    for (const auto& line : switches) {
        if (line.rfind("AttackStateNode>AssignHitsStateNode", 0) == 0 || line.rfind("BattleStateNode>Retreat", 0) == 0) {
            // Cuts off the details after the first space. A line without a space is kept whole, as
            // find then returns npos and substr takes everything.
            salvos.push_back(line.substr(0, line.find(' ')));
        }
    }
    // A single salvo followed by the retreat. Had the Interceptors fired after announcing, another
    // attack entry would stand here.
    EXPECT_EQ(salvos, (std::vector<std::string>{"AttackStateNode>AssignHitsStateNode", "BattleStateNode>RetreatStateNode"}));
    EXPECT_EQ(refuge->sector()->shipsPerPlayerAndType(*PlayerColor::First(), *ShipType::Interceptor()), 2);
    EXPECT_EQ(ships(hex, PlayerColor::First()), 0);
    EXPECT_TRUE(result().isRetreatedPlayerColor(PlayerColor::First()));
    EXPECT_FALSE(result().isRetreatedPlayerColor(PlayerColor::Second()));
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_FALSE(battles[0]->isStalemate());
    EXPECT_FALSE(battles[0]->attackerFleet()) << "the loser's fleet is cleared";
    // The defender won by staying, so its fleet remains in the model, unlike after a stalemate.
    EXPECT_TRUE(battles[0]->defenderFleet());
}

// These Interceptors have no weapon but do have a drive and a refuge. Staying is allowed, but with
// no way to fight they are destroyed.
TEST_F(BattleStatesTest, AHelplessTypeThatCouldRetreatButStaysIsDestroyed) {
    auto refuge = lay(*game.model, hexIndex(0, -2), makeSector(201, allEdges()));
    refuge->sector()->setOwnerColor(PlayerColor::First());
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {hull(0), drive(1), initiative(5)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {cannon(), hull(1), initiative(1)});
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Cruiser(), 1);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 2);
    // The refusal is explicit, so the losses follow from the player's choice and not from a
    // retreat that was impossible.
    game.seatFor(PlayerColor::First())->answer<BattleRetreatRequest>([](BattleRetreatRequest& r) { r.setIsRetreat(false); });
    fightOnHex();

    // The answer was used, which shows that the player was asked before the ships were destroyed.
    EXPECT_EQ(game.seatFor(PlayerColor::First())->pending(), 0u);
    EXPECT_EQ(result().destroyedShipType(ShipType::Interceptor(), PlayerColor::Second()), 2);
    // Looks in the hex and in the refuge, so a ship that slipped away would be noticed as well.
    EXPECT_EQ(ships(hex, PlayerColor::First()) + refuge->sector()->allShipsPerPlayer(*PlayerColor::First()), 0);
    EXPECT_FALSE(result().isRetreatedPlayerColor(PlayerColor::First()));
    // No hits were ever assigned, so the ships went without the Cruiser's cannon striking them.
    // The offending line is printed if this fails.
    for (const auto& line : switches) EXPECT_EQ(line.find("AssignHitsStateNode"), std::string::npos) << line;
}

// Runs the retreat state alone, without a phase around it. It is given two queued retreats from
// different sides, and has to move the ships, clear the battle's lists and still be able to show
// what it did.
TEST_F(BattleStatesTest, TheRetreatStateCarriesOutEveryQueuedRetreatAndKeepsCopies) {
    using tavimore::model::combat::InitiativeQueue;
    using tavimore::model::combat::InitiativeQueueNode;
    auto refugeA = lay(*game.model, hexIndex(0, -2), makeSector(201, allEdges()));
    auto refugeB = lay(*game.model, hexIndex(1, -1), makeSector(202, allEdges()));
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Cruiser(), 1);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 2);
    auto battle = std::make_shared<BattleModel>();
    battle->initialize(PlayerColor::Second(), PlayerColor::First(), hex, false);
    // One unit is damaged, so the test also covers a ship that leaves with hits on it. Both
    // Interceptors must reach the refuge.
    battle->attackerFleet()->fleetUnit(1)->setDamages(3);
    auto queue = std::make_shared<InitiativeQueue>();
    queue->addInitiativeQueueNode(std::make_shared<InitiativeQueueNode>(ShipType::Interceptor(), PlayerColor::First(), 3));
    queue->addInitiativeQueueNode(std::make_shared<InitiativeQueueNode>(ShipType::Cruiser(), PlayerColor::Second(), 2));
    battle->setRetreatingQueue(queue);
    // The two lists belong together by position: entry 0 sends First to refugeA and entry 1 sends
    // Second to refugeB. Changing one without the other would send ships to the wrong hex.
    battle->setRetreatingHexModelIndexes(tavimore::model::ModelUtil::intList({refugeA->idx(), refugeB->idx()}));
    // The battle has to be in the game model before the run, because the state removes the
    // departing ships from its fleets.
    game.model->setBattleModel(battle);
    // Read before the run to show that a retreat moves ships and does not remove them from the
    // player's count.
    int32_t inPlay = game.model->playerModelForColor(PlayerColor::First())->shipsForType(*ShipType::Interceptor());

    // The state is given the battle's own lists, which are emptied during the run. It has to copy
    // them if its own view is to stay complete.
    auto retreat = Node::create<combat::RetreatStateNode>(hex, battle->retreatingQueue(),
                                                          battle->retreatingHexModelIndexes());
    game.run(retreat);

    EXPECT_EQ(refugeA->sector()->shipsPerPlayerAndType(*PlayerColor::First(), *ShipType::Interceptor()), 2);
    EXPECT_EQ(refugeB->sector()->shipsPerPlayerAndType(*PlayerColor::Second(), *ShipType::Cruiser()), 1);
    EXPECT_FALSE(hex->sector()->isAnyShips());
    EXPECT_EQ(battle->attackerFleet()->shipCount(ShipType::Interceptor()), 0);
    EXPECT_EQ(battle->defenderFleet()->shipCount(ShipType::Cruiser()), 0);
    // The battle's lists end empty, so the same retreat cannot be carried out twice.
    EXPECT_EQ(battle->retreatingQueue()->size(), 0);
    EXPECT_EQ(battle->retreatingHexModelIndexes()->size(), 0);
    // The state's copies still hold both entries after the battle's lists were cleared, which is
    // what a listener reading the state relies on.
    ASSERT_EQ(retreat->retreatingQueue()->size(), 2);
    EXPECT_EQ(retreat->retreatingQueue()->get(1)->shipOwnerColor(), PlayerColor::Second());
    EXPECT_EQ(tavimore::model::ModelUtil::intAt(*retreat->retreatingHexModelIndexes(), 1), refugeB->idx());
    EXPECT_EQ(game.model->playerModelForColor(PlayerColor::First())->shipsForType(*ShipType::Interceptor()), inPlay);
}

// A battle of the ancients against Second, with missiles, several cannon
// rounds, hits that the shields stop and units destroyed.
void setUpSeededBattle(const TestGame& game, const std::shared_ptr<HexModel>& hex) {
    // The designs, the number of ships and the order of placing all feed the expected sequence. A
    // change to any of them changes the dice or the unit IDs in the tests below.
    setDesign(*game.model, PlayerColor::Ancient(), ShipType::Interceptor(),
              {cannon(), cannon(), computer(1), hull(1), shield(1), initiative(2)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(),
              {missile(2), missile(2), hull(0), drive(1), initiative(3)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(),
              {cannon(1), cannon(2), computer(2), hull(3), drive(1), initiative(2)});
    // The ancients are placed first, so Second arrives later and attacks. Second's Interceptors go
    // in before its Cruiser, and in the losses they appear as units 1 and 2 while the Cruiser is
    // unit 3.
    placeShips(*game.model, hex, PlayerColor::Ancient(), ShipType::Interceptor(), 2);
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Interceptor(), 2);
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Cruiser(), 1);
}

// The same battle on a game of its own, from the same seed.
class SeededBattle : public BattleStatesTest {
public:
    // gtest declares this as pure virtual. An object created by hand inside another test needs a
    // body, even an empty one.
    void TestBody() override {}
    std::vector<std::string> fight() {
        // gtest calls SetUp just for the tests it runs itself, so it is called here. It also lays
        // the hex, which is null before that.
        SetUp();
        setUpSeededBattle(game, hex);
        fightOnHex();
        // Returned by value, so the caller can compare it with its own list.
        return switches;
    }
    // The states pushed from now on come from the root's pool.
    void poolStates() { game.root->poolStates(); }
    size_t pooledStates() { return game.root->statePool()->size(); }
    // The helpers of the fixture are protected, so these members open to another test what it
    // needs to compare.
    int32_t shipsOf(const std::shared_ptr<PlayerColor>& color) const { return ships(hex, color); }
    int32_t ancientInterceptorsLost() const {
        return result().destroyedShipType(ShipType::Interceptor(), PlayerColor::Ancient());
    }
};

// Pins the whole battle for the default seed: which states follow each other, what is rolled, who
// is hit and who is lost. A change in how often or in what order dice are drawn shows up here.
TEST_F(BattleStatesTest, ASeededBattleFightsItsSequenceOfSwitchesDiceAssignmentsAndCasualties) {
    setUpSeededBattle(game, hex);
    auto second = game.model->playerModelForColor(PlayerColor::Second());
    // Taken before the fight, so that the two Interceptors lost can be checked against the
    // player's own count.
    int32_t interceptorsInPlay = second->shipsForType(*ShipType::Interceptor());
    fightOnHex();

    // The chain of one activation and the way back, then the salvos, the
    // assignments (hit index to unit ID) and the losses of the whole battle.
    std::vector<std::string> opening(switches.begin(), switches.begin() + 12);
    EXPECT_EQ(opening, (std::vector<std::string>{
                           "CombatPhaseStateNode>BattleStateNode Second attacks Ancient last",
                           "BattleStateNode>AttackStateNode",
                           "AttackStateNode>AssignHitsStateNode Second rolls 3 5 3 6",
                           "AssignHitsStateNode>HitsResolverStateNode",
                           "HitsResolverStateNode>CasualtiesStateNode Ancient takes 3:1",
                           "CasualtiesStateNode>HitsResolverStateNode Ancient loses 1",
                           "HitsResolverStateNode>AssignHitsStateNode Ancient takes 3:1",
                           "AssignHitsStateNode>AttackStateNode",
                           "AttackStateNode>BattleStateNode",
                           // Second's Interceptors carry no cannon: their turn rolls nothing.
                           "BattleStateNode>AttackStateNode",
                           "AttackStateNode>BattleStateNode",
                           "BattleStateNode>AttackStateNode",
                       }));
    std::vector<std::string> story;
    for (const auto& line : switches) {
        auto at = line.find(' ');
        // Switches without details say nothing about dice or losses, so they are left out of the
        // story.
        if (at == std::string::npos) continue;
        std::string detail = line.substr(at + 1);
        if (detail.find(" rolls ") != std::string::npos || detail.find("takes ") != std::string::npos) {
            // The pairs of a resolved salvo are written twice when a unit is lost. Keeping just
            // the switch into the casualties state gives one entry per salvo.
            if (line.rfind("HitsResolverStateNode>CasualtiesStateNode", 0) == 0 ||
                line.rfind("AttackStateNode>AssignHitsStateNode", 0) == 0) {
                story.push_back(detail);
            }
        } else if (detail.find("loses ") != std::string::npos) {
            story.push_back(detail);
        }
    }
    // Hit indexes run on through the whole battle. The opening roll 3 5 3 6 has indexes 0 to 3, so
    // its 6 is hit 3 and "3:1" puts it on unit 1. The next roll, 3 5, has indexes 4 and 5, and its
    // 5 becomes "5:1". Unit 2 of the ancients survives hit 14 and falls to hit 34.
    EXPECT_EQ(story, (std::vector<std::string>{
                         "Second rolls 3 5 3 6",
                         "Ancient takes 3:1",
                         "Ancient loses 1",
                         "Ancient rolls 3 5",
                         "Second takes 5:1",
                         "Second loses 1",
                         "Second rolls 2 3",
                         "Ancient rolls 1 5",
                         "Second takes 9:2",
                         "Second loses 2",
                         "Second rolls 2 3",
                         "Ancient rolls 3 3",
                         "Second rolls 6 1",
                         "Ancient takes 14:2",
                         "Ancient rolls 6 3",
                         "Second takes 16:3",
                         "Second rolls 1 4",
                         "Ancient rolls 1 2",
                         "Second rolls 4 2",
                         "Ancient rolls 2 1",
                         "Second rolls 2 4",
                         "Ancient rolls 6 4",
                         "Second takes 28:3",
                         "Second rolls 2 2",
                         "Ancient rolls 6 1",
                         "Second takes 32:3",
                         "Second rolls 6 4",
                         "Ancient takes 34:2",
                         "Ancient loses 2"
                     }));
    EXPECT_EQ(switches.back(), "CombatPhaseStateNode>none");
    EXPECT_EQ(result().destroyedShipType(ShipType::Interceptor(), PlayerColor::Ancient()), 2);
    // Losses of the ancients are read through a separate call, again with the colour that
    // destroyed them.
    EXPECT_EQ(result().destroyedAncientShipType(ShipType::Interceptor(), PlayerColor::Second()), 2);
    EXPECT_EQ(ships(hex, PlayerColor::Ancient()), 0);
    EXPECT_EQ(hex->sector()->shipsPerPlayerAndType(*PlayerColor::Second(), *ShipType::Cruiser()), 1);
    // Destroyed ships leave the player's count, in contrast to ships that retreat.
    EXPECT_EQ(second->shipsForType(*ShipType::Interceptor()), interceptorsInPlay - 2);

    // A replay rolls the same dice and fights the same battle.
    SeededBattle replay;
    // The complete list is compared and not just the result, so two runs that end alike but differ
    // on the way would fail.
    EXPECT_EQ(replay.fight(), switches);
}

// A pooled state must start without anything left from its last use. Old hits or casualties in a
// reused node would change the lines, so the switches are compared with those of a battle that
// used new nodes.
TEST_F(BattleStatesTest, StatesTakenAgainFromTheRootsPoolFightTheBattleOfNewOnes) {
    setUpSeededBattle(game, hex);
    fightOnHex();

    // Every salvo's states come out of the pool: one of each kind, the one
    // the previous salvo popped, each looking new when taken again.
    SeededBattle pooled;
    // Switched on before the fight, so the states of the first salvo already go back to the pool
    // for the second one.
    pooled.poolStates();
    EXPECT_EQ(pooled.fight(), switches);
    // The four are the attack, the assignment, the resolver and the casualties. More would mean
    // that a salvo made new nodes although used ones were waiting.
    EXPECT_EQ(pooled.pooledStates(), 4u);
    // The outcome is compared as well as the sequence, since a reused node could write the same
    // lines and still count losses differently.
    EXPECT_EQ(pooled.ancientInterceptorsLost(), result().destroyedShipType(ShipType::Interceptor(), PlayerColor::Ancient()));
    EXPECT_EQ(pooled.shipsOf(PlayerColor::Second()), ships(hex, PlayerColor::Second()));
}

}  // namespace
