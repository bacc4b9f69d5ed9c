// Stored form of the species profiles.
#include <gtest/gtest.h>

#include "tavimore/model/GameType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesTestSupport.h"
#include "tavimore/model/species/profile/AncientProfile.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using namespace tavimore::model;
using namespace tavimore::model::species;
using orvik::collection::ArrayList;
using orvik::object::ObjectUtil;
using runtime::Value;
using species_test_support::makeSpeciesFactory;
using species_test_support::playerProfile;

namespace {

// The expected member names of a stored playable profile, in written order. Two tests compare the
// whole vector with memberKeys, so a key that is added, dropped, renamed or moved in the stream
// fails both of them. The list is a function static, built on the first call and handed out by
// reference afterwards.
const std::vector<std::string>& playableKeys() {
    static const std::vector<std::string> keys = {
        "name",           "shipsDesigns0",       "shipsDesigns1",       "shipsDesigns2",
        "shipsDesigns3",  "resources0",          "resources1",          "resources2",
        "populationIndexes0", "populationIndexes1", "populationIndexes2", "beginFleet0",
        "beginFleet1",    "beginFleet2",         "beginFleet3",         "fleetLimit0",
        "fleetLimit1",    "fleetLimit2",         "fleetLimit3",         "startInfluenceIndex",
        "startSectors",   "colonyShips",         "speciesAbilities",    "technologies",
        "tradeAttribute", "spaceStructures0",    "spaceStructures1",    "reputationPattern",
        "populationPattern", "influencePattern", "technologyTrackPattern"};
    return keys;
}

}  // namespace

// Takes the profiles the factory lists for the standard game type and sends them one by one
// through write and read. SCOPED_TRACE puts the profile's name into a failure message, since the
// loop body is the same for all of them.
TEST(SpeciesProfileStream, EveryProfileReadsBackEqualAndOfItsClass) {
    auto factory = makeSpeciesFactory();
    for (const Value& v : *factory->allSpeciesProfilesForGameType("", GameType::Standard())) {
        SCOPED_TRACE(v.cast<SpeciesProfile>()->name());
        Value back = roundTrip(v);
        // Has to stop the test on failure, because the next lines dereference what back holds.
        ASSERT_TRUE(back.isObject());
        // Different addresses show that a new object was read, so the equality below is not an
        // object compared with itself.
        EXPECT_NE(back.get(), v.get());
        // Class infos are compared by address, so a profile that came back as its base class would
        // fail here even with equal fields.
        EXPECT_EQ(&back.get()->getClass(), &v.get()->getClass());
        EXPECT_TRUE(ObjectUtil::equals(back, v));
    }
}

TEST(SpeciesProfileStream, PlayableKeysInOrder) {
    auto factory = makeSpeciesFactory();
    auto zidevarad = playerProfile(*factory, "zidevarad");
    // Kept in a local because record() below needs the whole document again to follow references
    // out of the top record.
    auto doc = written(Value(zidevarad));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.species.profile::ZidevaradProfile");
    EXPECT_EQ(memberKeys(rec), playableKeys());
    // text() gives the JSON text of a value, so a string carries its quotes while numbers such as
    // 3 or -1 stand bare.
    EXPECT_EQ(text(member(rec, "name")), R"("zidevarad")");
    EXPECT_EQ(text(member(rec, "resources0")), "3");
    EXPECT_EQ(text(member(rec, "fleetLimit2")), "2");
    EXPECT_EQ(text(member(rec, "startInfluenceIndex")), "-1");
    EXPECT_EQ(text(member(rec, "colonyShips")), "3");
    // Index 0 is the monolith, index 1 the orbital.
    const Json& monolith = record(doc, member(rec, "spaceStructures0"));
    EXPECT_EQ(className(monolith), "com.veltrane.model.structure::MonolithStructure");
    EXPECT_EQ(text(member(monolith, "cost")), "8");
    // A structure is held in the profile's members as a reference, and record() looks up the
    // record it points to. The class name and the cost are then checked on that record.
    const Json& orbital = record(doc, member(rec, "spaceStructures1"));
    EXPECT_EQ(className(orbital), "com.veltrane.model.structure::OrbitalStructure");
    EXPECT_EQ(text(member(orbital, "cost")), "4");
}

