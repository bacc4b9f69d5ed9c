/*
 * Exercises cloning and equality of player species profiles, mostly on profiles taken from a
 * species factory. Each of those tests builds its own factory, so edits to a profile's abilities
 * or ship designs do not reach another test. One helper clones without a context, and another
 * turns a species-specific profile into its base class by way of the stream format, giving the
 * equality tests a pair that differs in class alone. Pointer comparison tells shared objects from
 * copied ones, and value equality is used where a copy is expected.
 */
#include <gtest/gtest.h>

#include "tavimore/model/ResourceType.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesTestSupport.h"
#include "tavimore/model/species/profile/DuduzProfile.h"
#include "tavimore/model/species/profile/ZidevaradProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructureType.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "support/StreamTestSupport.h"

using namespace tavimore::model;
using namespace tavimore::model::species;
using namespace tavimore::model::speciesability;
using orvik::object::ObjectUtil;
using runtime::Value;
using species_test_support::makeSpeciesFactory;
using species_test_support::playerProfile;

namespace {

// The cast is static and checks nothing at run time; the first clone test confirms the class
// through getClass(). A null context leaves nowhere to record the clone, a case that
// CloneRecordsItselfWithAGivenContext covers.
PlayerSpeciesProfilePtr cloneOf(const PlayerSpeciesProfile& profile) {
    return std::static_pointer_cast<PlayerSpeciesProfile>(profile.clone(nullptr));
}

// The same profile read back as a plain PlayerSpeciesProfile.
PlayerSpeciesProfilePtr asPlainProfile(const PlayerSpeciesProfilePtr& profile) {
    using namespace stream_test_support;
    auto doc = written(Value(profile));
    // The class name in the top record decides which type the reader creates, so changing it
    // before reading yields the base class while the other members stay as written. The raw string
    // keeps its inner double quotes as part of the member's value.
    setMember(doc, editableTopRecord(doc), "className", R"("com.veltrane.model.species::PlayerSpeciesProfile")");
    return readDocument(doc).cast<PlayerSpeciesProfile>();
}

}  // namespace

TEST(PlayerSpeciesProfile, EmptyProfile) {
    // Constructed directly, so no factory has filled it in. The influence index is 0 here, whereas
    // the zidevarad profile used below has -1.
    PlayerSpeciesProfile profile;
    EXPECT_EQ(profile.name(), "");
    EXPECT_EQ(profile.startInfluenceIndex(), 0);
    EXPECT_EQ(profile.colonyShips(), 0);
    EXPECT_EQ(profile.startSectors(), nullptr);
    EXPECT_EQ(profile.speciesAbilities(), nullptr);
    EXPECT_EQ(profile.technologies(), nullptr);
    EXPECT_EQ(profile.tradeAttribute(), nullptr);
    EXPECT_EQ(profile.reputationPattern(), nullptr);
    // Lookups by type must work with no entry stored: a design comes back as null, a limit or
    // fleet count as 0.
    for (const auto& type : ship::ShipType::all()) {
        EXPECT_EQ(profile.shipDesignForType(*type), nullptr);
        EXPECT_EQ(profile.shipsLimitForType(*type), 0);
        EXPECT_EQ(profile.beginShipsForType(*type), 0);
    }
    for (const auto& type : ResourceType::all()) EXPECT_EQ(profile.resourcesForType(*type), 0);
    EXPECT_EQ(profile.spacesStructureForType(*structure::SpaceStructureType::Orbital()), nullptr);
}

// The source holds Explore, Influence, Research, Upgrade, Build, Move at indexes 0 to 5. In the
// clone Move shifts from 5 to 4 and a new Build ends the list at 5, so a fixed index means
// different abilities in the two lists.
TEST(PlayerSpeciesProfile, CloneListsItsOwnBuildAbilityLast) {
    auto factory = makeSpeciesFactory();
    auto source = playerProfile(*factory, "zidevarad");
    auto copy = cloneOf(*source);
    EXPECT_EQ(&copy->getClass(), &PlayerSpeciesProfile::staticClass());
    EXPECT_EQ(copy->name(), "zidevarad");

    const auto& abilities = copy->speciesAbilities();
    // A wrong size ends the test here, before the fixed indexes below are read.
    ASSERT_EQ(abilities->size(), 6);
    EXPECT_TRUE(abilities->get(0).is<ExploreSpeciesAbility>());
    EXPECT_TRUE(abilities->get(1).is<InfluenceSpeciesAbility>());
    EXPECT_TRUE(abilities->get(2).is<ResearchSpeciesAbility>());
    EXPECT_TRUE(abilities->get(3).is<UpgradeSpeciesAbility>());
    EXPECT_TRUE(abilities->get(4).is<MoveSpeciesAbility>());
    auto build = abilities->getAs<BuildSpeciesAbility>(5);
    EXPECT_EQ(build->buildFactor(), 3);
    // All abilities but Build are the source's objects.
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(abilities->get(i).get(), source->speciesAbilities()->at(i).get());
    EXPECT_EQ(abilities->get(4).get(), source->speciesAbilities()->at(5).get());

    // A previewed "nanorobots" research or upgrade leaves the source as it was.
    build->setBuildFactor(4);
    // Build sits at 4 in the source and at 5 in the clone. Still reading 3 after the clone was set
    // to 4 proves there are two objects.
    EXPECT_EQ(source->speciesAbilities()->getAs<BuildSpeciesAbility>(4)->buildFactor(), 3);
    const auto& interceptor = *ship::ShipType::Interceptor();
    auto sourcePart = source->shipDesignForType(interceptor)->shipPartAtIndex(0);
    // Slot 0 of the clone's design is emptied and then refilled, and the source must show neither
    // write. The part put in is the source's own object: the designs have to be separate, not
    // their parts.
    copy->shipDesignForType(interceptor)->setShipPart(nullptr, 0);
    copy->shipDesignForType(interceptor)->setShipPart(source->shipDesignForType(interceptor)->shipPartAtIndex(1), 0);
    EXPECT_EQ(source->shipDesignForType(interceptor)->shipPartAtIndex(0), sourcePart);
    EXPECT_NE(copy->shipDesignForType(interceptor), source->shipDesignForType(interceptor));
}

