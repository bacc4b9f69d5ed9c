/*
 * Orders planets by how many of their population places are occupied, most first, and breaks ties
 * by a fixed priority for the kind of resource. Plain values are checked and cast before the
 * static overload compares them. The priority looks only at the first population place, so it
 * takes that place to speak for the whole planet.
 */
#include "tavimore/logic/comparator/OccupiedPlanetBySizeComparator.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"

namespace tavimore::logic::comparator {

using model::ResourceType;
using model::board::sector::Planet;
using runtime::Value;

ORVIK_DEFINE_CLASS(OccupiedPlanetBySizeComparator, "com.veltrane.logic.comparator::OccupiedPlanetBySizeComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

namespace {

const Planet& planetOf(const Value& v) {
    auto* planet = dynamic_cast<const Planet*>(v.get());
    if (!planet) throw runtime::error::TypeError("not a planet: " + v.toString());
    return *planet;
}

}  // namespace

int32_t OccupiedPlanetBySizeComparator::compare(const Value& a, const Value& b) const {
    return compare(planetOf(a), planetOf(b));
}

int32_t OccupiedPlanetBySizeComparator::compare(const Planet& a, const Planet& b) {
    int32_t first = a.occupiedPopulationPlacesCount();
    int32_t second = b.occupiedPopulationPlacesCount();
    // The count decides alone when it differs: 3 occupied Materials places beat 2 occupied Money
    // places despite the lower priority.
    if (first != second) return first > second ? -1 : 1;
    // Reached only on equal counts. With 2 occupied places each, Money at 10 beats Science at 9
    // and returns -1.
    first = priorityWithAutoassignPlanet(a);
    second = priorityWithAutoassignPlanet(b);
    if (first > second) return -1;
    return first < second ? 1 : 0;
}

int32_t OccupiedPlanetBySizeComparator::priorityWithAutoassignPlanet(const Planet& planet) {
    const auto& places = RulesSupport::present(planet.populationPlaces());
    // Must come before at(0), since a planet without places has no first one; it gets the lowest
    // priority.
    if (places.size() == 0) return 1;
    const auto& types = RulesSupport::present(RulesSupport::present(places.at(0)).acceptedResourcesTypes());
    // Single-resource places rank 10, 9 or 8, above flexible ones; three accepted types at 5
    // outrank two at 4. An empty list, more than three types or an unlisted single type falls to
    // 1, level with a planet without places.
    switch (types.size()) {
        case 1:
            if (types.at(0) == ResourceType::Money()) return 10;
            if (types.at(0) == ResourceType::Science()) return 9;
            if (types.at(0) == ResourceType::Materials()) return 8;
            return 1;
        case 2:
            return 4;
        case 3:
            return 5;
        default:
            return 1;
    }
}

// Answers false even when given this same comparator.
bool OccupiedPlanetBySizeComparator::equals(const Value&) const {
    return false;
}

int32_t OccupiedPlanetBySizeComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::comparator
