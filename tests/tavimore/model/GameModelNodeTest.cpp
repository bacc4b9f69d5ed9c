/*
 * Checks the game model's own operations: its state before and after initialize(), its lookups by
 * colour, number, index and name, the changes to the turn order, the access to battle fleets, and
 * equality. Most tests start from a standard game built by the shared factories and change as
 * little as the case needs. The lookups differ in how they report a miss, by null, by -1 or by an
 * error, and the tests pin down which one applies.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GameModelTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/ShipType.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

namespace {

using namespace game_model_test_support;
using tavimore::model::board::sector::Sector;
using tavimore::model::combat::BattleModel;
using tavimore::model::combat::Fleet;
using tavimore::model::research::technology::Technology;
using tavimore::model::ship::ShipType;
using orvik::collection::ArrayList;
using runtime::Value;

TEST(GameModelNode, ANewNodeIsNamedGameModelAndEmpty) {
    auto node = quandrel::core::Node::create<GameModelNode>();
    EXPECT_EQ(node->name(), "GameModel");
    EXPECT_EQ(node->playerModels(), nullptr);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the literal
    // -2147483648 would have a wider type.
    EXPECT_EQ(node->currentHexIdxWithDiscovery(), -2147483647 - 1);
    EXPECT_EQ(node->currentRound(), 0);
    // The colour lookup must work before initialize(), when the player list itself is still null.
    EXPECT_EQ(node->playerModelForColor(PlayerColor::First()), nullptr);
    // Comparing with an object of another class gives false and raises no error.
    EXPECT_FALSE(node->equals(Value(ArrayList::create())));
}

TEST(GameModelNode, RightAfterInitialize) {
    Factories factories;
    auto model = factories.standard(firstSeats(3));
    EXPECT_EQ(model->currentRound(), 0);
    EXPECT_EQ(model->maximalRound(), 8);
    EXPECT_EQ(model->currentDiscoveryIndex(), 0);
    EXPECT_EQ(model->currentHexIdxWithDiscovery(), GameModelNode::NO_HEX_INDEX);
    EXPECT_EQ(model->passOrder()->size(), 0);
    EXPECT_EQ(model->playerOrder()->size(), 3);
    auto first = model->playerModels()->at(0);
    EXPECT_EQ(model->currentPlayerColor(), first->color());
    // The turn order starts as the seating order: entry i is the colour of player i, and the
    // current player is the first of them.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(model->playerOrder()->at(i),
                  model->playerModels()->at(i)->color());
    }
    EXPECT_EQ(model->gamePhase(), nullptr);
    EXPECT_EQ(model->battleModel(), nullptr);
    EXPECT_EQ(model->traitorPlayerColor(), nullptr);
    EXPECT_EQ(model->researchTrack()->technologies()->size(), 0);
    EXPECT_EQ(model->hits()->hitList()->size(), 0);
    EXPECT_EQ(model->exploredOuterSectors()->size(), 0);
    EXPECT_EQ(model->lastAddedTechnologies()->size(), 0);
    // The parts of the model are held as fields and not as child nodes, so the node's own count
    // stays 0.
    EXPECT_EQ(model->nodeCount(), 0);
}

TEST(GameModelNode, KeepsListsOfItsOwn) {
    Factories factories;
    auto players = factories.playerModels(firstSeats(2));
    auto technologies = factories.technologies->technologiesForGameType(tavimore::model::GameType::Standard());
    auto empty = ArrayList::create();
    auto board = quandrel::core::Node::create<GameModelNode>();
    // The same list is passed as catalogue and as deck. The model must make two lists of it,
    // otherwise drawing from the deck would also shrink the catalogue and shift the indexes that
    // technologyForIdx() uses.
    board->initialize(*players, *technologies, *technologies, nullptr, *empty, *empty, *empty, *empty, *empty,
                      *empty, *empty, nullptr, 8);
    // Emptying the caller's lists shows that initialize() copied them: the model still has 2
    // players and 96 technologies in both lists.
    players->clear();
    technologies->clear();
    EXPECT_EQ(board->playerModels()->size(), 2);
    EXPECT_EQ(board->technologies()->size(), 96);
    EXPECT_EQ(board->technologiesInDeck()->size(), 96);
    EXPECT_NE(board->technologies(), board->technologiesInDeck());
}

TEST(GameModelNode, PlayersAndProfilesByColour) {
    Factories factories;
    auto model = factories.standard(firstSeats(3));
    EXPECT_EQ(model->playerModelForColor(PlayerColor::Ancient()), nullptr);
    EXPECT_EQ(model->playerModelForColor(PlayerColor::Fifth()), nullptr);
    // No player has the colour Ancient, so its profile comes from the model's ancientSpecies().
    // Ship designs asked for by colour follow the same rule.
    EXPECT_EQ(model->speciesProfileForPlayerColor(PlayerColor::Ancient()), model->ancientSpecies());
    EXPECT_EQ(model->ancientSpecies()->name(), "ancient");
    auto second = model->playerModelForColor(PlayerColor::Second());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(model->speciesProfileForPlayerColor(PlayerColor::Second()), second->species());
    EXPECT_EQ(model->playerModelForSpeciesName(second->species()->name()), second);
    EXPECT_EQ(model->playerModelForSpeciesName("dazero"), nullptr);
    EXPECT_EQ(model->shipDesignForTypeAndPlayerColor(*ShipType::Cruiser(), PlayerColor::Ancient()),
              model->ancientSpecies()->shipDesignForType(*ShipType::Cruiser()));
    EXPECT_EQ(model->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), PlayerColor::Second()),
              second->species()->shipDesignForType(*ShipType::Interceptor()));
    // A colour without a player gives null from playerModelForColor(), but an error here. Callers
    // that cannot be sure of the colour should ask for the player first.
    EXPECT_ERROR(model->speciesProfileForPlayerColor(PlayerColor::Sixth()), runtime::error::TypeError,
                 "no player of colour Sixth in the game model");
}

TEST(GameModelNode, SectorsByNumberInStacksAndDiscardPilesOnly) {
    Factories factories;
    auto model = factories.standard(firstSeats(2));
    EXPECT_EQ(model->sectorForSectorNumber(1), nullptr);  // on the board
    // Takes the tile out of its stack and puts it in the discard pile, so the search can find it
    // in the pile alone. Sector 1 lies on the board, which is not searched, and therefore gives
    // null.
    auto drawn = model->middleSectors()->removeAt(0).cast<Sector>();
    model->discardMiddleSectors()->add(Value(drawn));
    EXPECT_EQ(model->sectorForSectorNumber(drawn->sectorNumber()), drawn);
    auto inner = model->innerSectors()->at(3);
    EXPECT_EQ(model->sectorForSectorNumber(inner->sectorNumber()), inner);
    EXPECT_EQ(model->sectorForSectorNumber(999), nullptr);
}

TEST(GameModelNode, TechnologiesByIndexAndName) {
    Factories factories;
    auto model = factories.standard(firstSeats(2));
    // Every copy of a kind answers the first index of the kind.
    int32_t first = model->idxForTechnologyName("plasma-missile");
    ASSERT_GE(first, 0);
    // The catalogue holds several copies of a kind, yet the index found for any copy of this one
    // is that of the first. An index from idxForTechnology() thus names the kind and not the
    // single tile.
    for (int32_t i = 0; i < model->technologies()->size(); ++i) {
        auto technology = model->technologyForIdx(i);
        if (technology->name() == "plasma-missile") {
            EXPECT_EQ(model->idxForTechnology(technology), first);
        }
    }
    EXPECT_EQ(model->technologyWithName("plasma-missile"), model->technologyForIdx(first));
    EXPECT_EQ(model->technologyWithName("no-such-tile"), nullptr);
    EXPECT_EQ(model->idxForTechnologyName("no-such-tile"), -1);
    // A technology that is not in the catalogue gives -1. That value must not be passed on to
    // technologyForIdx(), which raises a RangeError for it.
    EXPECT_EQ(model->idxForTechnology(std::make_shared<Technology>()), -1);
    // Valid indexes run from 0 to 95, so 96 is the first one past the end.
    EXPECT_ERROR(model->technologyForIdx(96), runtime::error::RangeError, "Index: 96, Size: 96");
    EXPECT_ERROR(model->technologyForIdx(-1), runtime::error::RangeError, "Index: -1, Size: 96");
}

TEST(GameModelNode, ShipPartsFromTheSupplyFirst) {
    Factories factories;
    auto model = factories.standard(firstSeats(2));
    auto supplied = model->shipParts()->at(0);
    EXPECT_EQ(model->shipPartForName(supplied->name()), supplied);
    auto discovered = model->shipPartsFromDiscoveries()->at(0);
    EXPECT_EQ(model->shipPartForName(discovered->name()), discovered);
    // Another part of the same name first in the discovery parts: the supply's wins.
    auto namesake = factories.parts->shipPartsForGameType(tavimore::model::GameType::Standard(), false)->get(0);
    // Makes sure that the second request to the factory gave a different object; with the same
    // one, the check below could not tell which list had answered.
    ASSERT_NE(namesake.cast<tavimore::model::ship::ShipPart>(), supplied);
    // At index 0 the namesake would be found first if the discovery parts were searched before the
    // supply.
    model->shipPartsFromDiscoveries()->addAt(0, namesake);
    EXPECT_EQ(model->shipPartForName(supplied->name()), supplied);
    EXPECT_EQ(model->shipPartForName("no-such-part"), nullptr);
}

TEST(GameModelNode, TurnOrderMutators) {
    Factories factories;
    auto model = factories.standard(firstSeats(3));
    // Passing does not look for an earlier entry: two passes by Third give two entries. One
    // removal then takes off one of them, leaving 1, and removing a colour that is not there
    // changes nothing.
    model->passWithPlayerColor(PlayerColor::Third());
    model->passWithPlayerColor(PlayerColor::Third());
    EXPECT_EQ(model->passOrder()->size(), 2);
    model->removePlayerColorFromPassOrder(PlayerColor::Third());
    EXPECT_EQ(model->passOrder()->size(), 1);
    model->removePlayerColorFromPassOrder(PlayerColor::Sixth());
    EXPECT_EQ(model->passOrder()->size(), 1);
    model->removePlayerColorFromPlayerOrder(PlayerColor::First());
    EXPECT_EQ(model->playerOrder()->size(), 2);
    EXPECT_FALSE(model->playerOrder()->contains(Value(PlayerColor::First())));
    // A player who drops out keeps its place in the list and its slot.
    EXPECT_NE(model->playerModelForColor(PlayerColor::First()), nullptr);
    EXPECT_EQ(model->playerModels()->size(), 3);
}

TEST(GameModelNode, FleetsByFleetIndexAreTheBattlesOwn) {
    Factories factories;
    auto model = factories.standard(firstSeats(2));
    // Without a battle even a valid index is an error, while with a battle an unknown index such
    // as 2 gives null.
    EXPECT_ERROR(model->fleetAtFleetIndex(0), runtime::error::TypeError, "the game model has no battle in progress");
    auto battle = std::make_shared<BattleModel>();
    auto defender = std::make_shared<Fleet>();
    auto attacker = std::make_shared<Fleet>();
    battle->setDefenderFleet(defender);
    battle->setAttackerFleet(attacker);
    model->setBattleModel(battle);
    EXPECT_EQ(model->fleetAtFleetIndex(GameModelNode::DEFENDER_FLEET_INDEX), defender);
    EXPECT_EQ(model->fleetAtFleetIndex(GameModelNode::ATTACKER_FLEET_INDEX), attacker);
    EXPECT_EQ(model->fleetAtFleetIndex(2), nullptr);
    EXPECT_EQ(model->fleetIndexForFleet(defender), 0);
    EXPECT_EQ(model->fleetIndexForFleet(attacker), 1);
    // An equal fleet is still not found, because the search goes by object and not by content. Two
    // fleets with the same contents, like the empty ones here, could not be told apart otherwise.
    auto equalFleet = std::make_shared<Fleet>();
    ASSERT_TRUE(equalFleet->equals(Value(defender)));
    EXPECT_EQ(model->fleetIndexForFleet(equalFleet), -1);
}

TEST(GameModelNode, EqualityComparesTheStoredFields) {
    Factories factories;
    // Two models built separately from the same arguments must be equal, although they have no
    // list or player object in common by construction.
    auto a = factories.standard(firstSeats(3), 77);
    auto b = factories.standard(firstSeats(3), 77);
    EXPECT_TRUE(a->equals(Value(b)));
    b->setCurrentHexIdxWithDiscovery(5);
    EXPECT_FALSE(a->equals(Value(b)));
    // Puts the hex index back, so that the next difference can come only from the pass order.
    b->setCurrentHexIdxWithDiscovery(a->currentHexIdxWithDiscovery());
    b->passWithPlayerColor(PlayerColor::First());
    EXPECT_FALSE(a->equals(Value(b)));
}

}  // namespace
