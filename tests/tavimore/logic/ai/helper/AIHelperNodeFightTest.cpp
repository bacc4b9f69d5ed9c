// The helper's battle estimates, fight geography and attack thresholds.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/Value.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/structure/MonolithStructure.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using tavimore::logic::ai::helper::AIHelperNode;
using tavimore::model::combat::Fleet;
using tavimore::model::player::AICharacter;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;

namespace {

// Null reads as empty here as well, so the test for a board without battles checks for nullptr
// directly.
std::vector<int32_t> indexesOf(const orvik::collection::TypedListPtr<HexModel>& hexes) {
    std::vector<int32_t> indexes;
    if (hexes) {
        for (const auto& hex : *hexes) indexes.push_back(hex->idx());
    }
    return indexes;
}

// The hexes are those of the scenario's own model, not of a copy. An empty list of indexes gives
// an empty list, never null.
orvik::collection::TypedListPtr<HexModel> hexesOf(const AIScenario& s, const std::vector<int32_t>& indexes) {
    auto list = orvik::collection::TypedList<HexModel>::create();
    for (int32_t index : indexes) list->add(s.hex(index));
    return list;
}

// Turns the model into one JSON string, so that a string comparison before and after a call shows
// a change in anything the model writes to the stream.
std::string streamed(const tavimore::model::GameModelNodePtr& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(model), "model");
    return output.takeJsonData().toJSONString();
}

// Each entry adds one ship, so two ships of a type are written by naming the type twice.
std::shared_ptr<Fleet> fleetOf(const std::shared_ptr<PlayerColor>& color,
                               const std::vector<std::shared_ptr<ShipType>>& types) {
    auto fleet = std::make_shared<Fleet>();
    fleet->initializeWithPlayerColor(color);
    for (const auto& type : types) fleet->addFleetUnit(type);
    return fleet;
}

orvik::collection::TypedListPtr<Fleet> fleetsOf(std::vector<std::shared_ptr<Fleet>> fleets) {
    auto list = orvik::collection::TypedList<Fleet>::create();
    for (const auto& fleet : fleets) list->add(fleet);
    return list;
}

// The protected fleet addition, opened for the tests.
class OpenHelper : public AIHelperNode {
public:
    using AIHelperNode::addFleet;
};

class AIHelperFightTest : public ::testing::Test {
protected:
    // Has to come first: helper and the three hex indexes below are initialised from it, in
    // declaration order.
    AIScenario s;
    const AIHelperNode& helper = *s.helper();
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    int32_t f = s.next(0, F());
    int32_t b = s.next(0, B());
    int32_t fr = s.next(0, FR());
};

}  // namespace

// A hex counts for a seat when the seat owns the sector and a battle stands there, whoever else is
// fighting. The result runs from the highest sector number down.
TEST_F(AIHelperFightTest, HexesUnderAttackAreTheSeatsOwnBattlesHighestSectorFirst) {
    s.lay(0, {.number = 1}).owner(first).ships(first, ShipType::Cruiser(), 1);
    // Without a battle the answer is null, not an empty list.
    EXPECT_EQ(helper.hexModelsAttackedForPlayerColor(first, s.config()), nullptr);

    // The second colour turns the centre into a battle; the ships already there were First's
    // alone.
    s.tile(0).ships(second, ShipType::Interceptor(), 2);
    // Ships of one colour alone are no battle.
    s.lay(f, {.number = 105}).owner(first).ships(second, ShipType::Interceptor(), 1);
    // First, a Duduz, may stand with the ancients: their ships alone make no battle.
    s.lay(b, {.number = 103}).owner(first).ships(first, ShipType::Interceptor(), 1).ancients(1);
    // Only this ship makes b a battle, as First and the ancients can share the sector in peace.
    s.tile(b).ships(second, ShipType::Interceptor(), 1);
    // A battle in someone else's sector is not the seat's.
    s.lay(fr, {.number = 110}).owner(second).ships(first, ShipType::Cruiser(), 1).ships(second, ShipType::Cruiser(), 1);

    // Sector 103 on b comes before sector 1 on the centre. Sector 105 on f has ships of one colour
    // only, and 110 on fr is Second's.
    EXPECT_EQ(indexesOf(helper.hexModelsAttackedForPlayerColor(first, s.config())), (std::vector<int32_t>{b, 0}));
    // The battle on fr goes to Second because Second owns the sector, although First has a ship in
    // it too.
    EXPECT_EQ(indexesOf(helper.hexModelsAttackedForPlayerColor(second, s.config())), (std::vector<int32_t>{fr}));
}

