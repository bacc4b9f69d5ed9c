#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/reputation/ReputationTileAbstract.h"

namespace tavimore::model::reputation {

// A face-down reputation tile worth 1 to 4 victory points.
class ReputationTile : public ReputationTileAbstract {
    ORVIK_CLASS(ReputationTile)
public:
    explicit ReputationTile(int32_t victoryPoints = -1) : ReputationTileAbstract(victoryPoints) {}

    // The base test, and the other tile must be a reputation tile.
    bool equals(const runtime::Value& other) const override;
};

using ReputationTilePtr = std::shared_ptr<ReputationTile>;

}  // namespace tavimore::model::reputation
