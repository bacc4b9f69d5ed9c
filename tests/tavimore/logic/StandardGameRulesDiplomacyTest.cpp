// The diplomacy rules: who may invite whom, and alliances formed and broken.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/reputation/AmbassadorTile.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipType.h"

using namespace logic_test_support::scenario;
using tavimore::logic::StandardGameRules;
using tavimore::model::player::PlayerModel;
using tavimore::model::reputation::AmbassadorTile;
using tavimore::model::reputation::ReputationTile;
using tavimore::model::reputation::ReputationType;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipType;
using runtime::Value;

namespace {

using Colors = std::vector<std::shared_ptr<PlayerColor>>;

// Makes inherited helpers public through using-declarations, so that the tests can check the
// conflict list and the scratch list directly. It overrides nothing, so the rules behave as in
// StandardGameRules.
class OpenRules : public StandardGameRules {
public:
    using StandardGameRules::playerColorsInConflict;
    using StandardGameRules::removeAmbassadorForPlayerColor;
    using StandardGameRules::scratchPlayerColors;
};

// Copies a list into a vector, so that contents and order can be compared in one expectation. The
// elements are shared pointers, which compare by identity, so the colours must be the shared
// instances.
Colors colorsOf(const orvik::collection::TypedList<PlayerColor>& list) {
    Colors colors;
    for (const auto& color : list) colors.push_back(color);
    return colors;
}

const int32_t kCentre = 0;
// Neighbours are given as offsets from the centre; opposite sides have opposite signs, as F (0,
// -1) and B (0, 1).
const int32_t kF = hexIndex(0, -1);
const int32_t kFR = hexIndex(1, -1);
const int32_t kBR = hexIndex(1, 0);
const int32_t kB = hexIndex(0, 1);

// Four seats. First owns the centre; Second, Third and Fourth own a
// neighbour each (F, FR, BR), all linked to the centre by wormholes on both
// sides; B is unowned.
class DiplomacyRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearBoard(*model);
        own(kCentre, 1, first);
        own(kF, 102, second);
        own(kFR, 103, third);
        own(kBR, 104, fourth);
        lay(*model, kB, makeSector(105, allEdges()));
    }

    // Lays a sector with wormholes on all its edges and the given owner, and returns it so that a
    // test can alter it further.
    std::shared_ptr<Sector> own(int32_t index, int32_t number, const std::shared_ptr<PlayerColor>& owner) {
        auto sector = makeSector(number, allEdges());
        sector->setOwnerColor(owner);
        lay(*model, index, sector);
        return sector;
    }
    // Dereferences the lookup without a check, so the colour must belong to one of the four seats.
    PlayerModel& player(const std::shared_ptr<PlayerColor>& color) { return *model->playerModelForColor(color); }
    // Gives the invitable colours in the order the rule lists them. A null result and an empty
    // list both become an empty vector, so a test that cares about the difference has to call the
    // rule itself.
    Colors invitable(const std::shared_ptr<PlayerColor>& color) {
        auto list = rules->possiblePlayerColorsToAlliance(color, model);
        Colors colors;
        if (list) colors = colorsOf(*list);
        return colors;
    }
    // Leaves no population cube on any track of the player.
    void emptyTracks(const std::shared_ptr<PlayerColor>& color) {
        auto& track = *player(color).populationTrack();
        for (const auto& type : tavimore::model::ResourceType::all()) {
            // The last index stands for a track with no cube left. With a size of 12 that is index
            // 11, while index 10 would leave one cube.
            track.setIncomeIndex(type, track.incomeSizeForResourceType(type) - 1);
        }
    }
    // Every slot of the player's track taken: reputation tiles where they fit, ambassadors of Sixth elsewhere.
    void fillTrack(const std::shared_ptr<PlayerColor>& color, int32_t points) {
        auto& track = *player(color).reputationTrack();
        for (int32_t i = 0; i < track.reputationTrack()->size(); ++i) {
            // A false result means the slot does not take this kind of tile, and the ambassador
            // goes there instead.
            if (!track.setReputationTile(std::make_shared<ReputationTile>(points), i)) {
                // Sixth has no seat in this game, so these ambassadors do not bar any of the four
                // players from an alliance.
                track.setReputationTile(std::make_shared<AmbassadorTile>(1, PlayerColor::Sixth()), i);
            }
        }
    }
    // No slot left for an ambassador: ambassadors of Sixth wherever one fits.
    void fillWithAmbassadors(const std::shared_ptr<PlayerColor>& color) {
        auto& track = *player(color).reputationTrack();
        for (int32_t i = 0; i < track.reputationTrack()->size(); ++i) {
            // The result is ignored on purpose of the helper: a slot that takes no ambassador
            // keeps what it had.
            track.setReputationTile(std::make_shared<AmbassadorTile>(1, PlayerColor::Sixth()), i);
        }
    }

    // Must stay declared before model, which is built from it; members are initialised in
    // declaration order.
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model = factories.standard(game_model_test_support::firstSeats(4));
    std::shared_ptr<OpenRules> rules = quandrel::core::Node::create<OpenRules>();
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    const std::shared_ptr<PlayerColor>& third = PlayerColor::Third();
    const std::shared_ptr<PlayerColor>& fourth = PlayerColor::Fourth();
};

}  // namespace

