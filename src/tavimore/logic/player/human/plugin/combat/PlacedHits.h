#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "orvik/collection/TypedMap.h"

namespace orvik::collection {
class ArrayList;
}

namespace tavimore::logic::player::human::plugin::combat {

// The hits a person has placed so far in an assign-hits plugin: per target
// (an enemy unit's ID, a planet's index) its hit indexes in the order they
// were placed. Both assign-hits plugins keep one; the rest differs by what
// a target is.
class PlacedHits {
public:
    using Table = std::map<int32_t, std::vector<int32_t>>;
    using Assignment = orvik::collection::TypedMapPtr<int32_t, int32_t>;

    const Table& table() const noexcept { return _table; }
    Table& table() noexcept { return _table; }
    void clear() noexcept { _table.clear(); }

    // The hits of the salvo (`indexes`, in firing order) placed on no
    // target, in that order; valid until the next call.
    const std::vector<int32_t>& unplaced(const orvik::collection::ArrayList& indexes);
    // The placed hits as the automatic assignment's presets: hit index to target.
    Assignment presets() const;
    // The table replaced by an automatic assignment's result (emptied for
    // none), each target's hits in firing order.
    void replaceBy(const orvik::collection::ArrayList& indexes, const Assignment& result);
    // Every placed hit written into the answer.
    template <class Answer>
    void writeTo(Answer& answer) const {
        for (const auto& [target, hitIndexes] : _table) {
            for (const int32_t hitIndex : hitIndexes) answer.assignHitIndex(hitIndex, target);
        }
    }

private:
    Table _table;
    // The unplaced hits, kept for the plugin's life.
    std::vector<int32_t> _scratch;
};

}  // namespace tavimore::logic::player::human::plugin::combat
