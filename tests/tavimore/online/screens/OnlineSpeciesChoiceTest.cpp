#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavimore/model/Species.h"
#include "tavimore/online/screens/OnlineSpeciesChoice.h"

namespace {

using tavimore::model::Species;
using tavimore::online::screens::OnlineSpeciesChoice;
using Taken = OnlineSpeciesChoice::Taken;

std::vector<std::string> names(const std::vector<OnlineSpeciesChoice::SpeciesPtr>& list) {
    std::vector<std::string> out;
    for (const auto& species : list) out.push_back(species->fullName);
    return out;
}

std::vector<std::string> allBut(const std::vector<OnlineSpeciesChoice::SpeciesPtr>& gone) {
    std::vector<std::string> out;
    for (const auto& species : Species::all()) {
        bool left = true;
        for (const auto& g : gone) left = left && g != species;
        if (left) out.push_back(species->fullName);
    }
    return out;
}

TEST(OnlineSpeciesChoice, NothingTakenOffersAllTwelveInOrderAndDisplacesNobody) {
    EXPECT_EQ(names(OnlineSpeciesChoice::available({})), allBut({}));
    EXPECT_EQ(OnlineSpeciesChoice::available({}).size(), 12u);
    EXPECT_EQ(OnlineSpeciesChoice::substitute(Species::Duduz(), {}, OnlineSpeciesChoice::available({})), nullptr);
}

TEST(OnlineSpeciesChoice, AnAlienClosesItsColourATerranLeavesTheAlienOnOffer) {
    const auto duduzTerran = Species::Duduz()->correspondingSpecies();
    ASSERT_TRUE(duduzTerran->terran());
    // Duduz held: neither Duduz nor the Terran of its colour.
    const std::vector<Taken> alien{{Species::Duduz(), "Ann"}};
    EXPECT_EQ(names(OnlineSpeciesChoice::available(alien)), allBut({Species::Duduz(), duduzTerran}));
    // That Terran held: Duduz stays on offer and picking it moves the holder
    // to the first Terran species still free.
    const std::vector<Taken> terran{{duduzTerran, "Bob"}};
    const auto offered = OnlineSpeciesChoice::available(terran);
    EXPECT_EQ(names(offered), allBut({duduzTerran}));
    const Taken* moved = OnlineSpeciesChoice::displaced(Species::Duduz(), terran);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->name, "Bob");
    OnlineSpeciesChoice::SpeciesPtr firstFree;
    for (const auto& species : offered) {
        if (species->terran()) {
            firstFree = species;
            break;
        }
    }
    EXPECT_EQ(OnlineSpeciesChoice::substitute(Species::Duduz(), terran, offered), firstFree);
    EXPECT_NE(firstFree, duduzTerran);
    // A Terran pick never displaces anyone.
    EXPECT_EQ(OnlineSpeciesChoice::displaced(firstFree, terran), nullptr);
    EXPECT_EQ(OnlineSpeciesChoice::substitute(firstFree, terran, offered), nullptr);
}

TEST(OnlineSpeciesChoice, RowsWithoutASpeciesCloseNothing) {
    const std::vector<Taken> rows{{nullptr, "Cy"}, {nullptr, ""}};
    EXPECT_EQ(names(OnlineSpeciesChoice::available(rows)), allBut({}));
    EXPECT_EQ(OnlineSpeciesChoice::displaced(Species::Zadur(), rows), nullptr);
}

}  // namespace
