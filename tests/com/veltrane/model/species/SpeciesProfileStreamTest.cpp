// Stored form of the species profiles.
#include <gtest/gtest.h>

#include "com/veltrane/model/GameType.h"
#include "com/veltrane/model/ModelStreamSupport.h"
#include "com/veltrane/model/species/PlayerSpeciesProfile.h"
#include "com/veltrane/model/species/SpeciesTestSupport.h"
#include "com/veltrane/model/species/profile/AncientProfile.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace model_stream_test;
using namespace com::veltrane::model;
using namespace com::veltrane::model::species;
using orvik::collection::ArrayList;
using orvik::object::ObjectUtil;
using runtime::Value;
using species_test_support::makeSpeciesFactory;
using species_test_support::playerProfile;

namespace {

// The order matters, because the tests compare this list with the record's keys as a sequence.
// Arrays are stored flat, one key per slot with the index at the end, so four ship designs give
// shipsDesigns0 to shipsDesigns3.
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

// Runs over the profiles the factory offers for the standard game, so a species added there is
// covered without a change here. The trace names the profile that failed.
TEST(SpeciesProfileStream, EveryProfileReadsBackEqualAndOfItsClass) {
    auto factory = makeSpeciesFactory();
    for (const Value& v : *factory->allSpeciesProfilesForGameType("", GameType::Standard())) {
        SCOPED_TRACE(v.cast<SpeciesProfile>()->name());
        Value back = roundTrip(v);
        ASSERT_TRUE(back.isObject());
        // The result has to be a new object. Without this check, a round trip that handed back its
        // own input would pass the two checks that follow.
        EXPECT_NE(back.get(), v.get());
        // Class infos are compared by address, which demands the very same class and not just a
        // related one with equal content.
        EXPECT_EQ(&back.get()->getClass(), &v.get()->getClass());
        EXPECT_TRUE(ObjectUtil::equals(back, v));
    }
}

TEST(SpeciesProfileStream, PlayableKeysInOrder) {
    auto factory = makeSpeciesFactory();
    auto zidevarad = playerProfile(*factory, "zidevarad");
    Json doc = written(Value(zidevarad));
    const Json& rec = topRecord(doc);
    // The stored class name joins package and class with "::", while the parts of the package are
    // joined with dots.
    EXPECT_EQ(rec.at("className"), "com.veltrane.model.species.profile::ZidevaradProfile");
    EXPECT_EQ(memberKeys(rec), playableKeys());
    const Json& members = rec.at("members");
    EXPECT_EQ(members.at("name"), "zidevarad");
    EXPECT_EQ(members.at("resources0"), 3);
    EXPECT_EQ(members.at("fleetLimit2"), 2);
    EXPECT_EQ(members.at("startInfluenceIndex"), -1);
    EXPECT_EQ(members.at("colonyShips"), 3);
    // Index 0 is the monolith, index 1 the orbital.
    const Json& monolith = record(doc, members.at("spaceStructures0"));
    EXPECT_EQ(monolith.at("className"), "com.veltrane.model.structure::MonolithStructure");
    EXPECT_EQ(monolith.at("members").at("cost"), 8);
    const Json& orbital = record(doc, members.at("spaceStructures1"));
    EXPECT_EQ(orbital.at("className"), "com.veltrane.model.structure::OrbitalStructure");
    EXPECT_EQ(orbital.at("members").at("cost"), 4);
}

// An ancient profile has none of the playable members, so its record ends after the name and the
// four ship designs. Empty design slots are still written, as null markers, which keeps the set of
// keys the same whatever is filled in.
TEST(SpeciesProfileStream, AncientProfileWritesTheBaseKeysOnly) {
    auto factory = makeSpeciesFactory();
    auto ancient = factory->speciesProfileForName("ancient");
    Json doc = written(Value(ancient));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(rec.at("className"), "com.veltrane.model.species.profile::AncientProfile");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"name", "shipsDesigns0", "shipsDesigns1", "shipsDesigns2",
                                                         "shipsDesigns3"}));
    EXPECT_EQ(rec.at("members").at("shipsDesigns1"), nullMarker());
    EXPECT_EQ(rec.at("members").at("shipsDesigns3"), nullMarker());
    EXPECT_EQ(record(doc, rec.at("members").at("shipsDesigns0")).at("className"), "com.veltrane.model.ship::Ship");
    auto back = roundTripAs<profile::AncientProfile>(Value(ancient));
    EXPECT_TRUE(back->equals(Value(ancient)));
    // A null marker must come back as a null design, not as an error or an empty ship.
    EXPECT_EQ(back->shipDesignForType(*ship::ShipType::Cruiser()), nullptr);
}

