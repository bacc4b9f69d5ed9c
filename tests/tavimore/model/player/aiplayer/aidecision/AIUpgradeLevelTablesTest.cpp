// The eleven level lists: level counts, part names and their order, checked
// against counts and hashes worked out from the tables apart from this code
// (FNV-1a 64 over "name,name;name,..." of each list, levels in order).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "AIDesignDataTestSupport.h"
#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipPartFactory.h"

using namespace ai_design_test_support;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeScheduleFactory;

namespace {

using F = AIUpgradeScheduleFactory;
using Builder = std::shared_ptr<AIUpgradeSchedule::Levels> (F::*)();

// One expected list: the builder to call, the ship type its levels must carry, and the figures its
// content must match.
struct ListCase {
    const char* name;
    // A pointer to a member function lets one loop run the different builders; it is called on a
    // factory object as (factory.*c.build)().
    Builder build;
    std::shared_ptr<ShipType> shipType;
    int32_t levels;
    // Counts the names over all levels of the list with repeats included, so it is not the number
    // of different parts.
    int32_t names;
    uint64_t hash;
};

const std::vector<ListCase>& lists() {
    // The table is made on the first call and then kept. Being local to the function, it fetches
    // the ShipType values when a test runs and not while static objects are still being set up.
    static const std::vector<ListCase> cases = {
        {"commonAIUpgradeLevelsForDreadnought", &F::commonAIUpgradeLevelsForDreadnought, ShipType::Dreadnought(), 15,
         79, 0x315492c85ba71017ULL},
        {"commonAIUpgradeLevelsForCruiser", &F::commonAIUpgradeLevelsForCruiser, ShipType::Cruiser(), 13, 39,
         0xc21786be18da4d81ULL},
        {"commonAIUpgradeLevelsForStarbase", &F::commonAIUpgradeLevelsForStarbase, ShipType::Starbase(), 7, 33,
         0x56cffcead9b35fdbULL},
        {"dazeroAIUpgradeLevelsForDreadnought", &F::dazeroAIUpgradeLevelsForDreadnought, ShipType::Dreadnought(), 10,
         46, 0xd9ffaa5a07ea2256ULL},
        {"dazeroAIUpgradeLevelsForCruiser", &F::dazeroAIUpgradeLevelsForCruiser, ShipType::Cruiser(), 10, 27,
         0x869ca008407f112aULL},
        {"dazeroAIUpgradeLevelsForStarbase", &F::dazeroAIUpgradeLevelsForStarbase, ShipType::Starbase(), 6, 23,
         0x0c251ad10a3110e8ULL},
        {"zadurAIUpgradeLevelsForDreadnought", &F::zadurAIUpgradeLevelsForDreadnought, ShipType::Dreadnought(), 5, 26,
         0xeffbb623e25fb239ULL},
        {"zadurAIUpgradeLevelsForCruiser", &F::zadurAIUpgradeLevelsForCruiser, ShipType::Cruiser(), 8, 20,
         0x0b6ad82bfbfd981cULL},
        {"vedevizAIUpgradeLevelsForDreadnought", &F::vedevizAIUpgradeLevelsForDreadnought, ShipType::Dreadnought(), 15,
         96, 0xa2eae3644f330922ULL},
        {"vedevizAIUpgradeLevelsForCruiser", &F::vedevizAIUpgradeLevelsForCruiser, ShipType::Cruiser(), 7, 33,
         0x524c33c69552d29cULL},
        {"vedevizAIUpgradeLevelsForStarbase", &F::vedevizAIUpgradeLevelsForStarbase, ShipType::Starbase(), 6, 30,
         0x9aaf7a1c30b31a7eULL},
    };
    return cases;
}

uint64_t fnv1a(const std::string& text) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    // Bytes are taken as unsigned, because a negative char would be widened with its upper bits
    // set and change the hash.
    for (unsigned char c : text) {
        // The XOR comes before the multiplication; that order is what makes this FNV-1a, and
        // swapping the steps would give other hashes. The product wraps around at 64 bits as the
        // algorithm intends.
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

// Separators stand between items and never at the end: {{"hull", "ion-cannon"}, {"hull"}} becomes
// "hull,ion-cannon;hull". The semicolon makes the hash depend on where levels begin, so moving a
// name to the next level is noticed even though the counts stay equal. This format must stay
// fixed, as the expected hashes were worked out from it.
std::string joined(const std::vector<std::vector<std::string>>& levels) {
    std::string text;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) text += ";";
        for (size_t j = 0; j < levels[i].size(); ++j) text += (j > 0 ? "," : "") + levels[i][j];
    }
    return text;
}

}  // namespace

