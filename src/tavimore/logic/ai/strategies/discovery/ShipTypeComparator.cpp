/*
 * Compares two ship types by asking the stored player for the ship count of each, reading the
 * counts afresh at every comparison. They must therefore stay unchanged while a sort is running,
 * or the order becomes inconsistent.
 */
#include "tavimore/logic/ai/strategies/discovery/ShipTypeComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::strategies::discovery {

using model::ship::ShipType;
using runtime::Value;

ORVIK_DEFINE_CLASS(ShipTypeComparator,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.discovery::ShipTypeComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {

// Turns a wrongly typed or null value into a descriptive error before it can be dereferenced.
std::shared_ptr<ShipType> shipTypeOf(const Value& v) {
    auto type = v.as<ShipType>();
    if (!type) throw runtime::error::TypeError("not a ship type: " + v.toString());
    return type;
}

}  // namespace

ShipTypeComparator::ShipTypeComparator(std::shared_ptr<model::player::PlayerModel> playerModel)
    : _playerModel(std::move(playerModel)) {}

int32_t ShipTypeComparator::compare(const Value& o1, const Value& o2) const {
    auto first = shipTypeOf(o1);
    auto second = shipTypeOf(o2);
    // The player is checked after both values, so a wrong value reports its type error even when
    // the player is null too.
    const auto& player = RulesSupport::present(_playerModel);
    int32_t firstCount = player.shipsForType(*first);
    int32_t secondCount = player.shipsForType(*second);
    if (firstCount > secondCount) return 1;
    return firstCount < secondCount ? -1 : 0;
}

bool ShipTypeComparator::equals(const Value&) const {
    return false;
}

int32_t ShipTypeComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::ai::strategies::discovery