// An ancient profile stores the name and four ship design slots, with none of the further keys of
// a playable profile. Slots 1 and 3 are empty and slots 0 and 2 refer to ships.
TEST(SpeciesProfileStream, AncientProfileWritesTheBaseKeysOnly) {
    auto factory = makeSpeciesFactory();
    auto ancient = factory->speciesProfileForName("ancient");
    auto doc = written(Value(ancient));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.species.profile::AncientProfile");
    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"name", "shipsDesigns0", "shipsDesigns1", "shipsDesigns2",
                                                         "shipsDesigns3"}));
    // An empty slot still writes its key, with the null marker as value, so the set of keys does
    // not depend on which designs exist.
    EXPECT_EQ(text(member(rec, "shipsDesigns1")), nullMarker());
    EXPECT_EQ(text(member(rec, "shipsDesigns3")), nullMarker());
    EXPECT_EQ(className(record(doc, member(rec, "shipsDesigns0"))), "com.veltrane.model.ship::Ship");
    EXPECT_EQ(className(record(doc, member(rec, "shipsDesigns2"))), "com.veltrane.model.ship::Ship");
    auto back = roundTripAs<profile::AncientProfile>(Value(ancient));
    EXPECT_TRUE(back->equals(Value(ancient)));
    EXPECT_EQ(back->shipDesignForType(*ship::ShipType::Cruiser()), nullptr);
}

// Cloning gives up the named profile class: the copy is written under PlayerSpeciesProfile itself
// and is read back as exactly that class.
TEST(SpeciesProfileStream, ACloneIsStoredAsAPlainProfile) {
    auto factory = makeSpeciesFactory();
    auto copy = playerProfile(*factory, "dazero")->clone(nullptr);
    EXPECT_EQ(className(topRecord(written(Value(copy)))), "com.veltrane.model.species::PlayerSpeciesProfile");
    auto back = roundTripAs<PlayerSpeciesProfile>(Value(copy));
    EXPECT_EQ(&back->getClass(), &PlayerSpeciesProfile::staticClass());
    EXPECT_TRUE(back->equals(Value(copy)));
}

// A default-constructed profile writes the full key list too, and its missing ability list is
// stored as null. It has to come back as null and not as an empty list.
TEST(SpeciesProfileStream, AnEmptyProfileReadsBackEqual) {
    auto empty = std::make_shared<PlayerSpeciesProfile>();
    auto doc = written(Value(empty));
    EXPECT_EQ(memberKeys(topRecord(doc)), playableKeys());
    EXPECT_EQ(text(member(topRecord(doc), "speciesAbilities")), nullMarker());
    auto back = roundTripAs<PlayerSpeciesProfile>(Value(empty));
    EXPECT_TRUE(back->equals(Value(empty)));
    EXPECT_EQ(back->speciesAbilities(), nullptr);
}

TEST(SpeciesProfileStream, ProfilesOfOneDocumentShareTheirObjects) {
    auto factory = makeSpeciesFactory();
    auto both = ArrayList::create();
    both->add(factory->speciesProfileForName("vedeviz"));
    both->add(factory->speciesProfileForName("zadur"));
    // Both profiles go through in one list and so in one document. That is what lets an object
    // they share be restored as one object.
    auto back = roundTripAs<ArrayList>(Value(both));
    auto vedeviz = back->getAs<PlayerSpeciesProfile>(0);
    auto zadur = back->getAs<PlayerSpeciesProfile>(1);
    // "gauss-shield" is one technology object, in memory and in the stream.
    EXPECT_EQ(vedeviz->technologies()->get(1).get(), zadur->technologies()->get(1).get());
    // The restored technology is shared between the two read profiles but is not the factory's own
    // object.
    EXPECT_NE(vedeviz->technologies()->get(1).get(),
              playerProfile(*factory, "vedeviz")->technologies()->get(1).get());
}

// Starts from one valid document and damages a fresh copy per case, so the cases do not affect
// each other. The expected messages name the key at fault.
TEST(SpeciesProfileStream, DamagedDocuments) {
    auto factory = makeSpeciesFactory();
    const auto doc = written(Value(factory->speciesProfileForName("rerudo")));

    auto missing = doc;
    eraseMember(editableMembers(editableTopRecord(missing)), "colonyShips");
    EXPECT_ERROR(readDocument(missing), runtime::error::ArgumentError, "object for key 'colonyShips' does not exist");

    auto notAList = doc;
    Json& members = editableMembers(editableTopRecord(notAList));
    // Puts the value stored for reputationPattern under speciesAbilities. The key is still
    // present, so the reader gets past the lookup and fails on the type, with TypeError in place
    // of ArgumentError.
    setMember(notAList, members, "speciesAbilities", at(members, "reputationPattern"));
    EXPECT_ERROR(readDocument(notAList), runtime::error::TypeError, "value for key 'speciesAbilities' is not a list");
}
