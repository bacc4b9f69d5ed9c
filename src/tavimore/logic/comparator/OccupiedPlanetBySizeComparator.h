#pragma once

#include <cstdint>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace tavimore::model::board::sector {
class Planet;
}

namespace tavimore::logic::comparator {

// Planets by their number of occupied places, most first; at equal numbers
// by priorityWithAutoassignPlanet, highest first; then equal. Orders the
// planets that the automatic assignment aims an attack on population at.
// Like the other rules comparators its equals answers false and its hash is 0.
class OccupiedPlanetBySizeComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(OccupiedPlanetBySizeComparator)
public:
    OccupiedPlanetBySizeComparator() = default;

    // A type error "not a planet: <value>" for anything else.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    static int32_t compare(const model::board::sector::Planet& a, const model::board::sector::Planet& b);

    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

    // Judged by the planet's first place: Money only 10, Science only 9,
    // Materials only 8, all three types 5, two types (an orbital's) 4, any
    // other number 1 (a planet without places included).
    static int32_t priorityWithAutoassignPlanet(const model::board::sector::Planet& planet);
};

}  // namespace tavimore::logic::comparator
