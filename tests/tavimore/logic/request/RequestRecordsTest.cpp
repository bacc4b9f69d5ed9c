// Every request and entry record of the game flow: its stored class name,
// its keys in order, what a record made with no arguments stores, the round
// trip of an answered record and the refusal of a document that lacks a key.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RequestRecordsTestSupport.h"
#include "orvik/object/Equalable.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace request_test_support;
using namespace stream_test_support;
using runtime::Value;

namespace {

// What a record made with no arguments stores under a key: the JSON text of
// the value, or "[]" / "{}" for a reference to an empty list / map.
struct Stored {
    // The position of an entry in its vector counts too, because the keys are compared in stored
    // order.
    std::string key;
    // Numbers and booleans are written as their JSON text, such as "-1" or "false", and an absent
    // reference as the null marker.
    std::string value;
};

// One row of the table that all three tests walk. The two records are held as functions rather
// than as values, so each call gives a fresh record and no test sees an object that another has
// used.
struct RecordCase {
    // Must match the registered name character for character, with dots between the packages and
    // "::" before the class, since it is used for the registry lookup and compared with the name
    // in the document.
    std::string className;
    std::function<Value()> empty;
    // Has to differ from the empty record in at least one field that equals compares, or the
    // inequality checks at the end of the round trip test fail.
    std::function<Value()> answered;
    // Serves as the list of defaults for the empty record and, through keysOf, as the expected key
    // list for both records.
    std::vector<Stored> emptyForm;
};

// Turns constructor arguments into a factory for the table, for records that need no setter calls
// afterwards. Called with no arguments, it gives the factory for the empty record.
template <class T, class... Args>
std::function<Value()> made(Args... args) {
    // The capture is by value because the arguments are gone by the time the factory runs. Each
    // call constructs a new T from the same stored arguments, so two calls give two distinct
    // objects.
    return [=] { return Value(std::make_shared<T>(args...)); };
}

// Builds the whole table anew on each call. A row gives the class name, the factory for the empty
// record, the factory for the answered one and the stored form of the empty one. The defaults are
// spelled out by hand and not read from a record, so a changed default or a reordered key shows up
// as a failure.
std::vector<RecordCase> recordCases() {
    // Taken from the stream support once, so that the rows compare null fields with the same text
    // that the document holds.
    const std::string null = nullMarker();
    return {
        {"com.veltrane.logic.request.action::ChooseActionRequest", made<action::ChooseActionRequest>(),
         [] {
             // The index 4 differs from the stored default of -1, so a reader that dropped the
             // field would be noticed.
             auto r = std::make_shared<action::ChooseActionRequest>(PlayerColor::Third());
             r->setChoseActionIndex(4);
             return Value(r);
         },
         {{"playerColor", null}, {"choseActionIndex", "-1"}}},
        {"com.veltrane.logic.request.action::ExploreRequest", made<action::ExploreRequest>(),
         [] {
             // isCanceled is left at its default, so this row shows a record with some fields set
             // and others not.
             auto r = std::make_shared<action::ExploreRequest>();
             r->setHexIndex(20003);
             r->setHexDirection(HexDirection::BackwardLeft());
             r->setIsTakeControl(true);
             return Value(r);
         },
         {{"hexIndex", "0"}, {"hexDirection", null}, {"isTakeControl", "false"}, {"isCanceled", "false"}}},
        {"com.veltrane.logic.request.action::ExploreWithManySectorsRequest",
         made<action::ExploreWithManySectorsRequest>(),
         [] {
             // The stored form is the four keys of ExploreRequest followed by
             // selectedSectorNumbers. The sectors are added as 304, then 210, so a list that came
             // back sorted would give a different document.
             auto r = std::make_shared<action::ExploreWithManySectorsRequest>();
             r->setHexIndex(-10002);
             r->setHexDirection(HexDirection::Forward());
             r->addSelectedSectorNumber(304);
             r->addSelectedSectorNumber(210);
             return Value(r);
         },
         {{"hexIndex", "0"},
          {"hexDirection", null},
          {"isTakeControl", "false"},
          {"isCanceled", "false"},
          {"selectedSectorNumbers", "[]"}}},
        {"com.veltrane.logic.request.action::InfluenceRequest", made<action::InfluenceRequest>(),
         [] {
             // Fills both lists with different lengths, one removal and two additions, so that
             // swapping them on the way through the stream cannot go unseen. The negative index
             // covers the sign.
             auto r = std::make_shared<action::InfluenceRequest>();
             r->removeInfluenceFromHexIndex(10001);
             r->addInfluenceToHexIndex(2);
             r->addInfluenceToHexIndex(-20001);
             return Value(r);
         },
         {{"hexIndexesToRemove", "[]"}, {"hexIndexesToAdd", "[]"}}},
        {"com.veltrane.logic.request.action::ColonizeRequest", made<action::ColonizeRequest>(),
         [] {
             // Both entries lie on hex 10001 and differ in their other arguments, so the entries
             // have to be told apart by more than the hex.
             auto r = std::make_shared<action::ColonizeRequest>(3);
             r->colonize(10001, 1, 0, ResourceType::Science());
             r->colonize(10001, 0, 1, ResourceType::Money());
             return Value(r);
         },
         {{"colonyShipsCount", "-1"}, {"isCanceled", "false"}, {"colonizations", "[]"}}},
        {"com.veltrane.logic.request.action.colonize::ColonizationInfo", made<action::colonize::ColonizationInfo>(),
         made<action::colonize::ColonizationInfo>(ResourceType::Materials(), 30001, 2, 1),
         {{"resourceType", null}, {"hexIndex", "-1"}, {"planetIndex", "-1"}, {"populationPlaceIndex", "-1"}}},
        {"com.veltrane.logic.request.action::ResearchRequest", made<action::ResearchRequest>(),
         [] {
             auto r = std::make_shared<action::ResearchRequest>();
             r->addResearchTechnology(17);
             r->addResearchTechnology(3);
             return Value(r);
         },
         {{"technologiesIdx", "[]"}}},
        {"com.veltrane.logic.request.action.research::ArtifactKeyRequest", made<research::ArtifactKeyRequest>(),
         [] {
             // The same resource is added twice on purpose: choseResources is a list, and both
             // entries must come back.
             auto r = std::make_shared<research::ArtifactKeyRequest>(2);
             r->addResource(ResourceType::Money());
             r->addResource(ResourceType::Money());
             return Value(r);
         },
         {{"packetsCount", "-1"}, {"choseResources", "[]"}}},
        {"com.veltrane.logic.request.action::UpgradeRequest", made<action::UpgradeRequest>(),
         [] {
             auto r = std::make_shared<action::UpgradeRequest>();
             r->downgrade(ShipType::Interceptor(), 1);
             r->upgrade(ShipType::Cruiser(), 2, 5);
             return Value(r);
         },
         {{"shipPartsToRemove", "[]"}, {"shipPartsToAdd", "[]"}}},
        {"com.veltrane.logic.request.action.upgrade::ShipUpgradeInfo", made<action::upgrade::ShipUpgradeInfo>(),
         made<action::upgrade::ShipUpgradeInfo>(ShipType::Dreadnought(), 4, 6),
         {{"shipType", null}, {"shipPartIndexOnDesign", "-1"}, {"shipPartIndex", "-1"}}},
        {"com.veltrane.logic.request.action::BuildRequest", made<action::BuildRequest>(),
         [] {
             // Fills the ship list and the structure list with one entry each, so both kinds of
             // nested record pass through the stream in a single document.
             auto r = std::make_shared<action::BuildRequest>(2);
             r->buildShip(ShipType::Starbase(), 1, 10001);
             r->buildSpaceStructure(SpaceStructureType::Orbital(), 1, 10001);
             return Value(r);
         },
         {{"buildFactor", "-1"}, {"ships", "[]"}, {"spaceStructures", "[]"}}},
        {"com.veltrane.logic.request.action.build::BuildingShipInfo", made<action::build::BuildingShipInfo>(),
         made<action::build::BuildingShipInfo>(ShipType::Interceptor(), 2, -10001),
         {{"shipType", null}, {"count", "-1"}, {"destHexIndex", "-1"}}},
        {"com.veltrane.logic.request.action.build::BuildingSpaceStructureInfo",
         made<action::build::BuildingSpaceStructureInfo>(),
         made<action::build::BuildingSpaceStructureInfo>(SpaceStructureType::Monolith(), 1, 20002),
         {{"spaceStructureType", null}, {"count", "-1"}, {"destHexIndex", "-1"}}},
        {"com.veltrane.logic.request.action::MoveRequest", made<action::MoveRequest>(),
         [] {
             auto r = std::make_shared<action::MoveRequest>(3);
             r->addMove(ShipType::Cruiser(), 10001, 10002);
             // The second move starts from index 0 and passes the optional last argument, while
             // the first move relies on its default. Both forms therefore occur in one list.
             r->addMove(ShipType::Interceptor(), 0, 10001, true);
             return Value(r);
         },
         {{"availableMovesCount", "-1"}, {"moves", "[]"}}},
        {"com.veltrane.logic.request.action.move::MoveInfo", made<action::move::MoveInfo>(),
         made<action::move::MoveInfo>(ShipType::Dreadnought(), 10001, 20002, true),
         {{"shipType", null}, {"sourceHexIndex", "-1"}, {"destHexIndex", "-1"}, {"dontBreakAlliance", "false"}}},
        {"com.veltrane.logic.request.action::TradeRequest", made<action::TradeRequest>(),
         [] {
             auto r = std::make_shared<action::TradeRequest>();
             r->setSourceResource(ResourceType::Materials());
             r->setDestResource(ResourceType::Science());
             // The default count here is 0, not the -1 that many other rows have.
             r->setSourceResourcesCount(6);
             return Value(r);
         },
         {{"sourceResource", null}, {"destResource", null}, {"sourceResourcesCount", "0"}}},
        {"com.veltrane.logic.request.action::DiplomacyRequest", made<action::DiplomacyRequest>(),
         [] {
             auto r = std::make_shared<action::DiplomacyRequest>(PlayerColor::First());
             r->setToPlayerColor(PlayerColor::Fourth());
             r->setFromResourceType(ResourceType::Money());
             return Value(r);
         },
         {{"fromPlayerColor", null}, {"toPlayerColor", null}, {"fromResourceType", null}, {"isCanceled", "false"}}},
        {"com.veltrane.logic.request.action::DiplomacyReplyRequest", made<action::DiplomacyReplyRequest>(),
         [] {
             // The first three fields come from the constructor and the reply from the setter. In
             // the stored form toResourceType follows the four keys that DiplomacyRequest also
             // has.
             auto r = std::make_shared<action::DiplomacyReplyRequest>(PlayerColor::First(), PlayerColor::Fourth(),
                                                                      ResourceType::Money());
             r->setToResourceType(ResourceType::Science());
             return Value(r);
         },
         {{"fromPlayerColor", null},
          {"toPlayerColor", null},
          {"fromResourceType", null},
          {"isCanceled", "false"},
          {"toResourceType", null}}},
        {"com.veltrane.logic.request.combat::AssignHitsRequest", made<combat::AssignHitsRequest>(),
         [] {
             // Three hits are given but just 4 and 6 are assigned, so the map holds two entries
             // for a list of three. Hit 5 stays open, and the record must still be written and
             // read.
             auto r = std::make_shared<combat::AssignHitsRequest>(ints({4, 5, 6}), 1);
             r->assignHitIndex(4, 2);
             r->assignHitIndex(6, 1);
             return Value(r);
         },
         {{"hitIndexes", "[]"}, {"fleetIndex", "-1"}, {"assignedHits", "{}"}}},
        {"com.veltrane.logic.request.combat::AssignPlanetHitsRequest", made<combat::AssignPlanetHitsRequest>(),
         [] {
             auto r = std::make_shared<combat::AssignPlanetHitsRequest>(ints({9, 10}), 10002);
             r->assignHitIndex(10, 0);
             return Value(r);
         },
         {{"hitIndexes", "[]"}, {"hexIndex", "-1"}, {"assignedHits", "{}"}}},
        {"com.veltrane.logic.request.combat::BattleRetreatRequest", made<combat::BattleRetreatRequest>(),
         [] {
             // The constructor's argument order is not the stored order: the obligatory flag is
             // passed last but stored first. The two hex indexes also have different defaults, 0
             // for the retreat target and -1 for the battle.
             auto r = std::make_shared<combat::BattleRetreatRequest>(10002, ShipType::Cruiser(), PlayerColor::Second(),
                                                                     true);
             r->setIsRetreat(true);
             r->setRetreatingHexModelIndex(10001);
             return Value(r);
         },
         {{"isObligatoryRetreat", "false"},
          {"isRetreat", "false"},
          {"retreatingHexModelIndex", "0"},
          {"battleHexModelIndex", "-1"},
          {"shipType", null},
          {"shipOwnerColor", null}}},
        {"com.veltrane.logic.request.combat::TakeControlRequest", made<combat::TakeControlRequest>(),
         [] {
             // Here hex indexes go in, yet the stored keys are hitIndexes and assignedHits, and
             // the latter is a list where AssignHitsRequest has a map. With no arguments
             // hitIndexes is null rather than an empty list, so the two must not be treated alike.
             auto r = std::make_shared<combat::TakeControlRequest>(ints({10001, 20002}));
             r->addInfluenceToHexIndex(20002);
             return Value(r);
         },
         {{"hitIndexes", null}, {"assignedHits", "[]"}}},
        {"com.veltrane.logic.request.discovery::DiscoveryRequest", made<discovery::DiscoveryRequest>(),
         [] {
             auto r = std::make_shared<discovery::DiscoveryRequest>(7);
             r->setGetDiscovery(true);
             return Value(r);
         },
         {{"discoveryIndex", "-1"}, {"getDiscovery", "false"}}},
        {"com.veltrane.logic.request.discovery::ChooseShipPartFromDiscoveryRequest",
         made<discovery::ChooseShipPartFromDiscoveryRequest>(),
         [] {
             auto r = std::make_shared<discovery::ChooseShipPartFromDiscoveryRequest>(2);
             r->upgrade(ShipType::Interceptor(), 0, 2);
             return Value(r);
         },
         {{"shipPartsToRemove", "[]"}, {"shipPartsToAdd", "[]"}, {"shipPartFromDiscoveryIdx", "-1"}}},
        {"com.veltrane.logic.request.discovery::ChooseTechnologyFromDiscoveryRequest",
         made<discovery::ChooseTechnologyFromDiscoveryRequest>(),
         [] {
             auto r = std::make_shared<discovery::ChooseTechnologyFromDiscoveryRequest>();
             r->setChoseIndex(11);
             return Value(r);
         },
         {{"choseIndex", "0"}}},
        {"com.veltrane.logic.request.upkeep::BankruptcyRequest", made<upkeep::BankruptcyRequest>(),
         [] {
             // The targets are added by resource type and end up in a map, which is why the empty
             // form is "{}" while the removed hexes give "[]".
             auto r = std::make_shared<upkeep::BankruptcyRequest>();
             r->removeInfluenceFromHexIndex(20003);
             r->addPopulationTargetForResourceType(ResourceType::Materials());
             r->addPopulationTargetForResourceType(ResourceType::Money());
             return Value(r);
         },
         {{"hexIndexesToRemove", "[]"}, {"populationTargets", "{}"}}},
        {"com.veltrane.logic.request.cleanup::CleanupPopulationRequest", made<cleanup::CleanupPopulationRequest>(),
         [] {
             // With no arguments the colours are null, not an empty list, and the two counts start
             // differently: populationCount at -1 and orbitalCount at 0.
             auto r = std::make_shared<cleanup::CleanupPopulationRequest>(
                 2, 1, colors({PlayerColor::Second(), PlayerColor::Fifth()}));
             r->addPopulationTarget(ResourceType::Science());
             r->addPopulationTargetFromOrbital(ResourceType::Money());
             return Value(r);
         },
         {{"populationCount", "-1"}, {"orbitalCount", "0"}, {"populationTargets", "{}"}, {"ambassadorColors", null}}},
    };
}

// Keeps the order of the form, so comparing the result with a document's keys checks their order
// as well as their presence.
std::vector<std::string> keysOf(const std::vector<Stored>& form) {
    std::vector<std::string> keys;
    for (const Stored& s : form) keys.push_back(s.key);
    return keys;
}

// The text of the value stored under key, with an empty list or map as "[]" / "{}".
std::string storedValue(const orvik::object::JsonData& document, const std::string& key) {
    // Looks in the top record alone; a list or map it refers to is a separate record of the
    // document and is resolved below.
    const Json& value = member(topRecord(document), key);
    // An object with an objectIndex member is a reference to another record. Anything else,
    // numbers, booleans and null included, is returned as its own text.
    if (!value.IsObject() || !value.HasMember("objectIndex")) return text(value);
    const Json& referenced = record(document, value);
    std::string size = text(member(referenced, "size"));
    // A filled list gives a text such as "list of 2", which matches no default in the table and
    // makes the failure message readable.
    if (className(referenced) == "orvik.collection::ArrayList") return size == "0" ? "[]" : "list of " + size;
    if (className(referenced) == "orvik.collection::HashMap") return size == "0" ? "{}" : "map of " + size;
    return "a " + className(referenced);
}

// Asks a alone, so the tests call it in both directions to catch an equals that is not symmetric.
bool equal(const Value& a, const Value& b) {
    return a.as<orvik::object::Equalable>()->equals(b);
}

}  // namespace

