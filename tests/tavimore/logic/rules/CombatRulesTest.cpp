// The combat rules: dice, hits, who may attack population, destroying ships
// and wiping a sector, and where battles are due.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/random/Random.h"
#include "tavimore/logic/rules/RulesTestSupport.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/species/SpeciesFactory.h"

using namespace logic_test_support::scenario;
using namespace logic_test_support::battle;
using rules_test_support::RulesGame;
using tavimore::model::combat::Hit;
using tavimore::model::ship::ShipType;

namespace {

// First is a Duduz (an ancient ally), Second a Vedeviz, Third a Dazero
// (whose population is easy to destroy); the board holds only what a test lays.
class CombatRulesTest : public ::testing::Test {
protected:
    // The game member is already built when this runs, and the framework makes a new fixture for
    // each test, so no test sees sectors or ships of another.
    void SetUp() override { clearBoard(*game.model); }
    // Builds a sector and lays it at the given hex index. Each inner list of planets is one planet
    // and its entries are that planet's population places: {{universal(), universal()}, {money()}}
    // is a planet with two places and one with a single place. Without an owner the sector stays
    // unowned.
    std::shared_ptr<HexModel> tile(int32_t index, int32_t number, const std::shared_ptr<PlayerColor>& owner = nullptr,
                                   const std::vector<std::vector<Place>>& planets = {}) {
        auto sector = makeSector(number, allEdges(), false, planets);
        sector->setOwnerColor(owner);
        return lay(*game.model, index, sector);
    }
    // Sets the flag on every place of every planet, Orbitals included if they were added before
    // the call. The sector's owner does not matter here, so an unowned sector can be filled too.
    void occupyAll(const std::shared_ptr<HexModel>& hex) {
        for (const auto& p : *hex->sector()->planets()) {
            for (const auto& place : *p->populationPlaces()) place->setIsOccupied(true);
        }
    }

