// Stored form of the species abilities.
#include <gtest/gtest.h>

#include <functional>

#include "tavimore/model/speciesability/AncientAllySpeciesAbility.h"
#include "tavimore/model/speciesability/AncientShipBonusOnEndSpeciesAbility.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/PopulationDestructionSpeciesAbility.h"
#include "tavimore/model/speciesability/ReputationOnStartSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/SectorBonusOnEndSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using namespace tavimore::model::speciesability;
using namespace tavimore::model::speciesability::coreability;
using runtime::Value;

namespace {

// One ability with its expected stored form. The tests below run over the same rows, so a row
// added to cases() is covered by both the key check and the round trip.
struct Case {
    Value ability;
    // Relative to the speciesability package, with a leading "coreability::" for classes of the
    // subpackage; qualified() turns it into the full name.
    const char* className;
    const char* members;  // in written order
};

// Builds new abilities on each call, so no test sees objects that another one used. Classes
// without stored fields expect "{}", and the members text is compact JSON without spaces because
// it is compared as text.
std::vector<Case> cases() {
    return {
        {Value(std::make_shared<ExploreSpeciesAbility>(1, 2)), "ExploreSpeciesAbility",
         R"({"hexesToChoose":1,"sectorsToChoose":2})"},
        {Value(std::make_shared<InfluenceSpeciesAbility>(2)), "InfluenceSpeciesAbility", R"({"influenceFactor":2})"},
        {Value(std::make_shared<ResearchSpeciesAbility>(1)), "ResearchSpeciesAbility", R"({"researchFactor":1})"},
        {Value(std::make_shared<UpgradeSpeciesAbility>(3)), "UpgradeSpeciesAbility", R"({"upgradeFactor":3})"},
        {Value(std::make_shared<BuildSpeciesAbility>(2)), "BuildSpeciesAbility", R"({"buildFactor":2})"},
        {Value(std::make_shared<MoveSpeciesAbility>(3)), "MoveSpeciesAbility", R"({"moveFactor":3})"},
        {Value(std::make_shared<ColonizeSpeciesAbility>()), "coreability::ColonizeSpeciesAbility", "{}"},
        {Value(std::make_shared<DiplomacySpeciesAbility>()), "coreability::DiplomacySpeciesAbility", "{}"},
        {Value(std::make_shared<TradeSpeciesAbility>()), "coreability::TradeSpeciesAbility", "{}"},
        {Value(std::make_shared<PassSpeciesAbility>()), "coreability::PassSpeciesAbility", "{}"},
        {Value(std::make_shared<AncientAllySpeciesAbility>()), "AncientAllySpeciesAbility", "{}"},
        {Value(std::make_shared<AncientShipBonusOnEndSpeciesAbility>(1, 1)), "AncientShipBonusOnEndSpeciesAbility",
         R"({"victoryPoints":1,"perAncientShipsCount":1})"},
        {Value(std::make_shared<SectorBonusOnEndSpeciesAbility>(1, 2)), "SectorBonusOnEndSpeciesAbility",
         R"({"victoryPoints":1,"perSectorCount":2})"},
        {Value(std::make_shared<PopulationDestructionSpeciesAbility>()), "PopulationDestructionSpeciesAbility", "{}"},
        {Value(std::make_shared<ReputationOnStartSpeciesAbility>(2)), "ReputationOnStartSpeciesAbility",
         R"({"_reputationOnStart":2})"},
    };
}

// Makes the stored class name from the short one. "MoveSpeciesAbility" becomes
// "com.veltrane.model.speciesability::MoveSpeciesAbility", and "coreability::PassSpeciesAbility"
// becomes "com.veltrane.model.speciesability.coreability::PassSpeciesAbility". Packages are joined
// by a dot, and "::" stands just before the class.
std::string qualified(const std::string& name) {
    const std::string core = "coreability::";
    // Searching backwards from position 0 can match at the very start alone, which makes this a
    // prefix test.
    if (name.rfind(core, 0) == 0) {
        return "com.veltrane.model.speciesability.coreability::" + name.substr(core.size());
    }
    return "com.veltrane.model.speciesability::" + name;
}

}  // namespace

// Pins the written form down to the text. A renamed field would still survive a round trip, since
// writer and reader would change together, but it fails here.
TEST(SpeciesAbilityStream, ExactKeysOfEveryAbility) {
    for (const Case& c : cases()) {
        auto doc = written(c.ability);
        const Json& rec = topRecord(doc);
        EXPECT_EQ(className(rec), qualified(c.className));
        // Same keys, same values, same order.
        EXPECT_EQ(text(members(rec)), c.members) << c.className;
    }
}

TEST(SpeciesAbilityStream, EveryAbilityReadsBackEqual) {
    for (const Case& c : cases()) {
        Value back = roundTrip(c.ability);
        // Guards the dereferences of back that follow.
        ASSERT_TRUE(back.isObject()) << c.className;
        EXPECT_EQ(&back.get()->getClass(), &c.ability.get()->getClass()) << c.className;
        // The equality below must hold between two separate objects, not for the original handed
        // back.
        EXPECT_NE(back.get(), c.ability.get());
        EXPECT_TRUE(orvik::object::ObjectUtil::equals(back, c.ability)) << c.className;
    }
}

// Reads hand-written documents, so the key is checked without the writer's help. The two differ in
// the underscore alone: with it the value 2 arrives, without it the read fails and the message
// names the key that was looked for.
TEST(SpeciesAbilityStream, ReputationOnStartKeepsItsUnderscore) {
    // The line breaks inside the raw string fall between JSON tokens, where white space has no
    // meaning. The global key "value" points by objectIndex 0 at the first and sole serialized
    // object.
    auto back = readDocument(R"({"serializedObjects": [{"className":
        "com.veltrane.model.speciesability::ReputationOnStartSpeciesAbility", "members": {"_reputationOnStart": 2}}],
        "globalKeys": {"value": {"objectIndex": 0}}})")
                    .cast<ReputationOnStartSpeciesAbility>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->reputationOnStart(), 2);
    EXPECT_ERROR(readDocument(R"({"serializedObjects": [{"className":
        "com.veltrane.model.speciesability::ReputationOnStartSpeciesAbility", "members": {"reputationOnStart": 2}}],
        "globalKeys": {"value": {"objectIndex": 0}}})"),
                 runtime::error::ArgumentError, "object for key '_reputationOnStart' does not exist");
}

// The same ability is put into the list twice, and both entries must come back as one object, not
// as two equal ones.
TEST(SpeciesAbilityStream, SharedAbilityStaysShared) {
    auto build = std::make_shared<BuildSpeciesAbility>(2);
    auto lists = orvik::collection::ArrayList::create();
    lists->add(Value(build));
    lists->add(Value(build));
    auto back = roundTripAs<orvik::collection::ArrayList>(Value(lists));
    auto first = back->getAs<BuildSpeciesAbility>(0);
    EXPECT_EQ(first, back->getAs<BuildSpeciesAbility>(1));
    // Changing the factor from 2 to 3 through the first entry has to show through the second,
    // which two separate copies would not do.
    first->setBuildFactor(3);
    EXPECT_EQ(back->getAs<BuildSpeciesAbility>(1)->buildFactor(), 3);
}
