// The attack on population (the wipe, the dice and their resolution) and the
// after-battle states (the reputation draw, the graveyard choice and the
// take-over), each run on its own with scripted seats.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/TypedMap.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/state/game/phase/combat/AttackPlanetStateNode.h"
#include "tavimore/logic/state/game/phase/combat/BattleReputationStateNode.h"
#include "tavimore/logic/state/game/phase/combat/MainCleanupPopulationInGraveyardNode.h"
#include "tavimore/logic/state/game/phase/combat/PlanetHitsResolverStateNode.h"
#include "tavimore/logic/state/game/phase/combat/TakeControlStateNode.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/reputation/ReputationTile.h"
#include "tavimore/model/reputation/ReputationTrack.h"
#include "tavimore/model/reputation/ReputationType.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"
#include "tavimore/model/species/SpeciesFactory.h"

using namespace logic_test_support::scenario;
using namespace logic_test_support::battle;
using logic_test_support::TestGame;
using quandrel::core::Node;
using tavimore::logic::request::cleanup::CleanupPopulationRequest;
using tavimore::logic::request::combat::AssignPlanetHitsRequest;
using tavimore::logic::request::combat::TakeControlRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::combat::Fleet;
using tavimore::model::combat::Hit;
using tavimore::model::reputation::ReputationTile;
using tavimore::model::ship::ShipType;
namespace combat = tavimore::logic::state::game::phase::combat;

namespace {

// First a Duduz, Second a Vedeviz, Third a Dazero (whose population is easy
// to destroy); the board holds only what a test lays.
class PlanetAttackStatesTest : public ::testing::Test {
protected:
    void SetUp() override { clearBoard(*game.model); }
    // Second's sector: a planet with a universal and a Science place, one
    // with a Money place, an empty orbital and an occupied one.
    std::shared_ptr<HexModel> ownedBy(const std::shared_ptr<PlayerColor>& owner) {
        // The two listed planets take indexes 0 and 1, and the orbitals added below take 2 and 3.
        // Tests aim at planets by these indexes, so the order of building matters.
        auto sector = makeSector(101, allEdges(), false, {{universal(), science()}, {money()}});
        sector->setOwnerColor(owner);
        sector->planets()->add(std::make_shared<Orbital>());
        sector->planets()->add(std::make_shared<Orbital>());
        // Fill the whole sector first and vacate afterwards: in the other order this loop would
        // occupy the orbital at index 2 again, and no test would have an empty target.
        for (const auto& planet : *sector->planets()) {
            for (const auto& place : *planet->populationPlaces()) place->setIsOccupied(true);
        }
        sector->planets()->at(2)->populationPlaces()->at(0)->setIsOccupied(false);
        return lay(*game.model, hexIndex(0, -1), sector);
    }
    // The fleet is looked up from the hex, so the ship has to be placed before the lookup.
    std::shared_ptr<Fleet> firstFleetOn(const std::shared_ptr<HexModel>& hex) {
        placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 1);
        return Fleet::fleetForPlayerColor(PlayerColor::First(), hex);
    }
    // Orbitals sit in the same list as planets, so their cubes are counted too.
    int32_t occupied(const std::shared_ptr<HexModel>& hex) const {
        int32_t count = 0;
        for (const auto& planet : *hex->sector()->planets()) count += planet->occupiedPopulationPlacesCount();
        return count;
    }

    // GoogleTest builds a new fixture, and with it a new game, for each test, so pending counts,
    // hits and reputation tiles set in one test don't reach the next.
    TestGame game{{{PlayerColor::First(), tavimore::model::species::SpeciesFactory::duduzSpecies()},
                   {PlayerColor::Second(), tavimore::model::species::SpeciesFactory::vedevizSpecies()},
                   {PlayerColor::Third(), tavimore::model::species::SpeciesFactory::dazeroSpecies()}}};
};

