/*
 * Pins down the ship part catalogue that ShipPartFactory builds: which parts a game type gets, in
 * which order, with which abilities and basic flag. Tables of expected rows are compared with the
 * returned lists through expectCatalogue(), which also checks whether a part repeats one ability
 * object. Further tests cover object identity between requests, the lookup by name and the name
 * accessors. Several of them pick parts by position, so they depend on the order set down in the
 * tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ShipPartTestSupport.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model;
using namespace tavimore::model::ship;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using quandrel::core::Node;
using runtime::Value;
using ship_test::describeAbilities;

namespace {

// One expected part. The abilities are written as describeAbilities() prints them, kind and value,
// joined by ", " in list order, so a changed order fails like a changed value.
struct Row {
    const char* name;
    const char* abilities;
};

// Checks names and abilities in order, the basic flag of every part, and
// that a part lists one ability object several times only where `shared` names it.
void expectCatalogue(const orvik::collection::TypedListPtr<ShipPart>& list, const std::vector<Row>& rows, bool basic,
                     const std::set<std::string>& shared = {}) {
    // A failed ASSERT leaves only this helper, not the calling test, so later catalogues in the
    // same test are still checked.
    ASSERT_NE(list, nullptr);
    // Must hold before the loop, which uses the list's positions as indexes into rows.
    ASSERT_EQ(list->size(), static_cast<int32_t>(rows.size()));
    for (int32_t i = 0; i < list->size(); ++i) {
        const Row& row = rows[static_cast<size_t>(i)];
        const auto& part = list->at(i);
        EXPECT_EQ(part->name(), row.name) << "position " << i;
        EXPECT_EQ(describeAbilities(*part), row.abilities) << row.name;
        EXPECT_EQ(part->isBasicPart(), basic) << row.name;
        // Collecting addresses folds repeated objects into one. The plasma missile lists 2
        // abilities but has 1 distinct object, and 1 < 2 marks it as shared; the ion turret has 2
        // of 2 and is not.
        std::set<const runtime::Object*> distinct;
        const auto& abilities = *part->shipPartAbilities();
        for (const auto& ability : abilities) distinct.insert(ability.get());
        bool isShared = static_cast<int32_t>(distinct.size()) < abilities.size();
        // Works in both directions: unexpected sharing fails, and so does a part named in `shared`
        // whose abilities are separate objects.
        EXPECT_EQ(isShared, shared.count(row.name) == 1) << row.name;
    }
}

// The ten fixed parts, whose names start with their value. There is no source of 4.
const std::vector<Row>& fixedRows() {
    static const std::vector<Row> rows{
        {"1-initiative", "initiative 1"}, {"2-initiative", "initiative 2"}, {"3-initiative", "initiative 3"},
        {"4-initiative", "initiative 4"}, {"5-initiative", "initiative 5"}, {"1-source", "energy 1"},
        {"2-source", "energy 2"},         {"3-source", "energy 3"},         {"5-source", "energy 5"},
        {"1-computer", "computer 1"},
    };
    return rows;
}

// The 17 supply parts. Other tests rely on these positions: ion-cannon at 0, hull at 4 and
// plasma-missile at 6.
const std::vector<Row>& supplyRows() {
    static const std::vector<Row> rows{
        {"ion-cannon", "cannon 1, energy use 1"},
        {"electron-computer", "computer 1"},
        {"nuclear-drive", "drive 1, energy use 1, initiative 1"},
        {"nuclear-source", "energy 3"},
        {"hull", "hull 1"},
        {"plasma-cannon", "cannon 2, energy use 2"},
        {"plasma-missile", "missile 2, missile 2"},
        {"positron-computer", "computer 2, energy use 1, initiative 1"},
        {"gluon-computer", "computer 3, energy use 2, initiative 2"},
        {"antimatter-cannon", "cannon 4, energy use 4"},
        {"improved-hull", "hull 2"},
        {"gauss-shield", "shield 1"},
        {"phase-shield", "shield 2, energy use 1"},
        {"fusion-drive", "drive 2, energy use 2, initiative 2"},
        {"tachyon-drive", "drive 3, energy use 3, initiative 3"},
        {"fusion-source", "energy 6"},
        {"tachyon-source", "energy 9"},
    };
    return rows;
}

// The Standard discovery parts; the ion turret is fetched by its position 3 further down. Ability
// order is not uniform: the conformal drive has initiative before energy use, while the supply
// drives have it after.
const std::vector<Row>& discoveryRows() {
    static const std::vector<Row> rows{
        {"axion-computer", "computer 3"},
        {"hypergrid-source", "energy 11"},
        {"shard-hull", "hull 3"},
        {"ion-turret", "cannon 1, cannon 1, energy use 1"},
        {"conformal-drive", "drive 4, initiative 2, energy use 2"},
        {"flux-shield", "shield 3, energy use 2"},
    };
    return rows;
}

}  // namespace

// The flag passed in must come back as isBasicPart() on every part and change neither names nor
// abilities, so one table serves both calls.
TEST(ShipPartFactory, FixedPartList) {
    auto factory = Node::create<ShipPartFactory>();
    expectCatalogue(factory->immutableShipPartsForGameType(GameType::Standard(), true), fixedRows(), true);
    expectCatalogue(factory->immutableShipPartsForGameType(GameType::Standard(), false), fixedRows(), false);
}

TEST(ShipPartFactory, SupplyList) {
    auto factory = Node::create<ShipPartFactory>();
    expectCatalogue(factory->shipPartsForGameType(GameType::Standard(), true), supplyRows(), true, {"plasma-missile"});
    expectCatalogue(factory->shipPartsForGameType(GameType::Standard(), false), supplyRows(), false,
                    {"plasma-missile"});
}

// These requests take no basic flag, and the parts are expected to be non-basic. Supernova has a
// single part, a missile listed three times.
TEST(ShipPartFactory, DiscoveryLists) {
    auto factory = Node::create<ShipPartFactory>();
    expectCatalogue(factory->shipPartsFromDiscoveryForGameType(GameType::Standard()), discoveryRows(), false);
    expectCatalogue(factory->shipPartsFromDiscoveryForGameType(GameType::Supernova()),
                    {{"ion-missile", "missile 1, missile 1, missile 1"}}, false, {"ion-missile"});
}

TEST(ShipPartFactory, OneAbilityObjectListedSeveralTimes) {
    auto factory = Node::create<ShipPartFactory>();
    auto plasmaMissile = factory->shipPartsForGameType(GameType::Standard(), false)->at(6);
    const auto& twice = *plasmaMissile->shipPartAbilities();
    // Addresses are compared because equality would not tell the cases apart: two separate
    // missiles with the same value may count as equal.
    EXPECT_EQ(twice.get(0).get(), twice.get(1).get());
    auto ionMissile = factory->shipPartsFromDiscoveryForGameType(GameType::Supernova())->at(0);
    const auto& thrice = *ionMissile->shipPartAbilities();
    EXPECT_EQ(thrice.get(0).get(), thrice.get(1).get());
    EXPECT_EQ(thrice.get(1).get(), thrice.get(2).get());
    // The ion turret's two cannons are two objects.
    auto ionTurret = factory->shipPartsFromDiscoveryForGameType(GameType::Standard())->at(3);
    const auto& turret = *ionTurret->shipPartAbilities();
    EXPECT_NE(turret.get(0).get(), turret.get(1).get());
}

// A game type without a list gives null, not an empty list, and a null game type is treated the
// same way without an error. Callers have to test the result before using it.
TEST(ShipPartFactory, OtherGameTypesHaveNoList) {
    auto factory = Node::create<ShipPartFactory>();
    EXPECT_EQ(factory->immutableShipPartsForGameType(GameType::Supernova(), true), nullptr);
    EXPECT_EQ(factory->shipPartsForGameType(GameType::Supernova(), false), nullptr);
    EXPECT_EQ(factory->immutableShipPartsForGameType(nullptr, true), nullptr);
    EXPECT_EQ(factory->shipPartsForGameType(nullptr, true), nullptr);
    EXPECT_EQ(factory->shipPartsFromDiscoveryForGameType(nullptr), nullptr);
}

// Two requests give lists that are equal in value but share no list, part or ability objects, so
// changing a part from one request cannot reach the other.
TEST(ShipPartFactory, EveryRequestBuildsNewObjects) {
    auto factory = Node::create<ShipPartFactory>();
    auto first = factory->shipPartsForGameType(GameType::Standard(), true);
    auto second = factory->shipPartsForGameType(GameType::Standard(), true);
    EXPECT_TRUE(first->equals(Value(second)));
    // Holds the address of each part and each ability list met so far. Both lists stay alive
    // during the test, so an address cannot be reused and a repeat really means a shared object.
    std::set<const runtime::Object*> seen;
    for (const auto& list : {first, second}) {
        for (int32_t i = 0; i < list->size(); ++i) {
            const auto& part = list->at(i);
            // insert() returns false in .second for an address already present. With 17 parts in
            // each of two lists, 68 different addresses are expected.
            EXPECT_TRUE(seen.insert(part.get()).second);
            EXPECT_TRUE(seen.insert(part->shipPartAbilities().get()).second);
        }
    }
    // Abilities are compared pairwise between the lists instead of going into the set, because the
    // plasma missile rightly repeats one object within its own list and would fail there.
    for (int32_t k = 0; k < first->size(); ++k) {
        const auto& a = *first->at(k)->shipPartAbilities();
        const auto& b = *second->at(k)->shipPartAbilities();
        for (int32_t j = 0; j < a.size(); ++j) EXPECT_NE(a.at(j), b.at(j));
    }
    // Asked with and without the basic flag the lists differ part by part.
    auto upgrades = factory->shipPartsForGameType(GameType::Standard(), false);
    // Names and abilities are the same in both lists, as the supply test shows, so the basic flag
    // alone has to make the parts unequal.
    for (int32_t i = 0; i < first->size(); ++i) {
        EXPECT_FALSE(orvik::object::ObjectUtil::equals(first->get(i), upgrades->get(i))) << i;
    }
}

// The lookup returns the element of the given list itself, not a copy, and null when no name
// matches.
TEST(ShipPartFactory, ShipPartWithName) {
    auto factory = Node::create<ShipPartFactory>();
    auto supply = factory->shipPartsForGameType(GameType::Standard(), true);
    EXPECT_EQ(ShipPartFactory::shipPartWithName("hull", *supply), supply->at(4));
    EXPECT_EQ(ShipPartFactory::shipPartWithName("ion-cannon", *supply), supply->at(0));
    // This part exists in the catalogue but not in the supply list: only the list passed in is
    // searched.
    EXPECT_EQ(ShipPartFactory::shipPartWithName("1-initiative", *supply), nullptr);
    EXPECT_EQ(ShipPartFactory::shipPartWithName("warp-drive", *supply), nullptr);
    // The comparison is case-sensitive.
    EXPECT_EQ(ShipPartFactory::shipPartWithName("Hull", *supply), nullptr);
    EXPECT_EQ(ShipPartFactory::shipPartWithName("hull", *ArrayList::create()), nullptr);
    // The first part of the name wins.
    auto twice = ArrayList::create();
    // A part without abilities goes first, so the result shows which of the two parts named "hull"
    // was taken.
    twice->add(std::make_shared<ShipPart>("hull"));
    twice->add(supply->get(4));
    EXPECT_EQ(ShipPartFactory::shipPartWithName("hull", *twice), twice->getAs<ShipPart>(0));
}

// An element that is not a part stops the search with an error when it is reached; it is neither
// skipped nor taken as a mismatch.
TEST(ShipPartFactory, ShipPartWithNameRefusesWhatIsNoPart) {
    auto holes = ArrayList::create();
    holes->add(std::make_shared<ShipPart>("ion-cannon"));
    // The null sits between the two parts: a search for "ion-cannon" ends at 0 and never meets it,
    // while one for "hull" has to pass 1 on its way to 2.
    holes->add(nullptr);
    holes->add(std::make_shared<ShipPart>("hull"));
    // Only the elements before the match are looked at.
    EXPECT_EQ(ShipPartFactory::shipPartWithName("ion-cannon", *holes), holes->getAs<ShipPart>(0));
    EXPECT_ERROR(ShipPartFactory::shipPartWithName("hull", *holes), runtime::error::TypeError,
                 "list element 1 is not a ShipPart");
    auto texts = ArrayList::create();
    // A plain string equal to the wanted name still does not count as a part.
    texts->add("hull");
    EXPECT_ERROR(ShipPartFactory::shipPartWithName("hull", *texts), runtime::error::TypeError,
                 "list element 0 is not a ShipPart");
}

// A name occurring twice would hide the second part from shipPartWithName(), which stops at the
// first match.
TEST(ShipPartFactory, TheBlueprintPoolHoldsEveryNameOnce) {
    auto pool = ship_test::basicPool();
    // 27 is the size of the fixed and supply tables together, 10 + 17.
    ASSERT_EQ(pool->size(), 27);
    std::set<std::string> names;
    for (int32_t i = 0; i < pool->size(); ++i) {
        const auto& part = pool->at(i);
        names.insert(part->name());
        EXPECT_TRUE(part->isBasicPart());
    }
    // The set drops repeats, so 27 names from 27 parts means that no two share one.
    EXPECT_EQ(names.size(), 27u);
}

// Ties the 34 accessors to the literal names in the catalogue tables, in the same order: fixed,
// supply, discovery, Supernova.
TEST(ShipPartFactory, NameAccessors) {
    // The pairs hold references, so the accessors must return references to strings that are still
    // alive when the loop below reads them.
    const std::pair<const std::string&, const char*> rows[] = {
        {ShipPartFactory::initiative1ShipPart(), "1-initiative"},
        {ShipPartFactory::initiative2ShipPart(), "2-initiative"},
        {ShipPartFactory::initiative3ShipPart(), "3-initiative"},
        {ShipPartFactory::initiative4ShipPart(), "4-initiative"},
        {ShipPartFactory::initiative5ShipPart(), "5-initiative"},
        {ShipPartFactory::source1ShipPart(), "1-source"},
        {ShipPartFactory::source2ShipPart(), "2-source"},
        {ShipPartFactory::source3ShipPart(), "3-source"},
        {ShipPartFactory::source5ShipPart(), "5-source"},
        {ShipPartFactory::computer1ShipPart(), "1-computer"},
        {ShipPartFactory::ionCannonShipPart(), "ion-cannon"},
        {ShipPartFactory::electronComputerShipPart(), "electron-computer"},
        {ShipPartFactory::nuclearDriveShipPart(), "nuclear-drive"},
        {ShipPartFactory::nuclearSourceShipPart(), "nuclear-source"},
        {ShipPartFactory::hullShipPart(), "hull"},
        {ShipPartFactory::plasmaCannonShipPart(), "plasma-cannon"},
        {ShipPartFactory::plasmaMissileShipPart(), "plasma-missile"},
        {ShipPartFactory::positronComputerShipPart(), "positron-computer"},
        {ShipPartFactory::gluonComputerShipPart(), "gluon-computer"},
        {ShipPartFactory::antimatterCannonShipPart(), "antimatter-cannon"},
        {ShipPartFactory::improvedHullShipPart(), "improved-hull"},
        {ShipPartFactory::gaussShieldShipPart(), "gauss-shield"},
        {ShipPartFactory::phaseShieldShipPart(), "phase-shield"},
        {ShipPartFactory::fusionDriveShipPart(), "fusion-drive"},
        {ShipPartFactory::tachyonDriveShipPart(), "tachyon-drive"},
        {ShipPartFactory::fusionSourceShipPart(), "fusion-source"},
        {ShipPartFactory::tachyonSourceShipPart(), "tachyon-source"},
        {ShipPartFactory::axionComputerShipPart(), "axion-computer"},
        {ShipPartFactory::hypergridSourceShipPart(), "hypergrid-source"},
        {ShipPartFactory::shardHullShipPart(), "shard-hull"},
        {ShipPartFactory::ionTurretShipPart(), "ion-turret"},
        {ShipPartFactory::conformalDriveShipPart(), "conformal-drive"},
        {ShipPartFactory::fluxShieldShipPart(), "flux-shield"},
        {ShipPartFactory::ionMissileShipPart(), "ion-missile"},
    };
    for (const auto& [accessor, name] : rows) EXPECT_EQ(accessor, name);
    // The reported class name has its own package path, which does not follow the C++ namespace,
    // so it is checked as a literal.
    EXPECT_EQ(ShipPartFactory::staticClass().qualifiedName(), "com.veltrane.model.ship::ShipPartFactory");
}
