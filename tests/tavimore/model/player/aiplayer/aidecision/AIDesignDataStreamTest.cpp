// Stored forms of the AI design data: ship-set units, upgrade levels and the
// two factories, whose caches are never written.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AIDesignDataTestSupport.h"
#include "orvik/collection/ArrayList.h"
#include "runtime/Value.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetType.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetUnit.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

using namespace ai_design_test_support;
using namespace stream_test_support;
using namespace tavimore::model::player::aiplayer::aidecision;
using orvik::collection::ArrayList;
using runtime::Value;
using Keys = std::vector<std::string>;

namespace {

// Names are stored as string Values in the given order and repeats are kept, so a test can ask for
// the same part in two slots.
std::shared_ptr<AIUpgradeLevel> level(const std::shared_ptr<ShipType>& type, const std::vector<std::string>& names) {
    auto list = ArrayList::create();
    for (const auto& name : names) list->add(Value(name));
    return std::make_shared<AIUpgradeLevel>(type, list);
}

// The written document with one member of the top record replaced.
Value readWithMember(const Value& value, const std::string& key, const std::string& jsonText) {
    // The edits below go through references into this document, so it has to stay a named local
    // until readDocument has used it.
    auto document = written(value);
    Json& top = editableTopRecord(document);
    // jsonText is raw JSON, not a plain value: a string brings its own quotes, as in R"("two")",
    // while "3" stands for the number 3.
    setMember(document, editableMembers(top), key, jsonText);
    return readDocument(document);
}

// A missing key and a badly filled one are different failures. The reader raises ArgumentError
// when the key is gone and TypeError when its value has the wrong kind, so removal needs its own
// helper.
Value readWithout(const Value& value, const std::string& key) {
    auto document = written(value);
    eraseMember(editableMembers(editableTopRecord(document)), key);
    return readDocument(document);
}

}  // namespace

TEST(AIDesignDataStream, EnumerationsInOrderStoredByIdentifier) {
    std::vector<std::string> setTypes, verdicts;
    // The names are gathered in the order all() gives them and compared as whole lists, so a value
    // that is added, dropped or moved fails the test.
    for (const auto& c : AIShipSetType::all()) setTypes.push_back(c->toString());
    for (const auto& c : AIVerdictType::all()) verdicts.push_back(c->toString());
    EXPECT_EQ(setTypes, (Keys{"AgainstAncients", "AgainstGDCS", "DefendSector", "AttackPlayer", "Progress"}));
    EXPECT_EQ(verdicts, (Keys{"Expand", "Mobilize", "Fortify", "Manage", "MakeWar", "RD", "Alliance", "Pass", "Trade",
                              "Upgrade", "Influence"}));
    // One value of each enumeration goes through the common base pointer, so both take the same
    // path for writing and reading.
    for (const orvik::enum_::EnumPtr& c :
         std::vector<orvik::enum_::EnumPtr>{AIShipSetType::DefendSector(), AIVerdictType::RD()}) {
        auto doc = written(Value(c));
        // The marker is made from the identifier and the qualified class name alone. The place of
        // a value within all() plays no part in what is stored.
        EXPECT_EQ(text(at(at(doc.document(), "globalKeys"), "value")),
                  enumMarker(c->toString(), c->getClass().qualifiedName()));
        // Pointers are compared on purpose: reading must hand back the existing enumeration value,
        // not an equal copy, because code such as the shipType checks below compares these values
        // by identity.
        EXPECT_EQ(roundTrip(Value(c)).get(), c.get());
    }
}

TEST(AIDesignDataStream, UnitsAndLevelsKeepTheirKeysAndDefaults) {
    // Even units and levels with nothing set write both keys. A null ship type is therefore
    // stored, not left out, which matters because the reader refuses a record without the key.
    EXPECT_EQ(writtenKeys(Value(std::make_shared<AIShipSetUnit>())), (Keys{"shipType", "shipsCount"}));
    EXPECT_EQ(writtenKeys(Value(std::make_shared<AIUpgradeLevel>())), (Keys{"shipType", "shipParts"}));

    auto bare = roundTripAs<AIShipSetUnit>(Value(std::make_shared<AIShipSetUnit>()));
    EXPECT_EQ(bare->shipType(), nullptr);
    EXPECT_EQ(bare->shipsCount(), 0);
    auto unit = roundTripAs<AIShipSetUnit>(Value(std::make_shared<AIShipSetUnit>(ShipType::Starbase(), 9)));
    EXPECT_EQ(unit->shipType(), ShipType::Starbase());
    EXPECT_EQ(unit->shipsCount(), 9);

    auto emptyLevel = roundTripAs<AIUpgradeLevel>(Value(std::make_shared<AIUpgradeLevel>()));
    EXPECT_EQ(emptyLevel->shipType(), nullptr);
    // An empty level has a null ship type but a real, empty list of parts. The assertion stops the
    // test here, before the next line would follow a null pointer.
    ASSERT_NE(emptyLevel->shipParts(), nullptr);
    EXPECT_TRUE(emptyLevel->shipParts()->isEmpty());
    auto read =
        roundTripAs<AIUpgradeLevel>(Value(level(ShipType::Cruiser(), {"plasma-missile", "hull", "plasma-missile"})));
    EXPECT_EQ(read->shipType(), ShipType::Cruiser());
    std::vector<std::string> names;
    for (int32_t i = 0; i < read->shipParts()->size(); ++i) names.push_back(read->shipParts()->get(i).string());
    // Both plasma missiles come back, at positions 0 and 2, so the list is neither sorted nor
    // stripped of repeats on its way through the document.
    EXPECT_EQ(names, (Keys{"plasma-missile", "hull", "plasma-missile"}));
}

