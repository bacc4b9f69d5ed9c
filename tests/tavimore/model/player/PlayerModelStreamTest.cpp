// Stored form of the player model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/species/SpeciesTestSupport.h"
#include "tavimore/model/species/profile/VedevizProfile.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "orvik/collection/HashMap.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using namespace tavimore::model;
using namespace tavimore::model::player;
using orvik::collection::HashMap;
using orvik::collection::HashOrderedMultiSet;
using runtime::Value;
using species_test_support::makeSpeciesFactory;
using species_test_support::playerProfile;
using species_test_support::standardPart;

namespace {

// Returns a model straight after initialize, held by a shared pointer because the tests wrap it in
// a Value to write and compare it. playingVedevizPlayer builds on the same start state.
PlayerModelPtr vedevizPlayer(const species::SpeciesFactory& factory) {
    auto model = std::make_shared<PlayerModel>();
    model->initialize(std::make_shared<AIPlayerProfile>("Hard2", AICharacter::Hard(), PlayerAvatar::Beginner()),
                      PlayerColor::Second(), playerProfile(factory, "vedeviz"));
    return model;
}

// A model as the game holds it: parts that never run out, a saved
// discovery, actions, alliances and user data.
PlayerModelPtr playingVedevizPlayer(const species::SpeciesFactory& factory) {
    auto model = vedevizPlayer(factory);
    // These values differ from the start state, where the victory points and orbitals are 0 and
    // loser is false, so a member that came back with its start value would not match the model
    // that was written.
    model->setVictoryPoints(4);
    model->setLoser(true);
    model->setOrbitalsToResolveForGraveyard(2);
    // The species starts with 26 money, so adding -30 leaves -4. Counts are not clamped at 0, and
    // the stream has to carry the negative number.
    model->addResources(-30, *ResourceType::Money());
    // The list receives the very object the species holds at index 4, not a new ability of the
    // same kind. APlayingModelReadsBackEqual depends on this sharing when it compares the two
    // pointers.
    model->availableActions()->add(model->species()->speciesAbilities()->get(4));
    model->rememberAction(std::make_shared<speciesability::coreability::PassSpeciesAbility>());
    model->playerColorsAskedAboutAllianceInRound()->add(PlayerColor::Fourth());
    // The order of these three calls fixes the positions the tests look for: plasma-cannon 0, hull
    // 1, gauss-shield 2. The last has a count of 1, so a single removal empties it.
    model->shipParts()->addCount(standardPart("plasma-cannon"), 10000);
    model->shipParts()->addCount(standardPart("hull"), 10000);
    model->shipParts()->add(standardPart("gauss-shield"));
    model->setUserData(Value(3), "plan");
    model->setUserData(Value("attack"), "mood");
    model->setUserData(Value(nullptr), "target");
    return model;
}

}  // namespace

// Pins the stored names and their order: a renamed, added, dropped or moved member makes the
// vectors differ. Counts per type are stored as separate numbered members, such as fleet0 to
// fleet3, not as lists.
TEST(PlayerModelStream, KeysInOrder) {
    auto factory = makeSpeciesFactory();
    auto doc = written(Value(playingVedevizPlayer(*factory)));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.player::PlayerModel");
    EXPECT_EQ(memberKeys(rec),
              (std::vector<std::string>{"color", "profile", "species", "loser", "resources0", "resources1",
                                        "resources2", "graveyards0", "graveyards1", "graveyards2", "fleet0", "fleet1",
                                        "fleet2", "fleet3", "currentColonyShips", "maximalColonyShips",
                                        "victoryPoints", "mainActionsPerformed", "reputationTrack", "populationTrack",
                                        "influenceTrack", "technologyTrack", "ambassadors", "shipParts",
                                        "actionHistory", "availableActions", "populationPlacesToResolveForGraveyard",
                                        "orbitalsToResolveForGraveyard", "playerColorsAskedAboutAllianceInRound",
                                        "userData"}));
    EXPECT_EQ(text(member(rec, "color")), enumMarker("Second", "com.veltrane.model.player::PlayerColor"));
    EXPECT_EQ(text(member(rec, "resources0")), "-4");
    EXPECT_EQ(text(member(rec, "fleet0")), "1");
    EXPECT_EQ(text(member(rec, "loser")), "true");
    // The profile, the species and the collections have records of their own, so the member's
    // value is first looked up through doc. The colour and the counts are read from the member
    // directly.
    EXPECT_EQ(className(record(doc, member(rec, "profile"))), "com.veltrane.model.player::AIPlayerProfile");
    EXPECT_EQ(className(record(doc, member(rec, "species"))), "com.veltrane.model.species.profile::VedevizProfile");
    EXPECT_EQ(className(record(doc, member(rec, "ambassadors"))), "orvik.collection::ArrayList");
    EXPECT_EQ(className(record(doc, member(rec, "shipParts"))), "orvik.collection::HashOrderedMultiSet");
    EXPECT_EQ(className(record(doc, member(rec, "userData"))), "orvik.collection::HashMap");
}

