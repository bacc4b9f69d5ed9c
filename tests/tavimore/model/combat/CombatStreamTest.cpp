// Stored forms of fleets, hits, battles and battle results.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/StreamTestSupport.h"
#include "CombatTestSupport.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/BattleParticipate.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using namespace combat_test_support;
using combat::BattleModel;
using combat::BattleParticipate;
using combat::BattleResult;
using combat::Fleet;
using combat::FleetUnit;
using combat::Hit;
using combat::HitList;
using combat::InitiativeQueue;
using combat::InitiativeQueueNode;
using stream_test_support::readDocument;
using stream_test_support::roundTrip;
using stream_test_support::roundTripAs;
using orvik::collection::ArrayList;
using runtime::Value;
using Keys = std::vector<std::string>;

namespace {

// Elements keep the order of the arguments, so a test can write a board and a record that refers
// to it as one document and then fetch each by position with getAs.
std::shared_ptr<ArrayList> listOf(std::initializer_list<Value> values) {
    auto list = ArrayList::create();
    for (const Value& v : values) list->add(v);
    return list;
}

// Gives the JSON text of a single value, which withMember can alter before readDocument reads it.
// The record stands under the global key "value".
std::string text(const Value& value) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(value, "value");
    return output.saveToJSONString();
}

// The document with the first member named key (a reference or marker,
// which holds no nested object) given another value.
std::string withMember(std::string document, const std::string& key, const std::string& value) {
    // The quotes and the colon are part of the search, so a longer key that merely contains this
    // one, or a string value equal to it, does not match.
    const std::string name = "\"" + key + "\":";
    auto at = document.find(name);
    EXPECT_NE(at, std::string::npos) << key;
    // The expectation above records a failure but does not stop the function. Without this return,
    // npos plus the name's length would wrap round to a small index and the replace would cut into
    // the start of the text.
    if (at == std::string::npos) return document;
    at += name.size();
    // Cuts from just after the colon up to and including the next closing brace. In "k":{"a":1}
    // the value starts at 4 and the brace is at 10, so 10 + 1 - 4 = 7 characters go. With a nested
    // object the cut would end at the inner brace and leave broken JSON.
    document.replace(at, document.find('}', at) + 1 - at, value);
    return document;
}

// The units get the IDs 1, 2 and 3. Afterwards the interceptor 1 and the cruiser 3 are left, the
// cruiser with 2 damages.
std::shared_ptr<Fleet> damagedFleet() {
    auto fleet = std::make_shared<Fleet>();
    fleet->initializeWithPlayerColor(PlayerColor::Fourth());
    fleet->addFleetUnit(ShipType::Interceptor());
    fleet->addFleetUnit(ShipType::Cruiser());
    fleet->addFleetUnit(ShipType::Cruiser());
    // Makes a gap in the IDs. Two units are held while the counter stays at 3, so a counter
    // rebuilt from the number of units would be found out.
    fleet->removeFleetUnit(2);
    fleet->fleetUnit(3)->setDamages(2);
    return fleet;
}

}  // namespace

