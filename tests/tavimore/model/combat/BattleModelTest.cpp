/*
 * Checks how a battle is set up from the ships on a hex, compared, and copied onto another board.
 * Initialization fills in the colours, the hex and the fleets, while the queues and progress flags
 * are set separately afterwards. One helper builds a battle with all of these in use, so that
 * equality and copying are tested on more than empty fields. The copy has to refer to its own
 * board, fleets and queue entries throughout, never to those of the source.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CombatTestSupport.h"
#include "tavimore/model/combat/BattleModel.h"
#include "orvik/collection/ArrayList.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using namespace combat_test_support;
using combat::BattleModel;
using combat::Fleet;
using combat::InitiativeQueue;
using combat::InitiativeQueueNode;
using orvik::collection::ArrayList;
using runtime::Value;

namespace {

// The defender (Third) with two interceptors and a starbase, the attacker
// (Fifth) with a cruiser, on the centre cell.
auto contestedHex() {
    // Fleet units are numbered from 1 in this order: Third's interceptors are units 1 and 2 and
    // its starbase is unit 3, while Fifth's cruiser is unit 1 of its own fleet.
    return battleHex({{PlayerColor::Third(), ShipType::Interceptor(), 2},
                      {PlayerColor::Third(), ShipType::Starbase(), 1},
                      {PlayerColor::Fifth(), ShipType::Cruiser(), 1}});
}

// A battle in its cannon rounds: a sorted queue whose second group has the
// turn, one retreating group.
std::shared_ptr<BattleModel> battleInProgress(const std::shared_ptr<HexModel>& hex) {
    auto battle = std::make_shared<BattleModel>();
    // This has to come first, because it creates the fleets that the next line reaches into.
    battle->initialize(PlayerColor::Third(), PlayerColor::Fifth(), hex, true);
    // The damage sets this fleet apart from one newly built from the hex, so a copy that rebuilt
    // its fleets would be noticed.
    battle->defenderFleet()->fleetUnit(1)->setDamages(1);
    auto queue = std::make_shared<InitiativeQueue>();
    queue->initializeWithDefenderColor(PlayerColor::Third());
    queue->addInitiativeQueueNode(
        std::make_shared<InitiativeQueueNode>(ShipType::Interceptor(), PlayerColor::Third(), 3));
    queue->addInitiativeQueueNode(std::make_shared<InitiativeQueueNode>(ShipType::Starbase(), PlayerColor::Third(), 4));
    queue->addInitiativeQueueNode(std::make_shared<InitiativeQueueNode>(ShipType::Cruiser(), PlayerColor::Fifth(), 2));
    queue->sort();
    battle->setInitiativeQueue(queue);
    // The entry is fetched after sorting, since position 1 means the second place in the sorted
    // order. It is the queue's own object and not an equal one, and copying has to preserve that
    // relation.
    battle->setCurrentInitiativeQueueNode(queue->get(1));
    auto retreat = std::make_shared<InitiativeQueue>();
    // The retreating group gets an entry of its own with the same values as the cruiser's entry in
    // the main queue, so the two queues share no object.
    retreat->addInitiativeQueueNode(
        std::make_shared<InitiativeQueueNode>(ShipType::Cruiser(), PlayerColor::Fifth(), 2));
    battle->setRetreatingQueue(retreat);
    auto indexes = ArrayList::create();
    indexes->add(Value(HexModel::idxWithColumnAndRow(1, 0)));
    battle->setRetreatingHexModelIndexes(indexes);
    battle->setIsParticipatingAdded(true);
    battle->setIsMissilesProcessed(true);
    return battle;
}

}  // namespace

// Without initialization the references are null and the flags false. Two such battles are equal,
// so comparing has to cope with null on both sides.
TEST(BattleModel, ANewBattleHoldsNothing) {
    BattleModel battle;
    EXPECT_FALSE(battle.isLastBattleOnHexModel());
    EXPECT_EQ(battle.attackerColor(), nullptr);
    EXPECT_EQ(battle.defenderFleet(), nullptr);
    EXPECT_EQ(battle.battlePlaceHexModel(), nullptr);
    EXPECT_EQ(battle.initiativeQueue(), nullptr);
    EXPECT_EQ(battle.retreatingHexModelIndexes(), nullptr);
    EXPECT_FALSE(battle.isStalemate());
    EXPECT_TRUE(battle.equals(Value(std::make_shared<BattleModel>())));
}

// Each fleet takes only its own colour's ships from the hex. The queue stays null and the progress
// flags stay false, as initialization does not start the rounds.
TEST(BattleModel, InitializeBuildsBothFleetsFromTheHex) {
    auto [board, hex] = contestedHex();
    BattleModel battle;
    battle.initialize(PlayerColor::Third(), PlayerColor::Fifth(), hex, true);
    EXPECT_EQ(battle.defenderColor(), PlayerColor::Third());
    EXPECT_EQ(battle.attackerColor(), PlayerColor::Fifth());
    EXPECT_EQ(battle.battlePlaceHexModel(), hex);
    EXPECT_TRUE(battle.isLastBattleOnHexModel());
    ASSERT_NE(battle.defenderFleet(), nullptr);
    EXPECT_EQ(battle.defenderFleet()->ownerColor(), PlayerColor::Third());
    EXPECT_EQ(battle.defenderFleet()->fleetUnit(3)->shipType(), ShipType::Starbase());
    ASSERT_NE(battle.attackerFleet(), nullptr);
    EXPECT_EQ(battle.attackerFleet()->shipCount(ShipType::Cruiser()), 1);
    EXPECT_EQ(battle.initiativeQueue(), nullptr);
    EXPECT_FALSE(battle.isParticipatingAdded());
}

// First has no ships there, so its fleet is null and not an empty fleet, yet its colour is still
// stored. Callers must check the fleet before using it.
TEST(BattleModel, AColourWithoutShipsOnTheHexHasNoFleet) {
    auto [board, hex] = contestedHex();
    BattleModel battle;
    battle.initialize(PlayerColor::Third(), PlayerColor::First(), hex, false);
    EXPECT_NE(battle.defenderFleet(), nullptr);
    EXPECT_EQ(battle.attackerFleet(), nullptr);
    EXPECT_EQ(battle.attackerColor(), PlayerColor::First());
}

TEST(BattleModel, AGivenDefenderFleetGoesOnUnchanged) {
    auto [board, hex] = contestedHex();
    auto survivor = Fleet::fleetForPlayerColor(PlayerColor::Third(), hex);
    // Damage and a missing unit mark this fleet as one that has already fought. A fleet rebuilt
    // from the hex would have neither.
    survivor->fleetUnit(2)->setDamages(2);
    survivor->removeFleetUnit(1);

    BattleModel battle;
    // Set before initialization on purpose, to see whether the flag survives it.
    battle.setIsMissilesProcessed(true);
    battle.initializeWithDefenderFleet(survivor, PlayerColor::Fifth(), hex, true);
    EXPECT_EQ(battle.defenderFleet(), survivor);
    EXPECT_EQ(battle.defenderFleet()->fleetUnit(2)->damages(), 2);
    // Removing unit 1 does not turn the counter back: it still stands at 3, the last number given
    // out.
    EXPECT_EQ(battle.defenderFleet()->currentID(), 3);
    // No defender colour was passed in; it comes from the fleet's owner.
    EXPECT_EQ(battle.defenderColor(), PlayerColor::Third());
    ASSERT_NE(battle.attackerFleet(), nullptr);
    EXPECT_EQ(battle.attackerFleet()->fleetUnit(1)->shipType(), ShipType::Cruiser());
    EXPECT_TRUE(battle.isMissilesProcessed());  // the initialisers leave the progress alone

    EXPECT_ERROR(battle.initializeWithDefenderFleet(nullptr, PlayerColor::Fifth(), hex, true),
                 runtime::error::TypeError, "the defender's fleet is required, not null");
    // The null fleet is refused before the battle is altered, so the earlier defender is still in
    // place.
    EXPECT_EQ(battle.defenderFleet(), survivor);
}

// The mirror case: the attacker's fleet is handed over as it is and its colour read from it, while
// the defender's is built from the hex with 2 + 1 = 3 units.
TEST(BattleModel, AGivenAttackerFleetGoesOnUnchanged) {
    auto [board, hex] = contestedHex();
    auto survivor = Fleet::fleetForPlayerColor(PlayerColor::Fifth(), hex);
    survivor->fleetUnit(1)->setDamages(1);

    BattleModel battle;
    battle.initializeWithAttackerFleet(PlayerColor::Third(), survivor, hex, false);
    EXPECT_EQ(battle.attackerFleet(), survivor);
    EXPECT_EQ(battle.attackerColor(), PlayerColor::Fifth());
    EXPECT_EQ(battle.defenderFleet()->allFleetUnits()->size(), 3);
    EXPECT_ERROR(battle.initializeWithAttackerFleet(PlayerColor::Third(), nullptr, hex, false),
                 runtime::error::TypeError, "the attacker's fleet is required, not null");
}

// The second battle is built anew before each change, so exactly one field differs every time and
// no earlier change can hide a comparison that is missing.
TEST(BattleModel, EqualityStopsAtTheFirstDifferentField) {
    auto [board, hex] = contestedHex();
    auto a = battleInProgress(hex);
    auto b = battleInProgress(hex);
    EXPECT_TRUE(a->equals(Value(b)));
    b->setIsStalemate(true);
    EXPECT_FALSE(a->equals(Value(b)));
    b = battleInProgress(hex);
    // Both queues are still equal here; only the entry whose turn it is differs, the first instead
    // of the second.
    b->setCurrentInitiativeQueueNode(b->initiativeQueue()->get(0));
    EXPECT_FALSE(a->equals(Value(b)));
    b = battleInProgress(hex);
    b->attackerFleet()->fleetUnit(1)->setDamages(3);
    EXPECT_FALSE(a->equals(Value(b)));
    b = battleInProgress(hex);
    // A null list on one side against a filled one on the other must give false and not fail.
    b->setRetreatingHexModelIndexes(nullptr);
    EXPECT_FALSE(a->equals(Value(b)));
    // An object of another type is simply unequal.
    EXPECT_FALSE(a->equals(Value(hex)));
}

// The copy needs a board that has been cloned already and finds its hex there by index. Keeping
// the source's hex would tie the copied battle to the old board.
TEST(BattleModel, ThePartialCopyIsBoundToTheCopiedBoard) {
    auto [board, hex] = contestedHex();
    auto battle = battleInProgress(hex);
    auto boardCopy = std::static_pointer_cast<BoardModel>(board->clone());

    auto copy = battle->smartPartialCopyWithBattleModel(boardCopy);
    EXPECT_TRUE(copy->equals(Value(battle)));
    EXPECT_EQ(copy->battlePlaceHexModel(), boardCopy->hexModelForIndex(hex->idx()));
    EXPECT_NE(copy->battlePlaceHexModel(), hex);

    EXPECT_NE(copy->defenderFleet(), battle->defenderFleet());
    EXPECT_NE(copy->attackerFleet(), battle->attackerFleet());
    // Each unit points back to its fleet, and in the copy that link must lead to the copied fleet.
    EXPECT_EQ(copy->defenderFleet()->fleetUnit(1)->fleet(), copy->defenderFleet());
    EXPECT_EQ(copy->defenderFleet()->fleetUnit(1)->damages(), 1);

    ASSERT_NE(copy->initiativeQueue(), nullptr);
    EXPECT_NE(copy->initiativeQueue(), battle->initiativeQueue());
    // The current entry has to be the object at the same position in the copied queue. A separate
    // clone would be equal but would no longer be part of that queue.
    EXPECT_EQ(copy->currentInitiativeQueueNode(), copy->initiativeQueue()->get(1));
    EXPECT_NE(copy->currentInitiativeQueueNode(), battle->currentInitiativeQueueNode());
    EXPECT_NE(copy->retreatingQueue()->get(0), battle->retreatingQueue()->get(0));
    EXPECT_NE(copy->retreatingHexModelIndexes(), battle->retreatingHexModelIndexes());

    // The copy plays on without touching the source.
    copy->attackerFleet()->removeFleetUnit(1);
    // A shared list would be emptied in the source as well, which the size check below would
    // catch.
    copy->retreatingHexModelIndexes()->clear();
    EXPECT_EQ(battle->attackerFleet()->allFleetUnits()->size(), 1);
    EXPECT_EQ(battle->retreatingHexModelIndexes()->size(), 1);
}

// Missing parts stay null in the copy instead of becoming empty objects, and the copy still equals
// its source. First has no ships on the hex, which supplies the null attacker fleet.
TEST(BattleModel, APartialCopyOfABattleWithoutQueuesHasNone) {
    auto [board, hex] = contestedHex();
    BattleModel battle;
    battle.initialize(PlayerColor::Third(), PlayerColor::First(), hex, false);
    battle.setIsStalemate(true);
    auto copy = battle.smartPartialCopyWithBattleModel(std::static_pointer_cast<BoardModel>(board->clone()));
    EXPECT_EQ(copy->initiativeQueue(), nullptr);
    EXPECT_EQ(copy->currentInitiativeQueueNode(), nullptr);
    EXPECT_EQ(copy->retreatingQueue(), nullptr);
    EXPECT_EQ(copy->retreatingHexModelIndexes(), nullptr);
    EXPECT_EQ(copy->attackerFleet(), nullptr);
    EXPECT_TRUE(copy->isStalemate());
    EXPECT_TRUE(battle.equals(Value(copy)));

    // Even with no queues to copy, a board is required, because the battle's hex is looked up on
    // it.
    EXPECT_ERROR(battle.smartPartialCopyWithBattleModel(nullptr), runtime::error::TypeError,
                 "a battle is copied onto the copy's board, not null");
}