TEST(PlayerModelStream, APlayingModelReadsBackEqual) {
    auto factory = makeSpeciesFactory();
    auto model = playingVedevizPlayer(*factory);

    auto back = roundTripAs<PlayerModel>(Value(model));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->equals(Value(model)));
    // Equality is asked from both sides because it need not be symmetric: a base PlayerProfile,
    // for instance, accepts a subclass instance that refuses it in return.
    EXPECT_TRUE(model->equals(Value(back)));
    // Class objects are compared by address, so a species read back as another class would fail
    // here even if its fields matched.
    EXPECT_EQ(&back->species()->getClass(), &species::profile::VedevizProfile::staticClass());
    EXPECT_EQ(&back->profile()->getClass(), &AIPlayerProfile::staticClass());
    EXPECT_EQ(std::static_pointer_cast<AIPlayerProfile>(back->profile())->character(), AICharacter::Hard());
    EXPECT_EQ(back->color(), PlayerColor::Second());
    EXPECT_EQ(back->resourcesForType(*ResourceType::Money()), -4);
    // The offered Build action is still the species' own ability object, so a
    // raised build factor is seen in the offer.
    EXPECT_EQ(back->availableActions()->at(0).get(), back->species()->speciesAbilities()->at(4).get());
    // The tracks still share the species' patterns.
    EXPECT_EQ(back->influenceTrack()->influencePattern(), back->species()->influencePattern());

    // The parts in their order with their counts, found by name.
    const auto& parts = back->shipParts();
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 3);
    EXPECT_EQ(back->shipPartIndexForName("plasma-cannon"), 0);
    EXPECT_EQ(back->shipPartIndexForName("hull"), 1);
    EXPECT_EQ(back->shipPartIndexForName("gauss-shield"), 2);
    EXPECT_EQ(parts->elementCountAt(0), 10000);
    EXPECT_EQ(parts->elementCountAt(2), 1);
    EXPECT_EQ(parts->elementCount(Value(back->shipPartForName("hull"))), 10000);
    // The set goes on working: a placement of the saved part empties it.
    EXPECT_TRUE(parts->remove(Value(back->shipPartForName("gauss-shield"))));
    // The count was 1, so one removal drops the entry. Removing one hull would leave 9999, and the
    // name would still be found.
    EXPECT_EQ(back->shipPartForName("gauss-shield"), nullptr);

    // The user data under its keys, a stored null included.
    const auto& data = back->userData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->size(), 3);
    EXPECT_EQ(back->userDataForKey("plan").number(), 3);
    EXPECT_EQ(back->userDataForKey("mood").string(), "attack");
    // userDataForKey gives null for an absent key as well, so containsKey is what tells the stored
    // null from a lost entry.
    EXPECT_TRUE(data->containsKey(Value("target")));
    EXPECT_TRUE(back->userDataForKey("target").isNull());
}

TEST(PlayerModelStream, OrdersSurviveTheStream) {
    // The set's order of arrival and the map's iteration order survive the
    // stream: the worker's copy of a game walks them as the live game does.
    auto factory = makeSpeciesFactory();
    auto model = playingVedevizPlayer(*factory);
    auto back = roundTripAs<PlayerModel>(Value(model));
    ASSERT_TRUE(back);
    // The keys are gathered into vectors because comparing vectors depends on order: the same
    // three keys in another sequence would fail.
    std::vector<std::string> keys;
    std::vector<std::string> keysBack;
    for (const Value& key : *model->userData()->keySet()) keys.push_back(key.string());
    for (const Value& key : *back->userData()->keySet()) keysBack.push_back(key.string());
    EXPECT_EQ(keysBack, keys);
    // Written again, the copy gives the same document.
    EXPECT_EQ(written(Value(back)).toJSONString(), written(Value(model)).toJSONString());
}

