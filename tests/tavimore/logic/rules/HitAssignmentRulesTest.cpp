// The automatic assignment of ship and planet hits, and its comparators.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/TypedMap.h"
#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/comparator/FleetUnitBySizeComparator.h"
#include "tavimore/logic/comparator/HitByValueComparator.h"
#include "tavimore/logic/comparator/HitByWeaponDamagesComparator.h"
#include "tavimore/logic/comparator/OccupiedPlanetBySizeComparator.h"
#include "tavimore/logic/rules/RulesTestSupport.h"
#include "tavimore/logic/support/BattleScenario.h"
#include "tavimore/logic/support/SectorScenario.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

using namespace logic_test_support::scenario;
using namespace logic_test_support::battle;
using rules_test_support::RulesGame;
using tavimore::model::combat::Fleet;
using tavimore::model::combat::Hit;
using tavimore::model::ship::ShipType;
using Assignment = std::map<int32_t, int32_t>;

namespace {

// Turns the rules' map into an ordered one, so comparisons do not depend on the order of
// insertion. A null map comes out empty, which is why the callers check for null before they
// convert.
Assignment asMap(const orvik::collection::TypedMapPtr<int32_t, int32_t>& map) {
    Assignment result;
    if (map) map->forEach([&](const int32_t& k, const int32_t& v) { result[k] = v; });
    return result;
}

// The way back for earlier assignments. An empty input gives an empty map, not null; "no earlier
// assignment" is expressed by the callers, who pass null instead of calling this.
orvik::collection::TypedMapPtr<int32_t, int32_t> typed(const Assignment& entries) {
    auto map = orvik::collection::TypedMap<int32_t, int32_t>::create();
    for (const auto& [k, v] : entries) map->set(k, v);
    return map;
}

// The ship assignment written step by step on a real copy of the fleet, with
// the rules' own sorting and damage steps: the operation must agree with it.
class LiteralHitRules : public tavimore::logic::StandardGameRules {
public:
    // Works in three passes: earlier dice are applied to a copy of the fleet, then units are
    // destroyed from the biggest down with the lowest dice that manage it, then the dice left over
    // are handed out. The result maps a hit index to a unit ID. Dice that hit nothing are missing
    // from it, unless they came with the earlier assignment.
    Assignment literalAssign(const std::vector<int32_t>& hitIndexes, const std::shared_ptr<Fleet>& fleetTarget,
                             const Assignment* earlier, bool ancients, const Ptr<GameModel>& gameModel) {
        const auto& hits = *gameModel->hits();
        // The later passes damage and remove units, so they must work on a copy; the caller's
        // fleet is also given to the real rules for the comparison.
        auto copy = std::make_shared<Fleet>();
        copy->initializeWithFleet(*fleetTarget);
        std::vector<int32_t> dice = hitIndexes;
        // Takes one entry out by its hit index, not by the value thrown, and does nothing if it is
        // not there.
        auto drop = [&](int32_t d) {
            for (auto it = dice.begin(); it != dice.end(); ++it) {
                if (*it == d) {
                    dice.erase(it);
                    return;
                }
            }
        };
        auto earlierMap = earlier ? typed(*earlier) : nullptr;
        // Earlier dice leave the pool and their damage is dealt before any sorting, since the
        // order of the units and the damage still needed both depend on it.
        if (earlier && !earlier->empty()) {
            earlierMap->forEach([&](const int32_t& d, const int32_t&) { drop(d); });
            assignDamagesToFleet(copy, *earlierMap, gameModel);
        }
        bool anyDice = !dice.empty();
        // Low dice come first, so a unit is destroyed with the weakest dice that will do and the
        // high ones are saved for units with shields.
        dice = sortAscendingHitIndexes(dice, gameModel);
        // Hull and shields belong to the design of a type and colour, so units of one type differ
        // only in the damage they have taken.
        auto design = [&](const tavimore::model::combat::FleetUnit& unit) {
            return gameModel->shipDesignForTypeAndPlayerColor(*unit.shipType(), copy->ownerColor());
        };
        // The cast has to succeed: each hit looked at must carry a weapon as its ability.
        auto damagesOf = [&](int32_t d) {
            return std::dynamic_pointer_cast<tavimore::model::ship::shippartability::WeaponShipPartAbility>(
                       hits.hitForIndex(d)->weapon())
                ->damages();
        };
        Assignment result;
        auto biggest = sortFromBiggerToSmallerFleetUnits(copy, gameModel);
        // The iterator moves on by itself only past a surviving unit. For a destroyed one, erase
        // already returns the next.
        for (auto unit = biggest.begin(); unit != biggest.end() && !dice.empty();) {
            // Dice are only set aside until it is certain that they destroy the unit. If they do
            // not, none is spent and the next unit can use them all.
            std::vector<int32_t> aside;
            // Starts with the damage already taken, so a damaged unit needs fewer dice.
            int32_t running = (*unit)->damages();
            bool destroyed = false;
            for (int32_t d : dice) {
                if (!isHit(hits.hitForIndex(d), design(**unit), gameModel)) continue;
                aside.push_back(d);
                running += damagesOf(d);
                // The damage must exceed the hull: with hull 1 the first 1-damage die gives 1 > 1,
                // which is false, and the second gives 2 > 1.
                if (running > design(**unit)->hull()) {
                    destroyed = true;
                    break;
                }
            }
            if (!destroyed) {
                ++unit;
                continue;
            }
            for (int32_t d : aside) {
                result[d] = (*unit)->ID();
                drop(d);
            }
            // The unit leaves both the copy and the list, so neither order used in the last pass
            // can offer it again.
            copy->removeFleetUnit((*unit)->ID());
            unit = biggest.erase(unit);
        }
        if (anyDice) {
            // The ancients' method keeps the order from big to small for the survivors; otherwise
            // they are sorted anew, the weakest first.
            auto rest = ancients ? biggest : sortFromWeakerToStrongerFleetUnits(copy, gameModel);
            for (const auto& unit : rest) {
                // The first unit takes every remaining die that hits it, even beyond need. Later
                // units get only what the shields of those before them have stopped.
                for (auto d = dice.begin(); d != dice.end();) {
                    if (isHit(hits.hitForIndex(*d), design(*unit), gameModel)) {
                        result[*d] = unit->ID();
                        d = dice.erase(d);
                    } else {
                        ++d;
                    }
                }
            }
        }
        // Earlier entries go in last and as they were, also those whose die misses or whose unit
        // does not exist.
        if (earlier) {
            for (const auto& [d, id] : *earlier) result[d] = id;
        }
        return result;
    }
};

// The rules' two dice sorts, open to the test.
class SortingRules : public tavimore::logic::StandardGameRules {
public:
    using StandardGameRules::sortAscendingHitIndexes;
    using StandardGameRules::sortHitIndexesByDamagesDescending;
};

// Second's fleet is shot at by dice recorded in the game's hit list.
class HitAssignmentRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearBoard(*game.model);
        hex = lay(*game.model, hexIndex(0, -1), makeSector(101, allEdges()));
    }
    // The next hit index: a 1-damage cannon die of a design with these computers.
    int32_t die(int32_t value, int32_t computers = 0) {
        // The weapon is both a part of the shooting ship and the weapon of the hit, so the
        // computers of that ship count for this die. The returned index, not the value thrown, is
        // the key in the assignments.
        auto weapon = cannon(1);
        return game.model->hits()->recordHit(
            std::make_shared<Hit>(makeShip({weapon, computer(computers)}), 1, hex, weapon, value));
    }
    // IDs are given from 1 in the order of the types, so fleetOf({Interceptor, Cruiser}) makes the
    // Interceptor 1 and the Cruiser 2. The expected maps below use these numbers.
    std::shared_ptr<Fleet> fleetOf(const std::vector<std::shared_ptr<ShipType>>& types) {
        auto fleet = std::make_shared<Fleet>();
        fleet->initializeWithPlayerColor(PlayerColor::Second());
        for (const auto& type : types) fleet->addFleetUnit(type);
        return fleet;
    }
    // Runs the real rules. A missing earlier assignment is passed on as null, and the result is
    // checked for null first because asMap would turn that into an empty map.
    Assignment assign(const std::vector<int32_t>& dice, const std::shared_ptr<Fleet>& fleet,
                      const Assignment* earlier = nullptr, bool ancients = false) {
        auto indexes = orvik::collection::ArrayList::create();
        for (int32_t d : dice) indexes->add(runtime::Value(d));
        auto result = game.rules->autoAssignHitsWithHitIndexes(*indexes, fleet, earlier ? typed(*earlier) : nullptr,
                                                                ancients, game.model);
        EXPECT_TRUE(result) << "the assignment is a map, never none";
        return asMap(result);
    }
    // The same for the planets of hex. The values are planet indexes counted from 0, unlike the
    // unit IDs, which start at 1.
    Assignment assignPlanets(const std::vector<int32_t>& dice, const Assignment* earlier = nullptr) {
        auto indexes = orvik::collection::ArrayList::create();
        for (int32_t d : dice) indexes->add(runtime::Value(d));
        auto result = game.rules->autoAssignPlanetHitsWithHitIndexes(*indexes, hex->idx(),
                                                                      earlier ? typed(*earlier) : nullptr, game.model);
        EXPECT_TRUE(result);
        return asMap(result);
    }
    void occupyAll() {
        for (const auto& p : *hex->sector()->planets()) {
            for (const auto& place : *p->populationPlaces()) place->setIsOccupied(true);
        }
    }

    RulesGame game{2};
    std::shared_ptr<HexModel> hex;
};

