// Stream forms of ship parts, abilities and blueprints.
#include <gtest/gtest.h>

#include <string>

#include "ShipPartTestSupport.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipFactory.h"
#include "tavimore/model/ship/ShipPartFactory.h"
#include "tavimore/model/ship/ShipType.h"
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
#include "runtime/ClassInfo.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace tavimore::model;
using namespace tavimore::model::ship;
using namespace tavimore::model::ship::shippartability;
using namespace stream_test_support;
using orvik::collection::ArrayList;
using orvik::collection::ArrayListPtr;
using orvik::object::ObjectOutputStream;
using quandrel::core::Node;
using runtime::Value;

// Writes an ability, checks the exact text of its members and reads it back. For cannon 2 the
// expected text is {"damages":2}; for the base ability, whose key is null, it is {}.
TEST(ShipStream, EveryAbilityWritesItsOneKey) {
    struct Row {
        Value ability;
        const char* className;
        const char* key;  // null: no key
        // Not used when the key is null.
        int32_t value;
    };
    const Row rows[] = {
        {std::make_shared<ShipPartAbility>(), "ShipPartAbility", nullptr, 0},
        {std::make_shared<WeaponShipPartAbility>(0), "WeaponShipPartAbility", "damages", 0},
        {std::make_shared<CannonShipPartAbility>(2), "CannonShipPartAbility", "damages", 2},
        {std::make_shared<MissileShipPartAbility>(1), "MissileShipPartAbility", "damages", 1},
        {std::make_shared<ComputerShipPartAbility>(3), "ComputerShipPartAbility", "hitBonus", 3},
        {std::make_shared<DriveShipPartAbility>(4), "DriveShipPartAbility", "moveBonus", 4},
        {std::make_shared<EnergyConsumptionShipPartAbility>(2), "EnergyConsumptionShipPartAbility",
         "energyConsumption", 2},
        {std::make_shared<EnergySourceShipPartAbility>(11), "EnergySourceShipPartAbility", "energyProduction", 11},
        {std::make_shared<HullShipPartAbility>(3), "HullShipPartAbility", "damageToAbsorb", 3},
        {std::make_shared<InitiativeBonusShipPartAbility>(5), "InitiativeBonusShipPartAbility", "initiativeBonus", 5},
        {std::make_shared<ShieldShipPartAbility>(2), "ShieldShipPartAbility", "protectionBonus", 2},
    };
    for (const Row& r : rows) {
        auto doc = written(r.ability);
        const Json& rec = topRecord(doc);
        EXPECT_EQ(className(rec), std::string("com.veltrane.model.ship.shippartability::") + r.className);
        std::string expected = r.key ? "{\"" + std::string(r.key) + "\":" + std::to_string(r.value) + "}" : "{}";
        EXPECT_EQ(text(members(rec)), expected) << r.className;
        Value back = roundTrip(r.ability);
        ASSERT_TRUE(back.isObject()) << r.className;
        // Compares the class objects because equals accepts subclasses: a base ability that came
        // back as a shield would still call itself equal.
        EXPECT_EQ(&back.object()->getClass(), &r.ability.object()->getClass()) << r.className;
        // Asked from both sides, as equality is not symmetric: weapon 2 accepts cannon 2, but
        // cannon 2 does not accept weapon 2.
        EXPECT_TRUE(r.ability.as<ShipPartAbility>()->equals(back)) << r.className;
        EXPECT_TRUE(back.as<ShipPartAbility>()->equals(r.ability)) << r.className;
    }
}

TEST(ShipStream, ShipPartKeysAndHash) {
    auto factory = Node::create<ShipPartFactory>();
    // The test relies on the ion cannon being at index 0 of the supply parts, which the name check
    // below confirms.
    auto part = factory->shipPartsForGameType(GameType::Standard(), true)->at(0);
    auto doc = written(Value(part));
    const Json& rec = topRecord(doc);
    // Comparing vectors fixes the order of the keys as well as their names. The hash is not among
    // them, so a part read back has to arrive at it again from its name.
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"name", "shipPartAbilities", "isBasicPart"}));
    EXPECT_EQ(text(member(rec, "name")), R"("ion-cannon")");
    EXPECT_EQ(text(member(rec, "isBasicPart")), "true");
    // The member is a reference to the list's own record, which has to be followed before the
    // class can be read. The typed list appears there under the plain ArrayList name.
    EXPECT_EQ(className(record(doc, member(rec, "shipPartAbilities"))), "orvik.collection::ArrayList");

    auto back = roundTrip(Value(part)).as<ShipPart>();
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(part)));
    EXPECT_EQ(back->hashCode(), part->hashCode());
    EXPECT_TRUE(back->isBasicPart());

    // The null ability list must come back as null and not as an empty list, because those two
    // make parts unequal.
    auto empty = roundTrip(Value(std::make_shared<ShipPart>())).as<ShipPart>();
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->name(), "");
    EXPECT_EQ(empty->shipPartAbilities(), nullptr);
    EXPECT_EQ(empty->hashCode(), 0);
}

