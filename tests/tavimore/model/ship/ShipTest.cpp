/*
 * Checks how a blueprint answers from its three lists: the printed parts, the upgrades laid over
 * them slot by slot, and the fixed parts outside the slots. An upgrade covers the printed part in
 * its slot, and figures such as hull, power and weapons are worked out from the parts then visible
 * plus the fixed ones. The fixture builds blueprints from its own pool, so their parts can be
 * compared by pointer with parts found by name. Later tests change slots and lists step by step
 * and ask again, to show that the answers follow the current state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ShipPartTestSupport.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace tavimore::model::ship;
using namespace tavimore::model::ship::shippartability;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using quandrel::core::Node;
using runtime::Value;

namespace {

// GoogleTest makes a new fixture object for each test, and with it a new pool, so a changed part
// or list does not carry over into another test.
class ShipTest : public ::testing::Test {
protected:
    // Gives the pool's own object, the same one the blueprints hold, which is why tests may
    // compare it by pointer.
    ShipPartPtr part(const std::string& name) const { return ShipPartFactory::shipPartWithName(name, *pool); }
    // Blueprints made here share part objects through the pool, but each call returns a new
    // blueprint with slots of its own.
    ShipPtr blueprint(const std::shared_ptr<ShipType>& type, const std::string& species = "duduz") const {
        return Node::create<ShipFactory>()->ship(*type, species, *pool);
    }
    // A null entry becomes "free", so empty slots keep their position in the comparison. The list
    // itself must not be null.
    static std::vector<std::string> names(const orvik::collection::TypedListPtr<ShipPart>& parts) {
        std::vector<std::string> out;
        for (const auto& p : *parts) out.push_back(p ? p->name() : "free");
        return out;
    }
    // Fits any ability type with a damages getter. The filters return null when nothing matches,
    // so use this only where at least one hit is expected.
    template <class Ability>
    static std::vector<int32_t> damages(const orvik::collection::TypedListPtr<Ability>& abilities) {
        std::vector<int32_t> out;
        for (const auto& ability : *abilities) out.push_back(ability->damages());
        return out;
    }

    orvik::collection::TypedListPtr<ShipPart> pool = ship_test::basicPool();
};

}  // namespace

TEST_F(ShipTest, AnEmptyBlueprint) {
    // Without initialize the three lists exist but are empty, so the blueprint has no slots.
    Ship ship;
    EXPECT_EQ(ship.name(), "");
    EXPECT_EQ(ship.cost(), 0);
    EXPECT_EQ(ship.size(), 0);
    EXPECT_EQ(ship.immutableShipParts()->size(), 0);
    EXPECT_EQ(ship.basicShipParts()->size(), 0);
    EXPECT_EQ(ship.shipParts()->size(), 0);
    // Having no free slot is reported as null and not as an empty list, and the filters report no
    // match in the same way.
    EXPECT_EQ(ship.indexesOfFreePlaces(), nullptr);
    EXPECT_EQ(ship.filterWeaponAbilities(), nullptr);
    EXPECT_EQ(ship.speed(), 0);
    EXPECT_EQ(Ship::staticClass().qualifiedName(), "com.veltrane.model.ship::Ship");
}

TEST_F(ShipTest, InitializeDefaultsAndPadding) {
    Ship defaults;
    // Called without arguments, initialize changes the cost from 0 to -1 and makes 10 slots, which
    // are free because no printed parts are given.
    defaults.initialize();
    EXPECT_EQ(defaults.name(), "");
    EXPECT_EQ(defaults.cost(), -1);
    EXPECT_EQ(defaults.size(), 10);
    EXPECT_EQ(defaults.basicShipParts()->size(), 10);
    EXPECT_EQ(defaults.immutableShipParts()->size(), 0);
    EXPECT_EQ(defaults.indexesOfFreePlaces()->size(), 10);

    auto fixed = ArrayList::create();
    fixed->add(part("2-initiative"));
    auto printed = ArrayList::create();
    printed->add(part("hull"));
    Ship ship;
    // The cost and the number of slots follow the name. One printed part for 3 slots leaves two
    // entries to be filled with null.
    ship.initialize("Interceptor", 3, 3, fixed, printed);
    EXPECT_EQ(names(ship.basicShipParts()), (std::vector<std::string>{"hull", "free", "free"}));
    // Printed parts do not go into shipParts, which holds the upgrades, so its three entries start
    // as null.
    EXPECT_EQ(names(ship.shipParts()), (std::vector<std::string>{"free", "free", "free"}));
    EXPECT_EQ(names(ship.immutableShipParts()), (std::vector<std::string>{"2-initiative"}));
    // The blueprint's lists are its own.
    EXPECT_NE(ship.immutableShipParts(), fixed);
    EXPECT_NE(ship.basicShipParts(), printed);
    // Only the list is copied; its entry is still the same part object.
    EXPECT_EQ(ship.immutableShipParts()->get(0).get(), fixed->get(0).get());
}

TEST_F(ShipTest, TheCommonInterceptorWorkedExample) {
    auto ship = blueprint(ShipType::Interceptor());
    EXPECT_EQ(ship->speed(), 1);
    EXPECT_EQ(ship->initiative(), 3);
    EXPECT_EQ(ship->computers(), 0);
    EXPECT_EQ(ship->shields(), 0);
    EXPECT_EQ(ship->hull(), 0);
    EXPECT_EQ(ship->usedPower(), 2);
    EXPECT_EQ(ship->totalPower(), 3);
    // The base figures count the fixed parts alone. They give initiative 2 and no power, so the
    // remaining 1 of the total initiative of 3, and the whole total power of 3, come from the
    // slots.
    EXPECT_EQ(ship->baseInitiative(), 2);
    EXPECT_EQ(ship->baseSource(), 0);
    EXPECT_EQ(damages(ship->filterCannonAbilities()), (std::vector<int32_t>{1}));
    EXPECT_EQ(ship->filterMissileAbilities(), nullptr);
    // The result is null when no slot is free, so this has to hold before it is dereferenced.
    ASSERT_NE(ship->indexesOfFreePlaces(), nullptr);
    EXPECT_EQ(ship->indexesOfFreePlaces()->size(), 1);
    EXPECT_EQ(ship->indexesOfFreePlaces()->get(0).number(), 3);

    auto factory = Node::create<ShipPartFactory>();
    auto plasmaCannon = ShipPartFactory::shipPartWithName(
        "plasma-cannon", *factory->shipPartsForGameType(tavimore::model::GameType::Standard(), false));
    // The upgrade replaces the printed ion cannon in the count and does not join it: the damages
    // become 2, not 1 and 2, and the used power goes from 2 to 3.
    ship->setShipPart(plasmaCannon, 0);
    EXPECT_EQ(ship->shipPartAtIndex(0), plasmaCannon);
    EXPECT_EQ(ship->usedPower(), 3);
    EXPECT_EQ(damages(ship->filterCannonAbilities()), (std::vector<int32_t>{2}));
    // Withdrawing the upgrade brings the printed ion cannon back.
    ship->setShipPart(nullptr, 0);
    EXPECT_EQ(ship->shipPartAtIndex(0), part("ion-cannon"));
    EXPECT_EQ(ship->usedPower(), 2);
    EXPECT_EQ(damages(ship->filterCannonAbilities()), (std::vector<int32_t>{1}));
}

TEST_F(ShipTest, PartListsInWalkingOrder) {
    auto ship = blueprint(ShipType::Starbase());
    // Slots come in index order with the free one kept as an entry, and the fixed parts follow
    // after them.
    const std::vector<std::string> slots{"ion-cannon", "hull", "hull", "electron-computer", "free"};
    EXPECT_EQ(names(ship->allMutableShipParts()), slots);
    auto all = slots;
    all.insert(all.end(), {"4-initiative", "3-source"});
    EXPECT_EQ(names(ship->allShipParts()), all);

    // A given result list is appended to, not cleared, and returned.
    auto kept = std::make_shared<ShipPart>("kept");
    auto result = orvik::collection::TypedList<ShipPart>::create();
    result->add(kept);
    EXPECT_EQ(ship->allShipParts(result), result);
    // The 8 entries are the kept part, the 5 slots including the free one, and the 2 fixed parts.
    EXPECT_EQ(result->size(), 8);
    EXPECT_EQ(result->at(0), kept);
    EXPECT_EQ(ship->allMutableShipParts(result), result);
    // The 5 slots are appended once more: 8 + 5 = 13.
    EXPECT_EQ(result->size(), 13);
}

TEST_F(ShipTest, EveryListingCounts) {
    auto ship = blueprint(ShipType::Interceptor());
    auto factory = Node::create<ShipPartFactory>();
    auto supply = factory->shipPartsForGameType(tavimore::model::GameType::Standard(), false);
    auto plasmaMissile = ShipPartFactory::shipPartWithName("plasma-missile", *supply);
    auto improvedHull = ShipPartFactory::shipPartWithName("improved-hull", *supply);
    // Slot 3 is the interceptor's free slot, so after this no place is left.
    ship->setShipPart(plasmaMissile, 3);
    // One missile object listed twice is two dice.
    auto missiles = ship->filterMissileAbilities();
    EXPECT_EQ(damages(missiles), (std::vector<int32_t>{2, 2}));
    EXPECT_EQ(missiles->get(0).get(), missiles->get(1).get());
    // Cannons and missiles come together in slot order: 1 from the ion cannon in slot 0, then 2
    // and 2 from the missile part in slot 3.
    EXPECT_EQ(damages(ship->filterWeaponAbilities()), (std::vector<int32_t>{1, 2, 2}));
    EXPECT_EQ(ship->indexesOfFreePlaces(), nullptr);
    // One part in two slots counts twice.
    ship->setShipPart(improvedHull, 1);
    ship->setShipPart(improvedHull, 2);
    // Each improved hull gives 2. The two cover the printed parts in slots 1 and 2, which supplied
    // power and movement, so total power and speed fall to 0 below.
    EXPECT_EQ(ship->hull(), 4);
    EXPECT_EQ(ship->totalPower(), 0);
    EXPECT_EQ(ship->speed(), 0);

    // A plain weapon ability is a weapon but neither kind of die.
    auto marker = orvik::collection::TypedList<ShipPartAbility>::create();
    marker->add(std::make_shared<WeaponShipPartAbility>(0));
    // This also covers the ion cannon in slot 0, which is why the cannon filter then finds
    // nothing.
    ship->setShipPart(std::make_shared<ShipPart>("any-weapon", marker), 0);
    EXPECT_EQ(damages(ship->filterWeaponAbilities()), (std::vector<int32_t>{0, 2, 2}));
    EXPECT_EQ(ship->filterCannonAbilities(), nullptr);
}

// Fixed parts that give initiative are left out and the others keep their order. The interceptor's
// fixed parts give nothing but initiative, so its result is null.
TEST_F(ShipTest, FixedPartsWithoutInitiative) {
    EXPECT_EQ(names(blueprint(ShipType::Starbase())->filterImmutableShipPartsWithoutInitiativeParts()),
              (std::vector<std::string>{"3-source"}));
    EXPECT_EQ(blueprint(ShipType::Interceptor())->filterImmutableShipPartsWithoutInitiativeParts(), nullptr);
    EXPECT_EQ(names(blueprint(ShipType::Starbase(), "dazero")->filterImmutableShipPartsWithoutInitiativeParts()),
              (std::vector<std::string>{"1-computer", "5-source"}));
}

TEST_F(ShipTest, NoWeaponsMeansNoneFromEveryFilter) {
    auto ship = blueprint(ShipType::Cruiser());
    // The cruiser's weapon is the printed part in slot 0, and covering it with a hull part takes
    // it away from the filters.
    ship->setShipPart(part("hull"), 0);
    EXPECT_EQ(ship->filterWeaponAbilities(), nullptr);
    EXPECT_EQ(ship->filterCannonAbilities(), nullptr);
    EXPECT_EQ(ship->filterMissileAbilities(), nullptr);
}

TEST_F(ShipTest, CloneIsIndependentAndSharesTheParts) {
    auto ship = blueprint(ShipType::Cruiser());
    // The clone comes back as a more general type, so the cast is checked before the copy is used.
    auto copy = std::dynamic_pointer_cast<Ship>(ship->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->equals(Value(ship)));
    // The copy needs three lists of its own: with a shared slot list, the upgrade placed in slot 5
    // below would appear in the original too. The parts inside remain the same objects.
    EXPECT_NE(copy->shipParts(), ship->shipParts());
    EXPECT_NE(copy->basicShipParts(), ship->basicShipParts());
    EXPECT_NE(copy->immutableShipParts(), ship->immutableShipParts());
    EXPECT_EQ(copy->shipPartAtIndex(0), ship->shipPartAtIndex(0));
    EXPECT_EQ(copy->immutableShipParts()->get(0).get(), ship->immutableShipParts()->get(0).get());

    copy->setShipPart(part("hull"), 5);
    // The added hull part raises the copy from 1 to 2, while the original stays at 1 and keeps its
    // free slot.
    EXPECT_EQ(copy->hull(), 2);
    EXPECT_EQ(ship->hull(), 1);
    EXPECT_EQ(ship->shipPartAtIndex(5), nullptr);
    EXPECT_EQ(ship->indexesOfFreePlaces()->size(), 1);
    // An empty slot and an upgrade make two blueprints unequal.
    EXPECT_FALSE(copy->equals(Value(ship)));
    EXPECT_FALSE(ship->equals(Value(copy)));
}

TEST_F(ShipTest, Equality) {
    auto a = blueprint(ShipType::Dreadnought());
    // The second call builds another blueprint, so this equality has to come from the content.
    EXPECT_TRUE(a->equals(Value(blueprint(ShipType::Dreadnought()))));
    EXPECT_FALSE(a->equals(Value(blueprint(ShipType::Dreadnought(), "zidevarad"))));  // cost
    EXPECT_FALSE(a->equals(Value(blueprint(ShipType::Dreadnought(), "vedeviz"))));    // fixed parts
    EXPECT_FALSE(a->equals(Value(blueprint(ShipType::Cruiser()))));
    // Equal parts from another pool make an equal blueprint.
    auto fresh = Node::create<ShipFactory>()->ship(*ShipType::Dreadnought(), "duduz", *ship_test::basicPool());
    EXPECT_TRUE(a->equals(Value(fresh)));
    EXPECT_FALSE(a->equals(Value(nullptr)));
    // Having the same name is not enough: a part is not equal to a blueprint.
    EXPECT_FALSE(a->equals(Value(std::make_shared<ShipPart>("Dreadnought"))));
}

TEST_F(ShipTest, SlotIndexesOutsideTheBlueprint) {
    auto ship = blueprint(ShipType::Interceptor());
    // Four slots have the indexes 0 to 3, so 4 is the first one refused. Placing and reading a
    // part report it with the same message.
    EXPECT_ERROR(ship->setShipPart(part("hull"), 4), runtime::error::RangeError, "Index: 4, Size: 4");
    EXPECT_ERROR(ship->shipPartAtIndex(4), runtime::error::RangeError, "Index: 4, Size: 4");
    EXPECT_ERROR(ship->setShipPart(part("hull"), -1), runtime::error::RangeError, "Index: -1, Size: 4");
}

TEST_F(ShipTest, APartWithoutAbilityListIsAnError) {
    auto ship = blueprint(ShipType::Interceptor());
    // Placing such a part is accepted; the error comes when a query reaches its null ability list.
    ship->setShipPart(std::make_shared<ShipPart>(), 3);
    EXPECT_ERROR(ship->speed(), runtime::error::TypeError, "ship part '' has no ability list");
    EXPECT_ERROR(ship->filterCannonAbilities(), runtime::error::TypeError, "ship part '' has no ability list");
}

TEST_F(ShipTest, ACopyThroughACloningContext) {
    auto ship = blueprint(ShipType::Cruiser());
    orvik::object::CloningContext context;
    auto copy = orvik::object::ObjectUtil::clone(Value(ship), &context).as<Ship>();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, ship);
    EXPECT_TRUE(copy->equals(Value(ship)));
    EXPECT_NE(copy->shipParts(), ship->shipParts());
    // A copy made through a context also keeps the original parts and renews just the blueprint
    // and its lists.
    EXPECT_EQ(copy->shipPartAtIndex(0), ship->shipPartAtIndex(0));
    // The same blueprint met again in one copy is the same copy.
    EXPECT_EQ(orvik::object::ObjectUtil::clone(Value(ship), &context).get(), copy.get());
}

namespace {

// Builds a part around a new list of the given abilities and leaves the basic flag unset. The
// returned pointer can be placed in several slots or blueprints, which then share the part.
ShipPartPtr partOf(const std::string& name, std::initializer_list<ShipPartAbilityPtr> abilities) {
    auto list = orvik::collection::TypedList<ShipPartAbility>::create();
    for (const auto& a : abilities) list->add(a);
    return std::make_shared<ShipPart>(name, list);
}

}  // namespace

// A part's share is kept on the part, but every change of a blueprint's
// slots or lists shows in the next query, whichever way it is made.
TEST_F(ShipTest, StatisticsFollowEveryChangeOfTheBlueprint) {
    // This part carries a computer beside its cannon, so covering it must change two figures at
    // once. The hull part below lists two abilities of 1 and so counts as 2.
    auto cannon = partOf("c", {std::make_shared<CannonShipPartAbility>(1), std::make_shared<ComputerShipPartAbility>(1)});
    auto shield = partOf("s", {std::make_shared<ShieldShipPartAbility>(2)});
    auto hull = partOf("h", {std::make_shared<HullShipPartAbility>(1), std::make_shared<HullShipPartAbility>(1)});
    auto fixed = partOf("i", {std::make_shared<InitiativeBonusShipPartAbility>(3)});
    auto printed = ArrayList::create();
    printed->add(cannon);
    printed->add(hull);
    auto fixedParts = ArrayList::create();
    fixedParts->add(fixed);
    auto ship = std::make_shared<Ship>();
    // Three slots for two printed parts leave slot 2 free at the start.
    ship->initialize("Cruiser", 0, 3, fixedParts, printed);

    struct Stats {
        int32_t computers, shields, hull, initiative, cannons;
        bool operator==(const Stats&) const = default;
    };
    // Asks the blueprint again on each call, and also checks that hasCannonAbilities agrees with
    // whether the cannon filter returned a list.
    auto stats = [&] {
        auto cannons = ship->filterCannonAbilities();
        EXPECT_EQ(ship->hasCannonAbilities(), cannons != nullptr);
        return Stats{ship->computers(), ship->shields(), ship->hull(), ship->initiative(),
                     cannons ? cannons->size() : 0};
    };
    struct Step {
        const char* change;
        std::function<void()> apply;
        Stats expected;
    };
    // The steps build on one another, so their order matters. The numbers stand for computers,
    // shields, hull, initiative and cannons. Laying the shield over the cannon part turns 1, 0, 2,
    // 3, 1 into 0, 2, 2, 3, 0: computer and cannon vanish together and the shields rise by 2.
    const std::vector<Step> steps = {
        {"as built", [] {}, {1, 0, 2, 3, 1}},
        {"a shield upgraded over the cannon", [&] { ship->setShipPart(shield, 0); }, {0, 2, 2, 3, 0}},
        {"the hull placed in a second slot", [&] { ship->setShipPart(hull, 2); }, {0, 2, 4, 3, 0}},
        {"the shield withdrawn", [&] { ship->setShipPart(nullptr, 0); }, {1, 0, 4, 3, 1}},
        {"a printed part taken out of the list itself", [&] { ship->basicShipParts()->set(1, nullptr); },
         {1, 0, 2, 3, 1}},
        {"the fixed parts cleared", [&] { ship->immutableShipParts()->clear(); }, {1, 0, 2, 0, 1}},
        {"the cannon listed as an upgrade too", [&] { ship->setShipPart(cannon, 1); }, {2, 0, 2, 0, 2}},
    };
    // The figures are read after each step, so an answer held over from an earlier state fails at
    // the step that outdated it. At the end the slots show cannon, cannon and hull, which gives 2
    // computers, 2 cannons and hull 2.
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(stats(), step.expected) << step.change;
    }
    // The parts' own shares never changed: another blueprint reads them alike.
    auto other = std::make_shared<Ship>();
    auto again = ArrayList::create();
    again->add(hull);
    again->add(shield);
    // Null is accepted for the fixed parts and leaves the blueprint without any. The hull and
    // shield parts come from the first blueprint and must still count 2 each.
    other->initialize("Cruiser", 0, 2, nullptr, again);
    EXPECT_EQ(other->hull(), 2);
    EXPECT_EQ(other->shields(), 2);
    EXPECT_EQ(other->computers(), 0);
}

// A part without an ability list fails every query, not only the first.
TEST_F(ShipTest, APartWithoutAbilityListFailsEveryTime) {
    auto ship = blueprint(ShipType::Interceptor());
    ship->setShipPart(std::make_shared<ShipPart>("empty"), 3);
    // If a failed query left a partly added share on the part, the second round would get a number
    // where the error is expected.
    for (int32_t round = 0; round < 2; ++round) {
        EXPECT_ERROR(ship->hull(), runtime::error::TypeError, "ship part 'empty' has no ability list");
        // The printed ion cannon in slot 0 comes before the part without a list in slot 3, yet the
        // query still fails, so finding a cannon early must not hide the error.
        EXPECT_ERROR(ship->hasCannonAbilities(), runtime::error::TypeError, "ship part 'empty' has no ability list");
        EXPECT_ERROR(ship->filterWeaponAbilities(), runtime::error::TypeError, "ship part 'empty' has no ability list");
    }
}
