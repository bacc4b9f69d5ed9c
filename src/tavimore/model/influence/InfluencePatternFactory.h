/*
 * Offers the standard upkeep table as a fresh object per call, next to a constant for its length.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/influence/InfluencePattern.h"
#include "runtime/Object.h"

namespace tavimore::model::influence {

// Builds the standard influence pattern. Stateless.
class InfluencePatternFactory : public runtime::Object {
    ORVIK_CLASS(InfluencePatternFactory)
public:
    // Must equal the number of entries that standardInfluencePattern lists; the highest valid
    // index is one less, 12.
    static constexpr int32_t STANDARD_INFLUENCE_PATTERN_COUNT = 13;

    InfluencePatternFactory() = default;

    // A new pattern: 0, 0, -1, -2, -3, -5, -7, -10, -13, -17, -21, -25, -30.
    InfluencePatternPtr standardInfluencePattern() const;
};

using InfluencePatternFactoryPtr = std::shared_ptr<InfluencePatternFactory>;

}  // namespace tavimore::model::influence