// The keys are compared as vectors, so a changed order fails just as a missing, added or renamed
// key does. A change to the stored form of one of these classes has to be matched here.
TEST(CombatStream, KeysStandInWrittenOrder) {
    auto [board, hex] = battleHex({{PlayerColor::Third(), ShipType::Cruiser(), 1}});
    EXPECT_EQ(memberKeys(Value(damagedFleet())), (Keys{"ownerColor", "currentID", "fleetUnits"}));
    // A unit's record has no key for its fleet. The link has to be set again when the fleet is
    // read, which the next test checks.
    EXPECT_EQ(memberKeys(Value(damagedFleet()->fleetUnit(1))), (Keys{"ID", "shipType", "damages"}));
    EXPECT_EQ(memberKeys(Value(std::make_shared<Hit>())),
              (Keys{"value", "weapon", "sourceShip", "sourceFleetUnitID", "battlePlaceHexModel"}));
    EXPECT_EQ(memberKeys(Value(std::make_shared<HitList>())), (Keys{"hitList"}));
    EXPECT_EQ(memberKeys(Value(std::make_shared<InitiativeQueue>())), (Keys{"initiativeQueueNodes", "defenderColor"}));
    EXPECT_EQ(memberKeys(Value(std::make_shared<InitiativeQueueNode>())),
              (Keys{"initiative", "shipType", "shipOwnerColor"}));
    auto battle = std::make_shared<BattleModel>();
    // First has no ship on this hex, yet the keys of both fleets are expected in the record.
    battle->initialize(PlayerColor::Third(), PlayerColor::First(), hex, true);
    EXPECT_EQ(memberKeys(Value(battle)),
              (Keys{"isLastBattleOnHexModel", "attackerColor", "defenderColor", "attackerFleet", "defenderFleet",
                    "battlePlaceHexModel", "initiativeQueue", "currentInitiativeQueueNode", "retreatingQueue",
                    "retreatingHexModelIndexes", "isMissilesProcessed", "isSpaceFightProcessed",
                    "isAttackPopulationProcessed", "isParticipatingAdded", "isStalemate"}));
    EXPECT_EQ(memberKeys(Value(std::make_shared<BattleResult>())),
              (Keys{"playerToDestroyedShips", "playerToDestroyedSpeciesShips", "playerToDestroyedAncientShips",
                    "playerToReputationTiles", "playerToBattlesCount", "retreatedPlayers"}));
    EXPECT_EQ(memberKeys(Value(std::make_shared<BattleParticipate>(PlayerColor::First(), 1))),
              (Keys{"playerColor", "battlesCount"}));
}

TEST(CombatStream, AFleetReadBackIsEqualAndItsUnitsLinkToIt) {
    auto fleet = damagedFleet();
    auto read = roundTripAs<Fleet>(Value(fleet));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->equals(Value(fleet)));
    // Shared pointers compare by address, so the colour read back has to be the very object that
    // PlayerColor::Fourth() gives, not an equal copy.
    EXPECT_EQ(read->ownerColor(), PlayerColor::Fourth());
    EXPECT_EQ(read->currentID(), 3);
    EXPECT_EQ(read->fleetUnit(2), nullptr);
    EXPECT_EQ(read->fleetUnit(3)->damages(), 2);
    // The units must point to the fleet that was read, not to the one that was written. Equality
    // of the fleets alone would not show this.
    for (const Value& v : *read->allFleetUnits()) EXPECT_EQ(v.cast<FleetUnit>()->fleet(), read);
    // Shows that the read fleet can be used further: the counter goes on from 3, so the new unit
    // is number 4, and it finds its owner through its fleet.
    read->addFleetUnit(ShipType::Starbase());
    EXPECT_EQ(read->fleetUnit(4)->ownerColor(), PlayerColor::Fourth());
}

TEST(CombatStream, HitsKeepTheBoardsHexAndTheSharedDesignAndWeapon) {
    auto [board, hex] = battleHex({{PlayerColor::Third(), ShipType::Cruiser(), 1}});
    auto design = std::make_shared<ship::Ship>();
    design->initialize("cruiser", 5, 6);
    auto cannon = std::make_shared<ship::shippartability::CannonShipPartAbility>(1);
    auto hits = std::make_shared<HitList>();
    // Both hits get the same design, cell and cannon objects and differ only in their value. This
    // is what lets the test see whether sharing survives the round trip.
    hits->recordHit(std::make_shared<Hit>(design, 1, hex, cannon, 6));
    hits->recordHit(std::make_shared<Hit>(design, 1, hex, cannon, 2));

    // Board and hits go into one document, so that the cell of a hit and the centre of the board
    // can come back as one object.
    auto read = roundTripAs<ArrayList>(Value(listOf({Value(board), Value(hits)})));
    auto readBoard = read->getAs<BoardModel>(0);
    auto readHits = read->getAs<HitList>(1);
    EXPECT_TRUE(readHits->equals(Value(hits)));
    auto first = readHits->hitForIndex(0);
    auto second = readHits->hitForIndex(1);
    EXPECT_EQ(first->value(), 6);
    EXPECT_EQ(second->value(), 2);
    EXPECT_EQ(first->battlePlaceHexModel(), readBoard->hexCenter());
    // Compares addresses: both hits must share one design, and below one weapon. Two equal copies
    // would fail here, though they would pass the equals check on the lists.
    EXPECT_EQ(first->sourceShip(), second->sourceShip());
    EXPECT_EQ(first->weapon(), second->weapon());
    EXPECT_TRUE(first->sourceShip()->equals(Value(design)));
}

