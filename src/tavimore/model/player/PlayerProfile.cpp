#include "tavimore/model/player/PlayerProfile.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::player {

using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerProfile, "com.veltrane.model.player::PlayerProfile", runtime::Object,
                   .implements<orvik::object::Equalable>().implements<orvik::object::Serializable>())

namespace {
std::string textOf(const std::shared_ptr<orvik::enum_::Enum>& constant) {
    return constant ? constant->toString() : "null";
}
}  // namespace

std::string PlayerProfile::toString() const {
    return runtime::Object::toString() + " <name = " + _name + ", playerAvatar = " + textOf(_playerAvatar) +
           ", playerType = " + textOf(_playerType) + ">";
}

bool PlayerProfile::equals(const Value& other) const {
    auto profile = other.as<PlayerProfile>();
    return profile && profile->_name == _name &&
           orvik::object::ObjectUtil::equals(Value(_playerAvatar), Value(profile->_playerAvatar)) &&
           orvik::object::ObjectUtil::equals(Value(_playerType), Value(profile->_playerType));
}

PlayerProfile::StoredFields PlayerProfile::readPlayerProfileFields(orvik::object::ObjectInputStream& input) {
    StoredFields fields;
    fields.playerAvatar = input.readObjectAs<PlayerAvatar>("playerAvatar");
    fields.name = input.readString("name");
    fields.playerType = input.readObjectAs<PlayerType>("playerType");
    return fields;
}

void PlayerProfile::assignPlayerProfileFields(StoredFields&& fields) {
    _playerAvatar = std::move(fields.playerAvatar);
    _name = std::move(fields.name);
    _playerType = std::move(fields.playerType);
}

void PlayerProfile::readObject(orvik::object::ObjectInputStream& input) {
    assignPlayerProfileFields(readPlayerProfileFields(input));
}

void PlayerProfile::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_playerAvatar), "playerAvatar");
    output.writeString(Value(_name), "name");
    output.writeObject(Value(_playerType), "playerType");
}

}  // namespace tavimore::model::player