// The set of ship parts is made by initialize and starts empty, while the user data stays null
// until the first setUserData. The two states are stored differently, as a record and as a null
// marker, and reading must keep them apart.
TEST(PlayerModelStream, AnInitialisedModelHasAnEmptySetAndNoUserData) {
    auto factory = makeSpeciesFactory();
    auto model = vedevizPlayer(*factory);
    auto doc = written(Value(model));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(record(doc, member(rec, "shipParts"))), "orvik.collection::HashOrderedMultiSet");
    EXPECT_EQ(text(member(rec, "userData")), nullMarker());
    auto back = roundTripAs<PlayerModel>(Value(model));
    EXPECT_TRUE(back->equals(Value(model)));
    ASSERT_TRUE(back->shipParts());
    EXPECT_EQ(back->shipParts()->size(), 0);
    EXPECT_EQ(back->userData(), nullptr);
    EXPECT_TRUE(back->userDataForKey("plan").isNull());
}

// Without initialize the species, ambassadors, parts and user data are null, and reading must
// leave them null instead of making empty collections. The action history already exists in a new
// model, so it reads back as an empty list.
TEST(PlayerModelStream, NewModelReadsBackEqual) {
    auto model = std::make_shared<PlayerModel>();
    auto doc = written(Value(model));
    for (const char* key : {"ambassadors", "species", "shipParts", "userData"}) {
        EXPECT_EQ(text(member(topRecord(doc), key)), nullMarker()) << key;
    }
    auto back = roundTripAs<PlayerModel>(Value(model));
    EXPECT_TRUE(back->equals(Value(model)));
    EXPECT_EQ(back->ambassadors(), nullptr);
    EXPECT_EQ(back->shipParts(), nullptr);
    EXPECT_EQ(back->userData(), nullptr);
    EXPECT_EQ(back->actionHistory()->size(), 0);
}

// Each case edits its own copy of one good document, so a single thing is wrong at a time and the
// error can be matched to it.
TEST(PlayerModelStream, DamagedDocuments) {
    auto factory = makeSpeciesFactory();
    const auto doc = written(Value(playingVedevizPlayer(*factory)));

    auto missing = doc;
    // A missing count is refused, not taken as 0, although 0 is what this species has in that
    // place.
    eraseMember(editableMembers(editableTopRecord(missing)), "fleet3");
    EXPECT_ERROR(readDocument(missing), runtime::error::ArgumentError, "object for key 'fleet3' does not exist");

    auto noHistory = doc;
    // Null is refused for the history, while NewModelReadsBackEqual shows that it is accepted for
    // shipParts and userData.
    setMember(noHistory, editableMembers(editableTopRecord(noHistory)), "actionHistory", nullMarker());
    EXPECT_ERROR(readDocument(noHistory), runtime::error::TypeError, "value for key 'actionHistory' is not a list");

    // The parts and the user data must be of their classes.
    auto partsAsProfile = doc;
    Json& members = editableMembers(editableTopRecord(partsAsProfile));
    // The profile's value takes the place of the parts. It reads well under its own key, so the
    // refusal comes from the class check.
    setMember(partsAsProfile, members, "shipParts", at(members, "profile"));
    EXPECT_ERROR(readDocument(partsAsProfile), runtime::error::TypeError,
                 "value for key 'shipParts' is not a HashOrderedMultiSet");

    auto dataAsColour = doc;
    setMember(dataAsColour, editableMembers(editableTopRecord(dataAsColour)), "userData",
              enumMarker("First", "com.veltrane.model.player::PlayerColor"));
    EXPECT_ERROR(readDocument(dataAsColour), runtime::error::TypeError, "value for key 'userData' is not a HashMap");

    // A list element of another class is refused when read, with the key.
    auto historyOfColours = doc;
    Json& historyMembers = editableMembers(editableTopRecord(historyOfColours));
    // The ambassadors are stored as an ArrayList, so this value passes the list check that refused
    // the null above and fails at its first element.
    setMember(historyOfColours, historyMembers, "actionHistory", at(historyMembers, "ambassadors"));
    EXPECT_ERROR(readDocument(historyOfColours), runtime::error::TypeError,
                 "value for key 'actionHistory' is not a list of ActionSpeciesAbility (element 0 is an AmbassadorTile)");
}