// The ship carries a missile and no cannon, so the emptied sector can't be the work of cannon
// dice. First's seat has no scripted answer and must not be asked for one.
TEST_F(PlanetAttackStatesTest, NeutronBombsWipeWithoutDiceOrQuestionAndAddToThePendingCounts) {
    auto hex = ownedBy(PlayerColor::Second());
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {missile(), hull(0)});
    giveTechnology(*game.model, PlayerColor::First(),
                   tavimore::model::research::technology::TechnologyFactory::neutronBombsTechnology());
    auto second = game.model->playerModelForColor(PlayerColor::Second());
    // Starting from 2 instead of 0 tells adding from overwriting: a state that merely stored its
    // own count would leave 1.
    second->setPopulationPlacesToResolveForGraveyard(2);
    auto attack = Node::create<combat::AttackPlanetStateNode>(firstFleetOn(hex), hex);

    game.run(attack);
    EXPECT_TRUE(attack->isNeutronBombs());
    EXPECT_TRUE(game.seatFor(PlayerColor::First())->asked().empty());
    EXPECT_EQ(occupied(hex), 0);
    // 2 pending before plus the cube of the universal place, whose resource is not fixed, gives 3.
    // The Science and Money cubes have a fixed type and don't add to this count; the orbital's
    // cube has its own counter, which goes from 0 to 1.
    EXPECT_EQ(second->populationPlacesToResolveForGraveyard(), 3);
    EXPECT_EQ(second->orbitalsToResolveForGraveyard(), 1);
    // The wipe removes cubes but leaves the owner in place. Changing hands is the work of
    // TakeControlStateNode, run after the battle.
    EXPECT_EQ(hex->sector()->ownerColor(), PlayerColor::Second());
}

// The attacker has no technology and an ordinary cannon, so the wipe comes from Third's species
// alone. isNeutronBombs() is true here as well: it reports that the population is wiped outright,
// not that the attacker owns the technology.
TEST_F(PlanetAttackStatesTest, AnEasilyDestroyedPopulationIsWipedByAnyAttacker) {
    auto hex = ownedBy(PlayerColor::Third());
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {cannon(), hull(0)});
    auto attack = Node::create<combat::AttackPlanetStateNode>(firstFleetOn(hex), hex);
    game.run(attack);
    EXPECT_TRUE(attack->isNeutronBombs());
    EXPECT_EQ(occupied(hex), 0);
}

// One Interceptor with one cannon of damage 4 rolls a single die, which is split into four hits of
// damage 1 with the same value. That lets the player aim the four points at different planets.
TEST_F(PlanetAttackStatesTest, EachCannonRollsOneDieGivingOneHitPerDamageAndMissilesNone) {
    auto hex = ownedBy(PlayerColor::Second());
    setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {missile(), cannon(4), hull(0)});
    std::vector<int32_t> values;
    std::vector<int32_t> damages;
    int32_t hexAsked = -1;
    // The script is registered before the run because the state asks its question while running.
    // Its findings go to the outer variables and are checked once the run is over.
    game.seatFor(PlayerColor::First())->answer<AssignPlanetHitsRequest>([&](AssignPlanetHitsRequest& r) {
        hexAsked = r.hexIndex();
        for (const auto& index : *r.hitIndexes()) {
            // The request carries indexes into the model's hit list rather than the hits
            // themselves, so value and weapon have to be looked up there.
            auto hit = game.model->hits()->hitForIndex(static_cast<int32_t>(index.number()));
            values.push_back(hit->value());
            damages.push_back(
                std::dynamic_pointer_cast<tavimore::model::ship::shippartability::WeaponShipPartAbility>(hit->weapon())
                    ->damages());
        }
    });
    int32_t before = occupied(hex);
    game.run(Node::create<combat::AttackPlanetStateNode>(firstFleetOn(hex), hex));
    EXPECT_EQ(hexAsked, hex->idx());
    // Four hits, not five or more: the missile in the same design adds nothing. The check has to
    // stop the test when it fails, because values[0] is read next.
    ASSERT_EQ(values.size(), 4U);
    // Equal values show that the hits come from one die, not from one roll for each point of
    // damage.
    for (size_t i = 1; i < values.size(); ++i) EXPECT_EQ(values[i], values[0]);
    // The hit's weapon carries the damage of its share, 1, and not the 4 of the cannon that fired.
    EXPECT_EQ(damages, (std::vector<int32_t>{1, 1, 1, 1}));
    // An answer without aims removes nothing.
    EXPECT_EQ(occupied(hex), before);
}

