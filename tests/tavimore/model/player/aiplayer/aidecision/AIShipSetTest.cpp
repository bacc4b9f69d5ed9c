// Ship sets: the common table for every species and difficulty, built once
// per species name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AIDesignDataTestSupport.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"

using namespace ai_design_test_support;
using tavimore::model::player::aiplayer::aidecision::AIShipSetFactory;
using tavimore::model::player::aiplayer::aidecision::AIShipSetType;
using Units = std::vector<std::string>;

namespace {

// Compares the five lists of a set with the common table, where the order of units counts too. A
// list the set lacks becomes an empty text list, so it shows up as a mismatch instead of a crash,
// and the trace says which species or difficulty was being checked.
void expectCommonTable(const AIShipSet& set, const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(unitsText(set.shipSetUnitsForAIShipSetType(AIShipSetType::AgainstAncients()).get()),
              (Units{"Dreadnought x1"}));
    EXPECT_EQ(unitsText(set.shipSetUnitsForAIShipSetType(AIShipSetType::AgainstGDCS()).get()),
              (Units{"Dreadnought x2", "Cruiser x1"}));
    EXPECT_EQ(unitsText(set.shipSetUnitsForAIShipSetType(AIShipSetType::AttackPlayer()).get()),
              (Units{"Dreadnought x9", "Cruiser x9"}));
    EXPECT_EQ(unitsText(set.shipSetUnitsForAIShipSetType(AIShipSetType::DefendSector()).get()),
              (Units{"Dreadnought x2", "Starbase x2", "Cruiser x2"}));
    EXPECT_EQ(unitsText(set.shipSetUnitsForAIShipSetType(AIShipSetType::Progress()).get()),
              (Units{"Dreadnought x9", "Starbase x9", "Cruiser x9"}));
}

}  // namespace

TEST(AIShipSetFactory, EverySpeciesNameGetsTheCommonTableOnce) {
    AIShipSetFactory factory;
    auto names = allSpeciesNames();
    names.push_back("ancient");
    // An unknown name is not an error: it gets the common table and its own cache entry, like a
    // real species.
    names.push_back("no-such-species");
    for (const std::string& name : names) {
        auto set = factory.aiShipSetForSpeciesProfile(species(name), seat());
        ASSERT_NE(set, nullptr) << name;
        expectCommonTable(*set, name);
        // A second request, from another profile object of that name, is the cached set itself.
        EXPECT_EQ(factory.aiShipSetForSpeciesProfile(species(name), seat(AICharacter::Hard())), set) << name;
    }
    // Each of the fourteen names was requested twice, so a count of fourteen means that the second
    // requests added nothing.
    EXPECT_EQ(factory.cachedShipSetsCount(), static_cast<int32_t>(names.size()));

    // Distinct names, distinct sets and lists of equal content.
    auto rerudo = factory.aiShipSetForSpeciesProfile(species("rerudo"), seat());
    auto zadur = factory.aiShipSetForSpeciesProfile(species("zadur"), seat());
    EXPECT_NE(rerudo, zadur);
    // Equal content is not shared content: each species has its own list, so changing one cannot
    // alter another.
    EXPECT_NE(rerudo->shipSetUnitsForAIShipSetType(AIShipSetType::Progress()),
              zadur->shipSetUnitsForAIShipSetType(AIShipSetType::Progress()));
    EXPECT_EQ(rerudo->shipSetUnitsForAIShipSetType(nullptr), nullptr);
    // The cache goes by the name in the profile, so without a profile there is nothing to look up.
    EXPECT_ERROR(factory.aiShipSetForSpeciesProfile(nullptr, seat()), runtime::error::TypeError,
                 "Error #1009: Cannot access a property or method of a null object reference.");
}

TEST(AIShipSetFactory, TheDifficultyChangesNothing) {
    for (const auto& character : AICharacter::all()) {
        // The factory must be new for each difficulty. With a shared one the cache would return
        // the first set built for "duduz", and the later difficulties would never be tried.
        AIShipSetFactory factory;
        auto set = factory.aiShipSetForSpeciesProfile(species("duduz"), seat(character));
        expectCommonTable(*set, character->toString());
    }
    AIShipSetFactory factory;
    // Building a set works without an AI profile, so null is accepted for the seat but not for the
    // species.
    EXPECT_NE(factory.aiShipSetForSpeciesProfile(species("duduz"), nullptr), nullptr);
}

TEST(AIShipSetFactory, SubclassesOverrideTheBuilders) {
    struct Cautious : AIShipSetFactory {
        // Inside this struct Units means the list type inherited from the factory, which hides the
        // vector of strings of the same name at the top of the file.
        std::shared_ptr<Units> commonAIShipUnitsForDefence() override {
            auto list = Units::create();
            list->add(std::make_shared<tavimore::model::player::aiplayer::aidecision::AIShipSetUnit>(
                ShipType::Starbase(), 4));
            return list;
        }
    };
    Cautious factory;
    auto set = factory.aiShipSetForSpeciesProfile(species("zadur"), seat());
    // The factory builds its sets through the virtual builder, so the single unit of the subclass
    // replaces the three of the common defence list.
    EXPECT_EQ(unitsText(set->shipSetUnitsForAIShipSetType(AIShipSetType::DefendSector()).get()),
              (Units{"Starbase x4"}));
    // A builder that was not overridden still supplies its common list.
    EXPECT_EQ(unitsText(set->shipSetUnitsForAIShipSetType(AIShipSetType::AgainstAncients()).get()),
              (Units{"Dreadnought x1"}));
    // Every builder call gives a new list.
    EXPECT_NE(factory.commonAIShipUnitsForProgress(), factory.commonAIShipUnitsForProgress());
}