TEST(AIDesignDataStream, DamagedUnitsAndLevelsAreRefused) {
    // Each case below damages a newly written document of one good value, so a single change is
    // the cause of each error.
    auto unit = Value(std::make_shared<AIShipSetUnit>(ShipType::Cruiser(), 2));
    EXPECT_ERROR(readWithMember(unit, "shipsCount", R"("two")"), runtime::error::TypeError,
                 "value for key 'shipsCount' is not an int");
    EXPECT_ERROR(readWithout(unit, "shipType"), runtime::error::ArgumentError,
                 "object for key 'shipType' does not exist");
    auto stored = Value(level(ShipType::Dreadnought(), {"hull"}));
    // Null is refused here although a null shipType is accepted: a level without parts stores an
    // empty list, as the default level above does.
    EXPECT_ERROR(readWithMember(stored, "shipParts", nullMarker()), runtime::error::TypeError,
                 "value for key 'shipParts' is not a list");
    // A bare number is not turned into a ship type, for instance by taking it as an index; the
    // value has to be a ShipType already.
    EXPECT_ERROR(readWithMember(stored, "shipType", "3"), runtime::error::TypeError,
                 "value for key 'shipType' is not a ShipType");
}

TEST(AIDesignDataStream, AFilledFactoryIsWrittenWithAnEmptyCache) {
    AIShipSetFactory emptySets;
    auto sets = std::make_shared<AIShipSetFactory>();
    // Two different species are needed for two entries, since the cache holds one set per species
    // name and a repeated name would leave the count at 1.
    sets->aiShipSetForSpeciesProfile(species("rerudo"), seat());
    sets->aiShipSetForSpeciesProfile(species("zadur"), seat());
    // Without a filled cache the comparisons below would hold trivially, so the test stops here if
    // nothing was cached.
    ASSERT_EQ(sets->cachedShipSetsCount(), 2);
    EXPECT_EQ(writtenKeys(Value(sets)), (Keys{"shipSets"}));
    // The whole text is compared with that of a new factory, so no trace of the two cached sets
    // may appear anywhere in the document.
    EXPECT_EQ(written(Value(sets)).toJSONString(), written(Value(std::make_shared<AIShipSetFactory>())).toJSONString());
    auto readSets = roundTripAs<AIShipSetFactory>(Value(sets));
    EXPECT_EQ(readSets->cachedShipSetsCount(), 0);
    // A factory that was read back can still work: it builds the set again on request.
    EXPECT_NE(readSets->aiShipSetForSpeciesProfile(species("rerudo"), seat()), nullptr);
    // Writing leaves the cache out of the document but must not empty the cache of the live
    // factory.
    EXPECT_EQ(sets->cachedShipSetsCount(), 2);

    auto schedules = std::make_shared<AIUpgradeScheduleFactory>();
    schedules->aiUpgradeScheduleForSpeciesProfile(species("vedeviz"), seat());
    schedules->aiUpgradeScheduleForSpeciesProfile(species("duduz"), seat());
    ASSERT_EQ(schedules->cachedSchedulesCount(), 2);
    EXPECT_EQ(writtenKeys(Value(schedules)), (Keys{"upgradeSchedules"}));
    EXPECT_EQ(written(Value(schedules)).toJSONString(),
              written(Value(std::make_shared<AIUpgradeScheduleFactory>())).toJSONString());
    auto readSchedules = roundTripAs<AIUpgradeScheduleFactory>(Value(schedules));
    EXPECT_EQ(readSchedules->cachedSchedulesCount(), 0);
    // Seven is the length of the Vedeviz cruiser list, where the common one has thirteen. The
    // result shows that the factory read back still picks the list of the species and has not just
    // fallen back on the common one.
    auto schedule = readSchedules->aiUpgradeScheduleForSpeciesProfile(species("vedeviz"), seat());
    EXPECT_EQ(schedule->upgradeLevelsForShipType(ShipType::Cruiser())->size(), 7);
}

TEST(AIDesignDataStream, AFactoryReadsOnlyAMapUnderItsKey) {
    auto sets = Value(std::make_shared<AIShipSetFactory>());
    // A new factory writes an empty map, so null is not another way to say that nothing is cached
    // and is refused like any other wrong kind.
    EXPECT_ERROR(readWithMember(sets, "shipSets", nullMarker()), runtime::error::TypeError,
                 "value for key 'shipSets' is not a HashMap");
    EXPECT_ERROR(readWithMember(sets, "shipSets", "7"), runtime::error::TypeError,
                 "value for key 'shipSets' is not a HashMap");
    EXPECT_ERROR(readWithout(sets, "shipSets"), runtime::error::ArgumentError,
                 "object for key 'shipSets' does not exist");
    auto schedules = Value(std::make_shared<AIUpgradeScheduleFactory>());
    // The schedule factory follows the same two rules under its own key: the key must be there,
    // and it must hold a map.
    EXPECT_ERROR(readWithMember(schedules, "upgradeSchedules", R"("Common")"), runtime::error::TypeError,
                 "value for key 'upgradeSchedules' is not a HashMap");
    EXPECT_ERROR(readWithout(schedules, "upgradeSchedules"), runtime::error::ArgumentError,
                 "object for key 'upgradeSchedules' does not exist");
}