// Runs the resolver alone with hand-made dice, so each aim has a known value and nobody is asked.
// Every die has its own outcome to prove: an empty target, an orbital, two cubes of one planet, a
// miss and a planet that doesn't exist.
TEST_F(PlanetAttackStatesTest, TheResolverRemovesWhatItsHitsReachAndPendsTheUnfixedCubes) {
    auto hex = ownedBy(PlayerColor::Second());
    auto design = setDesign(*game.model, PlayerColor::First(), ShipType::Interceptor(), {cannon(), computer(5)});
    auto dice = orvik::collection::ArrayList::create();
    // The position of a value here is the position used by at() below: the fifth, 1, is the die
    // aimed at the Money planet, and the others are all 6.
    for (int32_t value : {6, 6, 6, 6, 1, 6}) {
        dice->add(runtime::Value(std::make_shared<Hit>(design, 1, hex, cannon(), value)));
    }
    // Hits must be recorded before they can be aimed, since recording gives them the indexes by
    // which the resolver finds them.
    auto indexes = game.model->hits()->recordHits(*dice);
    auto at = [&](int32_t i) { return static_cast<int32_t>(indexes->get(i).number()); };
    // Maps the index of a hit to the index of the planet it is aimed at.
    auto aims = orvik::collection::TypedMap<int32_t, int32_t>::create();
    aims->set(at(0), 2);  // the empty orbital: nothing to remove
    aims->set(at(1), 3);  // the occupied orbital
    aims->set(at(2), 0);  // the universal place
    aims->set(at(3), 0);  // then the Science place
    aims->set(at(4), 1);  // a 1 never hits population
    aims->set(at(5), 9);  // no such planet
    auto second = game.model->playerModelForColor(PlayerColor::Second());
    // As with the wipe, a count already pending must be kept: 1 before plus the cube of the
    // occupied orbital gives 2.
    second->setOrbitalsToResolveForGraveyard(1);

    game.run(Node::create<combat::PlanetHitsResolverStateNode>(aims, hex));
    const auto& planets = *hex->sector()->planets();
    // Two hits on the same planet take two cubes, one after the other, bringing it from 2 to 0.
    EXPECT_EQ(planets.at(0)->occupiedPopulationPlacesCount(), 0);
    // The Money cube survives the die of 1, although the design carries a computer of 5.
    EXPECT_EQ(planets.at(1)->occupiedPopulationPlacesCount(), 1);
    EXPECT_EQ(planets.at(3)->occupiedPopulationPlacesCount(), 0);
    // Of the two cubes taken from planet 0, the universal one waits for its owner's choice, while
    // the Science one goes straight to the Science graveyard, as checked below.
    EXPECT_EQ(second->populationPlacesToResolveForGraveyard(), 1);
    EXPECT_EQ(second->orbitalsToResolveForGraveyard(), 2);
    EXPECT_EQ(second->graveyardsResourcesForType(*ResourceType::Science()), 1);
    EXPECT_EQ(second->graveyardsResourcesForType(*ResourceType::Money()), 0);
}

// Reputation draws on the standard game of three seats.
class BattleReputationStateTest : public PlanetAttackStatesTest {
protected:
    // Each call makes a new object, so two tiles of equal points can still be told apart by
    // comparing pointers.
    std::shared_ptr<ReputationTile> tile(int32_t points) {
        return std::make_shared<ReputationTile>(points);
    }
    // Replaces the contents of the bag. The order given is kept, and draws start at the first
    // tile.
    void bagOf(const std::vector<std::shared_ptr<ReputationTile>>& tiles) {
        game.model->reputationTitles()->clear();
        for (const auto& t : tiles) game.model->reputationTitles()->add(t);
    }
    // Lists the points in bag order, so a comparison catches a shuffle as well as a missing tile.
    std::vector<int32_t> bag() const {
        std::vector<int32_t> points;
        for (const auto& t : *game.model->reputationTitles()) points.push_back(t->victoryPoints());
        return points;
    }
    const tavimore::model::combat::BattleResult& result() const { return *game.model->lastBattleResult(); }
    // Fills the player's free reputation places with tiles of 1 point, when asked to.
    static void fillTrack(tavimore::model::player::PlayerModel& player, bool full) {
        if (!full) return;
        auto& track = *player.reputationTrack();
        const auto& kind = tavimore::model::reputation::ReputationType::Reputation();
        // Each pass fills one free place, so the loop ends when the track has none left for this
        // type. The tiles are worth 1 so that a drawn 1 is no improvement and a higher tile is.
        while (track.isFreePlaceForReputationType(kind)) {
            track.setReputationTile(std::make_shared<ReputationTile>(1), track.optimalFreeIndexForReputationType(kind));
        }
    }
};

