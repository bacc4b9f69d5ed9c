/*
 * Registers the AI profile class and describes its stored fields; the constructor passes name and
 * avatar to the base and fixes the type to AI.
 */
#include "tavimore/model/player/AIPlayerProfile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

ORVIK_DEFINE_CLASS(AIPlayerProfile, "com.veltrane.model.player::AIPlayerProfile", PlayerProfile)

AIPlayerProfile::AIPlayerProfile(std::string name, AICharacterPtr character, PlayerAvatarPtr playerAvatar)
    : Record(std::move(name), std::move(playerAvatar), PlayerType::AI()), _character(std::move(character)) {}

const orvik::record::FieldTable<AIPlayerProfile>& AIPlayerProfile::fields() {
    // Built once, on the first call. notCompared follows "character", so profiles differing in
    // that field alone still compare equal.
    static const orvik::record::FieldTable<AIPlayerProfile> table =
        orvik::record::FieldTable<AIPlayerProfile>()
        .inherit(PlayerProfile::fields())
        .object("character", &AIPlayerProfile::_character)
        .notCompared();
    return table;
}

}  // namespace tavimore::model::player
