#include "tavimore/model/combat/BattleParticipate.h"

#include <utility>

#include "tavimore/model/player/PlayerColor.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::combat {

using runtime::Value;

ORVIK_DEFINE_CLASS(BattleParticipate, "com.veltrane.model.combat::BattleParticipate", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

BattleParticipate::BattleParticipate(std::shared_ptr<player::PlayerColor> playerColor, int32_t battlesCount)
    : _playerColor(std::move(playerColor)), _battlesCount(battlesCount) {}

bool BattleParticipate::equals(const Value& other) const {
    auto entry = other.as<BattleParticipate>();
    return entry && _playerColor == entry->_playerColor && _battlesCount == entry->_battlesCount;
}

void BattleParticipate::readObject(orvik::object::ObjectInputStream& input) {
    auto playerColor = input.readObjectAs<player::PlayerColor>("playerColor");
    int32_t battlesCount = input.readInt("battlesCount");
    _playerColor = std::move(playerColor);
    _battlesCount = battlesCount;
}

void BattleParticipate::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_playerColor), "playerColor");
    output.writeInt(_battlesCount, "battlesCount");
}

}  // namespace tavimore::model::combat