// Ties each class name to one registered class, then compares the written form of its empty record
// with the table. A failed ASSERT ends the test at once, so the cases after it are not looked at.
TEST(RequestRecords, EveryRecordHasItsStoredNameKeysAndDefaults) {
    auto cases = recordCases();
    // Guards the table itself: a row that is dropped by accident would otherwise just shrink the
    // test. A new record type needs its row and a new number here.
    ASSERT_EQ(cases.size(), 27u);  // 22 requests, 5 entry records
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.className);
        const runtime::ClassInfo* clazz = runtime::ClassRegistry::instance().find(c.className);
        ASSERT_NE(clazz, nullptr);
        Value empty = c.empty();
        // Compares addresses, not names: the record must report the very ClassInfo object that the
        // registry holds.
        EXPECT_EQ(&empty.as<runtime::Object>()->getClass(), clazz);
        // The stream reader's record, made with no arguments, is the same.
        Value fromRegistry = Value(clazz->create());
        EXPECT_TRUE(equal(fromRegistry, empty));

        auto document = written(empty);
        EXPECT_EQ(className(topRecord(document)), c.className);
        EXPECT_EQ(memberKeys(topRecord(document)), keysOf(c.emptyForm));
        for (const Stored& s : c.emptyForm) {
            EXPECT_EQ(storedValue(document, s.key), s.value) << s.key;
        }
        // Setting fields must neither add nor remove keys, so the answered record is held to the
        // same list as the empty one.
        EXPECT_EQ(writtenKeys(c.answered()), keysOf(c.emptyForm));
    }
}

