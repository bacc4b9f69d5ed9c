// Stored form of the player model.
#include <gtest/gtest.h>

#include "com/veltrane/model/GameType.h"
#include "com/veltrane/model/ModelStreamSupport.h"
#include "com/veltrane/model/ResourceType.h"
#include "com/veltrane/model/player/AIPlayerProfile.h"
#include "com/veltrane/model/player/PlayerModel.h"
#include "com/veltrane/model/ship/ShipPartFactory.h"
#include "com/veltrane/model/species/SpeciesTestSupport.h"
#include "com/veltrane/model/species/profile/VedevizProfile.h"
#include "com/veltrane/model/speciesability/coreability/PassSpeciesAbility.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"

using namespace model_stream_test;
using namespace com::veltrane::model;
using namespace com::veltrane::model::player;
using orvik::object::ObjectUtil;
using runtime::Value;
using species_test_support::makeSpeciesFactory;
using species_test_support::playerProfile;

namespace {

// An AI player in the second seat with the vedeviz species. The tests below rely on its starting
// values, such as 26 money, so another species here would change their numbers.
PlayerModelPtr vedevizPlayer(const species::SpeciesFactory& factory) {
    auto model = std::make_shared<PlayerModel>();
    model->initialize(std::make_shared<AIPlayerProfile>("Hard2", AICharacter::Hard(), PlayerAvatar::Beginner()),
                      PlayerColor::Second(), playerProfile(factory, "vedeviz"));
    return model;
}

// The writable counterpart of topRecord, for damaging a document on purpose. The reference points
// into doc, so changes made through it land there.
Json& topMembers(Json& doc) {
    return doc.at("serializedObjects").at(doc.at("globalKeys").at("value").at("objectIndex").get<size_t>()).at("members");
}

}  // namespace

TEST(PlayerModelStream, KeysInOrder) {
    auto factory = makeSpeciesFactory();
    Json doc = written(Value(vedevizPlayer(*factory)));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(rec.at("className"), "com.veltrane.model.player::PlayerModel");
    // The full set of thirty keys in writing order. The numbered ones are arrays spread over
    // single keys: three resources, three graveyards and four ship types.
    EXPECT_EQ(memberKeys(rec),
              (std::vector<std::string>{"color", "profile", "species", "loser", "resources0", "resources1",
                                        "resources2", "graveyards0", "graveyards1", "graveyards2", "fleet0", "fleet1",
                                        "fleet2", "fleet3", "currentColonyShips", "maximalColonyShips",
                                        "victoryPoints", "mainActionsPerformed", "reputationTrack", "populationTrack",
                                        "influenceTrack", "technologyTrack", "ambassadors", "shipParts",
                                        "actionHistory", "availableActions", "populationPlacesToResolveForGraveyard",
                                        "orbitalsToResolveForGraveyard", "playerColorsAskedAboutAllianceInRound",
                                        "userData"}));
    const Json& members = rec.at("members");
    // Enumerations stand inline as markers, while profile, species and lists are references that
    // record has to follow.
    EXPECT_EQ(members.at("color"), enumMarker("Second", "com.veltrane.model.player::PlayerColor"));
    // resources0 is the money: the next test takes 30 away from the same starting amount and ends
    // at -4.
    EXPECT_EQ(members.at("resources0"), 26);
    EXPECT_EQ(members.at("fleet0"), 1);
    EXPECT_EQ(members.at("loser"), false);
    // A model without user data writes the null marker, not an empty map, and the key is still
    // present.
    EXPECT_EQ(members.at("userData"), nullMarker());
    EXPECT_EQ(record(doc, members.at("profile")).at("className"), "com.veltrane.model.player::AIPlayerProfile");
    EXPECT_EQ(record(doc, members.at("species")).at("className"), "com.veltrane.model.species.profile::VedevizProfile");
    EXPECT_EQ(record(doc, members.at("ambassadors")).at("className"), "orvik.collection::ArrayList");
}