TEST_F(HitAssignmentRulesTest, TheLowestDiceThatDestroyAUnitGoToTheBiggestFirst) {
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {hull(1)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(), {hull(0)});
    auto fleet = fleetOf({ShipType::Interceptor(), ShipType::Cruiser()});
    int32_t six = die(6), four = die(4, 2), five = die(5, 2);
    // Sorted, the dice are four, five, six. The Cruiser with hull 1 needs two of them and takes
    // four (4 + 2 = 6) and five; six is left and destroys the Interceptor.
    EXPECT_EQ(assign({six, four, five}, fleet), (Assignment{{four, 2}, {five, 2}, {six, 1}}));
    // The real fleet is not touched.
    EXPECT_EQ(fleet->fleetUnit(2)->damages(), 0);
}

TEST_F(HitAssignmentRulesTest, AUnitTheDiceCannotDestroyGetsOnlyWhatIsLeft) {
    setDesign(*game.model, PlayerColor::Second(), ShipType::Dreadnought(), {hull(3)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(), {hull(0)});
    auto fleet = fleetOf({ShipType::Interceptor(), ShipType::Dreadnought()});
    int32_t high = die(6), low = die(5, 1);
    // The Dreadnought would need 4 damage and two dice give 2, so both go back. The lower one (5 +
    // 1 = 6) destroys the Interceptor, and the other falls to the Dreadnought, the one unit left.
    EXPECT_EQ(assign({high, low}, fleet), (Assignment{{low, 1}, {high, 2}}));
}

TEST_F(HitAssignmentRulesTest, DiceThatDestroyNothingGoToTheWeakestOrWithTheAncientsMethodToTheBiggest) {
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {hull(3)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(), {hull(2)});
    auto fleet = fleetOf({ShipType::Cruiser(), ShipType::Interceptor()});
    // Two damages destroy neither unit, as hull 2 needs 3 and hull 3 needs 4. So the order of the
    // last pass alone decides where the dice go.
    int32_t a = die(6), b = die(6);
    EXPECT_EQ(assign({a, b}, fleet), (Assignment{{a, 2}, {b, 2}}));
    EXPECT_EQ(assign({a, b}, fleet, nullptr, true), (Assignment{{a, 1}, {b, 1}}));
}

TEST_F(HitAssignmentRulesTest, ShieldsSkipTheLowDiceWhichStayForTheOtherUnits) {
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {hull(0), shield(2)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(), {hull(0)});
    auto fleet = fleetOf({ShipType::Interceptor(), ShipType::Cruiser()});
    // Against the Cruiser's two shields the computers cancel out, and only the 6 hits. Against the
    // Interceptor the 2 gives 2 + 2 = 4 and misses, while the 4 reaches 6.
    int32_t two = die(2, 2), four = die(4, 2), five = die(5, 2), six = die(6, 2);
    // The 5 passes the Interceptor's shields too, but nothing is left to destroy; the 2 hits nothing.
    EXPECT_EQ(assign({two, four, five, six}, fleet), (Assignment{{four, 1}, {six, 2}}));
}

TEST_F(HitAssignmentRulesTest, NoDieThatHitsGivesAnEmptyAssignment) {
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(), {hull(0), shield(3)});
    auto fleet = fleetOf({ShipType::Interceptor()});
    // A 1 misses by rule and the other die has 5 + 1 - 3 = 3. With no hit, and also with no dice
    // at all, the result is an empty map.
    EXPECT_EQ(assign({die(1), die(5, 1)}, fleet), Assignment{});
    EXPECT_EQ(assign({}, fleet), Assignment{});
}

