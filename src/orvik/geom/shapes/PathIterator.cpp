/*
 * Holds the shared guard that turns down a point buffer with too few entries before an iterator
 * writes into it, naming both sizes.
 */
#include "orvik/geom/shapes/PathIterator.h"

#include <string>

#include "runtime/error/RangeError.h"

namespace orvik::geom::shapes {

void PathIterator::requirePoints(std::span<const Point2D> coords, size_t count) {
    if (coords.size() < count) {
        throw runtime::error::RangeError("coords holds " + std::to_string(coords.size()) + " points, " +
                                         std::to_string(count) + " needed");
    }
}

}  // namespace orvik::geom::shapes
