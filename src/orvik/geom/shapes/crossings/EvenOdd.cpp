/*
 * Toggles each recorded span in a sorted interval list, so that a stretch of y recorded twice
 * drops out again. covers() can look at a single interval because record merges those that touch.
 */
#include "orvik/geom/shapes/crossings/EvenOdd.h"

#include <algorithm>

namespace orvik::geom::shapes::crossings {

void EvenOdd::record(double ystart, double yend, int32_t) {
    if (!(ystart < yend)) return;
    int32_t from = 0;
    while (from < _limit && ystart > _yranges[from + 1]) from += 2;
    // One pass: results are written behind the read position, the pending
    // span [ystart, yend) carried along.
    int32_t to = from;
    while (from < _limit) {
        double lo = _yranges[from++];
        double hi = _yranges[from++];
        if (yend < lo) {
            _yranges[to++] = ystart;
            _yranges[to++] = yend;
            ystart = lo;
            yend = hi;
            continue;
        }
        double a = std::min(ystart, lo);
        double b = std::max(ystart, lo);
        double c = std::min(yend, hi);
        double d = std::max(yend, hi);
        // The two meet end to end: stored [0, 4) and span [4, 7) become the pending [0, 7).
        if (b == c) {
            ystart = a;
            yend = d;
        } else {
            // Stored [0, 4) and span [2, 6) share [2, 4), which drops out: [0, 2) is written and
            // [4, 6) stays pending.
            if (a != b) {
                _yranges[to++] = a;
                _yranges[to++] = b;
            }
            ystart = c;
            yend = d;
        }
        if (ystart >= yend) break;
    }
    if (to < from && from < _limit) {
        std::copy(_yranges.begin() + from, _yranges.begin() + _limit, _yranges.begin() + to);
    }
    to += _limit - from;
    // A remainder survives only if the loop ran out of intervals, so appending it keeps the order.
    if (ystart < yend) {
        if (to >= static_cast<int32_t>(_yranges.size())) _yranges.resize(static_cast<size_t>(to) + 10);
        _yranges[to++] = ystart;
        _yranges[to++] = yend;
    }
    _limit = to;
}

bool EvenOdd::covers(double ystart, double yend) const {
    return _limit == 2 && _yranges[0] <= ystart && _yranges[1] >= yend;
}

}  // namespace orvik::geom::shapes::crossings