TEST(PlayerSpeciesProfile, CloneSharesEverythingElse) {
    auto factory = makeSpeciesFactory();
    auto source = playerProfile(*factory, "zidevarad");
    auto copy = cloneOf(*source);
    // Equal pointers mean the clone holds the source's own objects, so a change made inside one of
    // them through the clone would show in the source too.
    EXPECT_EQ(copy->technologies(), source->technologies());
    EXPECT_EQ(copy->startSectors(), source->startSectors());
    EXPECT_EQ(copy->tradeAttribute(), source->tradeAttribute());
    EXPECT_EQ(copy->reputationPattern(), source->reputationPattern());
    EXPECT_EQ(copy->populationPattern(), source->populationPattern());
    EXPECT_EQ(copy->influencePattern(), source->influencePattern());
    EXPECT_EQ(copy->technologyTrackPattern(), source->technologyTrackPattern());
    EXPECT_EQ(copy->startInfluenceIndex(), -1);
    EXPECT_EQ(copy->colonyShips(), 3);
    for (const auto& type : structure::SpaceStructureType::all()) {
        EXPECT_EQ(copy->spacesStructureForType(*type), source->spacesStructureForType(*type));
    }
    for (const auto& type : ResourceType::all()) {
        EXPECT_EQ(copy->resourcesForType(*type), source->resourcesForType(*type));
    }
    for (const auto& type : ship::ShipType::all()) {
        EXPECT_EQ(copy->beginShipsForType(*type), source->beginShipsForType(*type));
        EXPECT_EQ(copy->shipsLimitForType(*type), source->shipsLimitForType(*type));
        // Designs are compared by content because the clone has its own, as the previous test
        // shows for the Interceptor.
        EXPECT_TRUE(ObjectUtil::equals(Value(copy->shipDesignForType(*type)), Value(source->shipDesignForType(*type))));
    }
    // The ability order differs, so the copy equals its source in neither direction.
    EXPECT_FALSE(copy->equals(Value(source)));
    EXPECT_FALSE(source->equals(Value(copy)));
}

TEST(PlayerSpeciesProfile, CloneRecordsItselfWithAGivenContext) {
    auto factory = makeSpeciesFactory();
    auto source = playerProfile(*factory, "duduz");
    orvik::object::CloningContext context;
    auto copy = source->clone(&context);
    EXPECT_EQ(context.fetchClone(Value(source)).get(), copy.get());
}

// The receiver accepts an argument of its own class or a derived one. The plain profile therefore
// equals the DuduzProfile, but not the reverse, although their contents match; swapping receiver
// and argument can change the answer.
TEST(PlayerSpeciesProfile, ClassTestIsOneSided) {
    auto factory = makeSpeciesFactory();
    auto duduz = playerProfile(*factory, "duduz");
    auto plain = asPlainProfile(duduz);
    ASSERT_EQ(&plain->getClass(), &PlayerSpeciesProfile::staticClass());
    EXPECT_TRUE(plain->equals(Value(duduz)));
    EXPECT_FALSE(duduz->equals(Value(plain)));
    EXPECT_TRUE(duduz->equals(Value(duduz)));
}

TEST(PlayerSpeciesProfile, EqualityLooksAtEveryField) {
    auto factory = makeSpeciesFactory();
    auto duduz = playerProfile(*factory, "duduz");
    // A second factory is needed: the same one would hand out the same object again, and the edits
    // below would then change both sides at once.
    auto other = makeSpeciesFactory()->speciesProfileForName("duduz");
    EXPECT_TRUE(duduz->equals(Value(other)));
    // A raised build factor, a changed design.
    duduz->speciesAbilities()->getAs<BuildSpeciesAbility>(4)->setBuildFactor(3);
    EXPECT_FALSE(duduz->equals(Value(other)));
    // Duduz starts with a build factor of 2, so going from 3 back to 2 restores equality and shows
    // that the factor alone made the difference.
    duduz->speciesAbilities()->getAs<BuildSpeciesAbility>(4)->setBuildFactor(2);
    EXPECT_TRUE(duduz->equals(Value(other)));
    auto initiative = duduz->shipDesignForType(*ship::ShipType::Interceptor())->immutableShipParts()->at(0);
    duduz->shipDesignForType(*ship::ShipType::Starbase())->setShipPart(initiative, 0);
    EXPECT_FALSE(duduz->equals(Value(other)));
    EXPECT_FALSE(duduz->equals(Value(nullptr)));
    EXPECT_FALSE(duduz->equals(Value(1)));
}
