// Upgrade schedules: the cache keys, the common entry shared by most
// species, and the lists each of the four schedules takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AIDesignDataTestSupport.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"

using namespace ai_design_test_support;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeScheduleFactory;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeSchedulePtr;

namespace {

using Builder = std::shared_ptr<AIUpgradeSchedule::Levels> (AIUpgradeScheduleFactory::*)();

// The schedule's list of each of the three types has the rows of the builders.
void expectLists(AIUpgradeScheduleFactory& factory, const AIUpgradeSchedule& schedule, Builder dreadnought,
                 Builder cruiser, Builder starbase) {
    // rows() turns a list into nested vectors of strings, so the check is on contents and does not
    // ask for the builder to return the schedule's own list object.
    EXPECT_EQ(rows(schedule.upgradeLevelsForShipType(ShipType::Dreadnought()).get()),
              rows((factory.*dreadnought)().get()));
    EXPECT_EQ(rows(schedule.upgradeLevelsForShipType(ShipType::Cruiser()).get()), rows((factory.*cruiser)().get()));
    EXPECT_EQ(rows(schedule.upgradeLevelsForShipType(ShipType::Starbase()).get()), rows((factory.*starbase)().get()));
    // A ship type without upgrades yields a null pointer, not an empty list, so code that walks
    // the result has to test it first.
    EXPECT_EQ(schedule.upgradeLevelsForShipType(ShipType::Interceptor()), nullptr);
    // Equal rows alone would not show that a list is filed under the right type, so the ship type
    // stored in the levels is checked against the type used for the lookup.
    for (const auto& type : {ShipType::Dreadnought(), ShipType::Cruiser(), ShipType::Starbase()}) {
        for (const auto& level : *schedule.upgradeLevelsForShipType(type)) EXPECT_EQ(level->shipType(), type);
    }
}

}  // namespace

// Three species names are their own cache key and the other names here collapse to "Common"; for
// instance "zadur" stays "zadur" while "ancient" becomes "Common".
TEST(AIUpgradeScheduleFactory, KeysForSpeciesNames) {
    EXPECT_EQ(AIUpgradeScheduleFactory::KEY_NAME_FOR_COMMON_SPECIES(), "Common");
    for (const std::string& name : allSpeciesNames()) {
        // This condition is the full set of species with their own schedule; giving another
        // species its own key means extending it, or the loop below expects "Common" for it.
        bool own = name == "dazero" || name == "zadur" || name == "vedeviz";
        EXPECT_EQ(AIUpgradeScheduleFactory::keyForSpeciesName(name), own ? name : "Common") << name;
    }
    // A name without a schedule of its own is no error; it is filed under the common key.
    EXPECT_EQ(AIUpgradeScheduleFactory::keyForSpeciesName("ancient"), "Common");
    EXPECT_EQ(AIUpgradeScheduleFactory::keyForSpeciesName(""), "Common");
}

// The comparisons are between shared pointers, so they demand the very same schedule object from
// the cache, not merely one with equal contents.
TEST(AIUpgradeScheduleFactory, MostSpeciesShareTheOneCommonEntry) {
    AIUpgradeScheduleFactory factory;
    auto common = factory.aiUpgradeScheduleForSpeciesProfile(species("duduz"), seat());
    std::vector<std::string> sharing = terranNames();
    // The last name belongs to no species; it shows that sharing depends on the key the name maps
    // to, not on a list of known species.
    for (const char* name : {"rerudo", "zidevarad", "anything-else"}) sharing.push_back(name);
    for (const std::string& name : sharing) {
        EXPECT_EQ(factory.aiUpgradeScheduleForSpeciesProfile(species(name), seat()), common) << name;
    }
    // However many names were asked for, they map to one key and so leave one entry.
    EXPECT_EQ(factory.cachedSchedulesCount(), 1);

    auto dazero = factory.aiUpgradeScheduleForSpeciesProfile(species("dazero"), seat());
    auto zadur = factory.aiUpgradeScheduleForSpeciesProfile(species("zadur"), seat());
    auto vedeviz = factory.aiUpgradeScheduleForSpeciesProfile(species("vedeviz"), seat());
    // The common entry plus the three species with their own key makes 1 + 3 = 4.
    EXPECT_EQ(factory.cachedSchedulesCount(), 4);
    // A seat with another difficulty still gets the cached object, so the difficulty is no part of
    // the key.
    EXPECT_EQ(factory.aiUpgradeScheduleForSpeciesProfile(species("zadur"), seat(AICharacter::Hard())), zadur);
    for (const auto& other : {dazero, zadur, vedeviz}) EXPECT_NE(other, common);
    // A missing species profile raises an error with this exact text; it does not fall back to the
    // common schedule.
    EXPECT_ERROR(factory.aiUpgradeScheduleForSpeciesProfile(nullptr, seat()), runtime::error::TypeError,
                 "Error #1009: Cannot access a property or method of a null object reference.");
}

