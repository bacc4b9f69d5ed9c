// The influence, take-control and colonization rules on small boards made to order.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipType.h"

using namespace logic_test_support::scenario;
using tavimore::logic::StandardGameRules;
using tavimore::model::GamePhaseType;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipType;
using runtime::Value;

namespace {

// The protected queries of the group, opened for the tests.
class OpenRules : public StandardGameRules {
public:
    using StandardGameRules::influencesFromSectors;
    using StandardGameRules::isAnyEnemyOnHexModel;
};

// Two seats: First is a Duduz (ancient allies), Second a Vedeviz. The board
// is empty; each test lays its own tiles.
class InfluenceRulesTest : public ::testing::Test {
protected:
    // Runs before each test on a newly built fixture, after the members below are initialised.
    void SetUp() override { clearBoard(*model); }

    // Flattens the hexes to their indexes in the order returned, so the comparisons below check
    // the order of discovery as well as the members.
    std::vector<int32_t> influenceable(const std::shared_ptr<PlayerColor>& color) {
        std::vector<int32_t> indexes;
        auto hexes = rules->hexesToInfluenceByPlayerColor(color, model);
        for (const auto& hex : *hexes) indexes.push_back(hex->idx());
        return indexes;
    }
    std::shared_ptr<tavimore::model::player::PlayerModel> player(const std::shared_ptr<PlayerColor>& color) {
        return model->playerModelForColor(color);
    }

    // The model's initialiser uses the factories, so they have to be declared first.
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model = factories.standard(game_model_test_support::firstSeats(2));
    std::shared_ptr<OpenRules> rules = quandrel::core::Node::create<OpenRules>();
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    const std::shared_ptr<PlayerColor>& ancient = PlayerColor::Ancient();
};

const int32_t kCentre = 0;
// The six neighbours of the centre, listed in the clockwise direction order that the rules follow
// when they walk around a hex.
const int32_t kF = hexIndex(0, -1);
const int32_t kFR = hexIndex(1, -1);
const int32_t kBR = hexIndex(1, 0);
const int32_t kB = hexIndex(0, 1);
const int32_t kBL = hexIndex(-1, 1);
const int32_t kFL = hexIndex(-1, 0);

}  // namespace

TEST_F(InfluenceRulesTest, NeighboursOfOwnedOrOccupiedSectorsThroughWormholesAreInfluenceable) {
    // First owns the centre with every edge open, so each neighbour below is accepted or refused
    // because of its own state.
    auto home = makeSector(1, allEdges());
    home->setOwnerColor(first);
    lay(*model, kCentre, home);
    lay(*model, kF, makeSector(102, allEdges()));
    auto owned = makeSector(103, allEdges());
    owned->setOwnerColor(second);
    lay(*model, kFR, owned);
    auto occupied = makeSector(104, allEdges());
    occupied->setShips(1, *second, *ShipType::Interceptor());
    lay(*model, kBR, occupied);
    auto ancients = makeSector(105, allEdges());
    ancients->setShips(2, *ancient, *ShipType::Interceptor());
    lay(*model, kB, ancients);
    // Its only wormhole faces away from the centre.
    lay(*model, kBL, makeSector(106, {BL()}));

    // First gets the empty Forward tile and the one with only ancients. ForwardRight has an owner,
    // BackwardRight a ship of Second, and BackwardLeft no wormhole toward the centre. For Second
    // the walk starts at ForwardRight: its Backward neighbour is kBR and its ForwardLeft neighbour
    // is kF, hence that order.
    EXPECT_EQ(influenceable(first), (std::vector<int32_t>{kF, kB}));
    // The Vedeviz reach from their own sector (in direction order) and their ship's.
    EXPECT_EQ(influenceable(second), (std::vector<int32_t>{kBR, kF}));
    // With the two owners swapped, Second's walk starts at the centre. It meets kF first and then
    // kBR, where its own ship stands.
    home->setOwnerColor(second);
    owned->setOwnerColor(first);
    // Its own ship does not bar the Vedeviz; the ancients do.
    EXPECT_EQ(influenceable(second), (std::vector<int32_t>{kF, kBR}));

    // The first ownership is restored, so the generator is the only change from the first query.
    // The centre's half toward BackwardLeft is now enough, and kBL joins at the end.
    home->setOwnerColor(first);
    owned->setOwnerColor(second);
    giveTechnology(*model, first, TechnologyFactory::wormholeGenerTechnology());
    EXPECT_EQ(influenceable(first), (std::vector<int32_t>{kF, kB, kBL}));
    // A centre's defence among the ancients bars the Duduz too.
    ancients->setShips(1, *ancient, *ShipType::Dreadnought());
    EXPECT_EQ(influenceable(first), (std::vector<int32_t>{kF, kBL}));

    // The result given is appended to, and a hex already in it is not listed again.
    auto given = orvik::collection::TypedList<HexModel>::create();
    // The given list already holds kBL, which the walk would find again. The result is therefore
    // kBL, kF with size 2, and not three entries.
    given->add(hexAt(*model, kBL));
    auto result = rules->hexesToInfluenceByPlayerColor(first, model, given);
    EXPECT_EQ(result, given);
    ASSERT_EQ(result->size(), 2);
    EXPECT_EQ(result->at(1)->idx(), kF);
}

