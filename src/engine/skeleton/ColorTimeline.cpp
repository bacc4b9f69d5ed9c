/*
 * Moves a slot's colour towards the colour interpolated for a time: alpha 1 replaces it, 0.5 goes
 * halfway, and without keys it stays.
 */
#include "engine/skeleton/ColorTimeline.h"

#include "engine/skeleton/Skeleton.h"

namespace engine::skeleton {

void ColorTimeline::apply(Skeleton& skeleton, double time, double alpha) const {
    std::array<double, 4> v;
    if (!valuesAt(time, v)) {
        return;
    }
    Rgba& c = skeleton.slots()[static_cast<size_t>(_slot)].color;
    c.r += (v[0] - c.r) * alpha;
    c.g += (v[1] - c.g) * alpha;
    c.b += (v[2] - c.b) * alpha;
    c.a += (v[3] - c.a) * alpha;
}

}  // namespace engine::skeleton
