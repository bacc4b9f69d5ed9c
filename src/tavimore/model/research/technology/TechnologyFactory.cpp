/*
 * Builds the research deck from one constant table. Each row pairs the accessors of an identifier
 * and a category with two costs and a copy count, and createStandardTechnologies walks the rows in
 * order, turning each into one Technology that is added as often as the row says.
 * technologiesForGameType is the entry that picks a deck by game type. The only state is the
 * plasma-missile switch, read while the deck is built, so changing it later leaves an existing
 * deck as it was.
 */
#include "tavimore/model/research/technology/TechnologyFactory.h"

#include <cstdint>

#include "tavimore/model/research/technology/Technology.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technology {

ORVIK_DEFINE_CLASS(TechnologyFactory, "com.veltrane.model.research.technology::TechnologyFactory",
                   quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<TechnologyFactory>()); }))

TechnologyFactory::TechnologyFactory() : Node("TechnologyFactory") {}

// Each identifier is a function-local static, built on the first call and returned by reference.
// It is therefore ready even when another file's static initializer asks for it, and the reference
// stays valid until the program's statics are destroyed.
#define VELTRANE_TECHNOLOGY_ID(function, identifier)   \
    const std::string& TechnologyFactory::function() { \
        static const std::string id{identifier};       \
        return id;                                     \
    }

// The text is spelled out for each accessor, since it does not always follow from the function
// name: wormholeGenerTechnology gives "wormhole-generator".
VELTRANE_TECHNOLOGY_ID(neutronBombsTechnology, "neutron-bombs")
VELTRANE_TECHNOLOGY_ID(starbaseTechnology, "starbase")
VELTRANE_TECHNOLOGY_ID(plasmaCannonTechnology, "plasma-cannon")
VELTRANE_TECHNOLOGY_ID(phaseShieldTechnology, "phase-shield")
VELTRANE_TECHNOLOGY_ID(advancedMiningTechnology, "advanced-mining")
VELTRANE_TECHNOLOGY_ID(tachyonSourceTechnology, "tachyon-source")
VELTRANE_TECHNOLOGY_ID(plasmaMissileTechnology, "plasma-missile")
VELTRANE_TECHNOLOGY_ID(gluonComputerTechnology, "gluon-computer")
VELTRANE_TECHNOLOGY_ID(gaussShieldTechnology, "gauss-shield")
VELTRANE_TECHNOLOGY_ID(improvedHullTechnology, "improved-hull")
VELTRANE_TECHNOLOGY_ID(fusionSourceTechnology, "fusion-source")
VELTRANE_TECHNOLOGY_ID(positronComputerTechnology, "positron-computer")
VELTRANE_TECHNOLOGY_ID(advancedEconomyTechnology, "advanced-economy")
VELTRANE_TECHNOLOGY_ID(tachyonDriveTechnology, "tachyon-drive")
VELTRANE_TECHNOLOGY_ID(antimatterCannonTechnology, "antimatter-cannon")
VELTRANE_TECHNOLOGY_ID(quantumGridTechnology, "quantum-grid")
VELTRANE_TECHNOLOGY_ID(nanorobotsTechnology, "nanorobots")
VELTRANE_TECHNOLOGY_ID(fusionDriveTechnology, "fusion-drive")
VELTRANE_TECHNOLOGY_ID(advancedRoboticsTechnology, "advanced-robotics")
VELTRANE_TECHNOLOGY_ID(orbitalTechnology, "orbital")
VELTRANE_TECHNOLOGY_ID(advancedLabsTechnology, "advanced-labs")
VELTRANE_TECHNOLOGY_ID(monolithTechnology, "monolith")
VELTRANE_TECHNOLOGY_ID(artifactKeyTechnology, "artifact-key")
VELTRANE_TECHNOLOGY_ID(wormholeGenerTechnology, "wormhole-generator")

#undef VELTRANE_TECHNOLOGY_ID