TEST_F(HitAssignmentRulesTest, AnEarlierAssignmentCountsAndComesBackUnchanged) {
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {hull(1)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(), {hull(1)});
    auto fleet = fleetOf({ShipType::Interceptor(), ShipType::Cruiser()});
    int32_t placed = die(6), missed = die(1), next = die(6), last = die(6);
    // The placed die has damaged the Cruiser, so one more die destroys it.
    Assignment earlier{{placed, 2}, {missed, 1}};
    // The Cruiser has 1 damage from placed, so next brings it to 2 > 1 and destroys it. Then last
    // goes to the Interceptor, the only unit remaining.
    EXPECT_EQ(assign({placed, missed, next, last}, fleet, &earlier),
              (Assignment{{placed, 2}, {missed, 1}, {next, 2}, {last, 1}}));
}

// What the assignment knows of a design is read at each salvo: an upgrade
// placed or withdrawn between two salvos, and damage taken in between, show
// in the next one.
TEST_F(HitAssignmentRulesTest, AnUpgradeOrDamageBetweenSalvosShowsInTheNextOne) {
    // The design object of the model itself: parts set on it below are seen by the rules without
    // being handed over again.
    auto design = game.model->shipDesignForTypeAndPlayerColor(*ShipType::Interceptor(), PlayerColor::Second());
    ASSERT_EQ(design->shields(), 0);
    // The list of free places is checked before its first entry is read.
    ASSERT_TRUE(design->indexesOfFreePlaces());
    const int32_t slot = static_cast<int32_t>(design->indexesOfFreePlaces()->get(0).number());
    auto shieldPart = tavimore::model::ship::ShipPartFactory::shipPartWithName("gauss-shield", *game.model->shipParts());
    auto fleet = fleetOf({ShipType::Interceptor()});
    // The 5 with one computer reaches exactly 6, so a single shield is enough to turn the hit into
    // a miss.
    int32_t five = die(5, 1);
    const auto& hit = game.model->hits()->hitForIndex(five);
    EXPECT_EQ(assign({five}, fleet), (Assignment{{five, 1}}));

    design->setShipPart(shieldPart, slot);
    // Makes sure that the part really brought a shield; otherwise the expected miss would have no
    // cause.
    ASSERT_GT(design->shields(), 0);
    EXPECT_FALSE(game.rules->isHit(hit, design, game.model));
    EXPECT_EQ(assign({five}, fleet), Assignment{});

    // Setting null on the place takes the part out again, and the same die must hit as before.
    design->setShipPart(nullptr, slot);
    EXPECT_TRUE(game.rules->isHit(hit, design, game.model));
    EXPECT_EQ(assign({five}, fleet), (Assignment{{five, 1}}));

    // A Cruiser one die cannot destroy, until it has taken damage.
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {hull(1)});
    setDesign(*game.model, PlayerColor::Second(), ShipType::Interceptor(), {hull(0)});
    auto mixed = fleetOf({ShipType::Interceptor(), ShipType::Cruiser()});
    int32_t six = die(6);
    EXPECT_EQ(assign({six}, mixed), (Assignment{{six, 1}}));
    // Now 1 + 1 = 2 exceeds hull 1, so the bigger unit can be destroyed by the one die and is
    // served before the Interceptor.
    mixed->fleetUnit(2)->setDamages(1);
    EXPECT_EQ(assign({six}, mixed), (Assignment{{six, 2}}));
    // Its design's hull raised through the design's own lists.
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {hull(2)});
    // With hull 2 the sum 1 + 1 = 2 no longer exceeds it, so the die goes back to the Interceptor.
    // The damage of 1 is still on the Cruiser.
    EXPECT_EQ(assign({six}, mixed), (Assignment{{six, 1}}));
}

