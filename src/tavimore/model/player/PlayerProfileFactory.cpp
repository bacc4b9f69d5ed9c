/*
 * Builds the computer profiles by pairing each AI character with the numbers 1 to 6; each call
 * makes a new list and new profiles.
 */
#include "tavimore/model/player/PlayerProfileFactory.h"

#include <string>

#include "tavimore/model/player/AIPlayerProfile.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_CLASS(PlayerProfileFactory, "com.veltrane.model.player::PlayerProfileFactory", quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<PlayerProfileFactory>()); }))

orvik::collection::TypedListPtr<AIPlayerProfile> PlayerProfileFactory::aiProfiles() {
    auto profiles = orvik::collection::TypedList<AIPlayerProfile>::create();
    for (const auto& character : AICharacter::all()) {
        // Starts at 1 because the number becomes the end of the name: a character whose text is
        // Hard gives Hard1 to Hard6.
        for (int32_t i = 1; i <= 6; ++i) {
            profiles->add(std::make_shared<AIPlayerProfile>(character->toString() + std::to_string(i), character,
                                                            PlayerAvatar::Beginner()));
        }
    }
    return profiles;
}

}  // namespace tavimore::model::player