    RulesGame game{{{PlayerColor::First(), tavimore::model::species::SpeciesFactory::duduzSpecies()},
                    {PlayerColor::Second(), tavimore::model::species::SpeciesFactory::vedevizSpecies()},
                    {PlayerColor::Third(), tavimore::model::species::SpeciesFactory::dazeroSpecies()}}};
};

TEST_F(CombatRulesTest, ADieIsTheNextUnsignedDrawModuloSixPlusOne) {
    orvik::random::Random dice(777);
    // A second generator with the same seed foretells the draws. It stays in step only if a roll
    // takes exactly one draw; a rule that drew twice would part from it at once.
    orvik::random::Random twin(777);
    for (int i = 0; i < 50; ++i) {
        int32_t die = game.rules->roll6DieWithLogicRandom(dice, game.model);
        // The remainder is taken on the unsigned value, so it cannot be negative: a draw of 17
        // gives 17 % 6 + 1 = 6, a draw of 12 gives 1.
        EXPECT_EQ(die, static_cast<int32_t>(twin.nextUnsignedInteger() % 6U) + 1);
        EXPECT_GE(die, 1);
        EXPECT_LE(die, 6);
    }
}

TEST_F(CombatRulesTest, TheShipAndPlanetHitTables) {
    // One throw and what it must do: the die, the computers of the shooter, the shields of the
    // target, the kind of weapon, and the expected result against a ship and against population.
    struct Row {
        int32_t die;
        int32_t computers;
        int32_t shields;
        bool isMissile;
        bool shipHit;
        bool planetHit;
    };
    // Apart from a 1 and a 6, die plus computers minus shields has to reach 6. The first row would
    // reach it, 1 + 5 - 0 = 6, and still misses; the second has only 6 + 0 - 3 = 3 and still hits.
    const std::vector<Row> rows = {
        {1, 5, 0, false, false, false},  // a 1 never hits, whatever the computers
        {6, 0, 3, false, true, true},    // a 6 always hits
        {4, 2, 0, false, true, true},    // 4 + 2 - 0 = 6
        {4, 2, 1, false, false, true},   // the shield stops it; population has none
        {3, 2, 0, false, false, false},
        {5, 1, 0, true, true, false},    // missiles hit ships only
        {6, 0, 0, true, true, false},
        {2, 4, 0, false, true, true},
    };
    auto hex = tile(hexIndex(0, -1), 101);
    for (const Row& row : rows) {
        auto weapon = row.isMissile ? missile(2) : cannon(1);
        // The same weapon object is put into the ship and into the hit. The computers come from
        // the shooting ship, the shields from the target.
        auto source = makeShip({weapon, computer(row.computers)});
        auto target = makeShip({hull(1), shield(row.shields)});
        auto hit = std::make_shared<Hit>(source, 1, hex, weapon, row.die);
        EXPECT_EQ(game.rules->isHit(hit, target, game.model), row.shipHit) << "die " << row.die;
        EXPECT_EQ(game.rules->isPlanetHit(hit, game.model), row.planetHit) << "die " << row.die;
    }
    // An ability that is no weapon never hits.
    auto notAWeapon = computer(1);
    // The die is a 6, which hits with any weapon against a ship, so the misses below can only come
    // from the ability not being a weapon.
    auto hit = std::make_shared<Hit>(makeShip({notAWeapon}), 1, hex, notAWeapon, 6);
    EXPECT_FALSE(game.rules->isHit(hit, makeShip({}), game.model));
    EXPECT_FALSE(game.rules->isPlanetHit(hit, game.model));
}

TEST_F(CombatRulesTest, WhoMayAttackPopulation) {
    auto hex = tile(hexIndex(0, -1), 101, PlayerColor::Second(), {{money()}});
    occupyAll(hex);
    // The ancients get a cannon, so the refusal below is due to their colour and not to a lack of
    // weapons.
    setDesign(*game.model, PlayerColor::Ancient(), ShipType::Interceptor(), {cannon(), hull(1)});
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {missile(), hull(1)});
    setDesign(*game.model, PlayerColor::First(), ShipType::Cruiser(), {cannon(), hull(1)});
    placeShips(*game.model, hex, PlayerColor::Ancient(), ShipType::Interceptor(), 1);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 1);

    EXPECT_FALSE(game.rules->isAnyShipCanAttackPlanetForPlayerColor(PlayerColor::Ancient(), hex, game.model));
    // Missiles do not count; a cannon does.
    EXPECT_FALSE(game.rules->isAnyShipCanAttackPlanetForPlayerColor(PlayerColor::First(), hex, game.model));
    // The missile Interceptor is still in the hex. One ship with a cannon among the colour's ships
    // is enough.
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Cruiser(), 1);
    EXPECT_TRUE(game.rules->isAnyShipCanAttackPlanetForPlayerColor(PlayerColor::First(), hex, game.model));
    // Neutron bombs need no ship at all.
    EXPECT_FALSE(game.rules->isAnyShipCanAttackPlanetForPlayerColor(PlayerColor::Third(), hex, game.model));
    giveTechnology(*game.model, PlayerColor::Third(),
                   tavimore::model::research::technology::TechnologyFactory::neutronBombsTechnology());
    EXPECT_TRUE(game.rules->isAnyShipCanAttackPlanetForPlayerColor(PlayerColor::Third(), hex, game.model));

    // Against an owner whose population is easy to destroy every player is able.
    auto dazero = tile(hexIndex(1, -1), 102, PlayerColor::Third(), {{money()}});
    // The answer depends on who owns the sector: Third's gives true and Second's gives false.
    EXPECT_TRUE(game.rules->isHexModelWithEasyPopulationDestruction(dazero, game.model));
    EXPECT_FALSE(game.rules->isHexModelWithEasyPopulationDestruction(hex, game.model));
    // Second has no ship in this hex and no cube lies there, yet the answer is yes. This rule
    // speaks of the attacker's means only; whether there is something to attack is asked by
    // canAttackPlanetsOnHexModel, so a caller needs both.
    EXPECT_TRUE(game.rules->isAnyShipCanAttackPlanetForPlayerColor(PlayerColor::Second(), dazero, game.model));
    // Easy population does not help the ancients: they are refused here as well.
    EXPECT_FALSE(game.rules->isAnyShipCanAttackPlanetForPlayerColor(PlayerColor::Ancient(), dazero, game.model));

    // Planets can be attacked only where an owner has a cube on them.
    EXPECT_TRUE(game.rules->canAttackPlanetsOnHexModel(hex));
    // Third owns this sector, but none of its places is occupied.
    EXPECT_FALSE(game.rules->canAttackPlanetsOnHexModel(dazero));
    auto unowned = tile(hexIndex(0, 1), 103, nullptr, {{money()}});
    occupyAll(unowned);
    // The opposite gap: the cubes are there, but there is no owner. Both are needed.
    EXPECT_FALSE(game.rules->canAttackPlanetsOnHexModel(unowned));
}

