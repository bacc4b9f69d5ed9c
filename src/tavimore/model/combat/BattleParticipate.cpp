/*
 * Defines the constructor and field table of a small record that pairs a colour with a battle
 * count. BattleResult creates one with a count of 1 at a colour's first battle and raises it
 * through the setter for later ones.
 */
#include "tavimore/model/combat/BattleParticipate.h"

#include <utility>

#include "tavimore/model/PlayerColor.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::combat {

using runtime::Value;

ORVIK_DEFINE_CLASS(BattleParticipate, "com.veltrane.model.combat::BattleParticipate", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

BattleParticipate::BattleParticipate(std::shared_ptr<PlayerColor> playerColor, int32_t battlesCount)
    : _playerColor(std::move(playerColor)), _battlesCount(battlesCount) {}

const orvik::record::FieldTable<BattleParticipate>& BattleParticipate::fields() {
    // Built once, on first use; the colour's row comes before the count's, matching the stored key
    // order.
    static const orvik::record::FieldTable<BattleParticipate> table =
        orvik::record::FieldTable<BattleParticipate>()
        .object("playerColor", &BattleParticipate::_playerColor)
        .intField("battlesCount", &BattleParticipate::_battlesCount);
    return table;
}

}  // namespace tavimore::model::combat
