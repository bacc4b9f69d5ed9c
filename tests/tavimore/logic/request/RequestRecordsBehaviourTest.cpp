// What the request records do beyond their stored form: the asymmetric
// equality of the subclasses, the adders, the lists they keep or copy,
// absent against empty lists, and their text form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RequestRecordsTestSupport.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace request_test_support;
using namespace stream_test_support;
using orvik::collection::ArrayList;
using runtime::Value;

namespace {

// Message the tests expect with runtime::error::TypeError when an adder runs while the list or map
// it fills is null. It is compared as text, so a change in the runtime's wording has to be
// followed here.
const std::string kNullReference = "Error #1009: Cannot access a property or method of a null object reference.";

}  // namespace

// Each pair is compared from both sides because the receiver decides which fields and which class
// count. A base record accepts an instance of its subclass and looks at its own fields, while a
// subclass refuses a plain base record. Swapping receiver and argument changes the result, so
// these assertions cannot be folded into a symmetric helper.
TEST(RequestRecordEquality, ABaseRecordEqualsItsSubclassButNotTheOtherWayRound) {
    auto explore = std::make_shared<action::ExploreRequest>();
    auto many = std::make_shared<action::ExploreWithManySectorsRequest>();
    explore->setHexIndex(10001);
    many->setHexIndex(10001);
    // The sector list belongs to the subclass. With hex index 10001 on both sides, explore still
    // equals many although many holds the extra entry 201.
    many->addSelectedSectorNumber(201);
    EXPECT_TRUE(explore->equals(Value(many)));
    EXPECT_FALSE(many->equals(Value(explore)));
    // Cancelling is a field the base does compare, so changing it on one side alone turns the
    // earlier true into false. This shows that the base equality looks at values and not just at
    // the class.
    many->setIsCanceled(true);
    EXPECT_FALSE(explore->equals(Value(many)));

    auto proposal = std::make_shared<action::DiplomacyRequest>(PlayerColor::Second());
    proposal->setToPlayerColor(PlayerColor::Third());
    proposal->setFromResourceType(ResourceType::Science());
    auto reply = std::make_shared<action::DiplomacyReplyRequest>(PlayerColor::Second(), PlayerColor::Third(),
                                                                 ResourceType::Science());
    // The offered-back resource is set on the reply alone. The proposal compares equal regardless,
    // because the fields both hold (Second, Third, Science) match whether they came from setters
    // or from the constructor.
    reply->setToResourceType(ResourceType::Money());
    EXPECT_TRUE(proposal->equals(Value(reply)));
    EXPECT_FALSE(reply->equals(Value(proposal)));

    // A discovered part's placement answer compares its part index only.
    auto placed = std::make_shared<discovery::ChooseShipPartFromDiscoveryRequest>(3);
    auto stocked = std::make_shared<discovery::ChooseShipPartFromDiscoveryRequest>(3);
    // Adds one entry to the upgrade list of placed and none to stocked. Both were built with part
    // index 3, so they stay equal, while a record built with 4 does not match.
    placed->upgrade(ShipType::Cruiser(), 1, 3);
    EXPECT_TRUE(placed->equals(Value(stocked)));
    EXPECT_FALSE(placed->equals(Value(std::make_shared<discovery::ChooseShipPartFromDiscoveryRequest>(4))));
    // With a plain upgrade request as receiver the inherited lists count again: it has no entries,
    // so it equals stocked, which has none either, but not placed, which has one. In the other
    // direction the discovery record refuses the plain request because of its class.
    auto upgrade = std::make_shared<action::UpgradeRequest>();
    EXPECT_TRUE(upgrade->equals(Value(stocked)));
    EXPECT_FALSE(upgrade->equals(Value(placed)));
    EXPECT_FALSE(stocked->equals(Value(upgrade)));
}

