/*
 * Supplies the text form and the stored-field table of a player profile. Both cover the same three
 * members: toString prints them after the base object's own text, and fields binds each one to its
 * key.
 */
#include "tavimore/model/player/PlayerProfile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerProfile, "com.veltrane.model.player::PlayerProfile", runtime::Object,
                   .implements<orvik::object::Equalable>().implements<orvik::object::Serializable>())

namespace {
// Guards the optional constants, so a profile made with the default arguments can still be
// printed.
std::string textOf(const std::shared_ptr<orvik::enum_::Enum>& constant) {
    return constant ? constant->toString() : "null";
}
}  // namespace

std::string PlayerProfile::toString() const {
    return runtime::Object::toString() + " <name = " + _name + ", playerAvatar = " + textOf(_playerAvatar) +
           ", playerType = " + textOf(_playerType) + ">";
}

const orvik::record::FieldTable<PlayerProfile>& PlayerProfile::fields() {
    // Built on the first call and shared by later ones. The keys are part of the stored form, so
    // renaming one changes what is written.
    static const orvik::record::FieldTable<PlayerProfile> table =
        orvik::record::FieldTable<PlayerProfile>()
        .object("playerAvatar", &PlayerProfile::_playerAvatar)
        .text("name", &PlayerProfile::_name)
        .object("playerType", &PlayerProfile::_playerType);
    return table;
}

}  // namespace tavimore::model::player
