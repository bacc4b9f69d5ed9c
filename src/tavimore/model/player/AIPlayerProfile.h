#pragma once

#include <string>

#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/PlayerProfile.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::player {

// A computer seat: type AI, the given avatar, and its playing character.
//
// Stored form: the base's keys, then "character" (AICharacter or null).
class AIPlayerProfile : public PlayerProfile {
    ORVIK_CLASS(AIPlayerProfile)
public:
    explicit AIPlayerProfile(std::string name = "", AICharacterPtr character = nullptr,
                             PlayerAvatarPtr playerAvatar = nullptr);

    const AICharacterPtr& character() const noexcept { return _character; }

    // The base's test and another AIPlayerProfile; the character is not compared.
    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AIPlayerProfile>& fields();

private:
    AICharacterPtr _character;
};

using AIPlayerProfilePtr = std::shared_ptr<AIPlayerProfile>;

}  // namespace tavimore::model::player
