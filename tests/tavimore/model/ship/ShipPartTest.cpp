/*
 * Checks the ship part abilities and the part that carries them: default values, class relations,
 * equality and hash codes. The ability tests run over tables of rows, first making objects by name
 * through the class registry, then comparing pairs through ObjectUtil. The part tests build their
 * ability lists with listOf and compare pointers where a list must be kept as given, and use
 * equals where content decides. Ability equality depends on which side is asked, so the order of
 * the two operands matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergyConsumptionShipPartAbility.h"
#include "tavimore/model/ship/shippartability/EnergySourceShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"

using namespace tavimore::model::ship;
using namespace tavimore::model::ship::shippartability;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::object::ObjectUtil;
using runtime::Value;

namespace {

// Makes a new typed list on each call, so two lists built from the same abilities are different
// objects and can be equal only by content.
orvik::collection::TypedListPtr<ShipPartAbility> listOf(std::initializer_list<Value> values) {
    auto list = orvik::collection::TypedList<ShipPartAbility>::create();
    for (const Value& v : values) list->add(v);
    return list;
}

}  // namespace

TEST(ShipPartAbility, ValuesAndTheReaderState) {
    struct Row {
        const char* className;
        // The getter has a different name from class to class, so a row brings a function that
        // casts the made object and calls the right one.
        std::function<int32_t(const Value&)> value;
    };
    // Each class made without a value holds -1 and reads back its one value.
    const Row rows[] = {
        {"WeaponShipPartAbility", [](const Value& v) { return v.as<WeaponShipPartAbility>()->damages(); }},
        {"CannonShipPartAbility", [](const Value& v) { return v.as<CannonShipPartAbility>()->damages(); }},
        {"MissileShipPartAbility", [](const Value& v) { return v.as<MissileShipPartAbility>()->damages(); }},
        {"ComputerShipPartAbility", [](const Value& v) { return v.as<ComputerShipPartAbility>()->hitBonus(); }},
        {"DriveShipPartAbility", [](const Value& v) { return v.as<DriveShipPartAbility>()->moveBonus(); }},
        {"EnergyConsumptionShipPartAbility",
         [](const Value& v) { return v.as<EnergyConsumptionShipPartAbility>()->energyConsumption(); }},
        {"EnergySourceShipPartAbility",
         [](const Value& v) { return v.as<EnergySourceShipPartAbility>()->energyProduction(); }},
        {"HullShipPartAbility", [](const Value& v) { return v.as<HullShipPartAbility>()->damageToAbsorb(); }},
        {"InitiativeBonusShipPartAbility",
         [](const Value& v) { return v.as<InitiativeBonusShipPartAbility>()->initiativeBonus(); }},
        {"ShieldShipPartAbility", [](const Value& v) { return v.as<ShieldShipPartAbility>()->protectionBonus(); }},
    };
    for (const Row& r : rows) {
        // The registry is asked by the qualified name, with two colons between package and class.
        // That package differs from the C++ namespace, so the name has to be spelled out here.
        const auto& clazz =
            runtime::ClassRegistry::instance().get(std::string("com.veltrane.model.ship.shippartability::") + r.className);
        Value made(clazz.create());
        EXPECT_EQ(r.value(made), -1) << r.className;
        EXPECT_TRUE(clazz.isSubclassOf(ShipPartAbility::staticClass())) << r.className;
    }
    EXPECT_EQ(CannonShipPartAbility(2).damages(), 2);
    EXPECT_EQ(ShieldShipPartAbility(3).protectionBonus(), 3);
    // Cannon and missile are siblings under the weapon class: a test against the weapon accepts
    // both, while a test against the cannon leaves missiles out.
    EXPECT_TRUE(CannonShipPartAbility::staticClass().isSubclassOf(WeaponShipPartAbility::staticClass()));
    EXPECT_TRUE(MissileShipPartAbility::staticClass().isSubclassOf(WeaponShipPartAbility::staticClass()));
    EXPECT_FALSE(MissileShipPartAbility::staticClass().isSubclassOf(CannonShipPartAbility::staticClass()));
}

TEST(ShipPartAbility, EqualityFollowsClassAndValue) {
    auto cannon2 = std::make_shared<CannonShipPartAbility>(2);
    struct Row {
        Value a;
        Value b;
        bool equal;
    };
    // The side asked checks that the other one is an instance of its own class and then compares
    // the value. So cannon 2 asked about weapon 2 says no, while weapon 2 asked about cannon 2
    // says yes. Swapping a and b in such a row turns the result around.
    const Row rows[] = {
        {cannon2, std::make_shared<CannonShipPartAbility>(2), true},
        {cannon2, std::make_shared<CannonShipPartAbility>(1), false},
        {cannon2, std::make_shared<MissileShipPartAbility>(2), false},
        {std::make_shared<MissileShipPartAbility>(2), cannon2, false},
        {cannon2, std::make_shared<WeaponShipPartAbility>(2), false},
        // A test for the weapon accepts either kind of die.
        {std::make_shared<WeaponShipPartAbility>(2), cannon2, true},
        {std::make_shared<ComputerShipPartAbility>(1), std::make_shared<DriveShipPartAbility>(1), false},
        {std::make_shared<HullShipPartAbility>(1), std::make_shared<HullShipPartAbility>(1), true},
        {std::make_shared<EnergySourceShipPartAbility>(3), std::make_shared<EnergyConsumptionShipPartAbility>(3), false},
        // The base carries nothing and equals any ability.
        {std::make_shared<ShipPartAbility>(), std::make_shared<ShieldShipPartAbility>(5), true},
        {std::make_shared<ShipPartAbility>(), std::make_shared<ShipPart>("hull"), false},
        {cannon2, nullptr, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(ObjectUtil::equals(rows[i].a, rows[i].b), rows[i].equal) << "row " << i;
    }
}

TEST(ShipPart, ConstructionKeepsTheGivenList) {
    auto abilities = listOf({std::make_shared<HullShipPartAbility>(1)});
    ShipPart part("hull", abilities, true);
    EXPECT_EQ(part.name(), "hull");
    // Compares pointers: the part holds the very list it was given and not a copy, so a later
    // change to that list would show in the part.
    EXPECT_EQ(part.shipPartAbilities(), abilities);
    EXPECT_TRUE(part.isBasicPart());
    part.setIsBasicPart(false);
    EXPECT_FALSE(part.isBasicPart());

    ShipPart empty;
    EXPECT_EQ(empty.name(), "");
    // A part made without arguments has a null list, not an empty one, so code that walks the
    // abilities has to allow for null.
    EXPECT_EQ(empty.shipPartAbilities(), nullptr);
    EXPECT_FALSE(empty.isBasicPart());
    EXPECT_EQ(empty.hashCode(), 0);
    EXPECT_EQ(ShipPart::staticClass().qualifiedName(), "com.veltrane.model.ship::ShipPart");
}

TEST(ShipPart, HashIsTheNameHash) {
    EXPECT_EQ(ShipPart("ion-cannon").hashCode(), 427790946);
    // Abilities and flag do not enter the hash. The number for hull comes from multiplying by 31
    // and adding the next character code: 104, then 104 * 31 + 117 = 3341, then 103679, then
    // 3214157.
    EXPECT_EQ(ShipPart("hull", listOf({std::make_shared<HullShipPartAbility>(1)}), true).hashCode(), 3214157);
    // The running value wraps at 32 bits, so a longer name can end up with a negative hash.
    EXPECT_EQ(ShipPart("plasma-missile").hashCode(), -253655141);
    // The general helper must reach the part's own hashCode and give the same number as the direct
    // call.
    EXPECT_EQ(ObjectUtil::hashCode(Value(std::make_shared<ShipPart>("hull"))), 3214157);
}

TEST(ShipPart, EqualityComparesNameAbilitiesAndFlag) {
    // Fresh abilities and a fresh list are made on each call, so the equality below cannot come
    // from shared pointers.
    auto ionCannon = [](bool basic) {
        return std::make_shared<ShipPart>("ion-cannon",
                                          listOf({std::make_shared<CannonShipPartAbility>(1),
                                                  std::make_shared<EnergyConsumptionShipPartAbility>(1)}),
                                          basic);
    };
    // A printed ion cannon and a supply one: same name and hash, not equal.
    EXPECT_EQ(ionCannon(true)->hashCode(), ionCannon(false)->hashCode());
    EXPECT_FALSE(ionCannon(true)->equals(Value(ionCannon(false))));
    EXPECT_TRUE(ionCannon(true)->equals(Value(ionCannon(true))));

    auto missile = std::make_shared<MissileShipPartAbility>(2);
    // One missile object listed twice is compared with two objects of the same value. The lists
    // match entry by entry through equals, so sharing plays no part in equality.
    auto shared = std::make_shared<ShipPart>("plasma-missile", listOf({missile, missile}));
    auto separate = std::make_shared<ShipPart>(
        "plasma-missile",
        listOf({std::make_shared<MissileShipPartAbility>(2), std::make_shared<MissileShipPartAbility>(2)}));
    EXPECT_TRUE(shared->equals(Value(separate)));
    auto oneDie = std::make_shared<ShipPart>("plasma-missile", listOf({missile}));
    // The number of listings counts: two dice differ from one, even though the same ability object
    // is behind them.
    EXPECT_FALSE(shared->equals(Value(oneDie)));
    auto renamed = std::make_shared<ShipPart>("ion-missile", listOf({missile, missile}));
    EXPECT_FALSE(shared->equals(Value(renamed)));
    // Name, count and the value 2 agree here, but a missile does not accept a cannon as its equal.
    auto cannons = std::make_shared<ShipPart>(
        "plasma-missile",
        listOf({std::make_shared<CannonShipPartAbility>(2), std::make_shared<CannonShipPartAbility>(2)}));
    EXPECT_FALSE(shared->equals(Value(cannons)));

    // Two null ability lists are equal, while a null list and an empty list are not.
    EXPECT_TRUE(ShipPart().equals(Value(std::make_shared<ShipPart>())));
    EXPECT_FALSE(ShipPart("hull").equals(
        Value(std::make_shared<ShipPart>("hull", orvik::collection::TypedList<ShipPartAbility>::create()))));
    // The argument has to be a part: a string with the part's name, or null, gives false and
    // raises no error.
    EXPECT_FALSE(ShipPart("hull").equals(Value("hull")));
    EXPECT_FALSE(ShipPart("hull").equals(Value(nullptr)));
}