TEST(RequestRecordEquality, ListsCompareInOrderAndEntriesByClass) {
    auto a = std::make_shared<upkeep::BankruptcyRequest>();
    auto b = std::make_shared<upkeep::BankruptcyRequest>();
    // Both requests end up with the same two hexes, a as 1, 2 and b as 2, 1. Equality goes
    // position by position, so the order in which a player removes influence is part of the
    // record's value.
    a->removeInfluenceFromHexIndex(1);
    a->removeInfluenceFromHexIndex(2);
    b->removeInfluenceFromHexIndex(2);
    b->removeInfluenceFromHexIndex(1);
    EXPECT_FALSE(a->equals(Value(b)));

    auto removals = std::make_shared<action::UpgradeRequest>();
    auto other = std::make_shared<action::UpgradeRequest>();
    // The two entries are separate objects with equal content, so the lists match by value and not
    // by identity. The later upgrade on other leaves the removals equal but makes the lists of
    // added parts differ, which is enough to break equality.
    removals->downgrade(ShipType::Cruiser(), 2);
    other->downgrade(ShipType::Cruiser(), 2);
    EXPECT_TRUE(removals->equals(Value(other)));
    other->upgrade(ShipType::Cruiser(), 2, 0);
    EXPECT_FALSE(removals->equals(Value(other)));

    // Both entries carry the numbers 1 and 5, so only their kind sets them apart. The result is
    // false from both sides, unlike a base record facing its subclass.
    auto ship = std::make_shared<action::build::BuildingShipInfo>(ShipType::Cruiser(), 1, 5);
    auto structure =
        std::make_shared<action::build::BuildingSpaceStructureInfo>(SpaceStructureType::Orbital(), 1, 5);
    EXPECT_FALSE(ship->equals(Value(structure)));
    EXPECT_FALSE(structure->equals(Value(ship)));
    // Requests compare with requests only.
    EXPECT_FALSE(std::make_shared<action::ExploreRequest>()->equals(Value(ship)));
    // Both requests are freshly built, yet sibling request classes never match here, whatever
    // their fields hold.
    EXPECT_FALSE(std::make_shared<action::ResearchRequest>()->equals(Value(std::make_shared<action::InfluenceRequest>())));
}

TEST(RequestRecordAdders, AddersAppendEntriesInTheirStoredOrder) {
    action::UpgradeRequest upgrade;
    // The adder takes the place on the design first and the part second: 2 is stored as
    // shipPartIndexOnDesign and 5 as shipPartIndex. Both are plain ints, so swapped arguments
    // would still compile and only the checks below would notice.
    upgrade.upgrade(ShipType::Cruiser(), 2, 5);
    upgrade.downgrade(ShipType::Cruiser(), 2);
    // The entry is written on its own, so the top record of the document is the entry and not the
    // request around it.
    auto added = written(Value(upgrade.shipPartsToAdd()->at(0)));
    EXPECT_EQ(memberKeys(topRecord(added)), (std::vector<std::string>{"shipType", "shipPartIndexOnDesign", "shipPartIndex"}));
    EXPECT_EQ(text(members(topRecord(added))),
              R"({"shipType":)" + enumMarker("Cruiser", "com.veltrane.model.ship::ShipType") +
                  R"(,"shipPartIndexOnDesign":2,"shipPartIndex":5})");
    // A downgrade names only the place on the design, so the entry's part index holds -1.
    EXPECT_EQ(upgrade.shipPartsToRemove()->at(0)->shipPartIndex(), -1);
    EXPECT_EQ(upgrade.shipPartsToRemove()->at(0)->shipPartIndexOnDesign(), 2);
    // The entry's own constructor takes the part index first.
    action::upgrade::ShipUpgradeInfo info(ShipType::Starbase(), 7, 1);
    EXPECT_EQ(info.shipPartIndex(), 7);
    EXPECT_EQ(info.shipPartIndexOnDesign(), 1);

    action::ColonizeRequest colonize(1);
    // The arguments run hex, planet, population place, resource, but the stored form puts
    // resourceType first. The expected text pins the stored order, which does not follow the
    // parameter order.
    colonize.colonize(20001, 1, 0, ResourceType::Science());
    EXPECT_EQ(text(members(topRecord(written(Value(colonize.colonizations()->at(0)))))),
              R"({"resourceType":)" + enumMarker("Science", "com.veltrane.model::ResourceType") +
                  R"(,"hexIndex":20001,"planetIndex":1,"populationPlaceIndex":0})");

    action::MoveRequest move(1);
    // No alliance argument is passed here, and the flag must then read false.
    move.addMove(ShipType::Interceptor(), 1, 2);
    EXPECT_FALSE(move.moves()->at(0)->dontBreakAlliance());
}

