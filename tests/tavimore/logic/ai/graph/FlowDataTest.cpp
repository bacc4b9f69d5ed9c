// The flow data's keys and typed entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "tavimore/logic/ai/trees/DecisionTreeFactory.h"
#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/model/board/HexModel.h"

using tavimore::logic::ai::trees::DecisionTreeFactory;
using tavimore::logic::ai::graph::FlowData;
using Keys = std::vector<std::string>;

namespace {

// The full key set in its fixed order. The first test compares it by position with the factory's
// names, and the second walks it to look for entries that should be absent.
const Keys kAllKeys = {"reservedResources",      "researchPlan",   "potentialInfluencesToUse",
                       "playerColorsInContact",  "shipsToBuild",   "availableMustHaveTechnologyNames",
                       "foundUpgradeLevels",     "foundShipUnits", "hexModelsForFight",
                       "battleForecasts",        "placesToBuild",  "entireBuildSchedule",
                       "spaceStructuresToBuild", "allRouteMaps",   "reservedMoves",
                       "reservedShips",          "orbitalsLimit"};

}  // namespace

// Vector equality checks length, spelling and order together, so a renamed, added or moved key
// must be changed both here and in the factory.
TEST(FlowData, SeventeenKeysEachTheNameOfItsOperation) {
    const Keys keys = {DecisionTreeFactory::reservedResources(),
                       DecisionTreeFactory::researchPlan(),
                       DecisionTreeFactory::potentialInfluencesToUse(),
                       DecisionTreeFactory::playerColorsInContact(),
                       DecisionTreeFactory::shipsToBuild(),
                       DecisionTreeFactory::availableMustHaveTechnologyNames(),
                       DecisionTreeFactory::foundUpgradeLevels(),
                       DecisionTreeFactory::foundShipUnits(),
                       DecisionTreeFactory::hexModelsForFight(),
                       DecisionTreeFactory::battleForecasts(),
                       DecisionTreeFactory::placesToBuild(),
                       DecisionTreeFactory::entireBuildSchedule(),
                       DecisionTreeFactory::spaceStructuresToBuild(),
                       DecisionTreeFactory::allRouteMaps(),
                       DecisionTreeFactory::reservedMoves(),
                       DecisionTreeFactory::reservedShips(),
                       DecisionTreeFactory::orbitalsLimit()};
    EXPECT_EQ(keys, kAllKeys);
}

// Reading an entry nobody has written is allowed: the three numeric entries give 0 and the rest
// give null.
TEST(FlowData, UnwrittenEntriesReadAsNoneOrZero) {
    FlowData data;
    EXPECT_EQ(data.reservedResources(), nullptr);
    EXPECT_EQ(data.researchPlan(), nullptr);
    EXPECT_EQ(data.potentialInfluencesToUse(), 0);
    EXPECT_EQ(data.playerColorsInContact(), nullptr);
    EXPECT_EQ(data.shipsToBuild(), nullptr);
    EXPECT_EQ(data.availableMustHaveTechnologyNames(), nullptr);
    EXPECT_EQ(data.foundUpgradeLevels(), nullptr);
    EXPECT_EQ(data.foundShipUnits(), nullptr);
    EXPECT_EQ(data.hexModelsForFight(), nullptr);
    EXPECT_EQ(data.battleForecasts(), nullptr);
    EXPECT_EQ(data.placesToBuild(), nullptr);
    EXPECT_EQ(data.entireBuildSchedule(), nullptr);
    EXPECT_EQ(data.spaceStructuresToBuild(), nullptr);
    EXPECT_EQ(data.allRouteMaps(), nullptr);
    EXPECT_EQ(data.reservedMoves(), 0);
    EXPECT_EQ(data.reservedShips(), nullptr);
    EXPECT_EQ(data.orbitalsLimit(), 0);
    // Runs after all the getters on purpose: a getter that inserted a default while reading would
    // leave a key behind and fail here.
    EXPECT_TRUE(data.writtenKeys().empty());
    for (const std::string& key : kAllKeys) EXPECT_FALSE(data.contains(key)) << key;
}

// Presence is tracked apart from the value. A written 0 or null reads the same as an unwritten
// entry, so only contains and writtenKeys can tell them apart.
TEST(FlowData, WrittenEntriesArePresentEvenWhenNoneOrZero) {
    FlowData data;
    data.setOrbitalsLimit(0);
    data.setHexModelsForFight(nullptr);
    // List is a shared pointer type, so element_type names the list class whose create makes an
    // empty list.
    auto ships = FlowData::List<tavimore::logic::request::action::build::BuildingShipInfo>::element_type::create();
    data.setShipsToBuild(ships);
    data.setPotentialInfluencesToUse(3);
    auto names = orvik::collection::ArrayList::create();
    data.setAvailableMustHaveTechnologyNames(names);
    // The setters ran with orbitalsLimit first, yet it is reported last: keys come back in the
    // fixed order of kAllKeys, here its positions 3, 5, 6, 9 and 17, not in the order of writing.
    EXPECT_EQ(data.writtenKeys(), (Keys{"potentialInfluencesToUse", "shipsToBuild", "availableMustHaveTechnologyNames",
                                        "hexModelsForFight", "orbitalsLimit"}));
    EXPECT_TRUE(data.contains("orbitalsLimit"));
    EXPECT_TRUE(data.contains("hexModelsForFight"));
    // A known key that was not written and a key that does not exist both answer false, without an
    // error.
    EXPECT_FALSE(data.contains("placesToBuild"));
    EXPECT_FALSE(data.contains("no such key"));
    // Compares pointers: the entry hands back the very list it was given, so later changes to that
    // list are seen by both holders.
    EXPECT_EQ(data.shipsToBuild(), ships);
    EXPECT_EQ(data.availableMustHaveTechnologyNames(), names);
    EXPECT_EQ(data.potentialInfluencesToUse(), 3);

    // Each entry replaces the one before.
    auto hexes = FlowData::List<tavimore::model::board::HexModel>::element_type::create();
    // The entry held a written null until now, so this also shows that a null does not block a
    // later value.
    data.setHexModelsForFight(hexes);
    EXPECT_EQ(data.hexModelsForFight(), hexes);
}
