#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/structure/SpaceStructure.h"

namespace tavimore::model::structure {

// An orbital: a cost and nothing more. Stored form as its base.
class OrbitalStructure : public SpaceStructure {
    ORVIK_CLASS(OrbitalStructure)
public:
    explicit OrbitalStructure(int32_t cost = -1) : SpaceStructure(cost) {}

    // The base's test and an OrbitalStructure: never equal to a monolith.
    bool equals(const runtime::Value& other) const override;
};

using OrbitalStructurePtr = std::shared_ptr<OrbitalStructure>;

}  // namespace tavimore::model::structure