// Cloning gives a PlayerSpeciesProfile rather than an object of a species class, so the record
// carries the plain class name. Reading it back must give that same class, with the content
// intact.
TEST(SpeciesProfileStream, ACloneIsStoredAsAPlainProfile) {
    auto factory = makeSpeciesFactory();
    auto copy = playerProfile(*factory, "dazero")->clone(nullptr);
    Json doc = written(Value(copy));
    EXPECT_EQ(topRecord(doc).at("className"), "com.veltrane.model.species::PlayerSpeciesProfile");
    auto back = roundTripAs<PlayerSpeciesProfile>(Value(copy));
    EXPECT_EQ(&back->getClass(), &PlayerSpeciesProfile::staticClass());
    EXPECT_TRUE(back->equals(Value(copy)));
}

// Unset members are written too: the keys are the full playable list, with a null marker where the
// abilities would be. This matters because the reader rejects a record that lacks a key, as the
// test of damaged documents shows.
TEST(SpeciesProfileStream, AnEmptyProfileReadsBackEqual) {
    auto empty = std::make_shared<PlayerSpeciesProfile>();
    Json doc = written(Value(empty));
    EXPECT_EQ(memberKeys(topRecord(doc)), playableKeys());
    EXPECT_EQ(topRecord(doc).at("members").at("speciesAbilities"), nullMarker());
    auto back = roundTripAs<PlayerSpeciesProfile>(Value(empty));
    EXPECT_TRUE(back->equals(Value(empty)));
    EXPECT_EQ(back->speciesAbilities(), nullptr);
}

// Both profiles go into one list, hence into one document. Objects shared between them must be
// stored once and be shared again after reading, instead of turning into two equal copies.
TEST(SpeciesProfileStream, ProfilesOfOneDocumentShareTheirObjects) {
    auto factory = makeSpeciesFactory();
    auto both = std::make_shared<ArrayList>();
    both->add(factory->speciesProfileForName("vedeviz"));
    both->add(factory->speciesProfileForName("zadur"));
    auto back = roundTripAs<ArrayList>(Value(both));
    auto vedeviz = back->getAs<PlayerSpeciesProfile>(0);
    auto zadur = back->getAs<PlayerSpeciesProfile>(1);
    // "gauss-shield" is one technology object, in memory and in the stream.
    EXPECT_EQ(vedeviz->technologies()->get(1).get(), zadur->technologies()->get(1).get());
    // The sharing holds within what was read: the technology is a new object, not the one the
    // factory's profile holds.
    EXPECT_NE(vedeviz->technologies()->get(1).get(),
              playerProfile(*factory, "vedeviz")->technologies()->get(1).get());
}

TEST(SpeciesProfileStream, DamagedDocuments) {
    auto factory = makeSpeciesFactory();
    Json doc = written(Value(factory->speciesProfileForName("rerudo")));
    // The top object is found through the index stored under globalKeys, not by assuming a fixed
    // place in serializedObjects. The reference points into doc, so a change made through it
    // damages doc itself.
    auto& members = doc.at("serializedObjects")
                        .at(doc.at("globalKeys").at("value").at("objectIndex").get<size_t>())
                        .at("members");
    // Works on a copy, which leaves doc whole for the second case. The member record has to be
    // looked up again, since the reference above belongs to doc.
    Json missing = doc;
    auto& missingMembers = missing.at("serializedObjects")
                               .at(missing.at("globalKeys").at("value").at("objectIndex").get<size_t>())
                               .at("members");
    missingMembers.erase("colonyShips");
    EXPECT_ERROR(readDocument(missing.dump()), runtime::error::ArgumentError,
                 "object for key 'colonyShips' does not exist");

    // The key stays present and its value is valid in itself, but it is no list. This gets past
    // the check for a missing key and reaches the check of the type.
    members["speciesAbilities"] = members.at("reputationPattern");
    EXPECT_ERROR(readDocument(doc.dump()), runtime::error::TypeError,
                 "value for key 'speciesAbilities' is not a list");
}