// Builds its own model because the fixture seats four. The two owners are linked neighbours, so
// the number of seats is what rules the alliance out.
TEST(DiplomacyRules, InAGameOfThreeThereIsNoDiplomacy) {
    game_model_test_support::Factories factories;
    auto model = factories.standard(game_model_test_support::firstSeats(3));
    auto rules = quandrel::core::Node::create<StandardGameRules>();
    clearBoard(*model);
    auto home = makeSector(1, allEdges());
    home->setOwnerColor(PlayerColor::First());
    lay(*model, kCentre, home);
    auto neighbour = makeSector(102, allEdges());
    neighbour->setOwnerColor(PlayerColor::Second());
    lay(*model, kF, neighbour);
    EXPECT_FALSE(rules->isDiplomacyAvailableForGameMode(model));
    // Null and not an empty list: the caller can tell that diplomacy does not exist in this game.
    EXPECT_EQ(rules->possiblePlayerColorsToAlliance(PlayerColor::First(), model), nullptr);
    EXPECT_FALSE(rules->canFormDiplomaticRelations(PlayerColor::First(), PlayerColor::Second(), model));
    EXPECT_FALSE(rules->canFormDiplomaticRelationsWithAnyPlayer(PlayerColor::First(), model));
}

TEST_F(DiplomacyRulesTest, NeighboursLinkedByBothWormholeHalvesAreInvitableInTheOrderFound) {
    EXPECT_TRUE(rules->isDiplomacyAvailableForGameMode(model));
    EXPECT_EQ(invitable(first), (Colors{second, third, fourth}));
    EXPECT_TRUE(rules->canFormDiplomaticRelations(first, third, model));
    // A player is no partner for itself.
    EXPECT_FALSE(rules->canFormDiplomaticRelations(first, first, model));
    EXPECT_TRUE(rules->canFormDiplomaticRelationsWithAnyPlayer(first, model));
    // The queries share this scratch list and must leave it empty, or colours from one query would
    // show up in the next.
    EXPECT_TRUE(rules->scratchPlayerColors()->isEmpty());

    // One half of a wormhole is not enough, even with the generator.
    clearBoard(*model);
    own(kCentre, 1, first);
    // Its one wormhole faces away from the centre.
    auto halfLinked = makeSector(102, {F()});
    halfLinked->setOwnerColor(second);
    lay(*model, kF, halfLinked);
    own(kFR, 103, third);
    giveTechnology(*model, first, TechnologyFactory::wormholeGenerTechnology());
    EXPECT_EQ(invitable(first), (Colors{third}));
    // Turned round, it faces the centre: both halves.
    halfLinked->setDirection(HexDirection::Backward());
    EXPECT_EQ(invitable(first), (Colors{second, third}));
}

// The steps build on each other: a bar set in one step mostly stays in force for the next, so the
// expected lists shrink until only the end of the round brings a colour back.
TEST_F(DiplomacyRulesTest, ConflictsAmbassadorsTheTraitorAndRefusalsBarAnInvitation) {
    // Fourth's ships in First's sector, First's ships where Third owns.
    hexAt(*model, kCentre)->sector()->setShips(1, *fourth, *ShipType::Interceptor());
    hexAt(*model, kFR)->sector()->setShips(1, *first, *ShipType::Interceptor());
    // Ancient ships are no player's, so they must not appear among the conflicts. They stay in
    // place for the later check that no conflict is left.
    hexAt(*model, kCentre)->sector()->setShips(1, *PlayerColor::Ancient(), *ShipType::Interceptor());
    auto conflict = rules->playerColorsInConflict(first, model);
    ASSERT_NE(conflict, nullptr);
    // Conflicts count in both directions: Fourth intrudes on First, and First intrudes on Third.
    EXPECT_EQ(colorsOf(*conflict), (Colors{fourth, third}));
    EXPECT_EQ(invitable(first), (Colors{second}));
    hexAt(*model, kCentre)->sector()->setShips(0, *fourth, *ShipType::Interceptor());
    hexAt(*model, kFR)->sector()->setShips(0, *first, *ShipType::Interceptor());
    // Without conflicts the result is null, not an empty list.
    EXPECT_EQ(rules->playerColorsInConflict(first, model), nullptr);

    // Second's ambassador held already.
    auto& track = *player(first).reputationTrack();
    track.setReputationTile(std::make_shared<AmbassadorTile>(1, second),
                            track.optimalIndexToReplaceForReputationType(ReputationType::Ambassador()));
    EXPECT_EQ(invitable(first), (Colors{third, fourth}));

    // The traitor neither invites nor is invited.
    model->setTraitorPlayerColor(third);
    // Second is barred by its ambassador and Third as traitor, which leaves Fourth.
    EXPECT_EQ(invitable(first), (Colors{fourth}));
    EXPECT_EQ(invitable(third), Colors{});
    // There is a single traitor, so naming Fourth frees Third again; from here Third is barred
    // only by its refusal.
    model->setTraitorPlayerColor(fourth);

    // A refusal holds for the round.
    player(first).playerColorsAskedAboutAllianceInRound()->add(third);
    EXPECT_EQ(invitable(first), Colors{});
    // Clears the refusals but neither the traitor nor the ambassador held, so only Third returns.
    rules->cleanUpAfterTurn(model);
    EXPECT_EQ(invitable(first), (Colors{third}));
}

