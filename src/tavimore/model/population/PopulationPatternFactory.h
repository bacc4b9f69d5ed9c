#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/population/PopulationPattern.h"
#include "runtime/Object.h"

namespace tavimore::model::population {

// Builds the standard population pattern. Stateless.
class PopulationPatternFactory : public runtime::Object {
    ORVIK_CLASS(PopulationPatternFactory)
public:
    static constexpr int32_t STANDARD_POPULATION_PATTERN_COUNT = 12;

    PopulationPatternFactory() = default;

    // A new pattern: 2, 3, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28 for each
    // resource, each table a list of its own.
    PopulationPatternPtr standardPopulationPattern() const;
};

using PopulationPatternFactoryPtr = std::shared_ptr<PopulationPatternFactory>;

}  // namespace tavimore::model::population