// First may see three tiles: one for taking part and two for the Cruiser. From 2, 4, 4, 1 it sees
// 2, 4, 4 and keeps the earlier 4. The track has a free place, so no tile returns to the bag and
// the rest keeps its order.
TEST_F(BattleReputationStateTest, ThreeSeenTheFirstBestKeptAndTheBagLeftUnshuffled) {
    bagOf({tile(2), tile(4), tile(4), tile(1)});
    auto& battle = *game.model->lastBattleResult();
    battle.clear();
    battle.participateInBattle(PlayerColor::First());
    battle.destroyShipType(ShipType::Cruiser(), "vedeviz", PlayerColor::First());
    // Taken before the run, which removes the tile from the bag. The pointer is needed because the
    // bag reads 2, 4, 1 afterwards whichever 4 was kept.
    auto keptFrom = game.model->reputationTitles()->at(1);
    auto state = Node::create<combat::BattleReputationStateNode>();

    game.run(state);
    // The fallback of -1 can't be mistaken for a real count if First has no entry.
    EXPECT_EQ(state->reputationTilesCount()->valueFor(PlayerColor::First(), -1), 3);
    EXPECT_EQ(state->choseReputationTile(), keptFrom);
    EXPECT_EQ(bag(), (std::vector<int32_t>{2, 4, 1}));
    // The battle result records the tiles seen, not just the one kept.
    EXPECT_EQ(result().reputationTiles(PlayerColor::First())->size(), 3);
}

// Participants are entered as Third, First, Ancient, yet the counts are walked as First, Third.
// The order decides who sees which tile, so following the order of entry would give the two
// players each other's tiles.
TEST_F(BattleReputationStateTest, ParticipantsAreServedInTheMapsOrderAndTheAncientsNever) {
    bagOf({tile(1), tile(4), tile(3)});
    auto& battle = *game.model->lastBattleResult();
    battle.clear();
    // The first battle of the hex: First attacks Third, with the ancients last.
    battle.participateInBattle(PlayerColor::Third());
    battle.participateInBattle(PlayerColor::First());
    battle.participateInBattle(PlayerColor::Ancient());
    auto state = Node::create<combat::BattleReputationStateNode>();
    game.run(state);

    std::vector<std::shared_ptr<PlayerColor>> keys;
    state->reputationTilesCount()->forEach(
        [&](const std::shared_ptr<PlayerColor>& color, const int32_t&) { keys.push_back(color); });
    EXPECT_EQ(keys, (std::vector<std::shared_ptr<PlayerColor>>{PlayerColor::First(), PlayerColor::Third()}));
    // First, served first, saw the front of the bag.
    ASSERT_TRUE(result().reputationTiles(PlayerColor::First()));
    ASSERT_TRUE(result().reputationTiles(PlayerColor::Third()));
    // With one draw each, First takes the 1 at the front, the bag becomes 4, 3, and Third takes
    // the 4. The 3 stays behind.
    EXPECT_EQ(result().reputationTiles(PlayerColor::First())->getAs<ReputationTile>(0)->victoryPoints(), 1);
    EXPECT_EQ(result().reputationTiles(PlayerColor::Third())->getAs<ReputationTile>(0)->victoryPoints(), 4);
    EXPECT_FALSE(result().reputationTiles(PlayerColor::Ancient()));
    EXPECT_EQ(bag(), (std::vector<int32_t>{3}));
}

