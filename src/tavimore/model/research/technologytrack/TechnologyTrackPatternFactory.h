#pragma once

#include <memory>

#include "tavimore/model/research/technologytrack/TechnologyTrackPattern.h"
#include "runtime/Object.h"

namespace tavimore::model::research::technologytrack {

// Builds the one technology track pattern of the game. Stateless.
class TechnologyTrackPatternFactory : public runtime::Object {
    ORVIK_CLASS(TechnologyTrackPatternFactory)
public:
    TechnologyTrackPatternFactory() = default;

    // A new pattern whose three lists hold the same eight new fields:
    // discounts 0, 1, 2, 3, 4, 6, 8, 0 and points 0, 0, 0, 0, 1, 2, 3, 5.
    TechnologyTrackPatternPtr standardTechnologyTrackPattern() const;
};

using TechnologyTrackPatternFactoryPtr = std::shared_ptr<TechnologyTrackPatternFactory>;

}  // namespace tavimore::model::research::technologytrack