namespace {

// One kind of technology in the deck. The first two members are function pointers, not values, so
// the table is plain constant data that depends on no other static object; the accessors run only
// when a deck is built.
struct Row {
    const std::string& (*identifier)();
    const TechnologyCategoryPtr& (*category)();
    int32_t cost;
    // At most equal to cost in every row: 2 and 2 for the cheapest technologies, 16 and 8 for the
    // dearest.
    int32_t minimalCost;
    // Within each category the counts run 5, 5, 5, 4, 4, 3, 3, 3, which makes 32.
    int32_t copies;
};

// Row by row, in the deck's order.
const Row kRows[] = {
    {&TechnologyFactory::neutronBombsTechnology, &TechnologyCategory::Military, 2, 2, 5},
    {&TechnologyFactory::starbaseTechnology, &TechnologyCategory::Military, 4, 3, 5},
    {&TechnologyFactory::plasmaCannonTechnology, &TechnologyCategory::Military, 6, 4, 5},
    {&TechnologyFactory::phaseShieldTechnology, &TechnologyCategory::Military, 8, 5, 4},
    {&TechnologyFactory::advancedMiningTechnology, &TechnologyCategory::Military, 10, 6, 4},
    {&TechnologyFactory::tachyonSourceTechnology, &TechnologyCategory::Military, 12, 6, 3},
    {&TechnologyFactory::plasmaMissileTechnology, &TechnologyCategory::Military, 14, 7, 3},
    {&TechnologyFactory::gluonComputerTechnology, &TechnologyCategory::Military, 16, 8, 3},
    {&TechnologyFactory::gaussShieldTechnology, &TechnologyCategory::Grid, 2, 2, 5},
    {&TechnologyFactory::improvedHullTechnology, &TechnologyCategory::Grid, 4, 3, 5},
    {&TechnologyFactory::fusionSourceTechnology, &TechnologyCategory::Grid, 6, 4, 5},
    {&TechnologyFactory::positronComputerTechnology, &TechnologyCategory::Grid, 8, 5, 4},
    {&TechnologyFactory::advancedEconomyTechnology, &TechnologyCategory::Grid, 10, 6, 4},
    {&TechnologyFactory::tachyonDriveTechnology, &TechnologyCategory::Grid, 12, 6, 3},
    {&TechnologyFactory::antimatterCannonTechnology, &TechnologyCategory::Grid, 14, 7, 3},
    {&TechnologyFactory::quantumGridTechnology, &TechnologyCategory::Grid, 16, 8, 3},
    {&TechnologyFactory::nanorobotsTechnology, &TechnologyCategory::Nano, 2, 2, 5},
    {&TechnologyFactory::fusionDriveTechnology, &TechnologyCategory::Nano, 4, 3, 5},
    {&TechnologyFactory::advancedRoboticsTechnology, &TechnologyCategory::Nano, 6, 4, 5},
    {&TechnologyFactory::orbitalTechnology, &TechnologyCategory::Nano, 8, 5, 4},
    {&TechnologyFactory::advancedLabsTechnology, &TechnologyCategory::Nano, 10, 6, 4},
    {&TechnologyFactory::monolithTechnology, &TechnologyCategory::Nano, 12, 6, 3},
    {&TechnologyFactory::artifactKeyTechnology, &TechnologyCategory::Nano, 14, 7, 3},
    {&TechnologyFactory::wormholeGenerTechnology, &TechnologyCategory::Nano, 16, 8, 3},
};

// The sum of the copies column, 3 categories of 32 each. Keep it in step when a row or a count
// changes.
constexpr int32_t kDeckCapacity = 96;

}  // namespace

// Only a null check tells the caller that a game type has no deck here; there is no error and no
// empty list.
orvik::collection::TypedListPtr<Technology> TechnologyFactory::technologiesForGameType(
    const std::shared_ptr<GameType>& gameType) const {
    // This compares pointers, so the argument has to be the shared Standard object itself, not
    // another object with equal contents.
    if (gameType == GameType::Standard()) return createStandardTechnologies();
    return nullptr;
}

orvik::collection::TypedListPtr<Technology> TechnologyFactory::createStandardTechnologies() const {
    auto deck = orvik::collection::TypedList<Technology>::create(kDeckCapacity);
    for (const Row& row : kRows) {
        // Skipping the row moves up everything behind it: plasma missiles take positions 26 to 28,
        // so without them the gluon computer starts at 26 instead of 29.
        if (_noPlasmaMissiles && row.identifier() == plasmaMissileTechnology()) continue;
        auto technology = std::make_shared<Technology>(row.identifier(), row.category(), row.cost, row.minimalCost);
        // Adds the same pointer each time, so copies of one row sit side by side: neutron bombs
        // fill positions 0 to 4 and starbases 5 to 9.
        for (int32_t i = 0; i < row.copies; ++i) deck->add(technology);
    }
    return deck;
}

}  // namespace tavimore::model::research::technology
