/*
 * Ranks two players by victory points and, only when those tie, by a resource total looked up by
 * colour. The Value overload unwraps both arguments and hands them to the typed overload, so both
 * give the same order. The totals are read from the map at each comparison, so its entries must
 * stay unchanged while a sort is running.
 */
#include "tavimore/logic/comparator/PlayerModelByVictoryPointsAndResourcesComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::comparator {

using model::player::PlayerModel;
using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerModelByVictoryPointsAndResourcesComparator,
                   "com.veltrane.logic.comparator::PlayerModelByVictoryPointsAndResourcesComparator", runtime::Object,
                   .implements<orvik::object::Comparator>())

namespace {

const PlayerModel& playerOf(const Value& v) {
    auto* player = dynamic_cast<const PlayerModel*>(v.get());
    if (!player) throw runtime::error::TypeError("not a player model: " + v.toString());
    return *player;
}

// Comparing instead of subtracting keeps the sign right at the extremes of int32_t, where a
// difference would overflow. For 12 and 9 the result is -1, so the player with 12 comes first; for
// 9 and 12 it is 1.
int32_t descending(int32_t first, int32_t second) {
    if (first > second) return -1;
    return first < second ? 1 : 0;
}

}  // namespace

PlayerModelByVictoryPointsAndResourcesComparator::PlayerModelByVictoryPointsAndResourcesComparator(
    ResourcesByColorPtr resourcesByColor)
    : _resourcesByColor(std::move(resourcesByColor)) {}

int32_t PlayerModelByVictoryPointsAndResourcesComparator::compare(const Value& a, const Value& b) const {
    return compare(playerOf(a), playerOf(b));
}

int32_t PlayerModelByVictoryPointsAndResourcesComparator::compare(const PlayerModel& a, const PlayerModel& b) const {
    int32_t byPoints = descending(a.victoryPoints(), b.victoryPoints());
    return byPoints != 0 ? byPoints : descending(totalFor(a), totalFor(b));
}

int32_t PlayerModelByVictoryPointsAndResourcesComparator::totalFor(const PlayerModel& player) const {
    return _resourcesByColor ? _resourcesByColor->valueFor(player.color(), 0) : 0;
}

bool PlayerModelByVictoryPointsAndResourcesComparator::equals(const Value&) const {
    return false;
}

int32_t PlayerModelByVictoryPointsAndResourcesComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::comparator