TEST_F(AIHelperFightTest, DistanceIsTheFewestInterceptorStepsToATargetInReach) {
    auto player = s.player(first);
    // No target: nothing to reach, whatever the board.
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(0), nullptr, player, s.config()), AIHelperNode::unreachable());
    // An empty list of targets is treated like a null one, and the start hex is not even laid yet.
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(0), hexesOf(s, {}), player, s.config()),
              AIHelperNode::unreachable());

    int32_t ff = s.next(f, F());
    s.lay(0, {.number = 1}).owner(first);
    s.lay(f, {.number = 102});
    s.lay(ff, {.number = 103});
    // Joined to nothing.
    s.lay(b, {.number = 104, .wormholes = {}});
    // Two steps, from the centre to f and from f to ff, each through wormholes on both edges.
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(0), hexesOf(s, {ff}), player, s.config()), 2);
    // The nearest target decides, not the first in the list: ff at 2 steps is named first, and f
    // at 1 step wins.
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(0), hexesOf(s, {ff, f}), player, s.config()), 1);
    // A start hex that is itself a target needs no step.
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(0), hexesOf(s, {ff, 0}), player, s.config()), 0);
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(0), hexesOf(s, {b}), player, s.config()),
              AIHelperNode::unreachable());
}

TEST_F(AIHelperFightTest, ATargetBeyondTheInterceptorsReachIsIgnoredThoughARouteExists) {
    int32_t speed = s.model()->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), first)->speed();
    // The reach is counted in steps: the interceptor's speed times the combat range, which is 5.
    // At speed 2 that would be 10 steps.
    int32_t reach = speed * AIHelperNode::combatRange();
    // A straight chain of joined tiles, one step longer than the reach.
    std::vector<int32_t> chain{0};
    s.lay(0, {.number = 1});
    // Taking F and FR in turn leads steadily away from the start, so chain[k] is exactly k steps
    // from the centre and no shortcut exists. The loop runs to reach + 1 to lay one tile past the
    // limit.
    for (int32_t step = 1; step <= reach + 1; ++step) {
        chain.push_back(s.next(chain.back(), step % 2 ? F() : FR()));
        s.lay(chain.back(), {.number = 100 + step});
    }
    auto player = s.player(first);
    // The limit itself still counts as in reach; only the step beyond it is cut off.
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(0), hexesOf(s, {chain[reach]}), player, s.config()), reach);
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(0), hexesOf(s, {chain[reach + 1]}), player, s.config()),
              AIHelperNode::unreachable());
    // The same far target measured from one tile further along is reach + 1 - 1 steps away and is
    // found. The last link is therefore open, and the result above comes from the limit, not from
    // a broken chain.
    EXPECT_EQ(helper.minimalDistanceFromHexModel(s.hex(chain[1]), hexesOf(s, {chain[reach + 1]}), player, s.config()),
              reach);
}

// The points are counted for the colour given, so the order can differ from one colour to another
// over the same hexes.
TEST_F(AIHelperFightTest, HexesAreFoughtForByVictoryPointsOwnedSectorsFirstOnATie) {
    auto monolith = std::dynamic_pointer_cast<tavimore::model::structure::MonolithStructure>(
        s.player(first)->species()->spacesStructureForType(*SpaceStructureType::Monolith()));
    ASSERT_NE(monolith, nullptr);
    // With at least 3 per monolith the tile on fl is worth 1 + 3 = 4 or more and stands clear
    // above the 3 points of f. A smaller value would tie with f or fall below it, and the expected
    // order would not hold.
    ASSERT_GE(monolith->victoryPoints(), 3);
    int32_t fl = s.next(0, FL());
    s.lay(0, {.number = 1, .victoryPoints = 2});
    s.lay(f, {.number = 102, .victoryPoints = 3});
    s.lay(b, {.number = 103, .victoryPoints = 2}).owner(second);
    s.lay(fl, {.number = 104, .victoryPoints = 1}).monoliths(1);
    // The unowned centre stands before b in the input. Both are worth 2, so a sort that merely
    // kept the order of ties would fail here.
    auto hexes = hexesOf(s, {0, f, b, fl});

    // For First the values are fl at least 4, f 3, b 2 and the centre 2. The tie goes to b,
    // because Second owns it.
    EXPECT_EQ(indexesOf(helper.sortHexModelsForFight(*hexes, first, s.config())),
              (std::vector<int32_t>{fl, f, b, 0}));
    // The ancients value no monolith.
    EXPECT_EQ(indexesOf(helper.sortHexModelsForFight(*hexes, PlayerColor::Ancient(), s.config())),
              (std::vector<int32_t>{f, b, 0, fl}));
    // A new list; the one given keeps its order.
    EXPECT_EQ(indexesOf(hexes), (std::vector<int32_t>{0, f, b, fl}));
}