// The player decides in which graveyards the cubes without a fixed resource end up. The model
// holds just two counters for them, and a colour with both at zero is skipped.
TEST_F(PlanetAttackStatesTest, AColourWithPendingCubesChoosesTheirGraveyardsAndOthersAreNotAsked) {
    auto second = game.model->playerModelForColor(PlayerColor::Second());
    second->setPopulationPlacesToResolveForGraveyard(2);
    second->setOrbitalsToResolveForGraveyard(1);
    game.seatFor(PlayerColor::Second())->answer<CleanupPopulationRequest>([](CleanupPopulationRequest& r) {
        EXPECT_EQ(r.populationCount(), 2);
        EXPECT_EQ(r.orbitalCount(), 1);
        // One map answers for both kinds of cube: 2 Money and 1 Science make up the 2 population
        // cubes and the 1 orbital cube.
        auto targets = orvik::collection::TypedMap<std::shared_ptr<ResourceType>, int32_t>::create();
        targets->set(ResourceType::Money(), 2);
        targets->set(ResourceType::Science(), 1);
        r.setPopulationTargets(targets);
    });
    game.run(Node::create<combat::MainCleanupPopulationInGraveyardNode>());
    EXPECT_EQ(second->graveyardsResourcesForType(*ResourceType::Money()), 2);
    EXPECT_EQ(second->graveyardsResourcesForType(*ResourceType::Science()), 1);
    // The counters return to zero once the cubes are placed; otherwise the same cubes would still
    // count as pending.
    EXPECT_EQ(second->populationPlacesToResolveForGraveyard(), 0);
    EXPECT_EQ(second->orbitalsToResolveForGraveyard(), 0);
    EXPECT_TRUE(game.seatFor(PlayerColor::First())->asked().empty());
    EXPECT_TRUE(game.seatFor(PlayerColor::Third())->asked().empty());
}

// The sector has no occupied place and holds a ship of First alone. Second's loss and First's gain
// both happen within the one run of the state.
TEST_F(PlanetAttackStatesTest, TheFormerOwnerLosesTheSectorAndTheShipsColourIsOfferedIt) {
    auto sector = makeSector(101, allEdges(), false, {{money()}});
    sector->setOwnerColor(PlayerColor::Second());
    auto hex = lay(*game.model, hexIndex(0, -1), sector);
    placeShips(*game.model, hex, PlayerColor::First(), ShipType::Interceptor(), 1);
    auto secondTrack = game.model->playerModelForColor(PlayerColor::Second())->influenceTrack();
    int32_t secondIndex = secondTrack->influenceIndex();
    std::vector<int32_t> offered;
    game.seatFor(PlayerColor::First())->answer<TakeControlRequest>([&](TakeControlRequest& r) {
        for (const auto& index : *r.hexIndexes()) offered.push_back(static_cast<int32_t>(index.number()));
        // The answer is given by adding hexes to the request's own list. A hex left out is
        // declined.
        r.hexIndexesToAdd()->add(runtime::Value(hex->idx()));
    });
    game.run(Node::create<combat::TakeControlStateNode>());
    EXPECT_EQ(offered, (std::vector<int32_t>{hex->idx()}));
    // Losing the sector moves Second's influence index back by one.
    EXPECT_EQ(secondTrack->influenceIndex(), secondIndex - 1);
    EXPECT_EQ(hex->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(game.model->currentPlayerColor(), PlayerColor::First());
}

// One row of the draw table. Tiles are given by their points, in bag order from the front.
struct DrawCase {
    std::string name;
    std::vector<int32_t> bag;
    bool trackFull;
    std::vector<int32_t> seen;
    int32_t kept;  // the points of the tile kept, 0 for none
    std::vector<int32_t> bagAfter;
};

// Each case allows First three draws, as above. From 2, 3 it sees both, keeps the 3 and leaves the
// 2. On a full track of 1s it sees 1, 1, 1, none of them better, so nothing is kept; the 4 lies
// fourth and is not reached.
TEST_F(BattleReputationStateTest, DrawsFromASmallOrEmptyBagAndOnAFullTrack) {
    const std::vector<DrawCase> cases{
        {"an empty bag", {}, false, {}, 0, {}},
        {"a bag smaller than the draw", {2, 3}, false, {2, 3}, 3, {2}},
        {"a full track and no better tile", {1, 1, 1, 4}, true, {1, 1, 1}, 0, {1, 1, 1, 4}},
    };
    auto first = game.model->playerModelForColor(PlayerColor::First());
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one game, so tiles placed by an earlier case have to be taken off before
        // the track is filled again or left empty.
        for (int32_t i = 0; i < first->reputationTrack()->reputationTrack()->size(); ++i) {
            first->reputationTrack()->setReputationTile(nullptr, i);
        }
        std::vector<std::shared_ptr<ReputationTile>> tiles;
        for (int32_t points : c.bag) tiles.push_back(tile(points));
        bagOf(tiles);
        fillTrack(*first, c.trackFull);
        auto& battle = *game.model->lastBattleResult();
        // Without this, participation and destroyed ships of the earlier cases would remain in the
        // result and could change the number of draws.
        battle.clear();
        battle.participateInBattle(PlayerColor::First());
        battle.destroyShipType(ShipType::Cruiser(), "vedeviz", PlayerColor::First());
        // Compared after the run: an unchanged seed shows that the generator was not used, so the
        // bag was not shuffled.
        uint32_t generator = game.root->logicRandom()->seed();
        auto state = Node::create<combat::BattleReputationStateNode>();

        game.run(state);
        std::vector<int32_t> seen;
        // The result may hold no list for First, which counts as having seen nothing.
        if (const auto& drawn = result().reputationTiles(PlayerColor::First())) {
            for (int32_t i = 0; i < drawn->size(); ++i) seen.push_back(drawn->getAs<ReputationTile>(i)->victoryPoints());
        }
        EXPECT_EQ(seen, c.seen);
        // A null tile is read as 0, which no tile in the table is worth.
        EXPECT_EQ(state->choseReputationTile() ? state->choseReputationTile()->victoryPoints() : 0, c.kept);
        EXPECT_EQ(bag(), c.bagAfter);
        EXPECT_EQ(game.root->logicRandom()->seed(), generator);
    }
}