TEST_F(CombatRulesTest, DestroyedShipsLeaveTheSectorAndTheirOwnersShipsInPlay) {
    auto hex = tile(hexIndex(0, -1), 101);
    placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Cruiser(), 2);
    placeShips(*game.model, hex, PlayerColor::Ancient(), ShipType::Interceptor(), 2);
    auto second = game.player(PlayerColor::Second());

    game.rules->destroyShips(ShipType::Cruiser(), 1, hex, PlayerColor::Second(), game.model);
    // Two Cruisers were placed and one was destroyed, so one is left in the sector and one in the
    // owner's count of ships in play. The two numbers have to move together.
    EXPECT_EQ(hex->sector()->shipsPerPlayerAndType(*PlayerColor::Second(), *ShipType::Cruiser()), 1);
    EXPECT_EQ(second->shipsForType(*ShipType::Cruiser()), 1);

    int32_t firstInterceptors = game.player(PlayerColor::First())->shipsForType(*ShipType::Interceptor());
    // Five are to be destroyed and two are there: the count ends at 0, not below. The ancients'
    // loss must not change the ship count of any player, which the checks on Second and First
    // compare.
    game.rules->destroyShips(ShipType::Interceptor(), 5, hex, PlayerColor::Ancient(), game.model);
    EXPECT_EQ(hex->sector()->shipsPerPlayerAndType(*PlayerColor::Ancient(), *ShipType::Interceptor()), 0);
    EXPECT_EQ(second->shipsForType(*ShipType::Cruiser()), 1);
    EXPECT_EQ(game.player(PlayerColor::First())->shipsForType(*ShipType::Interceptor()), firstInterceptors);
}

TEST_F(CombatRulesTest, AWipedSectorCountsItsCubesForTheOwnersLaterChoice) {
    using tavimore::model::ResourceType;
    auto hex = tile(hexIndex(0, -1), 101, PlayerColor::Second(), {{universal(), universal()}, {money()}});
    auto planets = hex->sector()->planets();
    // The two Orbitals are appended behind the laid planets, so they get the indexes 2 and 3.
    planets->add(std::make_shared<tavimore::model::board::sector::Orbital>());
    planets->add(std::make_shared<tavimore::model::board::sector::Orbital>());
    occupyAll(hex);
    // Frees the place on the second Orbital, so that only one of the two has a cube to count.
    planets->at(3)->populationPlaces()->at(0)->setIsOccupied(false);
    auto second = game.player(PlayerColor::Second());
    // Both counters are handed in and raised by the call. Starting from 10 and 20 shows that it
    // adds to them and does not set them.
    int32_t population = 10;
    int32_t orbitals = 20;

    game.rules->destroySectorOnHexModel(hex, population, orbitals, game.model);
    // The two cubes on universal places make 10 + 2 = 12 and the one occupied Orbital makes 20 + 1
    // = 21. The money cube needs no choice: it goes straight to the owner's graveyard and into
    // neither counter.
    EXPECT_EQ(population, 12);
    EXPECT_EQ(orbitals, 21);
    EXPECT_EQ(second->graveyardsResourcesForType(*ResourceType::Money()), 1);
    EXPECT_EQ(second->graveyardsResourcesForType(*ResourceType::Science()), 0);
    EXPECT_FALSE(hex->sector()->isAnyPopulationPlaceOccupied());
    // Wiping takes the cubes and leaves the owner; the colour of the sector is not cleared by this
    // call.
    EXPECT_EQ(hex->sector()->ownerColor(), PlayerColor::Second());
}

