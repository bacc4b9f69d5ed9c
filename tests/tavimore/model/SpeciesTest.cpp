/*
 * Compares the Species constants with a full table of expected values and checks the three ways
 * from one species to another. The table's order is itself part of the check: the first six rows
 * are the human variants and the next six the others, both in the same colour order. The test for
 * corresponding species relies on that layout.
 */
#include <gtest/gtest.h>

#include "tavimore/model/Species.h"
#include "orvik/enum/Enum.h"

using tavimore::model::Species;
using tavimore::model::PlayerColor;

namespace {

// Expected values for one constant. The row's position in the table stands for its index, so there
// is no index field.
struct Row {
    const char* identifier;
    const char* name;
    const char* subName;
    const char* fullName;
    std::shared_ptr<PlayerColor> playerColor;
    uint32_t color;
    const char* displayName;
};

// Rows i and i + 6 share a player colour and a colour value, for example TerranUnion at 5 and
// Dazero at 11. A new row in the middle would shift that pairing.
std::vector<Row> rows() {
    return {
        {"TerranRepublic", "terran", "republic", "terran_republic", PlayerColor::First(), 0xFF7200, "Vorivo Rovadavo"},
        {"TerranDirectorate", "terran", "directorate", "terran_directorate", PlayerColor::Second(), 0xE60E0E,
         "Terran Directorate"},
        {"TerranFederation", "terran", "federation", "terran_federation", PlayerColor::Third(), 0x00A2FF,
         "Darido Zuredereva"},
        {"TerranConglomerate", "terran", "conglomerate", "terran_conglomerate", PlayerColor::Fourth(), 0xEAEAEA,
         "Terran Conglomerate"},
        {"TerranAlliance", "terran", "alliance", "terran_alliance", PlayerColor::Fifth(), 0x6A1BBA, "Terran Alliance"},
        {"TerranUnion", "terran", "union", "terran_union", PlayerColor::Sixth(), 0x308601, "Terran Union"},
        {"Duduz", "duduz", "", "duduz", PlayerColor::First(), 0xFF7200, "Duduz"},
        {"Vedeviz", "vedeviz", "", "vedeviz", PlayerColor::Second(), 0xE60E0E, "Vedeviz"},
        {"Rerudo", "rerudo", "", "rerudo", PlayerColor::Third(), 0x00A2FF, "Rerudo"},
        {"Zidevarad", "zidevarad", "", "zidevarad", PlayerColor::Fourth(), 0xEAEAEA, "Zidevarad"},
        {"Zadur", "zadur", "", "zadur", PlayerColor::Fifth(), 0x6A1BBA, "Zadur"},
        {"Dazero", "dazero", "", "dazero", PlayerColor::Sixth(), 0x308601, "Dazero"},
    };
}

}  // namespace

TEST(Species, ConstantsInOrderWithTheirValues) {
    const auto& all = Species::all();
    auto expected = rows();
    // Stops the test on a size mismatch, since the loop indexes both containers by the same
    // counter.
    ASSERT_EQ(all.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Species& s = *all[i];
        const Row& row = expected[i];
        SCOPED_TRACE(row.identifier);
        EXPECT_EQ(s.index(), static_cast<int32_t>(i));
        EXPECT_EQ(s.toString(), row.identifier);
        EXPECT_EQ(s.name, row.name);
        EXPECT_EQ(s.subName, row.subName);
        EXPECT_EQ(s.fullName, row.fullName);
        EXPECT_EQ(s.playerColor, row.playerColor);
        EXPECT_EQ(s.color, row.color);
        EXPECT_EQ(s.displayName, row.displayName);
        // Being terran follows from the position: true for indexes 0 to 5, false from 6 on.
        EXPECT_EQ(s.terran(), i < 6);
        EXPECT_EQ(orvik::enum_::Enum::enumForName(row.identifier, Species::staticClass()), all[i]);
    }
}

TEST(Species, LookUpByName) {
    // Six constants share the name "terran", and the first in order is returned. The name alone
    // can't reach the other five; their full names can.
    EXPECT_EQ(Species::getSpeciesByName("terran"), Species::TerranRepublic());
    EXPECT_EQ(Species::getSpeciesByName("zadur"), Species::Zadur());
    EXPECT_EQ(Species::getSpeciesByName("terran_union"), nullptr);
    EXPECT_EQ(Species::getSpeciesByName("ancient"), nullptr);
}

TEST(Species, LookUpByFullName) {
    EXPECT_EQ(Species::getSpeciesByFullName("terran_union"), Species::TerranUnion());
    EXPECT_EQ(Species::getSpeciesByFullName("vedeviz"), Species::Vedeviz());
    // A full name has to match completely, so the part shared by the six variants finds nothing.
    EXPECT_EQ(Species::getSpeciesByFullName("terran"), nullptr);
    EXPECT_EQ(Species::getSpeciesByFullName("ancient"), nullptr);
}

TEST(Species, CorrespondingSpeciesIsTheHumanVariantOfTheColour) {
    EXPECT_EQ(Species::Dazero()->correspondingSpecies(), Species::TerranUnion());
    // A human variant corresponds to itself, so applying the mapping twice changes nothing.
    EXPECT_EQ(Species::TerranUnion()->correspondingSpecies(), Species::TerranUnion());
    const auto& all = Species::all();
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(all[i]->correspondingSpecies(), all[i]);
        // Pairs each non-human species with the human one six places earlier, so index 11 leads to
        // index 5.
        EXPECT_EQ(all[i + 6]->correspondingSpecies(), all[i]);
    }
}