TEST(RequestRecordAdders, AssignmentsReplaceAndCubesCountUp) {
    combat::AssignHitsRequest hits(ints({3}), 0);
    hits.assignHitIndex(3, 2);
    // A second assignment for hit index 3 overwrites the first: the map keeps one key, and its
    // value goes from 2 to 5 rather than to 7.
    hits.assignHitIndex(3, 5);
    EXPECT_EQ(hits.assignedHits()->size(), 1);
    EXPECT_EQ(hits.assignedHits()->valueFor(3), 5);

    cleanup::CleanupPopulationRequest cleanup(3);
    // Three calls for one resource give one key with the count 3, where assignHitIndex would have
    // replaced the value.
    for (int i = 0; i < 3; ++i) cleanup.addPopulationTarget(ResourceType::Science());
    EXPECT_EQ(cleanup.populationTargets()->size(), 1);
    EXPECT_EQ(cleanup.populationTargets()->valueFor(ResourceType::Science()), 3);
    // Cubes taken from an orbital go into the same map as the others, so Science rises from 3 to
    // 4, and Money, not yet present, starts at 1.
    cleanup.addPopulationTargetFromOrbital(ResourceType::Science());
    cleanup.addPopulationTargetFromOrbital(ResourceType::Money());
    EXPECT_EQ(cleanup.populationTargets()->valueFor(ResourceType::Science()), 4);
    EXPECT_EQ(cleanup.populationTargets()->valueFor(ResourceType::Money()), 1);

    upkeep::BankruptcyRequest bankruptcy;
    bankruptcy.addPopulationTargetForResourceType(ResourceType::Materials());
    bankruptcy.addPopulationTargetForResourceType(ResourceType::Materials());
    EXPECT_EQ(bankruptcy.populationTargets()->valueFor(ResourceType::Materials()), 2);
}

TEST(RequestRecordLists, HitRequestsCopyTheirHitsWhileOthersKeepTheListGiven) {
    auto stateHits = ints({1, 2});
    combat::AssignHitsRequest hits(stateHits, 1);
    combat::AssignPlanetHitsRequest planetHits(stateHits, 10001);
    // Growing the source list after construction reveals who copied it: a request that kept the
    // list would now report three hits instead of two.
    stateHits->add(Value(3));
    EXPECT_EQ(hits.hitIndexes()->size(), 2);
    EXPECT_EQ(planetHits.hitIndexes()->size(), 2);
    EXPECT_NE(hits.hitIndexes(), stateHits);
    // A null list becomes an empty one in this constructor, so the result can be used without a
    // null check. TakeControlRequest differs: built without a list, it reports null.
    EXPECT_TRUE(combat::AssignHitsRequest(nullptr, 1).hitIndexes()->isEmpty());

    auto offered = ints({10001});
    combat::TakeControlRequest takeControl(offered);
    // Compares the list itself and not its content, so later changes to offered are visible
    // through the request.
    EXPECT_EQ(takeControl.hexIndexes(), offered);
    auto colours = colors({PlayerColor::First()});
    cleanup::CleanupPopulationRequest broken(1, 0, colours);
    EXPECT_EQ(broken.ambassadorColors(), colours);
}

TEST(RequestRecordLists, TakeControlStoresItsHexesUnderTheHitKeys) {
    auto request = std::make_shared<combat::TakeControlRequest>(ints({10001, 20002}));
    request->addInfluenceToHexIndex(20002);
    auto document = written(Value(request));
    // The stored names differ from the accessors: hexIndexes is kept under hitIndexes and
    // hexIndexesToAdd under assignedHits. In AssignHitsRequest the second key holds a map, here it
    // holds a list, so reading depends on the record's class.
    EXPECT_EQ(memberKeys(topRecord(document)), (std::vector<std::string>{"hitIndexes", "assignedHits"}));
    auto back = roundTripAs<combat::TakeControlRequest>(Value(request));
    EXPECT_EQ(back->hexIndexes()->size(), 2);
    EXPECT_EQ(back->hexIndexes()->get(1).number(), 20002);
    EXPECT_EQ(back->hexIndexesToAdd()->size(), 1);
    EXPECT_EQ(back->hexIndexesToAdd()->get(0).number(), 20002);
}