TEST(CombatStream, ABattleReadBackKeepsItsCurrentNodeInsideItsQueue) {
    auto [board, hex] = battleHex(
        {{PlayerColor::Third(), ShipType::Interceptor(), 2}, {PlayerColor::Fifth(), ShipType::Dreadnought(), 1}});
    auto battle = std::make_shared<BattleModel>();
    battle->initialize(PlayerColor::Third(), PlayerColor::Fifth(), hex, true);
    battle->attackerFleet()->fleetUnit(1)->setDamages(3);
    auto queue = std::make_shared<InitiativeQueue>();
    queue->initializeWithDefenderColor(PlayerColor::Third());
    queue->addInitiativeQueueNode(
        std::make_shared<InitiativeQueueNode>(ShipType::Interceptor(), PlayerColor::Third(), 2));
    queue->addInitiativeQueueNode(
        std::make_shared<InitiativeQueueNode>(ShipType::Dreadnought(), PlayerColor::Fifth(), 1));
    battle->setInitiativeQueue(queue);
    // The second node is made the current one, so falling back to the head of the queue on reading
    // would show up.
    battle->setCurrentInitiativeQueueNode(queue->get(1));
    auto retreat = std::make_shared<InitiativeQueue>();
    // The same node now hangs in three places: the initiative queue, the current node and the
    // retreating queue. All three must lead to one object after reading.
    retreat->addInitiativeQueueNode(queue->get(1));
    battle->setRetreatingQueue(retreat);
    battle->setRetreatingHexModelIndexes(listOf({Value(10000)}));
    // Only some of the flags are set. The missiles flag must come back true and the space fight
    // flag false, so two swapped flags would be noticed.
    battle->setIsMissilesProcessed(true);
    battle->setIsParticipatingAdded(true);

    auto read = roundTripAs<ArrayList>(Value(listOf({Value(board), Value(battle)})));
    auto readBoard = read->getAs<BoardModel>(0);
    auto readBattle = read->getAs<BattleModel>(1);
    // Compares the contents with the original battle. The checks after it compare addresses within
    // the read document, which equal contents do not prove.
    EXPECT_TRUE(readBattle->equals(Value(battle)));
    EXPECT_EQ(readBattle->currentInitiativeQueueNode(), readBattle->initiativeQueue()->get(1));
    EXPECT_EQ(readBattle->retreatingQueue()->get(0), readBattle->initiativeQueue()->get(1));
    EXPECT_EQ(readBattle->battlePlaceHexModel(), readBoard->hexCenter());
    EXPECT_EQ(readBattle->attackerFleet()->fleetUnit(1)->fleet(), readBattle->attackerFleet());
    EXPECT_EQ(readBattle->attackerFleet()->fleetUnit(1)->damages(), 3);
    EXPECT_TRUE(readBattle->isMissilesProcessed());
    EXPECT_FALSE(readBattle->isSpaceFightProcessed());

    // A battle on which initialize was never called must also survive writing and reading.
    auto fresh = roundTripAs<BattleModel>(Value(std::make_shared<BattleModel>()));
    EXPECT_TRUE(fresh->equals(Value(std::make_shared<BattleModel>())));
}