// The situations overlap on purpose, and the results show the order of the rules: a beginner seat
// first, then the last round, then ancients in an unowned sector, else the ordinary 0.7.
TEST_F(AIHelperFightTest, TheAttackThresholdsInTheirOrder) {
    struct Case {
        std::string situation;
        std::function<void(AIScenario&)> setUp;
        double threshold;
    };
    const std::vector<Case> cases = {
        {"an owned sector", [](AIScenario& g) { g.tile(0).owner(PlayerColor::Second()); }, 0.7},
        {"an empty unowned sector", [](AIScenario&) {}, 0.7},
        {"ordinary ancients", [](AIScenario& g) { g.tile(0).ancients(2); }, 0.8},
        {"the galactic centre's defence",
         [](AIScenario& g) { g.tile(0).centreDefence().ancients(1); }, 0.7},
        {"ancients in an owned sector",
         [](AIScenario& g) { g.tile(0).owner(PlayerColor::Second()).ancients(2); }, 0.7},
        {"the last round", [](AIScenario& g) { g.lastRound(); }, 0.5},
        {"ancients in the last round", [](AIScenario& g) { g.tile(0).ancients(2); g.lastRound(); }, 0.5},
        {"a medium computer seat",
         [](AIScenario& g) { g.seat(PlayerColor::First()).computer(AICharacter::Medium()); g.tile(0).ancients(2); },
         0.8},
        {"a beginner", [](AIScenario& g) { g.seat(PlayerColor::First()).computer(AICharacter::Beginner()); }, 0.9},
        {"a beginner in the last round",
         [](AIScenario& g) {
             // All three special rules apply at once here: 0.9 for a beginner, 0.8 for ancients
             // and 0.5 for the last round. The beginner's value wins, even though the last round
             // alone would lower the bar.
             g.seat(PlayerColor::First()).computer(AICharacter::Beginner());
             g.tile(0).ancients(2);
             g.lastRound();
         },
         0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.situation);
        // A new scenario for each case, so that an owner, ancients or the last round set by one
        // case cannot leak into the next.
        AIScenario g;
        g.lay(0, {.number = 1});
        // Runs after the tile is laid, because several of the set-ups change tile 0.
        c.setUp(g);
        const AIHelperNode& h = *g.helper();
        EXPECT_EQ(h.minimalChanceForAttackOnHexModel(g.hex(0), first, g.config()), c.threshold);
        // The wins out of 10 it takes: just enough passes, one fewer does not.
        int32_t wins = static_cast<int32_t>(c.threshold * 10 + 0.5);
        // At 0.7 the wins are the whole part of 7.5, so 7: a chance of 7 / 10 equals the threshold
        // and is enough, while 6 / 10 is not. The comparison must include equality.
        EXPECT_TRUE(h.isSufficientWinChanceOnHexModel(wins / 10.0, g.hex(0), first, g.config()));
        EXPECT_FALSE(h.isSufficientWinChanceOnHexModel((wins - 1) / 10.0, g.hex(0), first, g.config()));
    }
}

