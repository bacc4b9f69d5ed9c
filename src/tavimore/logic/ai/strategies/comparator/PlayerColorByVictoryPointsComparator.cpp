/*
 * Sorts player colours by descending points, read from a map shared with whoever built the
 * comparator. Both values are first checked to be colours, then both must have points, and only
 * then do the numbers decide.
 */
#include "tavimore/logic/ai/strategies/comparator/PlayerColorByVictoryPointsComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::ai::strategies::comparator {

using model::PlayerColor;
using runtime::Value;

ORVIK_DEFINE_CLASS(PlayerColorByVictoryPointsComparator,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.comparator::"
                   "PlayerColorByVictoryPointsComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {

// Rejects a value that does not convert to a colour, so the map is not asked about a null key.
std::shared_ptr<PlayerColor> colorOf(const Value& v) {
    auto color = v.as<PlayerColor>();
    if (!color) throw runtime::error::TypeError("not a player colour: " + v.toString());
    return color;
}

}  // namespace

PlayerColorByVictoryPointsComparator::PlayerColorByVictoryPointsComparator(PointsByColorPtr localPlayerToPoints)
    : _localPlayerToPoints(std::move(localPlayerToPoints)) {}

int32_t PlayerColorByVictoryPointsComparator::compare(const Value& a, const Value& b) const {
    // The conversions precede the map test, so a wrong value throws even when there is no map.
    auto first = colorOf(a);
    auto second = colorOf(b);
    // Unknown points order nothing, as a comparison with no number would.
    if (!_localPlayerToPoints || !_localPlayerToPoints->has(first) || !_localPlayerToPoints->has(second)) return 0;
    int32_t firstPoints = _localPlayerToPoints->valueFor(first);
    int32_t secondPoints = _localPlayerToPoints->valueFor(second);
    // With 12 points against 9 the result is -1 and the 12 goes first. Comparing instead of
    // subtracting avoids integer overflow.
    if (firstPoints < secondPoints) return 1;
    return firstPoints > secondPoints ? -1 : 0;
}

bool PlayerColorByVictoryPointsComparator::equals(const Value&) const {
    return false;
}

int32_t PlayerColorByVictoryPointsComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::ai::strategies::comparator
