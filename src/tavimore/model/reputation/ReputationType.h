#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::reputation {

// The two kinds of tile a reputation slot may accept, each with its bit in
// a slot's mask.
class ReputationType : public orvik::enum_::Enum {
    ORVIK_CLASS(ReputationType)
public:
    ReputationType() = default;
    explicit ReputationType(uint32_t mask) : mask(mask) {}

    static const std::shared_ptr<ReputationType>& Ambassador();
    static const std::shared_ptr<ReputationType>& Reputation();
    static const std::vector<std::shared_ptr<ReputationType>>& all();

    const uint32_t mask = 0;
};

using ReputationTypePtr = std::shared_ptr<ReputationType>;

}  // namespace tavimore::model::reputation