// addFleet takes no model, only a hex, so whoever calls it decides through that hex whether the
// real board or a copy is changed.
TEST_F(AIHelperFightTest, AddedFleetsGoToTheSectorOfTheHexGivenAndTheThresholdReadsTheModelGiven) {
    s.lay(0, {.number = 1}).ancients(2);
    // The fleet must go onto a copy: put on the scenario's own hex it would add real ships to the
    // game being examined.
    auto copy = tavimore::model::GameModelNode::smartPartialCopyForBattle(*s.model());
    auto fleet = std::make_shared<Fleet>();
    fleet->initializeWithPlayerColor(first);
    fleet->addFleetUnit(ShipType::Interceptor());
    fleet->addFleetUnit(ShipType::Cruiser());
    fleet->addFleetUnit(ShipType::Cruiser());
    // Needs no helper object, as it is called through the class alone; OpenHelper serves only to
    // make the protected name reachable.
    OpenHelper::addFleet(fleet, copy->boardModel()->hexModelForIndex(0));

    const auto& copied = *copy->boardModel()->hexModelForIndex(0)->sector();
    EXPECT_EQ(copied.shipsPerPlayerAndType(*first, *ShipType::Interceptor()), 1);
    EXPECT_EQ(copied.shipsPerPlayerAndType(*first, *ShipType::Cruiser()), 2);
    EXPECT_EQ(copied.shipsPerPlayerAndType(*first, *ShipType::Dreadnought()), 0);
    // The model given keeps its sector as it was, and so its threshold.
    EXPECT_EQ(s.tile(0).sector()->allShipsPerPlayer(*first), 0);
    // Still the threshold for ancients in an unowned sector, read from the scenario's model and
    // not from the copy that now holds First's fleet.
    EXPECT_EQ(helper.minimalChanceForAttackOnHexModel(s.hex(0), first, s.config()), 0.8);
}

// The estimate combines the ships already on the hex with the fleets given: two interceptors of
// First and one added cruiser against two cruisers of Second.
TEST_F(AIHelperFightTest, AWinChanceIsTheShareOfTenSimulatedBattlesOnACopyAndRepeats) {
    s.lay(0, {.number = 1}).owner(first);
    s.lay(f, {.number = 102}).ships(second, ShipType::Cruiser(), 2).ships(first, ShipType::Interceptor(), 2);
    auto fleets = fleetsOf({fleetOf(first, {ShipType::Cruiser()})});
    // Taken before the first call, so it also covers the fleet that the estimate has to add
    // somewhere in order to fight.
    const std::string before = streamed(s.model());
    // A value no real chance can have, so the range checks below fail if the helper leaves the
    // output untouched.
    double chance = -1;
    bool sufficient = helper.isSufficientFleetOnHexModel(s.hex(f), first, fleets, chance, false, s.config());
    EXPECT_EQ(streamed(s.model()), before) << "the caller's model is not changed";
    EXPECT_GE(chance, 0.0);
    EXPECT_LE(chance, 1.0);
    // The hex has no owner and no ancients, so the ordinary threshold of 0.7 applies. Only
    // agreement between the two results is checked, as the chance itself is not fixed here.
    EXPECT_EQ(sufficient, chance >= 0.7);
    double again = -1;
    EXPECT_EQ(helper.isSufficientFleetOnHexModel(s.hex(f), first, fleets, again, false, s.config()), sufficient);
    // The chance must come out exactly equal, not merely close: the same position has to give the
    // same estimate each time, or a seat's decisions could not be repeated.
    EXPECT_EQ(again, chance);
}

TEST_F(AIHelperFightTest, WithoutABattleTheHexAsItStandsDecidesAndAddedFleetsMakeOne) {
    s.lay(f, {.number = 102}).ships(second, ShipType::Interceptor(), 1);
    double chance = -1;
    // First has no ship on the hex and brings none, so there is nothing to simulate. Second holds
    // it, which makes the chance 0.
    EXPECT_FALSE(helper.isSufficientFleetOnHexModel(s.hex(f), first, nullptr, chance, false, s.config()));
    EXPECT_EQ(chance, 0.0);
    auto strong = fleetsOf({fleetOf(first, {ShipType::Dreadnought(), ShipType::Dreadnought()})});
    // The two added dreadnoughts meet Second's interceptor, so now there is a battle to simulate.
    EXPECT_TRUE(helper.isSufficientFleetOnHexModel(s.hex(f), first, strong, chance, false, s.config()));
    EXPECT_GE(chance, 0.7);
    // The same hex without added fleets, asked for the colour that already stands there alone: the
    // chance is 1.
    EXPECT_TRUE(helper.isSufficientFleetOnHexModel(s.hex(f), second, nullptr, chance, false, s.config()));
    EXPECT_EQ(chance, 1.0);
}