// Takes away one requirement at a time, first the cubes, then the ambassadors to give, then the
// slots to receive one, and watches the player drop out of First's list.
TEST_F(DiplomacyRulesTest, CubesAndAmbassadorsOnBothSidesAreNeeded) {
    EXPECT_NE(rules->possibleResourcesInAllianceForPlayerColor(second, model), nullptr);
    emptyTracks(second);
    EXPECT_EQ(rules->possibleResourcesInAllianceForPlayerColor(second, model), nullptr);
    EXPECT_EQ(invitable(first), (Colors{third, fourth}));
    EXPECT_EQ(invitable(second), Colors{});
    // The list given comes back untouched when the player cannot invite.
    auto given = orvik::collection::TypedList<PlayerColor>::create();
    given->add(fourth);
    EXPECT_EQ(rules->possiblePlayerColorsToAlliance(second, model, given), given);
    EXPECT_EQ(given->size(), 1);

    // A track with a cube left on one resource only.
    auto& population = *player(second).populationTrack();
    const auto& science = tavimore::model::ResourceType::Science();
    // One step before the last index, which leaves exactly one cube on this track.
    population.setIncomeIndex(science, population.incomeSizeForResourceType(science) - 2);
    auto resources = rules->possibleResourcesInAllianceForPlayerColor(second, model);
    ASSERT_NE(resources, nullptr);
    ASSERT_EQ(resources->size(), 1);
    EXPECT_EQ(resources->at(0), science);

    // With no ambassador to hand over, Fourth drops out, while Second is back thanks to its single
    // science cube.
    player(fourth).ambassadors()->clear();
    EXPECT_EQ(invitable(first), (Colors{second, third}));
    fillWithAmbassadors(third);
    EXPECT_EQ(invitable(first), (Colors{second}));
}

// Follows one alliance from forming to breaking, comparing each side with values read beforehand.
TEST_F(DiplomacyRulesTest, AnAllianceWithFreeSlotsExchangesAmbassadorsAndCubesAndLeavesTheGeneratorAlone) {
    const auto& money = tavimore::model::ResourceType::Money();
    const auto& materials = tavimore::model::ResourceType::Materials();
    int32_t firstMoney = player(first).populationTrack()->incomeIndexForResourceType(money);
    int32_t secondMaterials = player(second).populationTrack()->incomeIndexForResourceType(materials);
    // The exchange is expected to take the ambassador at the front of each list, so both are noted
    // before they move.
    auto firstGiven = player(first).ambassadors()->at(0);
    auto secondGiven = player(second).ambassadors()->at(0);
    int32_t firstLeft = player(first).ambassadors()->size();
    orvik::random::Random random(7);
    // A twin with the same seed: if both give the same next number afterwards, the alliance drew
    // nothing.
    orvik::random::Random untouched(7);

    rules->formAlliance(first, second, money, materials, random, model);
    // Giving up a cube moves the income index up by one, for each side on the resource chosen for
    // it.
    EXPECT_EQ(player(first).populationTrack()->incomeIndexForResourceType(money), firstMoney + 1);
    EXPECT_EQ(player(second).populationTrack()->incomeIndexForResourceType(materials), secondMaterials + 1);
    EXPECT_TRUE(player(first).reputationTrack()->reputationTrack()->contains(Value(secondGiven)));
    EXPECT_TRUE(player(second).reputationTrack()->reputationTrack()->contains(Value(firstGiven)));
    EXPECT_EQ(player(first).ambassadors()->size(), firstLeft - 1);
    EXPECT_EQ(random.nextUnsignedInteger(), untouched.nextUnsignedInteger());
    EXPECT_EQ(invitable(first), (Colors{third, fourth}));
    // Second borders the centre and Third's sector but not Fourth's, and First is now an ally.
    EXPECT_EQ(invitable(second), (Colors{third}));

    rules->breakAlliance(second, first, model);
    // The first argument is the one who breaks the alliance and becomes the traitor.
    EXPECT_EQ(model->traitorPlayerColor(), second);
    EXPECT_EQ(player(first).ambassadors()->size(), firstLeft);
    EXPECT_EQ(player(first).ambassadors()->at(firstLeft - 1), firstGiven) << "back at the end of the list";
    EXPECT_EQ(player(second).ambassadors()->at(player(second).ambassadors()->size() - 1), secondGiven);
    EXPECT_FALSE(player(first).reputationTrack()->doesExistAmbassadorFromPlayerColor(second));
    EXPECT_FALSE(player(second).reputationTrack()->doesExistAmbassadorFromPlayerColor(first));
    // The ambassadors return but the cube does not: the income index stays where the alliance put
    // it.
    EXPECT_EQ(player(first).populationTrack()->incomeIndexForResourceType(money), firstMoney + 1);
    // Breaking it again finds nothing to give back.
    rules->breakAlliance(second, first, model);
    EXPECT_EQ(player(first).ambassadors()->size(), firstLeft);
}

