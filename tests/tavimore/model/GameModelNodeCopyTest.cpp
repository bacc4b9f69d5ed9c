/*
 * Checks which parts of a game model its two partial copies, one for battle and one for the UI,
 * share with the source, which they rebuild and which they reset. source() builds a model in
 * mid-play, startBattle() adds a battle where a test needs one, and expectCommonPart() holds the
 * checks that apply to both kinds of copy. EXPECT_EQ and EXPECT_NE on pointers ask whether two
 * sides hold the same object, while equals() asks whether the contents agree. Later tests change
 * or drop one side and then look at the other, so a part wrongly shared shows up as a change that
 * travels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "GameModelTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/InitiativeQueue.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace {

using namespace game_model_test_support;
using tavimore::model::GamePhaseType;
using tavimore::model::board::sector::Sector;
using tavimore::model::combat::BattleModel;
using tavimore::model::combat::InitiativeQueue;
using tavimore::model::combat::InitiativeQueueNode;
using tavimore::model::ship::ShipType;
using tavimore::model::structure::SpaceStructureType;
using orvik::collection::ArrayList;
using runtime::Value;

// Sets values that a freshly initialised model does not have, so a copy that left a field at its
// default would be noticed. The hex index, the recorded hit and the battle participant serve the
// opposite check: the copies must drop them, and a source without them could not tell a reset from
// a plain copy.
GameModelNodePtr source(Factories& factories) {
    auto model = factories.standard(firstSeats(3));
    model->setCurrentRound(2);
    model->setCurrentDiscoveryIndex(4);
    model->setCurrentHexIdxWithDiscovery(20002);
    model->setGamePhase(GamePhaseType::allGamePhasesTypes()->get(2).cast<GamePhaseType>());
    model->setTraitorPlayerColor(PlayerColor::Third());
    model->passWithPlayerColor(PlayerColor::Second());
    // Moves a tile from stack to discard pile, so that the discard list has an entry for the
    // tile-by-tile comparison in expectCommonPart().
    model->discardInnerSectors()->add(model->innerSectors()->removeAt(0));
    model->hits()->recordHit(std::make_shared<tavimore::model::combat::Hit>());
    model->lastBattleResult()->participateInBattle(PlayerColor::First());
    return model;
}

// A battle on the first seat's start cell, paused at the second group of
// its firing order.
void startBattle(GameModelNode& model) {
    auto first = model.playerModels()->at(0);
    auto second = model.playerModels()->at(1);
    // The cell is looked up in this model's own board, by the number of the board's second sector.
    // The rebinding test depends on that, because it searches for the cell's index in the copied
    // board.
    auto hex = model.boardModel()->hexModelForSectorNumber(
        model.boardModel()->sectors()->at(1)->sectorNumber());
    hex->sector()->setShips(2, *first->color(), *ShipType::Interceptor());
    hex->sector()->setShips(1, *second->color(), *ShipType::Cruiser());
    auto battle = std::make_shared<BattleModel>();
    battle->initialize(first->color(), second->color(), hex, true);
    auto queue = std::make_shared<InitiativeQueue>();
    queue->initializeWithDefenderColor(first->color());
    queue->addInitiativeQueueNode(std::make_shared<InitiativeQueueNode>(ShipType::Interceptor(), first->color(), 3));
    queue->addInitiativeQueueNode(std::make_shared<InitiativeQueueNode>(ShipType::Cruiser(), second->color(), 2));
    battle->setInitiativeQueue(queue);
    // Index 1 rather than 0: a copy that started again at the head of the queue would otherwise
    // look the same as one that kept its position.
    battle->setCurrentInitiativeQueueNode(queue->get(1));
    model.setBattleModel(battle);
}

// Takes what was copied first and the result second. It also works when the first argument is
// itself a copy, because the fields that get reset are compared with fixed values and not with
// those of the first argument. The research track, the battle and the players' technology tracks
// differ between the two kinds of copy, so the calling tests check them.
void expectCommonPart(const GameModelNode& model, const GameModelNode& copy) {
    EXPECT_EQ(copy.currentRound(), model.currentRound());
    EXPECT_EQ(copy.maximalRound(), model.maximalRound());
    EXPECT_EQ(copy.currentDiscoveryIndex(), model.currentDiscoveryIndex());
    EXPECT_EQ(copy.currentPlayerColor(), model.currentPlayerColor());
    EXPECT_EQ(copy.traitorPlayerColor(), model.traitorPlayerColor());
    EXPECT_EQ(copy.gamePhase(), model.gamePhase());
    // The hex index is not carried over: source() sets 20002, yet the copy must report
    // NO_HEX_INDEX.
    EXPECT_EQ(copy.currentHexIdxWithDiscovery(), GameModelNode::NO_HEX_INDEX);
    EXPECT_EQ(copy.ancientSpecies(), model.ancientSpecies());

    const std::pair<const orvik::collection::TypedListPtr<Sector>&, const orvik::collection::TypedListPtr<Sector>&> sectorLists[] = {
        {copy.innerSectors(), model.innerSectors()},
        {copy.middleSectors(), model.middleSectors()},
        {copy.outerSectors(), model.outerSectors()},
        {copy.allOuterSectors(), model.allOuterSectors()},
        {copy.exploredOuterSectors(), model.exploredOuterSectors()},
        {copy.discardInnerSectors(), model.discardInnerSectors()},
        {copy.discardMiddleSectors(), model.discardMiddleSectors()},
        {copy.discardOuterSectors(), model.discardOuterSectors()}};
    // Three levels are checked: the list is another object, its contents are equal, and the tile
    // at each index is another object. Without the inner loop, a new list filled with the source's
    // own tiles would pass.
    for (const auto& [copied, original] : sectorLists) {
        EXPECT_NE(copied, original);
        EXPECT_TRUE(copied->equals(Value(original)));
        for (int32_t i = 0; i < copied->size(); ++i) {
            EXPECT_NE(copied->get(i).cast<Sector>(), original->get(i).cast<Sector>());
        }
    }
    // Each tile is cloned by itself: the same tile in two lists becomes two.
    EXPECT_NE(copy.outerSectors()->at(0), copy.allOuterSectors()->at(0));

    // The board is rebuilt too. Its contents must still be equal, which the battle copy relies on
    // when it finds a cell again by index.
    EXPECT_NE(copy.boardModel(), model.boardModel());
    EXPECT_TRUE(copy.boardModel()->equals(Value(model.boardModel())));

    // These six are the source's own objects and not merely equal ones, so an entry added or
    // removed through one side shows on the other.
    EXPECT_EQ(copy.technologiesInDeck(), model.technologiesInDeck());
    EXPECT_EQ(copy.lastAddedTechnologies(), model.lastAddedTechnologies());
    EXPECT_EQ(copy.discoveries(), model.discoveries());
    EXPECT_EQ(copy.shipParts(), model.shipParts());
    EXPECT_EQ(copy.shipPartsFromDiscoveries(), model.shipPartsFromDiscoveries());
    EXPECT_EQ(copy.technologies(), model.technologies());

    EXPECT_NE(copy.reputationTitles(), model.reputationTitles());
    // A failed ASSERT_EQ leaves only this function; the calling test then goes on with its own
    // checks.
    ASSERT_EQ(copy.reputationTitles()->size(), model.reputationTitles()->size());
    EXPECT_EQ(copy.reputationTitles()->at(0),
              model.reputationTitles()->at(0));

    EXPECT_NE(copy.playerOrder(), model.playerOrder());
    EXPECT_TRUE(copy.playerOrder()->equals(Value(model.playerOrder())));
    EXPECT_NE(copy.passOrder(), model.passOrder());
    EXPECT_TRUE(copy.passOrder()->equals(Value(model.passOrder())));

    // The hit and the participation of First that source() records must be gone: the hit list is
    // empty, and the result equals a newly made one.
    EXPECT_EQ(copy.hits()->hitList()->size(), 0);
    EXPECT_NE(copy.lastBattleResult(), model.lastBattleResult());
    EXPECT_TRUE(copy.lastBattleResult()->equals(Value(std::make_shared<tavimore::model::combat::BattleResult>())));

    EXPECT_EQ(copy.attackerFleet(), nullptr);
    EXPECT_EQ(copy.defenderFleet(), nullptr);

    // New players, each in its colour's slot.
    ASSERT_EQ(copy.playerModels()->size(), model.playerModels()->size());
    for (int32_t i = 0; i < copy.playerModels()->size(); ++i) {
        auto copied = copy.playerModels()->at(i);
        auto original = model.playerModels()->at(i);
        EXPECT_NE(copied, original);
        EXPECT_EQ(copied->color(), original->color());
        // The lookup runs on the copy. A colour slot still pointing at the source's player would
        // return `original` here and fail.
        EXPECT_EQ(copy.playerModelForColor(copied->color()), copied);
    }
    EXPECT_EQ(copy.playerModelForColor(PlayerColor::Ancient()), nullptr);
    EXPECT_EQ(copy.name(), "GameModel");
}

// source() starts no battle, so the copy's battle has to be null. The research track is taken over
// by pointer, which means that a tile added to it through this copy would appear in the source.
TEST(GameModelNodeCopy, TheBattleCopyAsTheTableSays) {
    Factories factories;
    auto model = source(factories);
    auto copy = GameModelNode::smartPartialCopyForBattle(*model);
    expectCommonPart(*model, *copy);
    EXPECT_EQ(copy->researchTrack(), model->researchTrack());
    EXPECT_EQ(copy->battleModel(), nullptr);
    // The battle copies of the players share their tracks.
    auto copied = copy->playerModels()->at(0);
    auto original = model->playerModels()->at(0);
    EXPECT_EQ(copied->technologyTrack(), original->technologyTrack());
}

// The reverse of the battle copy: both kinds of track are rebuilt, while the battle is the
// source's own object. A change made to the battle through this copy is therefore a change to the
// source's battle.
TEST(GameModelNodeCopy, TheUICopyAsTheTableSays) {
    Factories factories;
    auto model = source(factories);
    startBattle(*model);
    auto copy = GameModelNode::smartPartialCopyForUI(*model);
    expectCommonPart(*model, *copy);
    EXPECT_NE(copy->researchTrack(), model->researchTrack());
    EXPECT_TRUE(copy->researchTrack()->equals(Value(model->researchTrack())));
    EXPECT_EQ(copy->battleModel(), model->battleModel());
    auto copied = copy->playerModels()->at(0);
    auto original = model->playerModels()->at(0);
    EXPECT_NE(copied->technologyTrack(), original->technologyTrack());
}

TEST(GameModelNodeCopy, TheBattleCopyRebindsTheBattleToTheCopiedBoard) {
    Factories factories;
    auto model = source(factories);
    startBattle(*model);
    auto copy = GameModelNode::smartPartialCopyForBattle(*model);
    const auto& battle = model->battleModel();
    const auto& copied = copy->battleModel();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, battle);
    EXPECT_TRUE(copied->equals(Value(battle)));
    // The cell's index carries over, its pointer does not. The copied battle must hold the very
    // cell that the copied board has under the index of the source's cell; an equal cell of the
    // source's board would leave the battle working on the wrong board.
    EXPECT_EQ(copied->battlePlaceHexModel(), copy->boardModel()->hexModelForIndex(battle->battlePlaceHexModel()->idx()));
    EXPECT_NE(copied->defenderFleet(), battle->defenderFleet());
    EXPECT_NE(copied->initiativeQueue(), battle->initiativeQueue());
    // The current group has to be the copied queue's own entry at the same position, 1, and not a
    // further clone or the source's entry.
    EXPECT_EQ(copied->currentInitiativeQueueNode(), copied->initiativeQueue()->get(1));
    EXPECT_NE(copied->currentInitiativeQueueNode(), battle->currentInitiativeQueueNode());
    // The lookup by fleet index goes through the copy's battle, although the copy's own
    // defenderFleet() is null.
    EXPECT_EQ(copy->fleetAtFleetIndex(GameModelNode::DEFENDER_FLEET_INDEX), copied->defenderFleet());
}

TEST(GameModelNodeCopy, RebuiltPartsAreTheCopysSharedPartsTheSources) {
    Factories factories;
    auto model = source(factories);
    auto copy = GameModelNode::smartPartialCopyForUI(*model);
    auto before = model->innerSectors()->at(0)->direction();
    // Edits a rebuilt tile and a rebuilt list through the copy. The source's tile keeps its
    // direction, and its list ends up one longer than the copy's.
    copy->innerSectors()->at(0)->setDirection(tavimore::model::board::HexDirection::Backward());
    copy->innerSectors()->removeAt(1);
    EXPECT_EQ(model->innerSectors()->at(0)->direction(), before);
    EXPECT_EQ(model->innerSectors()->size(), copy->innerSectors()->size() + 1);

    int32_t deck = model->technologiesInDeck()->size();
    // The deck is a shared part, so this removal also shortens the source's deck, from `deck` to
    // `deck - 1`.
    copy->technologiesInDeck()->removeAt(0);
    EXPECT_EQ(model->technologiesInDeck()->size(), deck - 1);

    // source() lets Second pass, so the source's pass order has one entry. Passing First on the
    // copy must leave it at one.
    copy->passWithPlayerColor(PlayerColor::First());
    EXPECT_EQ(model->passOrder()->size(), 1);
}

// Changes a tile through the model's operations: ships, structures (an
// orbital adds a planet), the owner and a population place.
void changeTile(Sector& tile) {
    // The last step below reaches for the first place of the first planet, so the tile passed in
    // must have one.
    tile.addShips(3, *PlayerColor::Second(), *ShipType::Dreadnought());
    tile.addSpaceStructure(1, *SpaceStructureType::Orbital());
    tile.addSpaceStructure(1, *SpaceStructureType::Monolith());
    tile.setOwnerColor(PlayerColor::Second());
    tile.planets()->at(0)->populationPlaces()->at(0)->setIsOccupied(true);
}

// A tile of the board and one of a stack, in both copies, changed on one
// side and then on the other: neither change ever shows on the other side.
TEST(GameModelNodeCopy, TilesChangeApartInTheSourceAndTheCopy) {
    using Copy = GameModelNodePtr (*)(const GameModelNode&);
    // Four runs: two kinds of copy times two directions of change. Each run builds its own
    // factories and model, so no change carries over into the next.
    for (Copy make : {&GameModelNode::smartPartialCopyForBattle, &GameModelNode::smartPartialCopyForUI}) {
        for (bool changeTheCopy : {true, false}) {
            Factories factories;
            auto model = source(factories);
            auto copy = make(*model);
            auto onBoard = [](const GameModelNode& m) { return m.boardModel()->sectors()->at(1); };
            // The first outer tile with a population place (the same in both: the stacks are equal).
            auto inStack = [](const GameModelNode& m) {
                for (const auto& tile : *m.outerSectors()) {
                    // A count for the whole tile is not enough, because changeTile() uses planet
                    // 0, place 0. The count is tested first, so that planets()->at(0) is not
                    // reached on a tile without places.
                    if (tile->populationPlacesCount() > 0 && tile->planets()->at(0)->populationPlaces()->size() > 0) {
                        return tile;
                    }
                }
                // A typed null, because all return statements of a lambda without a declared
                // return type must deduce the same type; a bare nullptr would not compile beside
                // `return tile`.
                return std::shared_ptr<Sector>();
            };
            auto& changed = changeTheCopy ? *copy : *model;
            const auto& kept = changeTheCopy ? *model : *copy;
            ASSERT_NE(inStack(kept), nullptr);
            // Clones taken before the change serve as the reference. Comparing the kept side with
            // the changed side afterwards could not tell which of them had moved.
            auto keptBoardTile = std::static_pointer_cast<Sector>(onBoard(kept)->clone());
            auto keptStackTile = std::static_pointer_cast<Sector>(inStack(kept)->clone());
            // Both tiles are looked up before the first change, since the braced list is built
            // before the loop body runs.
            for (const auto& tile : {onBoard(changed), inStack(changed)}) {
                ASSERT_GT(tile->planets()->size(), 0);
                ASSERT_GT(tile->planets()->at(0)->populationPlaces()->size(), 0);
                changeTile(*tile);
            }
            EXPECT_TRUE(onBoard(kept)->equals(Value(keptBoardTile))) << changeTheCopy;
            EXPECT_TRUE(inStack(kept)->equals(Value(keptStackTile))) << changeTheCopy;
            // Guards the two checks above: if equals() missed the kind of change made here, they
            // would pass without proving anything.
            EXPECT_FALSE(onBoard(changed)->equals(Value(keptBoardTile))) << changeTheCopy;
            EXPECT_EQ(onBoard(kept)->shipsPerPlayerAndType(*PlayerColor::Second(), *ShipType::Dreadnought()), 0);
            EXPECT_EQ(inStack(kept)->spaceStructureForType(*SpaceStructureType::Orbital()), 0);
            // The source lists one outer tile twice; the copy's two lists hold two tiles.
            auto alsoListed = model->allOuterSectors()->at(model->outerSectors()->indexOf(Value(inStack(*model))));
            // source() takes no tile from the outer stack, so a position there is also the
            // position in the list of all outer tiles. Changing the source's tile puts 3
            // dreadnoughts on this entry as well, as it is the same object; changing the copy's
            // leaves 0.
            EXPECT_EQ(alsoListed->shipsPerPlayerAndType(*PlayerColor::Second(), *ShipType::Dreadnought()),
                      changeTheCopy ? 0 : 3);
        }
    }
}

// A copy's records are cut from one arena: what is kept of a copy stays
// whole after the copy is dropped, grows, and may be dropped on another thread.
TEST(GameModelNodeCopy, PartsOfADroppedCopyLiveOnAndGrow) {
    using Copy = GameModelNodePtr (*)(const GameModelNode&);
    for (Copy make : {&GameModelNode::smartPartialCopyForBattle, &GameModelNode::smartPartialCopyForUI}) {
        Factories factories;
        auto model = source(factories);
        auto copy = make(*model);
        // Holds a list, a cell and a player by pointer, so that these outlive the reset of the
        // copy below.
        auto stack = copy->outerSectors();
        auto cell = copy->boardModel()->hexModels()->at(1);
        auto player = copy->playerModels()->at(0);
        const auto before = std::static_pointer_cast<Sector>(stack->at(0)->clone());
        copy.reset();
        // The clones are made before changeTile() touches tile 0, so the last of the 20 still
        // equals `before` while tile 0 has gained its orbital.
        for (int i = 0; i < 20; ++i) stack->add(std::static_pointer_cast<Sector>(stack->at(0)->clone(nullptr)));
        changeTile(*stack->at(0));
        EXPECT_EQ(stack->at(0)->spaceStructureForType(*SpaceStructureType::Orbital()), 1);
        EXPECT_TRUE(stack->at(stack->size() - 1)->equals(Value(before)));
        // A cell does not keep its board alive: once the copy is gone the board is too, and the
        // cell reports null.
        EXPECT_EQ(cell->boardModel(), nullptr);
        EXPECT_EQ(player->color(), model->playerModels()->at(0)->color());
        // Moving the pointer hands the list over to the thread, so its release happens there. The
        // lambda is mutable because a captured value could not be reset otherwise, and join() ends
        // the thread before the remaining locals go out of scope.
        std::thread([kept = std::move(stack)]() mutable { kept.reset(); }).join();
    }
}

TEST(GameModelNodeCopy, ACopyOfACopy) {
    Factories factories;
    auto model = source(factories);
    startBattle(*model);
    auto copy = GameModelNode::smartPartialCopyForBattle(*model);
    auto again = GameModelNode::smartPartialCopyForBattle(*copy);
    expectCommonPart(*copy, *again);
    // The index comes from the first model, two copies back, and must still name the battle's cell
    // on the newest board.
    EXPECT_EQ(again->battleModel()->battlePlaceHexModel(),
              again->boardModel()->hexModelForIndex(model->battleModel()->battlePlaceHexModel()->idx()));
}

}  // namespace
