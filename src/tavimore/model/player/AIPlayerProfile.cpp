#include "tavimore/model/player/AIPlayerProfile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_CLASS(AIPlayerProfile, "com.veltrane.model.player::AIPlayerProfile", PlayerProfile)

AIPlayerProfile::AIPlayerProfile(std::string name, AICharacterPtr character, PlayerAvatarPtr playerAvatar)
    : PlayerProfile(std::move(name), std::move(playerAvatar), PlayerType::AI()), _character(std::move(character)) {}

bool AIPlayerProfile::equals(const runtime::Value& other) const {
    return PlayerProfile::equals(other) && other.as<AIPlayerProfile>() != nullptr;
}

void AIPlayerProfile::readObject(orvik::object::ObjectInputStream& input) {
    StoredFields fields = readPlayerProfileFields(input);
    auto character = input.readObjectAs<AICharacter>("character");
    assignPlayerProfileFields(std::move(fields));
    _character = std::move(character);
}

void AIPlayerProfile::writeObject(orvik::object::ObjectOutputStream& output) const {
    PlayerProfile::writeObject(output);
    output.writeObject(runtime::Value(_character), "character");
}

}  // namespace tavimore::model::player