// Random fleets of every size (up to the 18 ships of a player, with ids past
// the first 16 and gaps from removed units), damaged units, shields,
// computers, earlier assignments and both methods.
TEST_F(HitAssignmentRulesTest, TheAssignmentAgreesWithTheStepByStepOneOnRandomFleets) {
    auto literal = quandrel::core::Node::create<LiteralHitRules>();
    // The fixed seed repeats the rounds on each run of the test, so the round number printed on a
    // failure can be found again.
    orvik::random::Random random(4242);
    const std::vector<std::shared_ptr<ShipType>> types{ShipType::Interceptor(), ShipType::Cruiser(),
                                                       ShipType::Dreadnought(), ShipType::Starbase()};
    for (int round = 0; round < 300; ++round) {
        // The designs are drawn anew in each round, so nothing the rules may have kept about a
        // design from the round before can stay right by chance.
        for (const auto& type : types) {
            setDesign(*game.model, PlayerColor::Second(), type,
                      {hull(random.nextIntegerInRange(0, 3)), shield(random.nextIntegerInRange(0, 2))});
        }
        auto fleet = std::make_shared<Fleet>();
        fleet->initializeWithPlayerColor(PlayerColor::Second());
        int32_t made = random.nextIntegerInRange(0, 24);
        for (int32_t i = 0; i < made; ++i) fleet->addFleetUnit(types[static_cast<size_t>(random.nextIntegerInRange(0, 3))]);
        for (int32_t id = 1; id <= made; ++id) {
            int32_t roll = random.nextIntegerInRange(0, 9);
            // The last unit is not removed this way, but it can still fall through to the damage
            // below. Removed units leave gaps in the IDs.
            if (roll < 3 && fleet->allFleetUnits()->size() > 1) {
                fleet->removeFleetUnit(id);
            } else if (roll < 5 && fleet->fleetUnit(id)) {
                // The damage may already be above the hull, for example 2 on hull 0. Such a unit
                // is still in the fleet and needs one more die that hits to count as destroyed.
                fleet->fleetUnit(id)->setDamages(random.nextIntegerInRange(0, 2));
            }
        }
        std::vector<int32_t> dice;
        int32_t count = random.nextIntegerInRange(0, 10);
        for (int32_t i = 0; i < count; ++i) {
            auto weapon = cannon(random.nextIntegerInRange(1, 4));
            dice.push_back(game.model->hits()->recordHit(std::make_shared<Hit>(
                makeShip({weapon, computer(random.nextIntegerInRange(0, 2))}), 1, hex, weapon,
                random.nextIntegerInRange(1, 6))));
        }
        Assignment earlier;
        // One round in three passes an earlier assignment, which may turn out empty; an empty map
        // and none at all must lead to the same kind of result.
        bool withEarlier = random.nextIntegerInRange(0, 2) == 0;
        if (withEarlier) {
            for (int32_t d : dice) {
                // The range reaches one past the last ID made and includes removed ones, so
                // earlier dice may point at units that are not in the fleet.
                if (random.nextIntegerInRange(0, 2) == 0) earlier[d] = random.nextIntegerInRange(1, made + 1);
            }
        }
        bool ancients = random.nextIntegerInRange(0, 1) == 1;
        // Both sides get the same fleet, dice and earlier map. This works because neither changes
        // the fleet: the step-by-step version copies it, and the real rules must leave it alone
        // too.
        EXPECT_EQ(assign(dice, fleet, withEarlier ? &earlier : nullptr, ancients),
                  literal->literalAssign(dice, fleet, withEarlier ? &earlier : nullptr, ancients, game.model))
            << "round " << round;
    }
}