TEST_F(InfluenceRulesTest, ShipsOnASectorOpenItsNeighboursAndAnUnownedOneItself) {
    // The player's ships on a sector of someone else open its unowned neighbours only.
    auto foreign = makeSector(1, allEdges());
    foreign->setOwnerColor(second);
    // A ship gives its player the same reach as ownership would, even on a sector that belongs to
    // someone else.
    foreign->setShips(1, *first, *ShipType::Cruiser());
    lay(*model, kCentre, foreign);
    lay(*model, kFL, makeSector(102, allEdges()));
    // The centre itself is missing because it has an owner; a disc can go only to an unowned
    // sector.
    EXPECT_EQ(influenceable(first), (std::vector<int32_t>{kFL}));

    // On an unowned sector the sector itself comes after its neighbours, once.
    foreign->setOwnerColor(nullptr);
    EXPECT_EQ(influenceable(first), (std::vector<int32_t>{kFL, kCentre}));
    // Not beside a ship of another player.
    foreign->setShips(1, *second, *ShipType::Interceptor());
    // The rival ship closes the centre but not the neighbour behind it. One ship against one would
    // count as pinned for exploring, yet it still opens kFL for influence.
    EXPECT_EQ(influenceable(first), (std::vector<int32_t>{kFL}));
    // Beside ancients only for an ancient ally, and only without the centre's defence.
    foreign->setShips(0, *second, *ShipType::Interceptor());
    foreign->setShips(1, *ancient, *ShipType::Cruiser());
    EXPECT_EQ(influenceable(first), (std::vector<int32_t>{kFL, kCentre}));
    // The same ancient Cruiser now stands beside a ship of the Vedeviz, who are not allied with
    // it, so the centre drops out for them and the neighbour stays.
    foreign->setShips(0, *first, *ShipType::Cruiser());
    foreign->setShips(1, *second, *ShipType::Cruiser());
    EXPECT_EQ(influenceable(second), (std::vector<int32_t>{kFL}));
    foreign->setShips(1, *first, *ShipType::Cruiser());
    foreign->setShips(0, *second, *ShipType::Cruiser());
    // The Dreadnought ends the truce for the Duduz as well. Reach to the neighbour is again
    // unaffected.
    foreign->setShips(1, *ancient, *ShipType::Dreadnought());
    EXPECT_EQ(influenceable(first), (std::vector<int32_t>{kFL}));
}