TEST_F(CombatRulesTest, WhereABattleIsDue) {
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(), {cannon(), hull(0)});
    // First's Interceptor has a missile and no cannon, so it cannot attack population by itself.
    // The case of the populated sector below depends on this.
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {missile(), hull(0)});
    auto own = tile(hexIndex(0, -1), 301, PlayerColor::Second());
    placeShips(*game.model, own, PlayerColor::Second(), ShipType::Interceptor(), 1);
    EXPECT_FALSE(game.rules->isAnyCombatOnHexModel(own, game.model));
    auto empty = tile(hexIndex(1, -1), 302);
    placeShips(*game.model, empty, PlayerColor::Second(), ShipType::Interceptor(), 1);
    EXPECT_FALSE(game.rules->isAnyCombatOnHexModel(empty, game.model));

    // Ships alone in another player's populated sector: only if they can attack the planets.
    auto populated = tile(hexIndex(0, 1), 303, PlayerColor::Third(), {{money()}});
    occupyAll(populated);
    // The same ship and the same cubes are tried under two owners. Under Second the missile is of
    // no use against the population and no battle is due; under Third the population is easy to
    // destroy, and one is.
    populated->sector()->setOwnerColor(PlayerColor::Second());
    placeShips(*game.model, populated, PlayerColor::First(), ShipType::Interceptor(), 1);
    EXPECT_FALSE(game.rules->isAnyCombatOnHexModel(populated, game.model));
    populated->sector()->setOwnerColor(PlayerColor::Third());
    EXPECT_TRUE(game.rules->isAnyCombatOnHexModel(populated, game.model));

    // Ancients and one player: a battle unless the player is an ancient ally.
    auto ancients = tile(hexIndex(-1, 0), 304);
    placeShips(*game.model, ancients, PlayerColor::Ancient(), ShipType::Interceptor(), 1);
    placeShips(*game.model, ancients, PlayerColor::First(), ShipType::Interceptor(), 1);
    // First is the ancient ally, so its Interceptor and the ancients' stand side by side in peace.
    EXPECT_FALSE(game.rules->isAnyCombatOnHexModel(ancients, game.model));
    // One player who is no ally is enough to make a battle due, although First is still there.
    placeShips(*game.model, ancients, PlayerColor::Second(), ShipType::Interceptor(), 1);
    EXPECT_TRUE(game.rules->isAnyCombatOnHexModel(ancients, game.model));
    auto centreDefence = tile(hexIndex(-1, 1), 305);
    placeShips(*game.model, centreDefence, PlayerColor::Ancient(), ShipType::Dreadnought(), 1);
    placeShips(*game.model, centreDefence, PlayerColor::First(), ShipType::Interceptor(), 1);
    // The alliance does not reach the ancients' Dreadnought: here First has to fight.
    EXPECT_TRUE(game.rules->isAnyCombatOnHexModel(centreDefence, game.model));
    // Nothing was laid at this index, so a hex without a sector has to be answered with no and not
    // fail.
    EXPECT_FALSE(game.rules->isAnyCombatOnHexModel(hexAt(*game.model, hexIndex(2, 0)), game.model));
}

TEST_F(CombatRulesTest, BattleHexesComeHighestSectorNumberFirst) {
    auto centre = lay(*game.model, 0, makeSector(1, allEdges()));
    auto middle = tile(hexIndex(0, -2), 102);
    auto outer = tile(hexIndex(0, -3), 305);
    // One colour alone gives no battle. Its number 201 would fall between 305 and 102, so a
    // wrongly listed hex would show.
    auto quiet = tile(hexIndex(1, -1), 201);
    // The sectors are laid and filled in rising order, 1, 102, 305, the reverse of what is
    // expected; a list in laying order would fail.
    for (const auto& hex : {centre, middle, outer}) {
        placeShips(*game.model, hex, PlayerColor::Second(), ShipType::Interceptor(), 1);
        placeShips(*game.model, hex, PlayerColor::Third(), ShipType::Interceptor(), 1);
    }
    placeShips(*game.model, quiet, PlayerColor::Second(), ShipType::Interceptor(), 1);
    auto hexes = game.rules->orderedHexModelsWithBattle(game.model);
    // Ends the test on a wrong size, since the lines below read the entries 0 to 2.
    ASSERT_EQ(hexes->size(), 3);
    EXPECT_EQ(hexes->at(0)->sector()->sectorNumber(), 305);
    EXPECT_EQ(hexes->at(1)->sector()->sectorNumber(), 102);
    EXPECT_EQ(hexes->at(2)->sector()->sectorNumber(), 1);
    clearBoard(*game.model);
    // Without any battle the result is an empty list and not null; the size is read from it
    // directly.
    EXPECT_EQ(game.rules->orderedHexModelsWithBattle(game.model)->size(), 0);
}

}  // namespace