// Fills First's track so that the new ambassador must push out a reputation tile, then predicts
// the resulting pool with a second generator of the same seed.
TEST_F(DiplomacyRulesTest, ADisplacedReputationTileGoesBackToThePoolWhichIsShuffled) {
    fillTrack(first, 1);
    auto& track = *player(first).reputationTrack();
    // On a full track this is the slot whose tile will be replaced.
    int32_t slot = track.optimalIndexToReplaceForReputationType(ReputationType::Ambassador());
    ASSERT_GE(slot, 0) << "the species' track has a slot for either kind";
    auto displaced = std::dynamic_pointer_cast<ReputationTile>(track.reputationTrack()->at(slot));
    ASSERT_NE(displaced, nullptr);

    // The prediction copies the pool before the alliance changes it. The displaced tile goes in at
    // the end, since the same seed gives the same result only from the same starting order.
    auto expectedPool = orvik::collection::TypedList<ReputationTile>::create();
    for (const auto& tile : *model->reputationTitles()) expectedPool->add(tile);
    expectedPool->add(displaced);
    orvik::random::Random random(11);
    orvik::random::Random expected(11);
    orvik::collection::CollectionUtil::shuffle(*expectedPool, &expected);

    rules->formAlliance(first, third, tavimore::model::ResourceType::Science(),
                        tavimore::model::ResourceType::Science(), random, model);
    const auto& pool = *model->reputationTitles();
    ASSERT_EQ(pool.size(), expectedPool->size());
    for (int32_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool.at(i), expectedPool->at(i));
    // Only the inviting side displaced a tile: one shuffle.
    EXPECT_EQ(random.nextUnsignedInteger(), expected.nextUnsignedInteger());
    EXPECT_TRUE(track.doesExistAmbassadorFromPlayerColor(third));
}

// Allies First with two players and then ends its game, so that ambassadors have to travel back in
// both directions.
TEST_F(DiplomacyRulesTest, AnEliminatedPlayerTakesBackItsAmbassadorsAndGivesBackTheOthers) {
    orvik::random::Random random(3);
    rules->formAlliance(first, second, tavimore::model::ResourceType::Money(),
                        tavimore::model::ResourceType::Money(), random, model);
    rules->formAlliance(first, fourth, tavimore::model::ResourceType::Money(),
                        tavimore::model::ResourceType::Money(), random, model);
    // Read after the alliances, so the tile Second gave away is already missing and its return
    // shows as one more.
    int32_t secondLeft = player(second).ambassadors()->size();
    rules->finishGameForPlayerModel(first, model);
    EXPECT_FALSE(player(second).reputationTrack()->doesExistAmbassadorFromPlayerColor(first));
    EXPECT_FALSE(player(fourth).reputationTrack()->doesExistAmbassadorFromPlayerColor(first));
    EXPECT_FALSE(player(first).reputationTrack()->doesExistAmbassadorFromPlayerColor(second));
    EXPECT_EQ(player(second).ambassadors()->size(), secondLeft + 1);
    // Two alliances cost First two ambassadors, 3 down to 1, and both are back.
    EXPECT_EQ(player(first).ambassadors()->size(), 3);
}
