/*
 * Builds the standard pattern from two parallel arrays, joining entry i of each into one field.
 * Every call returns a new pattern with new fields.
 */
#include "tavimore/model/research/technologytrack/TechnologyTrackPatternFactory.h"

#include <cstdint>

#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technologytrack {

ORVIK_DEFINE_CLASS(TechnologyTrackPatternFactory,
                   "com.veltrane.model.research.technologytrack::TechnologyTrackPatternFactory", runtime::Object)

namespace {
// Positions 0 to 7, so a row has a field for holding none up to seven technologies.
constexpr int32_t kFieldCount = 8;
}  // namespace

TechnologyTrackPatternPtr TechnologyTrackPatternFactory::standardTechnologyTrackPattern() const {
    // A full row gives no discount, only its points.
    static constexpr int32_t kDiscounts[kFieldCount] = {0, 1, 2, 3, 4, 6, 8, 0};
    // Read together with the discounts: index 5 gives discount 6 and 2 points.
    static constexpr int32_t kVictoryPoints[kFieldCount] = {0, 0, 0, 0, 1, 2, 3, 5};
    auto fields = orvik::collection::TypedList<TechnologyTrackField>::create(kFieldCount);
    for (int32_t i = 0; i < kFieldCount; ++i) {
        fields->add(std::make_shared<TechnologyTrackField>(kDiscounts[i], kVictoryPoints[i]));
    }
    // One list serves all three categories because the pattern copies it.
    return std::make_shared<TechnologyTrackPattern>(fields, fields, fields);
}

}  // namespace tavimore::model::research::technologytrack