TEST_F(InfluenceRulesTest, ADiscNeedsAFreePlaceOnTheTrackAndPlacingItTakesTheSector) {
    auto home = makeSector(1, allEdges());
    home->setOwnerColor(first);
    lay(*model, kCentre, home);
    auto target = makeSector(102, allEdges());
    lay(*model, kF, target);
    auto& track = *player(first)->influenceTrack();
    // The index rises with each disc placed and the maximum is its last position, so one below it
    // leaves room for exactly one more disc.
    track.setInfluenceIndex(track.influenceMaxIndex() - 1);
    EXPECT_TRUE(rules->canInfluenceSector(kF, first, model));
    // There is no tile at ForwardRight yet, and the centre already belongs to First. Both are
    // refused although a disc is free.
    EXPECT_FALSE(rules->canInfluenceSector(kFR, first, model));
    EXPECT_FALSE(rules->canInfluenceSector(kCentre, first, model));

    rules->influenceSector(kF, first, model);
    EXPECT_EQ(target->ownerColor(), first);
    // Placing the disc moves the index up by one, here onto the maximum.
    EXPECT_EQ(track.influenceIndex(), track.influenceMaxIndex());
    lay(*model, kFR, makeSector(103, allEdges()));
    // The new tile is an unowned neighbour with open wormholes, so the full track is what refuses
    // it.
    EXPECT_FALSE(rules->canInfluenceSector(kFR, first, model));

    // Second has neither a sector nor a ship nearby, and the call still sets the owner. It carries
    // out the change without checking it, so callers must ask canTakeControlSector first.
    rules->takeControlSector(kFR, second, model);
    EXPECT_EQ(hexAt(*model, kFR)->sector()->ownerColor(), second);
    EXPECT_TRUE(rules->hexesWithInfluenceByPlayerColor(second, model));
    // A colour without a seat simply owns nothing here and gets a false answer, whereas placing a
    // disc for such a colour fails below.
    EXPECT_FALSE(rules->hexesWithInfluenceByPlayerColor(PlayerColor::Third(), model));
    // First holds the centre and Forward, Second only ForwardRight.
    EXPECT_EQ(rules->influencesFromSectors(player(first), model), 2);
    EXPECT_EQ(rules->influencesFromSectors(player(second), model), 1);
    EXPECT_ERROR(rules->influenceSector(kF, PlayerColor::Fourth(), model), runtime::error::TypeError,
                 "no player of colour Fourth in the game model");
}

