#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::structure {

// The buildable structures; the index selects the entry of every per-structure array.
class SpaceStructureType : public orvik::enum_::Enum {
    ORVIK_CLASS(SpaceStructureType)
public:
    SpaceStructureType() = default;
    static const std::shared_ptr<SpaceStructureType>& Monolith();
    static const std::shared_ptr<SpaceStructureType>& Orbital();
    // All constants in order.
    static const std::vector<std::shared_ptr<SpaceStructureType>>& all();
};

}  // namespace tavimore::model::structure
