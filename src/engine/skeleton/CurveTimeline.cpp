#include "engine/skeleton/CurveTimeline.h"

namespace engine::skeleton {

bool CurveTimeline::valuesAt(double time, std::array<double, 4>& out) const noexcept {
    if (_keys.empty()) {
        return false;
    }
    if (!(time > _keys.front().time)) {
        out = _keys.front().values;
        return true;
    }
    if (time >= _keys.back().time) {
        out = _keys.back().values;
        return true;
    }
    // The last key at or before the time: keys are few, the search is binary all the same.
    size_t lo = 0;
    size_t hi = _keys.size() - 1;
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (_keys[mid].time <= time) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    const Key& a = _keys[lo];
    const Key& b = _keys[hi];
    double span = b.time - a.time;
    double p = span > 0 ? a.curve.apply((time - a.time) / span) : 1;
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = a.values[i] + (b.values[i] - a.values[i]) * p;
    }
    return true;
}

}  // namespace engine::skeleton