TEST(RequestRecordLists, AListSharedByTwoRecordsIsStoredOnceAndStaysShared) {
    auto offered = ints({10001});
    auto colours = colors({PlayerColor::Third()});
    // All four records go into one list so that they are written as a single document, within
    // which a shared list can be recognised as the same object.
    auto pair = ArrayList::create();
    pair->add(Value(std::make_shared<combat::TakeControlRequest>(offered)));
    pair->add(Value(std::make_shared<combat::TakeControlRequest>(offered)));
    pair->add(Value(std::make_shared<cleanup::CleanupPopulationRequest>(1, 0, colours)));
    pair->add(Value(std::make_shared<cleanup::CleanupPopulationRequest>(1, 0, colours)));
    auto back = roundTripAs<ArrayList>(Value(pair));
    auto first = back->getAs<combat::TakeControlRequest>(0);
    auto second = back->getAs<combat::TakeControlRequest>(1);
    EXPECT_EQ(first->hexIndexes(), second->hexIndexes());
    // The list read back must be a new object. Otherwise the identity check above could pass
    // merely because the original was handed back.
    EXPECT_NE(first->hexIndexes(), offered);
    EXPECT_EQ(back->getAs<cleanup::CleanupPopulationRequest>(2)->ambassadorColors(),
              back->getAs<cleanup::CleanupPopulationRequest>(3)->ambassadorColors());
}

TEST(RequestRecordLists, AnAbsentListIsNoEmptyList) {
    auto absent = std::make_shared<action::InfluenceRequest>();
    absent->setHexIndexesToRemove(nullptr);
    auto empty = std::make_shared<action::InfluenceRequest>();
    // An absent list is written out as an explicit null marker under its key, neither left out nor
    // turned into an empty list. That is what lets the reader restore null.
    EXPECT_EQ(text(member(topRecord(written(Value(absent))), "hexIndexesToRemove")), nullMarker());
    auto back = roundTripAs<action::InfluenceRequest>(Value(absent));
    EXPECT_EQ(back->hexIndexesToRemove(), nullptr);
    EXPECT_TRUE(back->equals(Value(absent)));
    // Null equals null, but null against an empty list is false from both sides, so code that
    // swaps one for the other changes equality.
    EXPECT_FALSE(absent->equals(Value(empty)));
    EXPECT_FALSE(empty->equals(Value(absent)));
    // The adder does not create a missing list. It raises the null reference error, and the same
    // holds for the maps further down.
    EXPECT_ERROR(absent->removeInfluenceFromHexIndex(1), runtime::error::TypeError, kNullReference);

    // The offered hexes of a take-over and the colours of a clean-up are
    // absent until a state gives them.
    EXPECT_EQ(combat::TakeControlRequest().hexIndexes(), nullptr);
    EXPECT_EQ(cleanup::CleanupPopulationRequest().ambassadorColors(), nullptr);
    EXPECT_FALSE(combat::TakeControlRequest().equals(Value(std::make_shared<combat::TakeControlRequest>(ints({})))));

    combat::AssignHitsRequest hits;
    hits.setAssignedHits(nullptr);
    EXPECT_ERROR(hits.assignHitIndex(1, 1), runtime::error::TypeError, kNullReference);
    upkeep::BankruptcyRequest bankruptcy;
    bankruptcy.setPopulationTargets(nullptr);
    EXPECT_ERROR(bankruptcy.addPopulationTargetForResourceType(ResourceType::Money()), runtime::error::TypeError,
                 kNullReference);
}