// Writes and reads back both forms of each record and compares the copy with the original by
// equals and by document text. The text comparison is the stricter one, since equals may leave
// fields out.
TEST(RequestRecords, AnsweredRecordsComeBackEqualAndStoredAlike) {
    for (const RecordCase& c : recordCases()) {
        SCOPED_TRACE(c.className);
        for (const Value& original : {c.empty(), c.answered()}) {
            Value copy = roundTrip(original);
            // Rules out a round trip that hands back the same object, with which the equality
            // checks below would prove nothing.
            EXPECT_NE(copy.get(), original.get());
            EXPECT_TRUE(equal(original, original));
            EXPECT_TRUE(equal(original, copy));
            EXPECT_TRUE(equal(copy, original));
            // Every field, compared or not, survives the stream.
            EXPECT_EQ(text(written(copy).document()), text(written(original).document()));
        }
        // Without these two checks an equals that returned true for everything would pass the
        // whole test.
        EXPECT_FALSE(equal(c.answered(), c.empty()));
        EXPECT_FALSE(equal(c.empty(), c.answered()));
    }
}

// Takes one key away at a time, so a record with four keys gives four documents, each complete but
// for that key. The reader must refuse each of them instead of falling back to a default.
TEST(RequestRecords, ADocumentLackingAnyKeyIsRefused) {
    for (const RecordCase& c : recordCases()) {
        for (const Stored& s : c.emptyForm) {
            SCOPED_TRACE(c.className + " without " + s.key);
            // Written afresh for each key, because the erasure below changes the document and
            // would otherwise add up.
            auto document = written(c.answered());
            eraseMember(editableMembers(editableTopRecord(document)), s.key);
            // The message has to name the erased key, for example 'hexIndex', which shows that the
            // refusal comes from this key and not from some other defect in the document.
            EXPECT_ERROR(readDocument(document), runtime::error::ArgumentError,
                         "object for key '" + s.key + "' does not exist");
        }
    }
}