TEST(ShipStream, EveryCatalogueListRoundTrips) {
    auto factory = Node::create<ShipPartFactory>();
    // Supply and fixed parts are listed with the basic flag on and off. The discovery call takes
    // no flag and is made for two game types instead.
    const orvik::collection::TypedListPtr<ShipPart> lists[] = {
        factory->immutableShipPartsForGameType(GameType::Standard(), true),
        factory->immutableShipPartsForGameType(GameType::Standard(), false),
        factory->shipPartsForGameType(GameType::Standard(), true),
        factory->shipPartsForGameType(GameType::Standard(), false),
        factory->shipPartsFromDiscoveryForGameType(GameType::Standard()),
        factory->shipPartsFromDiscoveryForGameType(GameType::Supernova()),
    };
    for (const auto& list : lists) {
        // A typed list is read back as a plain ArrayList, so the entries below are fetched with
        // getAs, which names the expected type.
        auto back = roundTrip(Value(list)).as<ArrayList>();
        ASSERT_TRUE(back);
        EXPECT_TRUE(back->equals(Value(list)));
        for (int32_t i = 0; i < list->size(); ++i) {
            auto part = back->getAs<ShipPart>(i);
            EXPECT_EQ(part->hashCode(), list->at(i)->hashCode());
            // List equality already compares the parts, but ability equality may accept a
            // subclass. The text names the exact class and value of the abilities and so closes
            // that gap.
            EXPECT_EQ(ship_test::describeAbilities(*part), ship_test::describeAbilities(*list->at(i)));
        }
    }
}

TEST(ShipStream, AnAbilityListedSeveralTimesStaysOneObject) {
    auto factory = Node::create<ShipPartFactory>();
    // Depends on catalogue order: the part at index 6 must be the one that lists a single missile
    // ability twice.
    auto plasmaMissile = factory->shipPartsForGameType(GameType::Standard(), false)->at(6);
    auto doc = written(Value(plasmaMissile));
    // Two references are followed, from the part to its list record and from there to the array
    // record, which holds the entries under their indexes as keys.
    const Json& abilityList = record(doc, member(topRecord(doc), "shipPartAbilities"));
    const Json& data = record(doc, member(abilityList, "elementData"));
    EXPECT_EQ(text(member(data, "0")), text(member(data, "1")));  // one record, referred to twice

    auto back = roundTrip(Value(plasmaMissile)).as<ShipPart>();
    ASSERT_TRUE(back);
    const auto& twice = *back->shipPartAbilities();
    // Stops the test on another size, since the next lines read entries 0 and 1.
    ASSERT_EQ(twice.size(), 2);
    // Compares pointers, so two separate missiles of equal value would fail here.
    EXPECT_EQ(twice.at(0), twice.at(1));
    EXPECT_EQ(static_cast<const MissileShipPartAbility&>(*twice.at(0)).damages(), 2);

    auto ionMissile = factory->shipPartsFromDiscoveryForGameType(GameType::Supernova())->at(0);
    auto thrice = roundTrip(Value(ionMissile)).as<ShipPart>()->shipPartAbilities();
    ASSERT_EQ(thrice->size(), 3);
    // Takes the first and the last of the three listings, again by pointer.
    EXPECT_EQ(thrice->at(0), thrice->at(2));

    // Two abilities that are only equal stay two objects.
    auto ionTurret = factory->shipPartsFromDiscoveryForGameType(GameType::Standard())->at(3);
    auto turret = roundTrip(Value(ionTurret)).as<ShipPart>()->shipPartAbilities();
    // Merging equal abilities while writing or reading would make these pointers the same and fail
    // the test.
    EXPECT_NE(turret->at(0), turret->at(1));
}

TEST(ShipStream, ShipKeys) {
    auto ship = Node::create<ShipFactory>()->ship(*ShipType::Interceptor(), "duduz", *ship_test::basicPool());
    auto doc = written(Value(ship));
    const Json& rec = topRecord(doc);
    // The keys cover the name, the cost and three part lists. Figures such as speed or hull are
    // not written, so a blueprint read back has to work them out from its lists.
    EXPECT_EQ(memberKeys(rec),
              (std::vector<std::string>{"name", "cost", "immutableShipParts", "basicShipParts", "shipParts"}));
    EXPECT_EQ(text(member(rec, "name")), R"("Interceptor")");
    EXPECT_EQ(text(member(rec, "cost")), "3");
    EXPECT_EQ(className(record(doc, member(rec, "shipParts"))), "orvik.collection::ArrayList");
}

