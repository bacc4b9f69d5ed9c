/*
 * Checks the species abilities as plain objects: their constructor values, their equality, how a
 * list finds them and what their class infos say. Equality goes through ObjectUtil on values
 * wrapped as runtime::Value, the form in which lists hold them too. The class test ties the C++
 * types to their registered names, their direct bases and whether they can be created by the
 * runtime. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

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
#include "runtime/ClassRegistry.h"

using namespace tavimore::model::speciesability;
using namespace tavimore::model::speciesability::coreability;
using orvik::object::ObjectUtil;
using runtime::Value;

namespace {

// Shortens the many comparisons below. The order of the arguments matters to the tests, which try
// some pairs both ways round.
bool equal(const Value& a, const Value& b) {
    return ObjectUtil::equals(a, b);
}

// Creates a T from the arguments and wraps it as a Value. T is named by the caller and the
// argument types are deduced, so make<ExploreSpeciesAbility>(1, 2) passes two ints on to the
// constructor.
template <class T, class... A>
Value make(A... args) {
    return Value(std::make_shared<T>(args...));
}

}  // namespace

// A number left out of the constructor reads as -1, which keeps an unset ability apart from one
// that was given 0.
TEST(SpeciesAbility, ArgumentsDefaultToMinusOne) {
    EXPECT_EQ(BuildSpeciesAbility().buildFactor(), -1);
    ExploreSpeciesAbility explore;
    EXPECT_EQ(explore.hexesToChoose(), -1);
    EXPECT_EQ(explore.sectorsToChoose(), -1);
    EXPECT_EQ(InfluenceSpeciesAbility().influenceFactor(), -1);
    EXPECT_EQ(ResearchSpeciesAbility().researchFactor(), -1);
    EXPECT_EQ(UpgradeSpeciesAbility().upgradeFactor(), -1);
    EXPECT_EQ(MoveSpeciesAbility().moveFactor(), -1);
    EXPECT_EQ(AncientShipBonusOnEndSpeciesAbility().perAncientShipsCount(), -1);
    EXPECT_EQ(SectorBonusOnEndSpeciesAbility().perSectorCount(), -1);
    EXPECT_EQ(ReputationOnStartSpeciesAbility().reputationOnStart(), -1);
}

// Where a constructor takes two numbers they differ, as in (1, 2), (1, 3) and (2, 4), so arguments
// stored in the wrong fields would be noticed.
TEST(SpeciesAbility, ValuesFromTheConstructor) {
    ExploreSpeciesAbility explore(1, 2);
    EXPECT_EQ(explore.hexesToChoose(), 1);
    EXPECT_EQ(explore.sectorsToChoose(), 2);
    AncientShipBonusOnEndSpeciesAbility ancient(1, 3);
    EXPECT_EQ(ancient.victoryPoints(), 1);
    EXPECT_EQ(ancient.perAncientShipsCount(), 3);
    SectorBonusOnEndSpeciesAbility sector(2, 4);
    EXPECT_EQ(sector.victoryPoints(), 2);
    EXPECT_EQ(sector.perSectorCount(), 4);
    EXPECT_EQ(ReputationOnStartSpeciesAbility(2).reputationOnStart(), 2);
    EXPECT_EQ(MoveSpeciesAbility(3).moveFactor(), 3);
}

// Two abilities are equal when their classes are the same and their fields match. Equal numbers do
// not make up for different classes, and classes without fields are told apart by class alone.
TEST(SpeciesAbility, EqualWhenOfOneClassWithEqualFields) {
    EXPECT_TRUE(equal(make<PassSpeciesAbility>(), make<PassSpeciesAbility>()));
    EXPECT_FALSE(equal(make<PassSpeciesAbility>(), make<TradeSpeciesAbility>()));
    // The pair above in reverse: neither side may accept the other, so the result does not depend
    // on which object is asked.
    EXPECT_FALSE(equal(make<TradeSpeciesAbility>(), make<PassSpeciesAbility>()));
    EXPECT_FALSE(equal(make<ColonizeSpeciesAbility>(), make<DiplomacySpeciesAbility>()));
    EXPECT_FALSE(equal(make<AncientAllySpeciesAbility>(), make<PopulationDestructionSpeciesAbility>()));
    EXPECT_TRUE(equal(make<AncientAllySpeciesAbility>(), make<AncientAllySpeciesAbility>()));
    // The same two numbers in swapped fields, which a comparison of sums or of unordered values
    // would miss.
    EXPECT_FALSE(equal(make<ExploreSpeciesAbility>(1, 2), make<ExploreSpeciesAbility>(2, 1)));
    EXPECT_TRUE(equal(make<ExploreSpeciesAbility>(1, 2), make<ExploreSpeciesAbility>(1, 2)));
    // Both hold the single value 1, so the class is the sole difference.
    EXPECT_FALSE(equal(make<UpgradeSpeciesAbility>(1), make<MoveSpeciesAbility>(1)));
    EXPECT_FALSE(equal(make<SectorBonusOnEndSpeciesAbility>(1, 1), make<AncientShipBonusOnEndSpeciesAbility>(1, 1)));
    EXPECT_FALSE(equal(make<SectorBonusOnEndSpeciesAbility>(1, 1), make<SectorBonusOnEndSpeciesAbility>(1, 2)));
    EXPECT_FALSE(equal(make<ReputationOnStartSpeciesAbility>(2), make<ReputationOnStartSpeciesAbility>(1)));
    // Calls equals directly with a Value that holds a number and no object; the answer is false
    // and not an error.
    EXPECT_FALSE(PassSpeciesAbility().equals(Value(1)));
}

// Equality looks at the current factor, not at the one given to the constructor: 2 and 3 differ,
// and after the setter turns 3 into 2 the same two objects are equal.
TEST(SpeciesAbility, BuildFactorIsTheOneValueThatChanges) {
    auto two = std::make_shared<BuildSpeciesAbility>(2);
    auto three = std::make_shared<BuildSpeciesAbility>(3);
    EXPECT_FALSE(equal(Value(two), Value(three)));
    three->setBuildFactor(2);
    EXPECT_TRUE(equal(Value(two), Value(three)));
}

// The list holds explore, build, move and pass at indexes 0 to 3. Searching by class and searching
// by value are both tried on it.
TEST(SpeciesAbility, FoundInAListByExactClass) {
    auto list = orvik::collection::ArrayList::create();
    list->add(make<ExploreSpeciesAbility>(1, 1));
    list->add(make<BuildSpeciesAbility>(2));
    list->add(make<MoveSpeciesAbility>(2));
    list->add(make<PassSpeciesAbility>());
    EXPECT_EQ(list->indexOfClass(&BuildSpeciesAbility::staticClass()), 1);
    EXPECT_EQ(list->indexOfClass(&PassSpeciesAbility::staticClass()), 3);
    // The explore, build, move and pass entries all derive from ActionSpeciesAbility, yet the base
    // is not found. indexOfClass matches the exact class, so a search by base class gives -1.
    EXPECT_EQ(list->indexOfClass(&ActionSpeciesAbility::staticClass()), -1);
    // Finds an equal ability, not the same object, as the argument is newly made. The build
    // ability at index 1 also holds 2 but is passed over because of its class.
    EXPECT_EQ(list->indexOf(make<MoveSpeciesAbility>(2)), 2);
}

// Compares the class info of the concrete abilities with a table of name and direct base. The
// names are also the ones used in stored documents, so changing one affects what can be read back.
TEST(SpeciesAbility, ClassesAndPackages) {
    struct Expected {
        // A reference, so that taking its address below gives the class info itself and not that
        // of a copy.
        const runtime::ClassInfo& info;
        const char* name;
        const runtime::ClassInfo& base;
    };
    const runtime::ClassInfo& action = ActionSpeciesAbility::staticClass();
    const runtime::ClassInfo& passive = SpeciesAbility::staticClass();
    const Expected classes[] = {
        {ExploreSpeciesAbility::staticClass(), "com.veltrane.model.speciesability::ExploreSpeciesAbility", action},
        {InfluenceSpeciesAbility::staticClass(), "com.veltrane.model.speciesability::InfluenceSpeciesAbility", action},
        {ResearchSpeciesAbility::staticClass(), "com.veltrane.model.speciesability::ResearchSpeciesAbility", action},
        {UpgradeSpeciesAbility::staticClass(), "com.veltrane.model.speciesability::UpgradeSpeciesAbility", action},
        {BuildSpeciesAbility::staticClass(), "com.veltrane.model.speciesability::BuildSpeciesAbility", action},
        {MoveSpeciesAbility::staticClass(), "com.veltrane.model.speciesability::MoveSpeciesAbility", action},
        {ColonizeSpeciesAbility::staticClass(), "com.veltrane.model.speciesability.coreability::ColonizeSpeciesAbility",
         action},
        {DiplomacySpeciesAbility::staticClass(),
         "com.veltrane.model.speciesability.coreability::DiplomacySpeciesAbility", action},
        {TradeSpeciesAbility::staticClass(), "com.veltrane.model.speciesability.coreability::TradeSpeciesAbility",
         action},
        {PassSpeciesAbility::staticClass(), "com.veltrane.model.speciesability.coreability::PassSpeciesAbility",
         action},
        {AncientAllySpeciesAbility::staticClass(), "com.veltrane.model.speciesability::AncientAllySpeciesAbility",
         passive},
        {AncientShipBonusOnEndSpeciesAbility::staticClass(),
         "com.veltrane.model.speciesability::AncientShipBonusOnEndSpeciesAbility", passive},
        {SectorBonusOnEndSpeciesAbility::staticClass(),
         "com.veltrane.model.speciesability::SectorBonusOnEndSpeciesAbility", passive},
        {PopulationDestructionSpeciesAbility::staticClass(),
         "com.veltrane.model.speciesability::PopulationDestructionSpeciesAbility", passive},
        {ReputationOnStartSpeciesAbility::staticClass(),
         "com.veltrane.model.speciesability::ReputationOnStartSpeciesAbility", passive},
    };
    for (const Expected& e : classes) {
        EXPECT_EQ(e.info.qualifiedName(), e.name);
        // Looking the name up in the registry must lead to the very same class info, since the
        // lookup is how a class is found from its name.
        EXPECT_EQ(runtime::ClassRegistry::instance().find(e.name), &e.info);
        // Compares the direct superclass, so a class moved from the action base to the passive
        // one, or given a step in between, fails here.
        EXPECT_EQ(e.info.superclass(), &e.base) << e.name;
        EXPECT_TRUE(e.info.canCreate()) << e.name;
    }
    // The bases are never made on their own.
    EXPECT_FALSE(action.canCreate());
    // Concrete classes can be created by the runtime while both bases cannot, though the bases
    // still have qualified names.
    EXPECT_FALSE(passive.canCreate());
    EXPECT_EQ(action.qualifiedName(), "com.veltrane.model.speciesability::ActionSpeciesAbility");
    EXPECT_EQ(passive.qualifiedName(), "com.veltrane.model.speciesability::SpeciesAbility");
}
