/*
 * Checks the kinds of player profile, the constants they carry and the list of built-in computer
 * profiles, without a player model. The constructors settle the avatar and player type, and the
 * tests follow these values through the getters, the text form, equality and the stored form.
 * Equality leaves out the character of a computer profile, so the round trip compares it
 * separately. The factory test rebuilds the expected names and characters by arithmetic on the
 * index.
 */
#include <gtest/gtest.h>

#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerAvatar.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/player/PlayerProfileFactory.h"
#include "tavimore/model/player/PlayerType.h"
#include "tavimore/model/player/RemotePlayerProfile.h"
#include "orvik/object/ObjectUtil.h"
#include "support/StreamTestSupport.h"

using namespace stream_test_support;
using namespace tavimore::model::player;
using orvik::object::ObjectUtil;
using runtime::Value;

namespace {

// Opens the built-in computer profiles to the tests.
class OpenPlayerProfileFactory : public PlayerProfileFactory {
public:
    using PlayerProfileFactory::aiProfiles;
};

// Keeps the order of the constants, so the comparisons in the next test fix their sequence as well
// as their names.
std::vector<std::string> identifiers(const orvik::enum_::EnumList& constants) {
    std::vector<std::string> ids;
    for (const auto& c : constants) ids.push_back(c->toString());
    return ids;
}

}  // namespace

TEST(PlayerProfile, Enumerations) {
    EXPECT_EQ(identifiers(orvik::enum_::Enum::allEnums(PlayerType::staticClass())),
              (std::vector<std::string>{"AI", "Human", "Network"}));
    EXPECT_EQ(identifiers(orvik::enum_::Enum::allEnums(PlayerAvatar::staticClass())),
              (std::vector<std::string>{"Beginner"}));
    EXPECT_EQ(identifiers(orvik::enum_::Enum::allEnums(AICharacter::staticClass())),
              (std::vector<std::string>{"Beginner", "Medium", "Hard"}));
    // The index follows the position in the list above: Hard is third, so it has index 2.
    EXPECT_EQ(AICharacter::Hard()->index(), 2);
    EXPECT_EQ(PlayerType::Network()->index(), 2);
}

// A human profile gets the Beginner avatar without being given one, a remote profile has none, and
// a computer profile takes its avatar from the caller. The player type is set by each of the three
// classes, even by the computer profile made without arguments.
TEST(PlayerProfile, KindsSetAvatarAndType) {
    HumanPlayerProfile human("Ann");
    EXPECT_EQ(human.name(), "Ann");
    EXPECT_EQ(human.playerAvatar(), PlayerAvatar::Beginner());
    EXPECT_EQ(human.playerType(), PlayerType::Human());

    RemotePlayerProfile remote("Bo");
    EXPECT_EQ(remote.playerAvatar(), nullptr);
    EXPECT_EQ(remote.playerType(), PlayerType::Network());

    AIPlayerProfile ai("Hard1", AICharacter::Hard(), PlayerAvatar::Beginner());
    EXPECT_EQ(ai.playerAvatar(), PlayerAvatar::Beginner());
    EXPECT_EQ(ai.playerType(), PlayerType::AI());
    EXPECT_EQ(ai.character(), AICharacter::Hard());

    AIPlayerProfile bare;
    EXPECT_EQ(bare.name(), "");
    EXPECT_EQ(bare.character(), nullptr);
    EXPECT_EQ(bare.playerAvatar(), nullptr);
    EXPECT_EQ(bare.playerType(), PlayerType::AI());
}

// The text shows the class name and the three members of the base. The character of a computer
// profile is left out, an empty name leaves nothing after the equals sign, and a missing constant
// is shown as null.
TEST(PlayerProfile, TextForm) {
    EXPECT_EQ(HumanPlayerProfile("Ann").toString(),
              "[object HumanPlayerProfile] <name = Ann, playerAvatar = Beginner, playerType = Human>");
    EXPECT_EQ(RemotePlayerProfile("Bo").toString(),
              "[object RemotePlayerProfile] <name = Bo, playerAvatar = null, playerType = Network>");
    EXPECT_EQ(AIPlayerProfile("Medium2", AICharacter::Medium()).toString(),
              "[object AIPlayerProfile] <name = Medium2, playerAvatar = null, playerType = AI>");
    EXPECT_EQ(PlayerProfile().toString(), "[object PlayerProfile] <name = , playerAvatar = null, playerType = null>");
}

TEST(PlayerProfile, Equality) {
    auto easy = std::make_shared<AIPlayerProfile>("Kim", AICharacter::Beginner(), PlayerAvatar::Beginner());
    auto hard = std::make_shared<AIPlayerProfile>("Kim", AICharacter::Hard(), PlayerAvatar::Beginner());
    EXPECT_TRUE(easy->equals(Value(hard)));  // the character is not compared
    // The character matches here and the avatar is missing, so the avatar alone makes the two
    // unequal. The next check changes the name alone.
    EXPECT_FALSE(easy->equals(Value(std::make_shared<AIPlayerProfile>("Kim", AICharacter::Beginner()))));
    EXPECT_FALSE(easy->equals(Value(std::make_shared<AIPlayerProfile>("Lee", AICharacter::Beginner(),
                                                                      PlayerAvatar::Beginner()))));

    auto human = std::make_shared<HumanPlayerProfile>("Kim");
    // Name and avatar agree in both profiles, so the difference in kind decides, whichever side is
    // asked.
    EXPECT_FALSE(human->equals(Value(easy)));
    EXPECT_FALSE(easy->equals(Value(human)));
    EXPECT_FALSE(human->equals(Value(std::make_shared<RemotePlayerProfile>("Kim"))));
    EXPECT_TRUE(human->equals(Value(std::make_shared<HumanPlayerProfile>("Kim"))));

    // The base accepts a profile of any class; a subclass requires its own.
    auto base = std::make_shared<PlayerProfile>("Kim", PlayerAvatar::Beginner(), PlayerType::Human());
    // All three members agree, and the base does not look at the class, so the answer is true one
    // way and false the other. Code that compares mixed kinds must mind which side it asks.
    EXPECT_TRUE(base->equals(Value(human)));
    EXPECT_FALSE(human->equals(Value(base)));
    EXPECT_TRUE(PlayerProfile().equals(Value(std::make_shared<PlayerProfile>())));
    EXPECT_FALSE(base->equals(Value("Kim")));
}