// On a full track the kept 4 pushes out a 1, which goes back into the bag. This is the case in
// which the bag is shuffled; the tests above keep its order because nothing was displaced.
TEST_F(BattleReputationStateTest, ADisplacedTileGoesBackAndTheBagIsShuffled) {
    auto first = game.model->playerModelForColor(PlayerColor::First());
    bagOf({tile(2), tile(4), tile(4), tile(1), tile(3), tile(2)});
    fillTrack(*first, true);
    auto& battle = *game.model->lastBattleResult();
    battle.clear();
    battle.participateInBattle(PlayerColor::First());
    battle.destroyShipType(ShipType::Cruiser(), "vedeviz", PlayerColor::First());
    auto kept = game.model->reputationTitles()->at(1);
    // The bag without the kept tile, the displaced 1 at its end, shuffled
    // with the game's generator.
    auto expected = orvik::collection::ArrayList::create();
    // From 2, 4, 4, 1, 3, 2 the first 4 is taken out and the displaced 1 is added: 2, 4, 1, 3, 2,
    // 1. The order before the shuffle matters, since the same seed turns another order into
    // another result.
    for (int32_t points : {2, 4, 1, 3, 2, 1}) expected->add(runtime::Value(points));
    orvik::random::Random twin;
    // The seed must be copied before the run, as the state's own shuffle advances the game's
    // generator.
    twin.setSeed(game.root->logicRandom()->seed());
    orvik::collection::CollectionUtil::shuffle(*expected, &twin);
    std::vector<int32_t> shuffled;
    for (const auto& points : *expected) shuffled.push_back(static_cast<int32_t>(points.number()));

    game.run(Node::create<combat::BattleReputationStateNode>());
    EXPECT_EQ(bag(), shuffled);
    // Equal seeds afterwards show that the state drew from the generator exactly as one shuffle
    // does, with no further use of it.
    EXPECT_EQ(game.root->logicRandom()->seed(), twin.seed());
    int32_t heldKept = 0;
    for (const auto& held : *first->reputationTrack()->reputationTrack()) {
        // Compared by pointer, so the other 4 could not pass for the kept one. The tile must lie
        // on the track once, not in several places.
        if (held == kept) ++heldKept;
    }
    EXPECT_EQ(heldKept, 1);
}