TEST(RequestRecordLists, StoredValuesOfAnotherKindAreRefused) {
    struct Case {
        Value record;
        const char* key;
        std::string json;
        std::string message;
    };
    // Each case pairs a valid record with one value of the wrong kind: a Boolean for an int,
    // another enum for a colour, a number for a Boolean, null for a list. The last shows that null
    // is not accepted for every list: selectedSectorNumbers refuses it, while hexIndexesToRemove
    // reads it back as null.
    auto cases = std::vector<Case>{
        {Value(std::make_shared<action::ChooseActionRequest>()), "choseActionIndex", "true",
         "value for key 'choseActionIndex' is not an int"},
        {Value(std::make_shared<action::ChooseActionRequest>()), "playerColor",
         enumMarker("Money", "com.veltrane.model::ResourceType"), "value for key 'playerColor' is not a PlayerColor"},
        {Value(std::make_shared<action::ColonizeRequest>()), "isCanceled", "1",
         "value for key 'isCanceled' is not a Boolean"},
        {Value(std::make_shared<action::ExploreWithManySectorsRequest>()), "selectedSectorNumbers", nullMarker(),
         "value for key 'selectedSectorNumbers' is not a list"},
    };
    for (const Case& c : cases) {
        // The cases share the same assertion line, so the trace adds the key to tell which one
        // failed.
        SCOPED_TRACE(c.key);
        auto document = written(c.record);
        // Only this one member is replaced in an otherwise properly written document, so the error
        // can be traced to it.
        setMember(document, editableMembers(editableTopRecord(document)), c.key, c.json);
        EXPECT_ERROR(readDocument(document), runtime::error::TypeError, c.message);
    }
    // A map key holding a list.
    auto hits = written(Value(std::make_shared<combat::AssignHitsRequest>(ints({1}), 0)));
    Json& members = editableMembers(editableTopRecord(hits));
    // Reuses the document's own hitIndexes value, a well-formed list, so the refusal comes from
    // its kind and not from broken content.
    setMember(hits, members, "assignedHits", member(topRecord(hits), "hitIndexes"));
    EXPECT_ERROR(readDocument(hits), runtime::error::TypeError, "value for key 'assignedHits' is not a HashMap");
}

TEST(RequestRecordText, RecordsShowTheirStoredFields) {
    action::ChooseActionRequest choose(PlayerColor::First());
    choose.setChoseActionIndex(2);
    EXPECT_EQ(choose.toString(), "[ChooseActionRequest playerColor=First choseActionIndex=2]");
    action::ColonizeRequest colonize(3);
    colonize.colonize(10001, 1, 0, ResourceType::Science());
    EXPECT_EQ(colonize.toString(),
              "[ColonizeRequest colonyShipsCount=3 isCanceled=false colonizations=[[ColonizationInfo "
              "resourceType=Science hexIndex=10001 planetIndex=1 populationPlaceIndex=0]]]");
    combat::TakeControlRequest takeControl;
    // The text uses the stored key names, not the accessor names, and keeps null apart from an
    // empty list. Maps appear in braces as key=value, as the hits below show with {3=2}.
    EXPECT_EQ(takeControl.toString(), "[TakeControlRequest hitIndexes=null assignedHits=[]]");
    combat::AssignHitsRequest hits(ints({3}), 1);
    hits.assignHitIndex(3, 2);
    EXPECT_EQ(hits.toString(), "[AssignHitsRequest hitIndexes=[3] fleetIndex=1 assignedHits={3=2}]");
}

TEST(RequestRecordEntries, BuildRecordsCloneWithOrWithoutAContext) {
    auto ship = std::make_shared<action::build::BuildingShipInfo>(ShipType::Cruiser(), 2, 10001);
    auto copy = std::dynamic_pointer_cast<action::build::BuildingShipInfo>(ship->clone(nullptr));
    // Stops the test here if the clone has another type, since the lines below dereference it.
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, ship);
    EXPECT_TRUE(copy->equals(Value(ship)));
    // A deep copy of a request's list through a context copies its entries too.
    action::BuildRequest build(2);
    build.buildShip(ShipType::Interceptor(), 1, 2);
    build.buildSpaceStructure(SpaceStructureType::Monolith(), 1, 2);
    orvik::object::CloningContext context;
    auto ships = orvik::object::ObjectUtil::clone(Value(build.ships()), &context).as<ArrayList>();
    auto structures = orvik::object::ObjectUtil::clone(Value(build.spaceStructures()), &context).as<ArrayList>();
    ASSERT_NE(ships, nullptr);
    ASSERT_NE(structures, nullptr);
    // Compares the addresses of the first entries. A shallow copy would have a new list but share
    // its entries, and the equality checks that follow would not notice.
    EXPECT_NE(ships->get(0).get(), build.ships()->at(0).get());
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(Value(ships), Value(build.ships())));
    EXPECT_TRUE(orvik::object::ObjectUtil::equals(Value(structures), Value(build.spaceStructures())));
}

TEST(RequestRecordEntries, TheActionChoiceIsUnsetUntilAnswered) {
    // The marker is -1, which keeps an unanswered request distinct from one that chose index 0.
    EXPECT_EQ(action::ChooseActionRequest::unsetIndex(), -1);
    EXPECT_EQ(action::ChooseActionRequest().choseActionIndex(), action::ChooseActionRequest::unsetIndex());
}
