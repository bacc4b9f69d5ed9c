/*
 * Keeps the hits placed by hand grouped by target and converts them to and from the hit-to-target
 * map of the automatic assignment. presets() builds a separate map, so the table can be replaced
 * afterwards by replaceBy().
 */
#include "tavimore/logic/player/human/plugin/combat/PlacedHits.h"

#include <algorithm>

#include "orvik/collection/ArrayList.h"
#include "runtime/Number.h"

namespace tavimore::logic::player::human::plugin::combat {

namespace {

int32_t intAt(const orvik::collection::ArrayList& list, int32_t i) {
    return runtime::Number::toInt32(list.get(i).number());
}

}  // namespace

const std::vector<int32_t>& PlacedHits::unplaced(const orvik::collection::ArrayList& indexes) {
    _scratch.clear();
    for (int32_t i = 0; i < indexes.size(); ++i) {
        const int32_t hitIndex = intAt(indexes, i);
        // Searches all targets: with hits 0, 1, 2 and a table of 7: [1], the result is 0, 2.
        const bool placed = std::any_of(_table.begin(), _table.end(), [&](const auto& e) {
            return std::find(e.second.begin(), e.second.end(), hitIndex) != e.second.end();
        });
        if (!placed) _scratch.push_back(hitIndex);
    }
    return _scratch;
}

PlacedHits::Assignment PlacedHits::presets() const {
    auto presets = orvik::collection::TypedMap<int32_t, int32_t>::create();
    for (const auto& [target, hitIndexes] : _table) {
        for (const int32_t hitIndex : hitIndexes) presets->set(hitIndex, target);
    }
    return presets;
}

void PlacedHits::replaceBy(const orvik::collection::ArrayList& indexes, const Assignment& result) {
    _table.clear();
    if (!result) return;
    for (int32_t i = 0; i < indexes.size(); ++i) {
        const int32_t hitIndex = intAt(indexes, i);
        // Walking the salvo instead of the map sets the order within a target, and a result for a
        // hit outside the salvo is dropped.
        if (result->has(hitIndex)) _table[result->valueFor(hitIndex)].push_back(hitIndex);
    }
}

}  // namespace tavimore::logic::player::human::plugin::combat