// Four sectors, numbered 101 to 104, put the cases of the take-over into one run. First is offered
// three and accepts two, and Second gets no offer.
TEST_F(PlanetAttackStatesTest, TakeOversNobodyTakesHeldWithTheAncientsAndWithADiscovery) {
    // Second's emptied sector with First's ship, which First leaves alone.
    auto left = makeSector(101, allEdges(), false, {{money()}});
    left->setOwnerColor(PlayerColor::Second());
    auto leftHex = lay(*game.model, hexIndex(0, -1), left);
    placeShips(*game.model, leftHex, PlayerColor::First(), ShipType::Interceptor(), 1);
    // Unowned sectors: First (an ancient ally) with the ancients, First alone
    // on a discovery, Second (no ally) with the ancients.
    auto withAncients = lay(*game.model, hexIndex(1, -1), makeSector(102, allEdges(), true, {{money()}}));
    placeShips(*game.model, withAncients, PlayerColor::Ancient(), ShipType::Cruiser(), 1);
    placeShips(*game.model, withAncients, PlayerColor::First(), ShipType::Interceptor(), 1);
    auto discovery = lay(*game.model, hexIndex(2, -1), makeSector(103, allEdges(), true, {{science()}}));
    placeShips(*game.model, discovery, PlayerColor::First(), ShipType::Interceptor(), 1);
    // Having the highest number, this sector would lead the list if it were offered to First, who
    // has no ship here.
    auto notAlly = lay(*game.model, hexIndex(3, -1), makeSector(104, allEdges(), false, {{science()}}));
    placeShips(*game.model, notAlly, PlayerColor::Ancient(), ShipType::Cruiser(), 1);
    placeShips(*game.model, notAlly, PlayerColor::Second(), ShipType::Interceptor(), 1);

    auto firstTrack = game.model->playerModelForColor(PlayerColor::First())->influenceTrack();
    auto secondTrack = game.model->playerModelForColor(PlayerColor::Second())->influenceTrack();
    int32_t firstIndex = firstTrack->influenceIndex();
    int32_t secondIndex = secondTrack->influenceIndex();
    int32_t firstPoints = game.model->playerModelForColor(PlayerColor::First())->victoryPoints();
    std::vector<int32_t> offered;
    game.seatFor(PlayerColor::First())->answer<TakeControlRequest>([&](TakeControlRequest& r) {
        for (const auto& index : *r.hexIndexes()) offered.push_back(static_cast<int32_t>(index.number()));
        // The first sector, leftHex, is offered too but deliberately not added, which makes it the
        // one nobody takes.
        r.hexIndexesToAdd()->add(runtime::Value(withAncients->idx()));
        r.hexIndexesToAdd()->add(runtime::Value(discovery->idx()));
    });
    int32_t discoveryIndex = -1;
    game.seatFor(PlayerColor::First())->answer<DiscoveryRequest>([&](DiscoveryRequest& r) {
        discoveryIndex = r.discoveryIndex();
        // Declining the discovery gives its victory points instead, which the last check counts.
        r.setGetDiscovery(false);
    });
    // Read before the run, while the current index still points at the tile that First is about to
    // be asked about.
    int32_t worth = game.model->discoveries()->at(game.model->currentDiscoveryIndex())->victoryPoints();

    game.run(Node::create<combat::TakeControlStateNode>());
    EXPECT_EQ(game.seatFor(PlayerColor::First())->pending(), 0U);
    // Highest sector number first.
    EXPECT_EQ(offered, (std::vector<int32_t>{discovery->idx(), withAncients->idx(), leftHex->idx()}));
    EXPECT_TRUE(game.seatFor(PlayerColor::Second())->asked().empty());
    // Nobody took Second's sector: it lost the disc all the same.
    EXPECT_EQ(left->ownerColor(), nullptr);
    EXPECT_EQ(secondTrack->influenceIndex(), secondIndex - 1);
    EXPECT_EQ(withAncients->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(discovery->sector()->ownerColor(), PlayerColor::First());
    EXPECT_EQ(notAlly->sector()->ownerColor(), nullptr);
    // Two sectors taken move the index forward by two; the one declined costs nothing.
    EXPECT_EQ(firstTrack->influenceIndex(), firstIndex + 2);
    // Only the discovery First holds alone is resolved; the ancients keep theirs.
    EXPECT_EQ(discoveryIndex, 0);
    EXPECT_FALSE(discovery->sector()->isDiscovery());
    // First owns this sector now, but its discovery stays unresolved while the ancients are there.
    EXPECT_TRUE(withAncients->sector()->isDiscovery());
    EXPECT_EQ(game.model->playerModelForColor(PlayerColor::First())->victoryPoints(), firstPoints + worth);
}

}  // namespace