TEST_F(AIHelperFightTest, APopulatedEnemySectorIsNeverWonUnlessPlanetAttacksAreIgnored) {
    // Population is what matters here: the sector is owned by Second and its one place is filled
    // by occupy(0, 0).
    s.lay(f, {.number = 102, .planets = {{money()}}}).owner(second).occupy(0, 0).ships(second, ShipType::Interceptor(), 1);
    auto strong = fleetsOf({fleetOf(first, {ShipType::Dreadnought(), ShipType::Dreadnought()})});
    double chance = -1;
    // The same dreadnoughts beat a lone interceptor in the test before. Here the surviving
    // population leaves the chance at exactly 0, however the ships fare.
    EXPECT_FALSE(helper.isSufficientFleetOnHexModel(s.hex(f), first, strong, chance, false, s.config()));
    EXPECT_EQ(chance, 0.0);
    // With the flag set, only the battle of the ships counts, and the same fleet passes.
    EXPECT_TRUE(helper.isSufficientFleetOnHexModel(s.hex(f), first, strong, chance, true, s.config()));
    EXPECT_GE(chance, 0.7);
}

// This simulation is given neither a hex nor a colour; it finds the battle through the model in
// the config.
TEST_F(AIHelperFightTest, TheRetreatSimulationPlaysTheBattleUnderWayOnCopies) {
    s.lay(f, {.number = 102}).ships(second, ShipType::Cruiser(), 2).ships(first, ShipType::Interceptor(), 2);
    auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
    battle->initialize(second, first, s.hex(f), true);
    // Has to be set before the call, and also before the model is streamed, or the comparison at
    // the end would show the battle itself as a change.
    s.model()->setBattleModel(battle);
    const std::string before = streamed(s.model());
    int32_t win = -1;
    int32_t lost = -1;
    helper.simulateRetreatAction(10, win, lost, s.config());
    // Each simulated battle ends up in exactly one of the two counts, so together they make the
    // number asked for.
    EXPECT_EQ(win + lost, 10);
    EXPECT_EQ(streamed(s.model()), before);
    int32_t winAgain = -1;
    int32_t lostAgain = -1;
    helper.simulateRetreatAction(10, winAgain, lostAgain, s.config());
    // Checks both counts against a second run, with outputs started again from -1 so that old
    // values cannot pass for new ones.
    EXPECT_EQ(winAgain, win);
    EXPECT_EQ(lostAgain, lost);
}

// Here it is the caller who makes the copy, unlike in the battle estimates, because the explored
// board is the result that is wanted.
TEST_F(AIHelperFightTest, TheExploreSimulationChangesTheCopyItIsGiven) {
    s.lay(0, {.number = 1}).owner(first);
    // The call below names no player, so the model has to say whose turn it is.
    s.model()->setCurrentPlayerColor(first);
    // With a single sector in the stack and none among the discarded, 104 is the only inner sector
    // left to draw, which makes the outcome predictable.
    auto stack = orvik::collection::TypedList<Sector>::create();
    stack->add(makeSector(104, allEdges()));
    s.model()->setInnerSectors(stack);
    s.model()->discardInnerSectors()->clear();
    const std::string before = streamed(s.model());
    // Copied after the stack is prepared, so the copy holds the same single sector.
    auto copy = tavimore::model::GameModelNode::smartPartialCopyForUI(*s.model());
    auto answers = orvik::collection::TypedList<quandrel::arbiter::request::Request>::create();
    auto answer = std::make_shared<tavimore::logic::request::action::ExploreRequest>();
    // fr is next to the centre that First owns and has no sector yet.
    answer->setHexIndex(fr);
    answer->setHexDirection(F());
    // Declines control of the new sector, which is why its owner is expected to be null below.
    answer->setIsTakeControl(false);
    answers->add(answer);
    logic_test_support::TraceLines trace;
    // The config is built around the copy instead of taken from s.config(), which would send the
    // changes into the scenario's own model.
    helper.simulateExploreAction(*answers, std::make_shared<tavimore::model::speciesability::ExploreSpeciesAbility>(1, 1),
                                 AIHelperNode::AIConfig(copy, s.rules(), s.helper()));
    // Stops the test if nothing was placed, as the next two lines read through this sector.
    ASSERT_NE(copy->boardModel()->hexModelForIndex(fr)->sector(), nullptr);
    EXPECT_EQ(copy->boardModel()->hexModelForIndex(fr)->sector()->sectorNumber(), 104);
    EXPECT_EQ(copy->boardModel()->hexModelForIndex(fr)->sector()->ownerColor(), nullptr);
    EXPECT_TRUE(copy->innerSectors()->isEmpty());
    // The original still has its stack and an empty fr: drawing and placing happened on the copy
    // alone.
    EXPECT_EQ(streamed(s.model()), before);
}
