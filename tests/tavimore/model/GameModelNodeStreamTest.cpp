/*
 * Writes a game model to its stream form, reads it back and checks both the document and the model
 * that comes out. gameInPlay() supplies a model in which one tile or technology is held in several
 * places, so the round-trip tests can check that an object shared before writing is again a single
 * object after reading. The last three tests edit a written document, by removing a key or
 * replacing its value, and expect the read to stop with an error that names the key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameModelTestSupport.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

namespace {

using namespace game_model_test_support;
using namespace stream_test_support;
using tavimore::model::GamePhaseType;
using orvik::collection::ArrayList;
using runtime::Value;

// The vector is built once, on the first call, and returned by reference. Its order matters: the
// test compares it with the document's keys as a sequence, so a key that is moved fails just like
// one that is missing.
const std::vector<std::string>& streamKeys() {
    static const std::vector<std::string> keys{
        "playerModels", "playerModelsByColor0", "playerModelsByColor1", "playerModelsByColor2",
        "playerModelsByColor3", "playerModelsByColor4", "playerModelsByColor5", "playerModelsByColor6",
        "ancientSpecies", "researchTrack", "boardModel", "innerSectors", "middleSectors", "outerSectors",
        "allOuterSectors", "exploredOuterSectors", "discardInnerSectors", "discardMiddleSectors",
        "discardOuterSectors", "reputationTitles", "technologiesInDeck", "lastAddedTechnologies", "discoveries",
        "currentDiscoveryIndex", "currentHexIdxWithDiscovery", "shipParts", "shipPartsFromDiscoveries",
        "technologies", "currentRound", "maximalRound", "playerOrder", "passOrder", "currentPlayerColor",
        "traitorPlayerColor", "hits", "lastBattleResult", "attackerFleet", "defenderFleet", "battleModel",
        "gamePhase"};
    return keys;
}

// A game a few steps into play: a colour passed, a phase, a round, a research
// track with tiles, an outer tile drawn to the discard pile.
GameModelNodePtr gameInPlay(Factories& factories) {
    auto model = factories.standard(firstSeats(4));
    model->setCurrentRound(3);
    model->setGamePhase(GamePhaseType::allGamePhasesTypes()->get(1).cast<GamePhaseType>());
    model->passWithPlayerColor(PlayerColor::Second());
    model->setTraitorPlayerColor(PlayerColor::Fourth());
    for (int32_t i = 0; i < 3; ++i) {
        // The same technology object goes to the track and to the list of last added ones, besides
        // its place in the catalogue. This is the sharing that the round trip has to restore.
        auto technology = model->technologiesInDeck()->removeAt(0);
        model->researchTrack()->addTechnology(technology.cast<tavimore::model::research::technology::Technology>());
        model->lastAddedTechnologies()->add(technology);
    }
    // The drawn tile leaves the stack but stays in the list of all outer tiles. From here on the
    // stack's index 0 matches index 1 of that list.
    model->discardOuterSectors()->add(model->outerSectors()->removeAt(0));
    model->setCurrentDiscoveryIndex(2);
    return model;
}

TEST(GameModelNodeStream, WritesTheFortyKeysInOrder) {
    Factories factories;
    auto model = factories.standard(firstSeats(3));
    auto document = written(Value(model));
    const auto& top = topRecord(document);
    EXPECT_EQ(className(top), "com.veltrane.model::GameModelNode");
    EXPECT_EQ(memberKeys(top), streamKeys());
    // Unset references are written as a null marker and not left out, which is why the document
    // has all forty keys even in a new game. With three seats, the colour slots 0 and 4 are among
    // the empty ones.
    for (const char* key : {"playerModelsByColor0", "playerModelsByColor4", "attackerFleet", "defenderFleet",
                            "battleModel", "gamePhase", "traitorPlayerColor"}) {
        EXPECT_EQ(text(member(top, key)), nullMarker()) << key;
    }
    // The smallest 32-bit integer, which a new model holds as its NO_HEX_INDEX, is written as a
    // plain number and not as a null marker.
    EXPECT_EQ(text(member(top, "currentHexIdxWithDiscovery")), "-2147483648");
    EXPECT_EQ(text(member(top, "maximalRound")), "8");
}

// A colour is written as an enum marker made of its identifier and class name, not as a record of
// its own.
TEST(GameModelNodeStream, StoresColoursByIdentifier) {
    Factories factories;
    auto model = factories.standard(firstSeats(2));
    model->setCurrentPlayerColor(PlayerColor::Second());
    auto document = written(Value(model));
    EXPECT_EQ(text(member(topRecord(document), "currentPlayerColor")),
              enumMarker("Second", "com.veltrane.model.player::PlayerColor"));
}

TEST(GameModelNodeStream, ARoundTripEqualsItsSourceAndKeepsEverySharing) {
    Factories factories;
    auto model = gameInPlay(factories);
    auto read = roundTripAs<GameModelNode>(Value(model));
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read, model);
    EXPECT_EQ(read->name(), "GameModel");
    // Equality is asked from both sides, since each call runs the comparison with the other model
    // as the receiver. The pointer checks that follow are still needed, because equal contents do
    // not show that an object is shared.
    EXPECT_TRUE(read->equals(Value(model)));
    EXPECT_TRUE(model->equals(Value(read)));

    // The colour slots hold the very players of the list.
    for (int32_t i = 0; i < read->playerModels()->size(); ++i) {
        auto player = read->playerModels()->at(i);
        EXPECT_EQ(read->playerModelForColor(player->color()), player);
    }
    // One outer tile in the stack, in the list of all outer tiles and (for
    // the drawn one) in the discard pile.
    EXPECT_EQ(read->outerSectors()->at(0),
              read->allOuterSectors()->at(1));
    EXPECT_EQ(read->discardOuterSectors()->at(0),
              read->allOuterSectors()->at(0));
    // One technology object in the deck, the catalogue list, the track and the multiset.
    auto top = read->technologiesInDeck()->get(0);
    // idxForTechnology() gives the first index of a kind, so this asks whether the deck's tile is
    // the very object that the catalogue holds at that index. Both sides are cast to the base
    // class so that addresses are compared.
    EXPECT_EQ(top.cast<runtime::Object>(),
              read->technologies()->get(read->idxForTechnology(top.cast<tavimore::model::research::technology::Technology>()))
                  .cast<runtime::Object>());
    auto added = read->lastAddedTechnologies()->get(0);
    // The track is searched by name, and the tile it returns must be the object in the list of
    // last added ones.
    auto onTrack = read->researchTrack()->technologyWithName(
        added.cast<tavimore::model::research::technology::Technology>()->name());
    EXPECT_EQ(onTrack, added.cast<tavimore::model::research::technology::Technology>());
    // The seats' start tiles are the board's.
    EXPECT_EQ(read->boardModel()->hexCenter()->boardModel(), read->boardModel());
    // The ancient profile is read once.
    EXPECT_NE(read->ancientSpecies(), nullptr);
}

TEST(GameModelNodeStream, ARoundTripKeepsTheBattleOnTheBoardAndTheExploredTiles) {
    Factories factories;
    auto model = gameInPlay(factories);
    // An outer tile laid by exploring: on the board and in the explored list.
    auto explored = model->outerSectors()->removeAt(0).cast<tavimore::model::board::sector::Sector>();
    // The cell must exist before the tile can be laid on it, hence the assertion. Cell and
    // explored list then hold the same tile, as after an exploration.
    auto cell = model->boardModel()->hexModelForRowAndColumn(-4, 0);
    ASSERT_NE(cell, nullptr);
    cell->setSector(explored);
    model->exploredOuterSectors()->add(Value(explored));
    explored->setShips(1, *PlayerColor::First(), *tavimore::model::ship::ShipType::Interceptor());
    explored->setShips(1, *PlayerColor::Second(), *tavimore::model::ship::ShipType::Cruiser());
    auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
    battle->initialize(PlayerColor::First(), PlayerColor::Second(), cell, true);
    model->setBattleModel(battle);

    auto read = roundTripAs<GameModelNode>(Value(model));
    EXPECT_TRUE(read->equals(Value(model)));
    // Cells of the two models are different objects, so the index is used to find the counterpart.
    // The battle that was read must refer to that cell, and the explored list to the tile lying on
    // it.
    auto readCell = read->boardModel()->hexModelForIndex(cell->idx());
    EXPECT_EQ(read->battleModel()->battlePlaceHexModel(), readCell);
    EXPECT_EQ(read->exploredOuterSectors()->at(0),
              readCell->sector());
    // Asks for the fleet through the model that was read, which must answer with its own battle's
    // defender fleet.
    EXPECT_EQ(read->fleetAtFleetIndex(GameModelNode::DEFENDER_FLEET_INDEX), read->battleModel()->defenderFleet());
}

TEST(GameModelNodeStream, AMissingKeyIsTheStreamsError) {
    Factories factories;
    auto model = factories.standard(firstSeats(2));
    auto document = written(Value(model));
    // Removes the whole member. An absent key raises ArgumentError, whereas a key that is present
    // with an unfit value raises TypeError, as the next two tests show.
    eraseMember(editableMembers(editableTopRecord(document)), "currentRound");
    EXPECT_ERROR(readDocument(document), runtime::error::ArgumentError, "object for key 'currentRound' does not exist");
}

TEST(GameModelNodeStream, AnIntegerKeyOfAnotherKindIsRefused) {
    Factories factories;
    auto model = factories.standard(firstSeats(2));
    auto document = written(Value(model));
    // Puts the text "eight" where the writer stores the number 8. The reader refuses it and does
    // not fall back to a default.
    setMember(document, editableMembers(editableTopRecord(document)), "maximalRound", R"("eight")");
    EXPECT_ERROR(readDocument(document), runtime::error::TypeError, "value for key 'maximalRound' is not an int");
}

TEST(GameModelNodeStream, AListThatIsNoneIsRefused) {
    Factories factories;
    auto model = factories.standard(firstSeats(2));
    auto document = written(Value(model));
    // A null marker is accepted for references such as the battle or the phase, but not for a
    // list, so a model that was read does not end up with a null pass order.
    setMember(document, editableMembers(editableTopRecord(document)), "passOrder", nullMarker());
    EXPECT_ERROR(readDocument(document), runtime::error::TypeError, "value for key 'passOrder' is not a list");
}

}  // namespace
