// The catalogue bundle: built once, its species made from its own factories.
#include <gtest/gtest.h>

#include "tavimore/model/Catalogue.h"
#include "tavimore/model/species/SpeciesFactory.h"

using tavimore::model::Catalogue;
using tavimore::model::species::SpeciesFactory;

TEST(Catalogue, HoldsOneOfEachFactoryAndProfilesOfItsOwn) {
    auto catalogue = Catalogue::create();
    EXPECT_EQ(&catalogue->species(), catalogue->speciesFactoryNode().get());
    EXPECT_EQ(&catalogue->technologies(), catalogue->technologyFactoryNode().get());
    EXPECT_EQ(catalogue->speciesFactoryNode()->name(), "SpeciesFactory");
    EXPECT_EQ(catalogue->playerProfileFactoryNode()->name(), "PlayerProfileFactory");
    auto profile = catalogue->species().speciesProfileForName(SpeciesFactory::duduzSpecies());
    ASSERT_TRUE(profile);
    // Another root's catalogue never shares a profile with this one.
    auto other = Catalogue::create();
    EXPECT_NE(other->species().speciesProfileForName(SpeciesFactory::duduzSpecies()), profile);
    EXPECT_TRUE(profile->equals(runtime::Value(other->species().speciesProfileForName(SpeciesFactory::duduzSpecies()))));
}