// The three base members come first, in an order that differs from the text form, and a computer
// profile adds its character after them. A missing avatar or character is still written, as a null
// marker, so the set of keys does not depend on the values.
TEST(PlayerProfileStream, KeysInOrder) {
    auto doc = written(Value(std::make_shared<HumanPlayerProfile>("Ann")));
    const Json& rec = topRecord(doc);
    EXPECT_EQ(className(rec), "com.veltrane.model.player::HumanPlayerProfile");
    EXPECT_EQ(memberKeys(rec), (std::vector<std::string>{"playerAvatar", "name", "playerType"}));
    EXPECT_EQ(text(member(rec, "playerAvatar")), enumMarker("Beginner", "com.veltrane.model.player::PlayerAvatar"));
    EXPECT_EQ(text(member(rec, "name")), R"("Ann")");
    EXPECT_EQ(text(member(rec, "playerType")), enumMarker("Human", "com.veltrane.model.player::PlayerType"));

    auto remote = written(Value(std::make_shared<RemotePlayerProfile>("Bo")));
    EXPECT_EQ(text(member(topRecord(remote), "playerAvatar")), nullMarker());

    auto ai = written(Value(std::make_shared<AIPlayerProfile>("Hard3", AICharacter::Hard(), PlayerAvatar::Beginner())));
    EXPECT_EQ(memberKeys(topRecord(ai)), (std::vector<std::string>{"playerAvatar", "name", "playerType", "character"}));
    EXPECT_EQ(text(member(topRecord(ai), "character")), enumMarker("Hard", "com.veltrane.model.player::AICharacter"));
    auto bare = written(Value(std::make_shared<AIPlayerProfile>()));
    EXPECT_EQ(text(member(topRecord(bare), "character")), nullMarker());
}

// The profiles are held and read back through base pointers, so the class comparison is what shows
// that the concrete kind survived. The last entry covers a computer profile with no character and
// no avatar.
TEST(PlayerProfileStream, EveryKindReadsBackAsItsClass) {
    std::vector<PlayerProfilePtr> profiles = {
        std::make_shared<PlayerProfile>("P", PlayerAvatar::Beginner(), PlayerType::AI()),
        std::make_shared<HumanPlayerProfile>("Ann"), std::make_shared<RemotePlayerProfile>("Bo"),
        std::make_shared<AIPlayerProfile>("Medium4", AICharacter::Medium(), PlayerAvatar::Beginner()),
        std::make_shared<AIPlayerProfile>()};
    for (const auto& profile : profiles) {
        SCOPED_TRACE(profile->toString());
        auto back = roundTripAs<PlayerProfile>(Value(profile));
        ASSERT_TRUE(back);
        EXPECT_NE(back, profile);
        EXPECT_EQ(&back->getClass(), &profile->getClass());
        EXPECT_TRUE(back->equals(Value(profile)));
        // Equality would accept a wrong character, so computer profiles get this extra comparison.
        // The cast on the copy is unchecked and relies on the class having been compared above.
        if (auto ai = std::dynamic_pointer_cast<AIPlayerProfile>(profile)) {
            EXPECT_EQ(std::static_pointer_cast<AIPlayerProfile>(back)->character(), ai->character());
        }
    }
}

TEST(PlayerProfileFactory, EighteenComputerProfiles) {
    auto profiles = OpenPlayerProfileFactory::aiProfiles();
    ASSERT_EQ(profiles->size(), 18);
    const std::vector<std::pair<std::string, std::shared_ptr<AICharacter>>> groups = {
        {"Beginner", AICharacter::Beginner()}, {"Medium", AICharacter::Medium()}, {"Hard", AICharacter::Hard()}};
    for (int32_t i = 0; i < 18; ++i) {
        auto profile = profiles->getAs<AIPlayerProfile>(i);
        // Six profiles share a character: i / 6 picks the group and i % 6 + 1 the number in the
        // name. For i = 7 that gives group 1 and number 2, so Medium2; i = 17 gives Hard6.
        const auto& [word, character] = groups[static_cast<size_t>(i / 6)];
        EXPECT_EQ(profile->name(), word + std::to_string(i % 6 + 1));
        EXPECT_EQ(profile->character(), character);
        EXPECT_EQ(profile->playerAvatar(), PlayerAvatar::Beginner());
        EXPECT_EQ(profile->playerType(), PlayerType::AI());
    }
    auto again = OpenPlayerProfileFactory::aiProfiles();
    // Each call builds a new list with new profiles, so the pointers differ while the contents
    // compare equal.
    EXPECT_NE(again, profiles);
    EXPECT_NE(again->get(0).get(), profiles->get(0).get());
    EXPECT_TRUE(ObjectUtil::equals(Value(again), Value(profiles)));
}
