/*
 * Checks the deck of technologies that TechnologyFactory builds, with and without its plasma
 * missiles. One table, kDeck, holds the expected values and positions, and expectDeck walks a
 * finished deck against it, so both variants are measured by the same rows. The tests check the
 * deck's size before calling expectDeck, because the helper reads fixed positions. The remaining
 * tests cover the flag, which counts at the moment of each call, the independence of decks from
 * separate calls, and the choice by game type.
 */
#include <gtest/gtest.h>

#include <set>

#include "tavimore/model/GameType.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassInfo.h"

using tavimore::model::GameType;
using tavimore::model::research::technology::Technology;
using tavimore::model::research::technology::TechnologyCategory;
using tavimore::model::research::technology::TechnologyFactory;
using orvik::collection::ArrayList;
using quandrel::core::Node;
using runtime::Value;

namespace {

// One expected technology. The identifier and category are function pointers, so the table stores
// only addresses and the functions run when a test reads the row, not while static data is being
// set up.
struct Row {
    const std::string& (*identifier)();
    const char* text;
    const std::shared_ptr<TechnologyCategory>& (*category)();
    int32_t cost;
    int32_t minimalCost;
    int32_t copies;
    int32_t first;         // with plasma missiles
    int32_t firstWithout;  // without; -1 when left out
};

// Rows stand in deck order, and each position is the sum of the copies before it: 5 + 5 + 5 puts
// phase-shield at 15, and its 4 copies put advanced-mining at 19. Rows after plasma-missile start
// 3 lower in the second position column, since its 3 copies are gone. A change to one copy count
// therefore moves the positions of all later rows.
const Row kDeck[] = {
    {&TechnologyFactory::neutronBombsTechnology, "neutron-bombs", &TechnologyCategory::Military, 2, 2, 5, 0, 0},
    {&TechnologyFactory::starbaseTechnology, "starbase", &TechnologyCategory::Military, 4, 3, 5, 5, 5},
    {&TechnologyFactory::plasmaCannonTechnology, "plasma-cannon", &TechnologyCategory::Military, 6, 4, 5, 10, 10},
    {&TechnologyFactory::phaseShieldTechnology, "phase-shield", &TechnologyCategory::Military, 8, 5, 4, 15, 15},
    {&TechnologyFactory::advancedMiningTechnology, "advanced-mining", &TechnologyCategory::Military, 10, 6, 4, 19, 19},
    {&TechnologyFactory::tachyonSourceTechnology, "tachyon-source", &TechnologyCategory::Military, 12, 6, 3, 23, 23},
    {&TechnologyFactory::plasmaMissileTechnology, "plasma-missile", &TechnologyCategory::Military, 14, 7, 3, 26, -1},
    {&TechnologyFactory::gluonComputerTechnology, "gluon-computer", &TechnologyCategory::Military, 16, 8, 3, 29, 26},
    {&TechnologyFactory::gaussShieldTechnology, "gauss-shield", &TechnologyCategory::Grid, 2, 2, 5, 32, 29},
    {&TechnologyFactory::improvedHullTechnology, "improved-hull", &TechnologyCategory::Grid, 4, 3, 5, 37, 34},
    {&TechnologyFactory::fusionSourceTechnology, "fusion-source", &TechnologyCategory::Grid, 6, 4, 5, 42, 39},
    {&TechnologyFactory::positronComputerTechnology, "positron-computer", &TechnologyCategory::Grid, 8, 5, 4, 47, 44},
    {&TechnologyFactory::advancedEconomyTechnology, "advanced-economy", &TechnologyCategory::Grid, 10, 6, 4, 51, 48},
    {&TechnologyFactory::tachyonDriveTechnology, "tachyon-drive", &TechnologyCategory::Grid, 12, 6, 3, 55, 52},
    {&TechnologyFactory::antimatterCannonTechnology, "antimatter-cannon", &TechnologyCategory::Grid, 14, 7, 3, 58, 55},
    {&TechnologyFactory::quantumGridTechnology, "quantum-grid", &TechnologyCategory::Grid, 16, 8, 3, 61, 58},
    {&TechnologyFactory::nanorobotsTechnology, "nanorobots", &TechnologyCategory::Nano, 2, 2, 5, 64, 61},
    {&TechnologyFactory::fusionDriveTechnology, "fusion-drive", &TechnologyCategory::Nano, 4, 3, 5, 69, 66},
    {&TechnologyFactory::advancedRoboticsTechnology, "advanced-robotics", &TechnologyCategory::Nano, 6, 4, 5, 74, 71},
    {&TechnologyFactory::orbitalTechnology, "orbital", &TechnologyCategory::Nano, 8, 5, 4, 79, 76},
    {&TechnologyFactory::advancedLabsTechnology, "advanced-labs", &TechnologyCategory::Nano, 10, 6, 4, 83, 80},
    {&TechnologyFactory::monolithTechnology, "monolith", &TechnologyCategory::Nano, 12, 6, 3, 87, 84},
    {&TechnologyFactory::artifactKeyTechnology, "artifact-key", &TechnologyCategory::Nano, 14, 7, 3, 90, 87},
    {&TechnologyFactory::wormholeGenerTechnology, "wormhole-generator", &TechnologyCategory::Nano, 16, 8, 3, 93, 90},
};

// Every row's copies are one object at the row's positions, with the row's values.
void expectDeck(const orvik::collection::TypedList<Technology>& deck, bool withPlasmaMissiles) {
    // Collects raw addresses, so equal but separate objects would count more than once.
    std::set<const Technology*> distinct;
    for (const Row& row : kDeck) {
        int32_t first = withPlasmaMissiles ? row.first : row.firstWithout;
        // A negative position marks a technology that must be absent, so the whole deck is
        // searched for its name. The row adds nothing to the distinct set.
        if (first < 0) {
            for (int32_t i = 0; i < deck.size(); ++i) {
                EXPECT_NE(deck.at(i)->name(), row.text);
            }
            continue;
        }
        auto t = deck.at(first);
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // own checks.
        ASSERT_TRUE(t) << row.text;
        EXPECT_EQ(t->name(), row.text);
        // Compares pointers: a category is a shared constant, so the same category means the same
        // object.
        EXPECT_EQ(t->category(), row.category()) << row.text;
        EXPECT_EQ(t->cost(), row.cost) << row.text;
        EXPECT_EQ(t->minimalCost(), row.minimalCost) << row.text;
        // The copies are compared as pointers. Copies that were merely equal in value would fail
        // here.
        for (int32_t c = 1; c < row.copies; ++c) EXPECT_EQ(deck.at(first + c), t) << row.text;
        // The entry before the run must be another object, so the run can't start earlier than the
        // row says. For starbase, position 4 must still hold neutron-bombs.
        if (first > 0) {
            EXPECT_NE(deck.at(first - 1), t) << row.text;
        }
        // A technology's index is the first position of an equal entry.
        EXPECT_EQ(
            deck.indexOf(Value(std::make_shared<Technology>(row.text, row.category(), row.cost, row.minimalCost))),
            first);
        distinct.insert(t.get());
    }
    // Three categories of 8 technologies give 24 objects; the left-out row makes it 23.
    EXPECT_EQ(distinct.size(), withPlasmaMissiles ? 24u : 23u);
}

int32_t countOf(const orvik::collection::TypedList<Technology>& deck,
                const std::shared_ptr<TechnologyCategory>& category) {
    int32_t n = 0;
    // The comparison yields 0 or 1, so the sum is the number of matches.
    for (int32_t i = 0; i < deck.size(); ++i) n += deck.at(i)->category() == category;
    return n;
}

}  // namespace