TEST(CombatStream, ABattleResultReadBackAnswersAsBefore) {
    auto result = std::make_shared<BattleResult>();
    result->participateInBattle(PlayerColor::First());
    result->participateInBattle(PlayerColor::Second());
    // First takes part twice and Second once, so the counts differ and a mix-up of the players
    // would show.
    result->participateInBattle(PlayerColor::First());
    result->destroyShipType(ShipType::Interceptor(), "rerudo", PlayerColor::First());
    result->destroyShipType(ShipType::Interceptor(), BattleResult::ANCIENT_SPECIES, PlayerColor::First());
    result->retreatPlayerColor(PlayerColor::Second());
    auto tile = std::make_shared<reputation::ReputationTile>(3);
    result->addReputationTiles(*listOf({Value(tile)}), PlayerColor::First());

    auto read = roundTripAs<BattleResult>(Value(result));
    EXPECT_TRUE(read->equals(Value(result)));
    EXPECT_EQ(read->participatedInBattleWithPlayerColor(PlayerColor::First()), 2);
    // Second comes first in the list although First was recorded earlier, so the list does not
    // follow the order of joining.
    EXPECT_EQ(read->participatedPlayers()->at(0), PlayerColor::Second());
    // The two interceptors are counted apart: one for "rerudo" here and one as ancient below,
    // while the species list for the type holds both entries, hence its size of 2.
    EXPECT_EQ(read->destroyedShipType(ShipType::Interceptor(), PlayerColor::First()), 1);
    EXPECT_EQ(read->destroyedAncientShipType(ShipType::Interceptor(), PlayerColor::First()), 1);
    EXPECT_EQ(read->destroyedSpeciesForShipType(ShipType::Interceptor(), PlayerColor::First())->size(), 2);
    EXPECT_TRUE(read->isRetreatedPlayerColor(PlayerColor::Second()));
    EXPECT_EQ(read->reputationTiles(PlayerColor::First())->getAs<reputation::ReputationTile>(0)->victoryPoints(), 3);
    // Recording goes on in the read maps.
    read->destroyShipType(ShipType::Interceptor(), "rerudo", PlayerColor::First());
    // The count of 1 from the document grows to 2, so the maps that were read take new entries
    // under the same player and type.
    EXPECT_EQ(read->destroyedShipType(ShipType::Interceptor(), PlayerColor::First()), 2);

    // A result with nothing recorded must come back equal too.
    EXPECT_TRUE(roundTripAs<BattleResult>(Value(std::make_shared<BattleResult>()))
                    ->equals(Value(std::make_shared<BattleResult>())));
}

TEST(CombatStream, DamagedDocumentsAreRefused) {
    const std::string fleet = text(Value(damagedFleet()));
    // The null marker is refused like any other value that is not a map, so a lost map is not
    // taken for an empty fleet. Since withMember works on its own copy of the text, each case
    // starts from an undamaged document.
    EXPECT_ERROR(readDocument(withMember(fleet, "fleetUnits", R"({"thisIsANullObject":true})")),
                 runtime::error::TypeError, "value for key 'fleetUnits' is not a HashMap");
    // The first unit of the map replaced by a number.
    EXPECT_ERROR(readDocument(withMember(fleet, "value", "7")), runtime::error::TypeError,
                 "value for key 'fleetUnits' holds 7, which is not a FleetUnit");

    // An empty list is enough, because the member itself is replaced and no hit is ever reached.
    const std::string hits = text(Value(std::make_shared<HitList>()));
    EXPECT_ERROR(readDocument(withMember(hits, "hitList", "5")), runtime::error::TypeError,
                 "value for key 'hitList' is not a list");

    const std::string result = text(Value(std::make_shared<BattleResult>()));
    EXPECT_ERROR(readDocument(withMember(result, "playerToReputationTiles", "5")), runtime::error::TypeError,
                 "value for key 'playerToReputationTiles' is not a HashMap");
    // For a list as well, null is an error and does not mean that nobody retreated.
    EXPECT_ERROR(readDocument(withMember(result, "retreatedPlayers", R"({"thisIsANullObject":true})")),
                 runtime::error::TypeError, "value for key 'retreatedPlayers' is not a list");
}
