#include "tavimore/model/player/AIPlayerProfile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_CLASS(AIPlayerProfile, "com.veltrane.model.player::AIPlayerProfile", PlayerProfile)

AIPlayerProfile::AIPlayerProfile(std::string name, AICharacterPtr character, PlayerAvatarPtr playerAvatar)
    : PlayerProfile(std::move(name), std::move(playerAvatar), PlayerType::AI()), _character(std::move(character)) {}

bool AIPlayerProfile::equals(const runtime::Value& other) const {
    if (!PlayerProfile::equals(other)) return false;
    auto o = other.as<AIPlayerProfile>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<AIPlayerProfile>& AIPlayerProfile::fields() {
    static const orvik::record::FieldTable<AIPlayerProfile> table =
        orvik::record::FieldTable<AIPlayerProfile>()
        .inherit(PlayerProfile::fields())
        .object("character", &AIPlayerProfile::_character)
        .notCompared();
    return table;
}

void AIPlayerProfile::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void AIPlayerProfile::writeObject(orvik::object::ObjectOutputStream& output) const { fields().write(*this, output); }

}  // namespace tavimore::model::player