TEST(TechnologyFactory, Identifiers) {
    for (const Row& row : kDeck) EXPECT_EQ(row.identifier(), row.text);
    EXPECT_EQ(TechnologyFactory::staticClass().qualifiedName(),
              "com.veltrane.model.research.technology::TechnologyFactory");
}

TEST(TechnologyFactory, StandardDeck) {
    auto factory = Node::create<TechnologyFactory>();
    EXPECT_FALSE(factory->noPlasmaMissiles());
    auto deck = factory->createStandardTechnologies();
    // 96 is three categories of 32 cards, each made of copies 5 + 5 + 5 + 4 + 4 + 3 + 3 + 3.
    // ASSERT stops the test here if the size is wrong, before positions are read.
    ASSERT_EQ(deck->size(), 96);
    // The capacity equals the size, so a full deck has no spare places.
    EXPECT_EQ(deck->capacity(), 96);
    expectDeck(*deck, true);
    EXPECT_EQ(countOf(*deck, TechnologyCategory::Military()), 32);
    EXPECT_EQ(countOf(*deck, TechnologyCategory::Grid()), 32);
    EXPECT_EQ(countOf(*deck, TechnologyCategory::Nano()), 32);
}

TEST(TechnologyFactory, DeckWithoutPlasmaMissiles) {
    auto factory = Node::create<TechnologyFactory>();
    factory->setNoPlasmaMissiles(true);
    auto deck = factory->createStandardTechnologies();
    ASSERT_EQ(deck->size(), 93);
    expectDeck(*deck, false);
    // Position 26 belonged to plasma-missile; the next technology moves up from 29 and leaves no
    // gap.
    EXPECT_EQ(deck->at(26)->name(), "gluon-computer");
    EXPECT_EQ(countOf(*deck, TechnologyCategory::Military()), 29);
}

// The flag affects decks built after it is set. A deck already handed out keeps its 96 entries,
// and clearing the flag brings the missiles back.
TEST(TechnologyFactory, FlagIsReadAtEveryCall) {
    auto factory = Node::create<TechnologyFactory>();
    auto before = factory->createStandardTechnologies();
    factory->setNoPlasmaMissiles(true);
    EXPECT_EQ(factory->createStandardTechnologies()->size(), 93);
    EXPECT_EQ(before->size(), 96);
    factory->setNoPlasmaMissiles(false);
    EXPECT_EQ(factory->createStandardTechnologies()->size(), 96);
}

TEST(TechnologyFactory, EveryCallMakesNewObjects) {
    auto factory = Node::create<TechnologyFactory>();
    auto a = factory->createStandardTechnologies();
    auto b = factory->createStandardTechnologies();
    // The two decks are equal by value although they share no technology at the same position, so
    // code that compares technologies by pointer must stay within one deck.
    EXPECT_TRUE(a->equals(Value(b)));
    for (int32_t i = 0; i < a->size(); ++i) {
        EXPECT_NE(a->at(i), b->at(i)) << i;
    }
}

TEST(TechnologyFactory, ByGameType) {
    auto factory = Node::create<TechnologyFactory>();
    auto deck = factory->technologiesForGameType(GameType::Standard());
    ASSERT_TRUE(deck);
    EXPECT_EQ(deck->size(), 96);
    // A game type without a deck here, like a null one, gives a null pointer and not an empty
    // list.
    EXPECT_EQ(factory->technologiesForGameType(GameType::Supernova()), nullptr);
    EXPECT_EQ(factory->technologiesForGameType(nullptr), nullptr);
}
