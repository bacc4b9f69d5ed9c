/*
 * Compares the starting ships that ShipFactory builds with tables of their parts and statistics.
 * Each row in builders() describes one blueprint along with a species name and ship type that lead
 * to it, since the tests reach the factory by type, species and pool of parts. expectBlueprint
 * checks the printed side of a ship, while a second table maps species names to rows by builder
 * name. The last tests show that ships share the pool's parts but not their lists, and what
 * happens when the pool lacks a part.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ShipPartTestSupport.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"
#include "runtime/ClassInfo.h"

using namespace tavimore::model::ship;
using namespace tavimore::model::ship::shippartability;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using quandrel::core::Node;
using runtime::Value;

namespace {

using Names = std::vector<std::string>;

// The expected build of a ship: its cost, the number of slots, the fixed parts that take no slot,
// and the parts printed in the slots. The printed list has one entry for each slot, free ones
// included, so its length equals the slot count.
struct Blueprint {
    std::shared_ptr<ShipType> type;
    int32_t cost;
    int32_t slots;
    Names fixed;
    Names printed;  // "free" for a slot without a printed part
};

// Totals over the fixed and printed parts. In commonInterceptor the fixed 2-initiative gives base
// initiative 2, and the total is 3 because of the nuclear-drive; commonStarbase has no drive, so
// its speed is 0 and both initiatives are 4.
struct Statistics {
    int32_t speed;
    int32_t initiative;
    int32_t baseInitiative;
    int32_t computers;
    int32_t shields;
    int32_t hull;
    int32_t usedPower;
    int32_t totalPower;
    int32_t baseSource;
    int32_t cannonDice;
};

// The name is just a label for lookups and messages; the factory is never asked for it.
struct Builder {
    const char* name;
    const char* species;  // a species name that reaches the builder
    Blueprint blueprint;
    Statistics statistics;
};

// Position matters in these lists, because an entry's place is its slot index.
const Names kCommonInterceptor{"ion-cannon", "nuclear-source", "nuclear-drive", "free"};
const Names kCommonCruiser{"ion-cannon", "nuclear-source", "nuclear-drive", "hull", "electron-computer", "free"};
const Names kCommonDreadnought{"ion-cannon", "ion-cannon", "nuclear-source", "nuclear-drive",
                               "hull",       "hull",       "electron-computer", "free"};
const Names kCommonStarbase{"ion-cannon", "hull", "hull", "electron-computer", "free"};

// The rows live inside a function, so the ship types are read on the first call and not during
// static initialisation. Later calls return the same vector.
const std::vector<Builder>& builders() {
    const auto& I = ShipType::Interceptor();
    const auto& C = ShipType::Cruiser();
    const auto& D = ShipType::Dreadnought();
    const auto& S = ShipType::Starbase();
    // The numbers can be traced through the parts. The dazeroStarbase row has 2 computers, one
    // from the fixed token and one from the electron-computer, and power 5 from its 5-source
    // alone. The galactic centre has hull 7: three improved hulls at 2 each and one plain hull.
    static const std::vector<Builder> rows{
        // name, species, {type, cost, slots, fixed, printed}, {speed, initiative (base), computers, shields,
        // hull, used of total power (base source), cannon dice}
        {"commonInterceptor", "duduz", {I, 3, 4, {"2-initiative"}, kCommonInterceptor}, {1, 3, 2, 0, 0, 0, 2, 3, 0, 1}},
        {"commonCruiser", "duduz", {C, 5, 6, {"1-initiative"}, kCommonCruiser}, {1, 2, 1, 1, 0, 1, 2, 3, 0, 1}},
        {"commonDreadnought", "duduz", {D, 8, 8, {}, kCommonDreadnought}, {1, 1, 0, 1, 0, 2, 3, 3, 0, 2}},
        {"commonStarbase", "duduz", {S, 3, 5, {"4-initiative", "3-source"}, kCommonStarbase},
         {0, 4, 4, 1, 0, 2, 1, 3, 3, 1}},
        {"zidevaradInterceptor", "zidevarad", {I, 2, 4, {"2-initiative"}, kCommonInterceptor},
         {1, 3, 2, 0, 0, 0, 2, 3, 0, 1}},
        {"zidevaradCruiser", "zidevarad", {C, 4, 6, {"1-initiative"}, kCommonCruiser}, {1, 2, 1, 1, 0, 1, 2, 3, 0, 1}},
        {"zidevaradDreadnought", "zidevarad", {D, 7, 8, {}, kCommonDreadnought}, {1, 1, 0, 1, 0, 2, 3, 3, 0, 2}},
        {"zidevaradStarbase", "zidevarad", {S, 2, 5, {"4-initiative", "3-source"}, kCommonStarbase},
         {0, 4, 4, 1, 0, 2, 1, 3, 3, 1}},
        {"zadurInterceptor",
         "zadur",
         {I, 3, 4, {"3-initiative", "1-source"}, {"ion-cannon", "gauss-shield", "nuclear-source", "nuclear-drive"}},
         {1, 4, 3, 0, 1, 0, 2, 4, 1, 1}},
        {"zadurCruiser",
         "zadur",
         {C,
          5,
          6,
          {"2-initiative", "2-source"},
          {"ion-cannon", "gauss-shield", "nuclear-source", "nuclear-drive", "hull", "electron-computer"}},
         {1, 3, 2, 1, 1, 1, 2, 5, 2, 1}},
        {"zadurDreadnought",
         "zadur",
         {D,
          8,
          8,
          {"1-initiative", "3-source"},
          {"ion-cannon", "ion-cannon", "gauss-shield", "nuclear-source", "nuclear-drive", "hull", "hull",
           "electron-computer"}},
         {1, 2, 1, 1, 1, 2, 3, 6, 3, 2}},
        {"zadurStarbase",
         "zadur",
         {S, 3, 5, {"5-initiative", "3-source"}, {"ion-cannon", "gauss-shield", "hull", "hull", "electron-computer"}},
         {0, 5, 5, 1, 1, 2, 1, 3, 3, 1}},
        {"dazeroInterceptor",
         "dazero",
         {I, 3, 3, {"1-computer", "2-source"}, {"ion-cannon", "nuclear-source", "nuclear-drive"}},
         {1, 1, 0, 1, 0, 0, 2, 5, 2, 1}},
        {"dazeroCruiser",
         "dazero",
         {C, 5, 5, {"1-computer", "2-source"}, {"ion-cannon", "nuclear-source", "nuclear-drive", "hull", "free"}},
         {1, 1, 0, 1, 0, 1, 2, 5, 2, 1}},
        {"dazeroDreadnought",
         "dazero",
         {D,
          8,
          7,
          {"1-computer", "2-source"},
          {"ion-cannon", "ion-cannon", "nuclear-source", "nuclear-drive", "hull", "hull", "free"}},
         {1, 1, 0, 1, 0, 2, 3, 5, 2, 2}},
        {"dazeroStarbase",
         "dazero",
         {S, 3, 4, {"2-initiative", "1-computer", "5-source"}, {"ion-cannon", "hull", "hull", "electron-computer"}},
         {0, 2, 2, 2, 0, 2, 1, 5, 5, 1}},
        {"vedevizDreadnought", "vedeviz", {D, 8, 8, {"1-source"}, kCommonDreadnought}, {1, 1, 0, 1, 0, 2, 3, 4, 1, 2}},
        {"ancientInterceptor",
         "ancient",
         {I, 0, 3, {"1-computer", "2-initiative", "2-source"}, {"ion-cannon", "ion-cannon", "hull"}},
         {0, 2, 2, 1, 0, 1, 2, 2, 2, 2}},
        {"galacticCenterStarbase",
         "ancient",
         {D,
          0,
          8,
          {"1-computer", "2-source", "2-source"},
          {"ion-cannon", "ion-cannon", "ion-cannon", "ion-cannon", "improved-hull", "improved-hull", "improved-hull",
           "hull"}},
         {0, 0, 0, 1, 0, 7, 4, 4, 4, 4}},
    };
    return rows;
}

// An unknown name throws, so a misspelt entry in the species table makes the test fail and isn't
// passed over.
const Builder& builder(const std::string& name) {
    for (const Builder& b : builders()) {
        if (name == b.name) return b;
    }
    throw std::out_of_range(name);
}

// An empty slot is a null pointer in the list; it becomes "free" so that it keeps its place in the
// comparison.
Names namesOf(const orvik::collection::TypedListPtr<ShipPart>& parts) {
    Names out;
    for (const auto& p : *parts) out.push_back(p ? p->name() : "free");
    return out;
}

// The blueprint as the tables describe it.
void expectBlueprint(const ShipPtr& ship, const Blueprint& expected, const std::string& label) {
    // Stops this helper on null, before the pointer is used; the caller goes on with its next
    // ship.
    ASSERT_NE(ship, nullptr) << label;
    // The ship is named after its type. The galacticCenterStarbase row has the Dreadnought type,
    // so the ship is called that, whatever the builder's label says.
    EXPECT_EQ(ship->name(), expected.type->toString()) << label;
    EXPECT_EQ(ship->cost(), expected.cost) << label;
    EXPECT_EQ(ship->size(), expected.slots) << label;
    EXPECT_EQ(namesOf(ship->immutableShipParts()), expected.fixed) << label;
    EXPECT_EQ(namesOf(ship->basicShipParts()), expected.printed) << label;
    // The third list starts with one empty entry for each slot, because nothing has been installed
    // over the printed parts yet.
    EXPECT_EQ(namesOf(ship->shipParts()), Names(static_cast<size_t>(expected.slots), "free")) << label;
}

// GoogleTest creates a new fixture object for every test, so each has its own factory and pool and
// can't disturb the others.
class ShipFactoryTest : public ::testing::Test {
protected:
    // Dereferences the type, so it must not be null. The species may be any string.
    ShipPtr ship(const std::shared_ptr<ShipType>& type, const std::string& species) const {
        return factory->ship(*type, species, *pool);
    }

    std::shared_ptr<ShipFactory> factory = Node::create<ShipFactory>();
    orvik::collection::TypedListPtr<ShipPart> pool = ship_test::basicPool();
};

}  // namespace

TEST_F(ShipFactoryTest, EveryBuilderReproducesItsStatistics) {
    for (const Builder& b : builders()) {
        // The row's type and species choose the blueprint. If the factory sent a species to the
        // wrong builder, the differing numbers would show up here under the row's name.
        auto s = ship(b.blueprint.type, b.species);
        ASSERT_NE(s, nullptr) << b.name;
        const Statistics& e = b.statistics;
        EXPECT_EQ(s->speed(), e.speed) << b.name;
        EXPECT_EQ(s->initiative(), e.initiative) << b.name;
        EXPECT_EQ(s->baseInitiative(), e.baseInitiative) << b.name;
        EXPECT_EQ(s->computers(), e.computers) << b.name;
        EXPECT_EQ(s->shields(), e.shields) << b.name;
        EXPECT_EQ(s->hull(), e.hull) << b.name;
        EXPECT_EQ(s->usedPower(), e.usedPower) << b.name;
        EXPECT_EQ(s->totalPower(), e.totalPower) << b.name;
        EXPECT_EQ(s->baseSource(), e.baseSource) << b.name;
        auto cannons = s->filterCannonAbilities();
        // The filter can return null for a ship without matching abilities, as the missile check
        // below relies on, so the pointer is tested before its size is read.
        ASSERT_NE(cannons, nullptr) << b.name;
        // Counts the abilities, one for each cannon: the dreadnoughts with two ion cannons expect
        // 2, the galactic centre 4.
        EXPECT_EQ(cannons->size(), e.cannonDice) << b.name;
        for (int32_t i = 0; i < cannons->size(); ++i) {
            EXPECT_EQ(cannons->at(i)->damages(), 1) << b.name;
        }
        // No starting blueprint has a missile, so every weapon die is a cannon.
        EXPECT_EQ(s->filterMissileAbilities(), nullptr) << b.name;
        EXPECT_EQ(s->filterWeaponAbilities()->size(), e.cannonDice) << b.name;
    }
}

TEST_F(ShipFactoryTest, EveryBuilderReproducesItsParts) {
    for (const Builder& b : builders()) {
        auto s = ship(b.blueprint.type, b.species);
        expectBlueprint(s, b.blueprint, b.name);
        // Every part of a starting blueprint is the pool's own basic part.
        auto parts = s->allShipParts();
        for (int32_t i = 0; i < parts->size(); ++i) {
            const auto& p = parts->at(i);
            // Free slots are null entries in the combined list and have no part to check.
            if (!p) continue;
            EXPECT_TRUE(p->isBasicPart()) << b.name;
            // Identity, not equality: looking the name up in the pool must lead to the same
            // object, so ships refer to pool parts and don't copy them.
            EXPECT_EQ(p, ShipPartFactory::shipPartWithName(p->name(), *pool)) << b.name;
        }
    }
}

TEST_F(ShipFactoryTest, WhichBuilderServesWhichSpecies) {
    const Names common{"commonInterceptor", "commonCruiser", "commonDreadnought", "commonStarbase"};
    // The four names stand in the order of the type index: interceptor, cruiser, dreadnought,
    // starbase. An empty name means that the factory returns null for that type, as it does for
    // the ancient cruiser and starbase. Names the factory doesn't know, even the empty one, get
    // the common ships, so a misspelt species raises no error.
    const std::map<std::string, Names> table{
        {"zadur", {"zadurInterceptor", "zadurCruiser", "zadurDreadnought", "zadurStarbase"}},
        {"dazero", {"dazeroInterceptor", "dazeroCruiser", "dazeroDreadnought", "dazeroStarbase"}},
        {"zidevarad", {"zidevaradInterceptor", "zidevaradCruiser", "zidevaradDreadnought", "zidevaradStarbase"}},
        {"vedeviz", {"commonInterceptor", "commonCruiser", "vedevizDreadnought", "commonStarbase"}},
        {"ancient", {"ancientInterceptor", "", "galacticCenterStarbase", ""}},
        {"duduz", common},
        {"rerudo", common},
        {"terran_republic", common},
        {"terran_directorate", common},
        {"terran_federation", common},
        {"terran_conglomerate", common},
        {"terran_alliance", common},
        {"terran_union", common},
        {"", common},
        {"Zadur", common},  // names compare exactly
        {"ancients", common},
    };
    for (const auto& [species, expected] : table) {
        for (const auto& type : ShipType::all()) {
            // Needs an entry for every ship type; a row with fewer than four names would be read
            // past its end.
            const std::string& builderName = expected[static_cast<size_t>(type->index())];
            auto s = ship(type, species);
            std::string label = species + " " + type->toString();
            if (builderName.empty()) {
                EXPECT_EQ(s, nullptr) << label;
            } else {
                // The full blueprint is compared, because some builders differ in a single value:
                // zidevarad ships have the common parts and differ in cost, and the vedeviz
                // dreadnought adds one fixed source.
                expectBlueprint(s, builder(builderName).blueprint, label + " (" + builderName + ")");
            }
        }
    }
}

TEST_F(ShipFactoryTest, EveryCallBuildsANewBlueprintFromThePoolsParts) {
    auto a = ship(ShipType::Cruiser(), "duduz");
    auto b = ship(ShipType::Cruiser(), "duduz");
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->equals(Value(b)));
    // The three lists must be separate for each ship, or installing a part in one ship would
    // change every ship of that type.
    EXPECT_NE(a->shipParts(), b->shipParts());
    EXPECT_NE(a->basicShipParts(), b->basicShipParts());
    EXPECT_NE(a->immutableShipParts(), b->immutableShipParts());
    // The parts themselves are the same pool objects in both ships, so a part must not be changed
    // in place.
    for (int32_t i = 0; i < a->size(); ++i) EXPECT_EQ(a->shipPartAtIndex(i), b->shipPartAtIndex(i));
    EXPECT_EQ(a->immutableShipParts()->get(0).get(), b->immutableShipParts()->get(0).get());

    // Slot 5 is the cruiser's free sixth slot. Only ship a gets the extra hull; b keeps its empty
    // slot and its hull of 1, and the two stop being equal.
    a->setShipPart(ShipPartFactory::shipPartWithName("hull", *pool), 5);
    EXPECT_EQ(b->shipPartAtIndex(5), nullptr);
    EXPECT_EQ(b->hull(), 1);
    EXPECT_FALSE(a->equals(Value(b)));
}

TEST_F(ShipFactoryTest, SpeciesDifferences) {
    for (const auto& type : ShipType::all()) {
        // Zadur: one gauss shield and no free slot in every blueprint.
        auto zadur = ship(type, "zadur");
        auto printed = namesOf(zadur->basicShipParts());
        EXPECT_EQ(std::count(printed.begin(), printed.end(), "gauss-shield"), 1) << type->toString();
        // No free place is reported as null and not as an empty list.
        EXPECT_EQ(zadur->indexesOfFreePlaces(), nullptr) << type->toString();
        // Dazero: a computer token in every blueprint.
        auto fixed = namesOf(ship(type, "dazero")->immutableShipParts());
        EXPECT_EQ(std::count(fixed.begin(), fixed.end(), "1-computer"), 1) << type->toString();
        // Zidevarad: the common parts for one material less, so unequal.
        auto zidevarad = ship(type, "zidevarad");
        auto common = ship(type, "duduz");
        EXPECT_EQ(zidevarad->name(), common->name());
        // For example 2 instead of 3 for the interceptor, and 7 instead of 8 for the dreadnought.
        EXPECT_EQ(zidevarad->cost(), common->cost() - 1);
        EXPECT_EQ(namesOf(zidevarad->allShipParts()), namesOf(common->allShipParts()));
        // Name and parts agree, as checked above, so the cost must count in a ship's equality.
        EXPECT_FALSE(zidevarad->equals(Value(common)));
    }
    // The galactic centre lists one "2-source" part object twice.
    auto centre = ship(ShipType::Dreadnought(), "ancient");
    EXPECT_EQ(centre->immutableShipParts()->get(1).get(), centre->immutableShipParts()->get(2).get());
}

TEST_F(ShipFactoryTest, ANameMissingFromThePoolLeavesNone) {
    auto withoutHull = ArrayList::create();
    for (int32_t i = 0; i < pool->size(); ++i) {
        // Matches the whole name, so a part such as improved-hull would stay in the pool.
        if (pool->at(i)->name() != "hull") withoutHull->add(pool->at(i));
    }
    auto cruiser = factory->ship(*ShipType::Cruiser(), "duduz", *withoutHull);
    // The missing part leaves its slot empty and the others keep their places: electron-computer
    // is still at index 4. No error is raised, and the ship simply has hull 0 where the full pool
    // gives 1.
    EXPECT_EQ(namesOf(cruiser->basicShipParts()),
              (Names{"ion-cannon", "nuclear-source", "nuclear-drive", "free", "electron-computer", "free"}));
    EXPECT_EQ(cruiser->hull(), 0);
    EXPECT_EQ(ShipFactory::staticClass().qualifiedName(), "com.veltrane.model.ship::ShipFactory");
}