TEST_F(InfluenceRulesTest, RemovingADiscSendsSingleResourceCubesHomeAndCountsTheRest) {
    // The last three fields are the expected results: cubes on planets and on orbitals that still
    // need a choice from the player, and the money index after the call.
    struct Case {
        const char* what;
        int32_t moneyIndex;
        bool orbitalOccupied;
        int32_t places;
        int32_t orbitals;
        int32_t moneyIndexAfter;
    };
    // The universal place could hold more than one kind of cube, so it is left to the player in
    // each case. The money cube goes home by itself when the track has room, 3 to 2. At -1 it has
    // none, so that cube is counted too and places becomes 2.
    const std::vector<Case> cases{
        {"money track with room", 3, false, 1, 0, 2},
        {"money track full", -1, false, 2, 0, -1},
        {"an occupied orbital", 3, true, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearBoard(*model);
        auto sector = makeSector(1, allEdges(), false, {{universal(), money()}, {science()}});
        // The orbital shows up as a further planet at index 2, after the two printed ones.
        sector->addSpaceStructure(1, 1);
        sector->setOwnerColor(first);
        lay(*model, kCentre, sector);
        auto places = [&](int32_t planet) {
            return sector->planets()->at(planet)->populationPlaces();
        };
        places(0)->getAs<PopulationPlace>(0)->setIsOccupied(true);
        places(0)->getAs<PopulationPlace>(1)->setIsOccupied(true);
        places(2)->getAs<PopulationPlace>(0)->setIsOccupied(c.orbitalOccupied);
        auto population = player(first)->populationTrack();
        population->setIncomeIndex(tavimore::model::ResourceType::Money(), c.moneyIndex);
        int32_t scienceIndex = population->scienceIncomeIndex();
        auto& track = *player(first)->influenceTrack();
        // The influence index is not reset between the cases and drops with each, so the expected
        // value is taken relative to it.
        int32_t discsBefore = track.influenceIndex();

        // Both are output arguments. A start value that no count can have shows that the call
        // overwrites them and does not add to them.
        int32_t placesToResolve = -5;
        int32_t orbitalsToResolve = -5;
        rules->removeInfluenceSector(kCentre, placesToResolve, orbitalsToResolve, first, model);
        EXPECT_EQ(placesToResolve, c.places);
        EXPECT_EQ(orbitalsToResolve, c.orbitals);
        EXPECT_EQ(population->moneyIncomeIndex(), c.moneyIndexAfter);
        // The science place was never occupied, and an orbital's cube is counted for the player to
        // settle, so the science track does not move in these cases.
        EXPECT_EQ(population->scienceIncomeIndex(), scienceIndex);
        // The places are emptied even where a cube still needs a choice. Afterwards the two counts
        // are the only record of those cubes, so a caller must not drop them.
        EXPECT_FALSE(sector->isAnyPopulationPlaceOccupied());
        EXPECT_EQ(sector->ownerColor(), nullptr);
        EXPECT_EQ(track.influenceIndex(), discsBefore - 1);
    }
}

TEST_F(InfluenceRulesTest, HexesChangingHandsAfterCombatComeHighestSectorFirst) {
    // Lays a tile with one money place, unoccupied at first, so that population can be switched on
    // for a single sector.
    auto sector = [&](int32_t number, int32_t hex) {
        auto tile = makeSector(number, allEdges(), false, {{money()}});
        lay(*model, hex, tile);
        return tile;
    };
    sector(105, hexIndex(2, 0))->setShips(1, *first, *ShipType::Interceptor());
    sector(203, kF)->setShips(2, *second, *ShipType::Cruiser());
    sector(302, kFR)->setShips(1, *first, *ShipType::Dreadnought());
    // Never listed: ancients alone, two players, the owner's own ships, an
    // owner's populated sector, ancients with a player who may not stand with them.
    sector(306, kBR)->setShips(1, *ancient, *ShipType::Interceptor());
    auto two = sector(307, kB);
    two->setShips(1, *first, *ShipType::Interceptor());
    two->setShips(1, *second, *ShipType::Interceptor());
    auto own = sector(308, kBL);
    own->setOwnerColor(first);
    own->setShips(1, *first, *ShipType::Interceptor());
    // Second's ship is alone here, but a cube of the owner is still in place, and that keeps the
    // sector with First.
    auto populated = sector(309, kFL);
    populated->setOwnerColor(first);
    populated->setShips(1, *second, *ShipType::Interceptor());
    populated->planets()->at(0)->populationPlaces()->at(0)->setIsOccupied(true);
    auto withAncients = sector(310, hexIndex(0, -2));
    withAncients->setShips(1, *ancient, *ShipType::Interceptor());
    withAncients->setShips(1, *second, *ShipType::Interceptor());

    auto numbers = [&] {
        std::vector<int32_t> result;
        auto hexes = rules->hexesToTakeControl(model);
        for (const auto& hex : *hexes) result.push_back(hex->sector()->sectorNumber());
        return result;
    };
    // Sorted by sector number, highest first, although the tiles were laid in rising order: 302,
    // 203, 105.
    EXPECT_EQ(numbers(), (std::vector<int32_t>{302, 203, 105}));

    // An owner's sector without population goes to the ships there; the
    // ancients tolerate an ally on an unowned sector.
    populated->planets()->at(0)->populationPlaces()->at(0)->setIsOccupied(false);
    // The Vedeviz ship beside the ancients is replaced by one of their allies, so sector 310 has a
    // taker and moves to the front.
    withAncients->setShips(0, *second, *ShipType::Interceptor());
    withAncients->setShips(1, *first, *ShipType::Interceptor());
    EXPECT_EQ(numbers(), (std::vector<int32_t>{310, 309, 302, 203, 105}));
    // Giving sector 310 an owner removes it again: standing beside ancients lets the ally take an
    // unowned sector, not one that belongs to another player.
    withAncients->setOwnerColor(second);
    EXPECT_EQ(numbers(), (std::vector<int32_t>{309, 302, 203, 105}));

    // The single-hex query also checks who asks. The sector goes to the colour whose ships are
    // there, and to nobody while two players share it.
    EXPECT_TRUE(rules->canTakeControlSector(kF, second, model));
    EXPECT_FALSE(rules->canTakeControlSector(kF, first, model));
    EXPECT_TRUE(rules->canTakeControlSector(kFL, second, model));
    EXPECT_FALSE(rules->canTakeControlSector(kB, first, model));

    // A given list is sorted together with the new entries.
    auto given = orvik::collection::TypedList<HexModel>::create();
    // Sector 307 has two players and would not be listed by itself. It stays because it was handed
    // in, and lands between 309 and 302: the whole list is sorted, unlike the influence query,
    // which keeps given entries in front.
    given->add(hexAt(*model, kB));
    auto result = rules->hexesToTakeControl(model, given);
    EXPECT_EQ(result, given);
    std::vector<int32_t> sorted;
    for (const auto& hex : *result) sorted.push_back(hex->sector()->sectorNumber());
    EXPECT_EQ(sorted, (std::vector<int32_t>{309, 307, 302, 203, 105}));
}

TEST_F(InfluenceRulesTest, ColonizingNeedsTheOwnersFreeMatchingPlaceATechnologyForAdvancedOnesAndACube) {
    // Planet 0 has an advanced money place and a plain science place; planet 1 has one universal
    // place.
    auto sector = makeSector(1, allEdges(), false, {{money(true), science()}, {universal()}});
    sector->setOwnerColor(first);
    lay(*model, kCentre, sector);
    auto population = player(first)->populationTrack();
    // From here on these names hide the helper functions of the same name used to build the sector
    // above, so places can no longer be made with money() in this test.
    const auto& money = tavimore::model::ResourceType::Money();
    const auto& science = tavimore::model::ResourceType::Science();
    const auto& materials = tavimore::model::ResourceType::Materials();
    auto can = [&](int32_t hex, int32_t planet, int32_t place, const std::shared_ptr<ResourceType>& type,
                   const std::shared_ptr<PlayerColor>& color) {
        return rules->canColonizeHexIndex(hex, planet, place, type, color, model);
    };
    // The last valid income index is the size minus one, so one below it leaves a single cube. The
    // refusal that follows comes from the missing technology alone.
    population->setIncomeIndex(money, population->moneyIncomeSize() - 2);
    EXPECT_FALSE(can(kCentre, 0, 0, money, first));
    giveTechnology(*model, first, TechnologyFactory::advancedEconomyTechnology());
    EXPECT_TRUE(can(kCentre, 0, 0, money, first));
    // At the last index the track has no cube left, and the technology no longer helps.
    population->setIncomeIndex(money, population->moneyIncomeSize() - 1);
    EXPECT_FALSE(can(kCentre, 0, 0, money, first));

    EXPECT_TRUE(can(kCentre, 0, 1, science, first));
    // A science place takes only science, while the universal place on planet 1 accepts materials.
    EXPECT_FALSE(can(kCentre, 0, 1, materials, first));
    EXPECT_TRUE(can(kCentre, 1, 0, materials, first));
    // Places and planets out of range, a negative planet included, give false and raise no error.
    EXPECT_FALSE(can(kCentre, 1, 1, materials, first));
    EXPECT_FALSE(can(kCentre, 2, 0, materials, first));
    EXPECT_FALSE(can(kCentre, -1, 0, materials, first));
    EXPECT_FALSE(can(kCentre, 0, 1, science, second));
    EXPECT_FALSE(can(kF, 0, 0, science, first));
    // Index 7 is off the board. This query answers false where the exploration queries raise a
    // TypeError for a missing hex.
    EXPECT_FALSE(can(hexIndex(7, 0), 0, 0, science, first));

    player(first)->setCurrentColonyShips(3);
    int32_t scienceIndex = population->scienceIncomeIndex();
    // One call changes three things together: it spends a colony ship, moves the income index up
    // by one and marks the place as occupied. The occupied place then refuses a second cube.
    rules->colonize(kCentre, 0, 1, science, first, model);
    EXPECT_EQ(player(first)->currentColonyShips(), 2);
    EXPECT_EQ(population->scienceIncomeIndex(), scienceIndex + 1);
    EXPECT_TRUE(sector->planets()->at(0)->populationPlaces()->at(1)->isOccupied());
    EXPECT_FALSE(can(kCentre, 0, 1, science, first));
}

TEST_F(InfluenceRulesTest, EnemyShipsBarColonizingDuringUpkeepOnlyAndAncientsNotForTheirAlly) {
    auto sector = makeSector(1, allEdges(), false, {{science()}});
    sector->setOwnerColor(first);
    auto hex = lay(*model, kCentre, sector);
    sector->setShips(1, *second, *ShipType::Interceptor());
    // The place matches, so the phase is the only difference between the two answers: the same
    // enemy ship is ignored during Action and bars the owner during Upkeep.
    model->setGamePhase(GamePhaseType::Action());
    EXPECT_TRUE(rules->canColonizeHexIndex(kCentre, 0, 0, tavimore::model::ResourceType::Science(), first, model));
    model->setGamePhase(GamePhaseType::Upkeep());
    EXPECT_FALSE(rules->canColonizeHexIndex(kCentre, 0, 0, tavimore::model::ResourceType::Science(), first, model));
    EXPECT_TRUE(rules->isAnyEnemyOnHexModel(hex, model));

    // Ancients alone beside an ancient-ally owner are no enemy; with a second colour they are.
    sector->setShips(0, *second, *ShipType::Interceptor());
    sector->setShips(1, *ancient, *ShipType::Interceptor());
    // The phase is still Upkeep, so colonizing is allowed below because the ancients do not count
    // as enemies of their ally.
    sector->setShips(2, *first, *ShipType::Interceptor());
    EXPECT_FALSE(rules->isAnyEnemyOnHexModel(hex, model));
    EXPECT_TRUE(rules->canColonizeHexIndex(kCentre, 0, 0, tavimore::model::ResourceType::Science(), first, model));
    sector->setShips(1, *second, *ShipType::Interceptor());
    EXPECT_TRUE(rules->isAnyEnemyOnHexModel(hex, model));
    // The Vedeviz may not stand with the ancients.
    sector->setShips(0, *second, *ShipType::Interceptor());
    // Nobody but ancients is left, and the owner is now Second, who has no alliance with them: the
    // same kind of ship becomes an enemy through the change of owner.
    sector->setShips(0, *first, *ShipType::Interceptor());
    sector->setOwnerColor(second);
    EXPECT_TRUE(rules->isAnyEnemyOnHexModel(hex, model));
    // Only the owner's ships, an unowned sector, a hex without a tile: no enemy.
    sector->setShips(0, *ancient, *ShipType::Interceptor());
    sector->setShips(3, *second, *ShipType::Cruiser());
    EXPECT_FALSE(rules->isAnyEnemyOnHexModel(hex, model));
    // Enemies are judged from the owner's side. Without an owner the answer is false even with
    // ships of both players on the hex.
    sector->setOwnerColor(nullptr);
    sector->setShips(1, *first, *ShipType::Cruiser());
    EXPECT_FALSE(rules->isAnyEnemyOnHexModel(hex, model));
    EXPECT_FALSE(rules->isAnyEnemyOnHexModel(hexAt(*model, kF), model));
}