TEST_F(HitAssignmentRulesTest, PlanetHitsGoToTheBiggestPopulationFirst) {
    // The sector laid by SetUp has no planets, so it is taken off the hex before another is laid
    // at the same index.
    hex->setSector(nullptr);
    hex = lay(*game.model, hexIndex(0, -1),
              makeSector(101, allEdges(), false, {{materials()}, {money(), money()}}));
    occupyAll();
    int32_t six = die(6), three = die(3), other = die(6);
    // Planet 1 has two cubes and planet 0 has one, so both sixes go to planet 1. The 3 has no
    // computers to help it and misses.
    EXPECT_EQ(assignPlanets({six, three, other}), (Assignment{{six, 1}, {other, 1}}));

    // An earlier assignment that empties a planet takes it out of the choice, hit or not.
    Assignment earlier{{six, 1}, {three, 1}};
    int32_t more = die(6);
    EXPECT_EQ(assignPlanets({six, three, more}, &earlier), (Assignment{{six, 1}, {three, 1}, {more, 0}}));
}

TEST_F(HitAssignmentRulesTest, PlanetsOfOneSizeAreServedMoneyScienceMaterialsUniversalOrbital) {
    hex->setSector(nullptr);
    hex = lay(*game.model, hexIndex(0, -1),
              makeSector(101, allEdges(), false, {{universal()}, {materials()}, {science()}, {money()}}));
    // The Orbital goes in front and moves the others up by one: Orbital 0, universal 1, materials
    // 2, science 3, money 4. The served order is thus the exact reverse of the list.
    hex->sector()->planets()->addAt(0, std::make_shared<tavimore::model::board::sector::Orbital>());
    occupyAll();
    std::vector<int32_t> dice;
    // Six dice for five cubes: the last one finds no place and is missing from the result.
    for (int i = 0; i < 6; ++i) dice.push_back(die(6));
    EXPECT_EQ(assignPlanets(dice), (Assignment{{dice[0], 4}, {dice[1], 3}, {dice[2], 2}, {dice[3], 1}, {dice[4], 0}}));
    // No planets with cubes: nothing is assigned.
    for (const auto& p : *hex->sector()->planets()) {
        for (const auto& place : *p->populationPlaces()) place->setIsOccupied(false);
    }
    EXPECT_EQ(assignPlanets(dice), Assignment{});
}

