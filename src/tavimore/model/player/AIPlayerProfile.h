#pragma once

#include <string>

#include "orvik/record/Record.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/PlayerProfile.h"

namespace tavimore::model::player {

// A computer seat: type AI, the given avatar, and its playing character.
//
// Stored form: the base's keys, then "character" (AICharacter or null).
class AIPlayerProfile : public orvik::record::Record<AIPlayerProfile, PlayerProfile> {
    ORVIK_CLASS(AIPlayerProfile)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test and another AIPlayerProfile; the character is not compared.
    static const orvik::record::FieldTable<AIPlayerProfile>& fields();

    explicit AIPlayerProfile(std::string name = "", AICharacterPtr character = nullptr,
                             PlayerAvatarPtr playerAvatar = nullptr);

    const AICharacterPtr& character() const noexcept { return _character; }

private:
    AICharacterPtr _character;
};

using AIPlayerProfilePtr = std::shared_ptr<AIPlayerProfile>;

}  // namespace tavimore::model::player