TEST(AIUpgradeScheduleFactory, EachScheduleTakesItsListsAndNoTwoShareOne) {
    AIUpgradeScheduleFactory factory;
    using F = AIUpgradeScheduleFactory;
    // This species has no key of its own, so it fetches the common schedule.
    auto common = factory.aiUpgradeScheduleForSpeciesProfile(species("terran_union"), seat());
    auto dazero = factory.aiUpgradeScheduleForSpeciesProfile(species("dazero"), seat());
    auto zadur = factory.aiUpgradeScheduleForSpeciesProfile(species("zadur"), seat());
    auto vedeviz = factory.aiUpgradeScheduleForSpeciesProfile(species("vedeviz"), seat());
    expectLists(factory, *common, &F::commonAIUpgradeLevelsForDreadnought, &F::commonAIUpgradeLevelsForCruiser,
                &F::commonAIUpgradeLevelsForStarbase);
    expectLists(factory, *dazero, &F::dazeroAIUpgradeLevelsForDreadnought, &F::dazeroAIUpgradeLevelsForCruiser,
                &F::dazeroAIUpgradeLevelsForStarbase);
    // Zadur is the mixed case: its own builders for dreadnought and cruiser, the common builder
    // for starbase.
    expectLists(factory, *zadur, &F::zadurAIUpgradeLevelsForDreadnought, &F::zadurAIUpgradeLevelsForCruiser,
                &F::commonAIUpgradeLevelsForStarbase);
    expectLists(factory, *vedeviz, &F::vedevizAIUpgradeLevelsForDreadnought, &F::vedevizAIUpgradeLevelsForCruiser,
                &F::vedevizAIUpgradeLevelsForStarbase);

    // Zadur's starbase list has the common rows but is its own list of its own levels.
    auto zadurStarbase = zadur->upgradeLevelsForShipType(ShipType::Starbase());
    auto commonStarbase = common->upgradeLevelsForShipType(ShipType::Starbase());
    EXPECT_EQ(rows(zadurStarbase.get()), rows(commonStarbase.get()));
    EXPECT_EQ(zadurStarbase->size(), 7);
    EXPECT_NE(zadurStarbase, commonStarbase);
    // Separation is checked below the list too: the first level and its ship parts are other
    // objects, so a change to them in one schedule does not reach the other.
    EXPECT_NE(zadurStarbase->at(0), commonStarbase->at(0));
    EXPECT_NE(zadurStarbase->at(0)->shipParts(), commonStarbase->at(0)->shipParts());
    // The dreadnought rows must differ in content, which confirms that only part of Zadur's
    // schedule matches the common one.
    EXPECT_NE(rows(zadur->upgradeLevelsForShipType(ShipType::Dreadnought()).get()),
              rows(common->upgradeLevelsForShipType(ShipType::Dreadnought()).get()));
}

TEST(AIUpgradeScheduleFactory, TheDifficultyChangesNothing) {
    std::vector<std::vector<std::vector<std::string>>> seen;
    for (const auto& character : AICharacter::all()) {
        // The factory is built anew for each difficulty. A single factory would return its cached
        // schedule on the second round, and the comparison would hold whatever the difficulty did.
        AIUpgradeScheduleFactory factory;
        auto schedule = factory.aiUpgradeScheduleForSpeciesProfile(species("vedeviz"), seat(character));
        seen.push_back(rows(schedule->upgradeLevelsForShipType(ShipType::Cruiser()).get()));
    }
    // Comparing two results with the first covers three difficulties; the indexes follow the order
    // of AICharacter::all().
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
}