TEST_F(HitAssignmentRulesTest, TheComparatorsOrderBySizeAndHullLeft) {
    setDesign(*game.model, PlayerColor::Second(), ShipType::Cruiser(), {hull(2)});
    auto fleet = fleetOf({ShipType::Interceptor(), ShipType::Starbase(), ShipType::Dreadnought(), ShipType::Cruiser(),
                          ShipType::Cruiser()});
    // Of the two Cruisers with hull 2, number 4 now has 1 left and number 5 has 2.
    fleet->fleetUnit(4)->setDamages(1);
    tavimore::logic::comparator::FleetUnitBySizeComparator bySize(game.model);
    auto unit = [&](int32_t id) { return runtime::Value(fleet->fleetUnit(id)); };
    // A negative result puts the first argument in front, as usual for comparators.
    EXPECT_LT(bySize.compare(unit(3), unit(4)), 0);  // Dreadnought before Cruiser
    EXPECT_LT(bySize.compare(unit(4), unit(5)), 0);  // the damaged Cruiser first
    EXPECT_LT(bySize.compare(unit(2), unit(1)), 0);  // Starbase before Interceptor
    EXPECT_FALSE(bySize.equals(runtime::Value()));
    EXPECT_EQ(bySize.hashCode(), 0);

    using tavimore::logic::comparator::OccupiedPlanetBySizeComparator;
    // The sector is made just for its planet and not laid. The planet is returned as a shared
    // pointer by value, so it outlives that sector.
    auto planet = [](const std::vector<Place>& places) {
        return makeSector(1, {}, false, {places})->planets()->at(0);
    };
    // A higher number is served first among planets of one size: money 10, science 9, materials 8,
    // universal 5, Orbital 4, the order the test before this one sees in the assignment.
    EXPECT_EQ(OccupiedPlanetBySizeComparator::priorityWithAutoassignPlanet(*planet({money()})), 10);
    EXPECT_EQ(OccupiedPlanetBySizeComparator::priorityWithAutoassignPlanet(*planet({science()})), 9);
    EXPECT_EQ(OccupiedPlanetBySizeComparator::priorityWithAutoassignPlanet(*planet({materials()})), 8);
    EXPECT_EQ(OccupiedPlanetBySizeComparator::priorityWithAutoassignPlanet(*planet({universal()})), 5);
    EXPECT_EQ(OccupiedPlanetBySizeComparator::priorityWithAutoassignPlanet(
                  tavimore::model::board::sector::Orbital()),
              4);
}