TEST(AIUpgradeLevelTables, CountsNamesAndOrderOfEveryList) {
    AIUpgradeScheduleFactory factory;
    int32_t totalLevels = 0;
    for (const ListCase& c : lists()) {
        SCOPED_TRACE(c.name);
        auto list = (factory.*c.build)();
        ASSERT_NE(list, nullptr);
        auto levels = rows(list.get());
        int32_t names = 0;
        for (const auto& row : levels) names += static_cast<int32_t>(row.size());
        // The two counts are checked beside the hash because a wrong hash only says that something
        // differs, while a wrong count hints at what.
        EXPECT_EQ(static_cast<int32_t>(levels.size()), c.levels);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(fnv1a(joined(levels)), c.hash);
        // The hashed text holds no ship types, so they are compared here, by identity.
        for (const auto& level : *list) EXPECT_EQ(level->shipType(), c.shipType);
        totalLevels += list->size();
    }
    // The sum of the level column: 35 common, 26 Dazero, 13 Zadur and 28 Vedeviz levels make 102.
    // Adding a level means changing this figure as well as the row of its list.
    EXPECT_EQ(totalLevels, 102);
}

TEST(AIUpgradeLevelTables, EveryNameIsAPartOfTheCatalogue) {
    // The upgrade parts of the supply: the ones a level may ask a seat to fit.
    auto factory = quandrel::core::Node::create<tavimore::model::ship::ShipPartFactory>();
    auto supply = factory->shipPartsForGameType(tavimore::model::GameType::Standard(), false);
    // A set is enough, since only the presence of a name matters and not how many such parts the
    // supply holds.
    std::set<std::string> catalogue;
    for (int32_t i = 0; i < supply->size(); ++i) {
        catalogue.insert(supply->get(i).cast<tavimore::model::ship::ShipPart>()->name());
    }
    AIUpgradeScheduleFactory schedules;
    std::set<std::string> used;
    for (const ListCase& c : lists()) {
        // rows() copies the names into strings of its own, so the loop does not depend on the list
        // that was built just for this call.
        for (const auto& row : rows((schedules.*c.build)().get())) used.insert(row.begin(), row.end());
    }
    // The sets must match exactly, so a name that newly appears in the lists fails the test, and
    // so does one that no list uses any more.
    EXPECT_EQ(used, (std::set<std::string>{"electron-computer", "positron-computer", "plasma-missile", "ion-cannon",
                                           "plasma-cannon", "hull", "improved-hull", "nuclear-source", "fusion-source",
                                           "gauss-shield", "fusion-drive"}));
    // A misspelt part name would fit no part, so each name used must also be found in the supply.
    for (const std::string& name : used) EXPECT_EQ(catalogue.count(name), 1u) << name;
}

TEST(AIUpgradeLevelTables, EveryCallBuildsNewLevels) {
    AIUpgradeScheduleFactory factory;
    auto first = factory.vedevizAIUpgradeLevelsForDreadnought();
    auto second = factory.vedevizAIUpgradeLevelsForDreadnought();
    EXPECT_NE(first, second);
    // The levels are new objects too, not just the list around them, so a caller that changes a
    // level leaves later calls untouched.
    EXPECT_NE(first->at(0), second->at(0));
    EXPECT_EQ(rows(first.get()), rows(second.get()));
    // Levels 1 to 11 of the Vedeviz dreadnought list end with the drive, 12 to 15 do not.
    auto levels = rows(first.get());
    // The index starts at 0, so i < 11 stands for levels 1 to 11, and i + 1 prints the level
    // number. Comparing two truth values checks both directions: the drive must come last in the
    // early levels and must not in levels 12 to 15. back() requires that no level is empty.
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i].back() == "fusion-drive", i < 11) << i + 1;
}
