#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "quandrel/core/Node.h"

namespace tavimore::model::player {

class AIPlayerProfile;

// The game root's node "PlayerProfileFactory" ("GameRoot://PlayerProfileFactory")
// with the built-in computer profiles. Holds no state; the seats' own
// profiles come from the seat rows, never from this list.
class PlayerProfileFactory : public quandrel::core::Node {
    ORVIK_CLASS(PlayerProfileFactory)
public:
    PlayerProfileFactory() : Node("PlayerProfileFactory") {}

protected:
    // A new list of 18 new AIPlayerProfiles, all with the avatar Beginner:
    // "Beginner1" to "Beginner6" (Beginner), "Medium1" to "Medium6" (Medium)
    // and "Hard1" to "Hard6" (Hard).
    static orvik::collection::TypedListPtr<AIPlayerProfile> aiProfiles();
};

using PlayerProfileFactoryPtr = std::shared_ptr<PlayerProfileFactory>;

}  // namespace tavimore::model::player