TEST_F(HitAssignmentRulesTest, TheDiceSortsKeepTiesInTheirOrderAtEveryLength) {
    auto rules = quandrel::core::Node::create<SortingRules>();
    orvik::random::Random random(77);
    using orvik::collection::CollectionUtil;
    tavimore::logic::comparator::HitByValueComparator byValue(game.model);
    tavimore::logic::comparator::HitByWeaponDamagesComparator byDamages(game.model);
    // Short salvos are sorted in place, longer ones by the project's sort: both agree with it.
    for (int32_t length : {0, 1, 2, 5, 8, 9, 13}) {
        std::vector<int32_t> dice;
        for (int32_t i = 0; i < length; ++i) {
            // So few different damages and values make ties certain in the longer salvos: five
            // dice with three possible values must repeat one.
            auto weapon = cannon(random.nextIntegerInRange(1, 2));
            dice.push_back(game.model->hits()->recordHit(
                std::make_shared<Hit>(makeShip({weapon}), 1, hex, weapon, random.nextIntegerInRange(1, 3))));
        }
        // The vectors hold hit indexes, not values, so two dice of equal value remain
        // distinguishable, and a sort that swapped them would give a different vector.
        std::vector<int32_t> ascending = dice;
        CollectionUtil::sortVector(ascending, [&](int32_t a, int32_t b) { return byValue.compare(a, b); });
        std::vector<int32_t> descending = dice;
        CollectionUtil::sortVector(descending, [&](int32_t a, int32_t b) { return byDamages.compare(a, b); });
        // The dice are passed unsorted to both calls, and each sort answers with a new vector, so
        // the second does not start from the result of the first.
        EXPECT_EQ(rules->sortAscendingHitIndexes(dice, game.model), ascending) << length << " dice";
        EXPECT_EQ(rules->sortHitIndexesByDamagesDescending(dice, game.model), descending) << length << " dice";
    }
}

}  // namespace