// Writes a pool and three blueprints built from it to one stream, then checks that the copies
// share parts with each other just as the originals did.
TEST(ShipStream, BlueprintsRoundTripWithTheirSharing) {
    auto pool = ship_test::basicPool();
    auto factory = Node::create<ShipFactory>();
    auto cruiser = factory->ship(*ShipType::Cruiser(), "duduz", *pool);
    auto dreadnought = factory->ship(*ShipType::Dreadnought(), "duduz", *pool);
    auto centre = factory->ship(*ShipType::Dreadnought(), "ancient", *pool);
    auto parts = Node::create<ShipPartFactory>();
    // This part comes from a separate supply list made with the flag off, so it is not the pool's
    // object and enters the stream through the cruiser.
    auto upgrade = ShipPartFactory::shipPartWithName("plasma-missile",
                                                     *parts->shipPartsForGameType(GameType::Standard(), false));
    // Slot 5 is the cruiser's free slot and slot 0 covers the printed ion cannon, so one part
    // object now sits in two slots.
    cruiser->setShipPart(upgrade, 5);
    cruiser->setShipPart(upgrade, 0);

    // Using one output for the four objects is what lets sharing survive: a part met under an
    // earlier key is referred to again. With a stream for each object, the blueprints would come
    // back with parts of their own.
    ObjectOutputStream output;
    output.writeObject(Value(pool), "pool");
    output.writeObject(Value(cruiser), "cruiser");
    output.writeObject(Value(dreadnought), "dreadnought");
    output.writeObject(Value(centre), "centre");
    auto input = reread(output);
    auto poolBack = input->readObjectAs<ArrayList>("pool");
    auto cruiserBack = input->readObjectAs<Ship>("cruiser");
    auto dreadnoughtBack = input->readObjectAs<Ship>("dreadnought");
    auto centreBack = input->readObjectAs<Ship>("centre");
    // The checks below dereference these pointers, so the test stops if one could not be read as
    // its type.
    ASSERT_TRUE(poolBack && cruiserBack && dreadnoughtBack && centreBack);

    EXPECT_TRUE(cruiserBack->equals(Value(cruiser)));
    EXPECT_TRUE(dreadnoughtBack->equals(Value(dreadnought)));
    EXPECT_TRUE(centreBack->equals(Value(centre)));
    EXPECT_EQ(cruiserBack->usedPower(), cruiser->usedPower());
    // Two slots with two missile listings each give 4 dice, although a single missile object
    // stands behind them.
    EXPECT_EQ(cruiserBack->filterMissileAbilities()->size(), 4);
    // New part objects, shared as before: with the pool, between blueprints and between slots.
    auto hull = ShipPartFactory::shipPartWithName("hull", *poolBack);
    EXPECT_NE(hull, ShipPartFactory::shipPartWithName("hull", *pool));
    EXPECT_EQ(cruiserBack->shipPartAtIndex(3), hull);
    EXPECT_EQ(dreadnoughtBack->shipPartAtIndex(4), hull);
    EXPECT_EQ(dreadnoughtBack->shipPartAtIndex(5), hull);
    // Slots 0 and 5 were given the same upgrade object and must still point at one object.
    EXPECT_EQ(cruiserBack->shipParts()->get(0).get(), cruiserBack->shipParts()->get(5).get());
    EXPECT_EQ(centreBack->immutableShipParts()->get(1).get(), centreBack->immutableShipParts()->get(2).get());
    // Slots keep their none entries, so the free slot is still free.
    EXPECT_EQ(dreadnoughtBack->indexesOfFreePlaces()->size(), 1);
    // The lists read become the blueprint's own: an upgrade shows at once.
    cruiserBack->setShipPart(nullptr, 0);
    // With the upgrade withdrawn, slot 0 falls back to the printed part from basicShipParts.
    EXPECT_EQ(cruiserBack->shipPartAtIndex(0)->name(), "ion-cannon");
}

// The ship's shipParts entry is an explicit null, while its two other lists refer to record 1, an
// empty ArrayList backed by the zero length array in record 2. A blueprint needs its lists, so
// reading must end in an error, whereas a part with a null ability list can be read.
TEST(ShipStream, ABlueprintWithoutItsListsIsRefused) {
    EXPECT_ERROR(readDocument(R"({"serializedObjects": [
        {"className": "com.veltrane.model.ship::Ship", "members": {"name": "Cruiser", "cost": 5,
            "immutableShipParts": {"objectIndex": 1}, "basicShipParts": {"objectIndex": 1},
            "shipParts": {"thisIsANullObject": true}}},
        {"className": "orvik.collection::ArrayList", "members": {"size": 0, "elementData": {"objectIndex": 2}}},
        {"className": "Array", "members": {"arrLength": 0}}],
        "globalKeys": {"value": {"objectIndex": 0}}})"),
                 runtime::error::TypeError, "value for key 'shipParts' is not a list");
}
