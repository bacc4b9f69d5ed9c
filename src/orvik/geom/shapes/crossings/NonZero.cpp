/*
 * Keeps sorted intervals with a winding count each and splits them where a recorded span begins or
 * ends. The interval at entry cur of _yranges has its count at cur / 2 of _crosscounts, so insert
 * and remove shift both vectors together. record uses up its span from the top, one overlapped
 * interval at a time.
 */
#include "orvik/geom/shapes/crossings/NonZero.h"

#include <algorithm>
#include <string>

#include "runtime/error/RangeError.h"

namespace orvik::geom::shapes::crossings {

// The base class has sized _yranges by now: 10 entries make 5 counts.
NonZero::NonZero(double xlo, double ylo, double xhi, double yhi)
    : Crossings(xlo, ylo, xhi, yhi), _crosscounts(_yranges.size() / 2) {}

void NonZero::record(double ystart, double yend, int32_t direction) {
    if (!(ystart < yend)) return;
    int32_t cur = 0;
    while (cur < _limit && ystart > _yranges[cur + 1]) cur += 2;
    if (cur < _limit && _yranges[cur + 1] == ystart) {
        if (_crosscounts[cur / 2] == direction) {
            // The span continues this interval.
            if (cur + 2 == _limit) {
                _yranges[cur + 1] = yend;
                return;
            }
            // The interval's count equals the direction, so removing it and recording a span from
            // its start gives the same counts.
            ystart = _yranges[cur];
            remove(cur);
        } else {
            cur += 2;
        }
    }
    while (cur < _limit && ystart < yend) {
        double lo = _yranges[cur];
        double hi = _yranges[cur + 1];
        int32_t count = _crosscounts[cur / 2];
        if (yend < lo || (yend == lo && count != direction)) break;
        if (yend == lo) {
            _yranges[cur] = ystart;
            return;
        }
        if (ystart < lo) {
            insert(cur, ystart, lo, direction);
            cur += 2;
            ystart = lo;
        } else if (lo < ystart) {
            insert(cur, lo, ystart, count);
            cur += 2;
        }
        double e = std::min(yend, hi);
        int32_t sum = count + direction;
        // Recording [4, 6) with -1 over [0, 10) with count 1 first splits off [0, 4); the overlap
        // then sums to 0 and is removed, and [6, 10) is put back with count 1.
        if (sum == 0) {
            remove(cur);
        } else {
            _yranges[cur] = ystart;
            _yranges[cur + 1] = e;
            _crosscounts[cur / 2] = sum;
            cur += 2;
        }
        if (e < hi) {
            insert(cur, e, hi, count);
            cur += 2;
        }
        ystart = e;
    }
    if (ystart < yend) insert(cur, ystart, yend, direction);
}

// Moves ystart down across intervals that meet: for [0, 4) and [4, 9), the question [1, 8) becomes
// [4, 8), which the second interval holds.
bool NonZero::covers(double ystart, double yend) const {
    for (int32_t cur = 0; cur < _limit; cur += 2) {
        double lo = _yranges[cur];
        double hi = _yranges[cur + 1];
        if (ystart >= hi) continue;
        if (ystart < lo) return false;
        if (yend <= hi) return true;
        ystart = hi;
    }
    return ystart >= yend;
}

namespace {
// cur must be an even entry no further than last.
void checkEntry(int32_t cur, int32_t last, int32_t limit) {
    if (cur < 0 || cur > last || cur % 2 != 0) {
        throw runtime::error::RangeError("Index: " + std::to_string(cur) + ", Size: " + std::to_string(limit));
    }
}
}  // namespace

void NonZero::remove(int32_t cur) {
    checkEntry(cur, _limit - 2, _limit);
    _limit -= 2;
    // _limit is already lowered here, hence the + 2 to reach the old end.
    std::copy(_yranges.begin() + cur + 2, _yranges.begin() + _limit + 2, _yranges.begin() + cur);
    std::copy(_crosscounts.begin() + cur / 2 + 1, _crosscounts.begin() + _limit / 2 + 1,
              _crosscounts.begin() + cur / 2);
}

void NonZero::insert(int32_t cur, double lo, double hi, int32_t dir) {
    checkEntry(cur, _limit, _limit);
    if (_limit >= static_cast<int32_t>(_yranges.size())) {
        _yranges.resize(static_cast<size_t>(_limit) + 10);
        _crosscounts.resize((static_cast<size_t>(_limit) + 10) / 2);
    }
    // Source and target overlap with the target further on, so the copy must run from the back.
    std::copy_backward(_yranges.begin() + cur, _yranges.begin() + _limit, _yranges.begin() + _limit + 2);
    std::copy_backward(_crosscounts.begin() + cur / 2, _crosscounts.begin() + _limit / 2,
                       _crosscounts.begin() + _limit / 2 + 1);
    _yranges[cur] = lo;
    _yranges[cur + 1] = hi;
    _crosscounts[cur / 2] = dir;
    _limit += 2;
}

}  // namespace orvik::geom::shapes::crossings