// Changes fields of several kinds away from their starting values first, so that a field the
// stream dropped would show up as a difference.
TEST(PlayerModelStream, InitialisedModelReadsBackEqual) {
    auto factory = makeSpeciesFactory();
    auto model = vedevizPlayer(*factory);
    model->setVictoryPoints(4);
    model->setLoser(true);
    model->setOrbitalsToResolveForGraveyard(2);
    // 26 - 30 = -4: the model lets a resource fall below zero, and the stream must keep that.
    model->addResources(-30, *ResourceType::Money());
    // Adds the very object that the species holds, not a copy; the pointer check further down
    // depends on it.
    model->availableActions()->add(model->species()->speciesAbilities()->get(4));
    model->rememberAction(std::make_shared<speciesability::coreability::PassSpeciesAbility>());
    model->playerColorsAskedAboutAllianceInRound()->add(PlayerColor::Fourth());

    auto back = roundTripAs<PlayerModel>(Value(model));
    ASSERT_TRUE(back);
    // Equality is checked in both directions, since an equals that ignored some field on one side
    // could pass one way only.
    EXPECT_TRUE(back->equals(Value(model)));
    EXPECT_TRUE(model->equals(Value(back)));
    // Compares class objects by address to show that the concrete class came back, not just the
    // base that the model's field is declared with.
    EXPECT_EQ(&back->species()->getClass(), &species::profile::VedevizProfile::staticClass());
    EXPECT_EQ(&back->profile()->getClass(), &AIPlayerProfile::staticClass());
    // The static cast is unchecked and relies on the class comparison just above.
    EXPECT_EQ(std::static_pointer_cast<AIPlayerProfile>(back->profile())->character(), AICharacter::Hard());
    EXPECT_EQ(back->color(), PlayerColor::Second());
    EXPECT_EQ(back->resourcesForType(*ResourceType::Money()), -4);
    EXPECT_FALSE(back->hasUserData());
    // The offered Build action is still the species' own ability object, so a
    // raised build factor is seen in the offer.
    EXPECT_EQ(back->availableActions()->get(0).get(), back->species()->speciesAbilities()->get(4).get());
    // The tracks still share the species' patterns.
    EXPECT_EQ(back->influenceTrack()->influencePattern(), back->species()->influencePattern());
}

// A model that was never initialized can be written too. Its missing parts are stored as null
// markers and must come back as null, while the action history is an empty list from the start and
// stays one.
TEST(PlayerModelStream, NewModelReadsBackEqual) {
    auto model = std::make_shared<PlayerModel>();
    Json doc = written(Value(model));
    EXPECT_EQ(topRecord(doc).at("members").at("ambassadors"), nullMarker());
    EXPECT_EQ(topRecord(doc).at("members").at("species"), nullMarker());
    auto back = roundTripAs<PlayerModel>(Value(model));
    EXPECT_TRUE(back->equals(Value(model)));
    EXPECT_EQ(back->ambassadors(), nullptr);
    EXPECT_EQ(back->actionHistory()->size(), 0);
}

// Only models without ship parts and user data can be written. The writer must raise an error for
// the others instead of silently leaving the data out, which is why the other tests here add
// neither.
TEST(PlayerModelStream, PartsAndUserDataWaitForTheHashCollections) {
    auto factory = makeSpeciesFactory();
    auto model = vedevizPlayer(*factory);
    auto parts = ship::ShipPartFactory().shipPartsForGameType(GameType::Standard(), true);
    model->addShipPart(ship::ShipPartFactory::shipPartWithName("hull", *parts), 10000);
    orvik::object::ObjectOutputStream output;
    EXPECT_ERROR(output.writeObject(Value(model), "value"), runtime::error::IllegalOperationError,
                 "a player model's ship parts cannot be written before the hash collections exist");

    // Starts from a new player without parts, so that the user data alone causes the second error.
    // The writer is new as well, because the first one was stopped in the middle of a record.
    auto withData = vedevizPlayer(*factory);
    withData->setUserData(Value(1), "plan");
    orvik::object::ObjectOutputStream output2;
    EXPECT_ERROR(output2.writeObject(Value(withData), "value"), runtime::error::IllegalOperationError,
                 "a player model's user data cannot be written before the hash collections exist");
}

// Each case damages its own copy of one intact document, so the errors cannot influence each
// other.
TEST(PlayerModelStream, DamagedDocuments) {
    auto factory = makeSpeciesFactory();
    Json doc = written(Value(vedevizPlayer(*factory)));
    Json missing = doc;
    // A key that is absent is a different error from a key that holds null: this one is an
    // ArgumentError, the null list below a TypeError.
    topMembers(missing).erase("fleet3");
    EXPECT_ERROR(readDocument(missing.dump()), runtime::error::ArgumentError, "object for key 'fleet3' does not exist");

    Json noHistory = doc;
    // Null is not accepted for every list: ambassadors may be null, as a new model shows, but the
    // action history must be a list.
    topMembers(noHistory)["actionHistory"] = nullMarker();
    EXPECT_ERROR(readDocument(noHistory.dump()), runtime::error::TypeError,
                 "value for key 'actionHistory' is not a list");
}
