#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/board/IBoardModelFactoryDelegate.h"
#include "runtime/Object.h"

namespace tavimore::model::board {

class HexModel;

// The standard board: every position within 6 steps of the centre, 127
// cells, registered in the fixed order of the growing walk below, with the
// first ring Inner, the second Middle and the rest Outer. No tiles.
class StandardBoardModelFactoryDelegate : public runtime::Object, public IBoardModelFactoryDelegate {
    ORVIK_CLASS(StandardBoardModelFactoryDelegate)
public:
    StandardBoardModelFactoryDelegate() = default;
    // The data is not used.
    std::shared_ptr<BoardModel> createBoardModelWithData(const orvik::collection::Map& data) override;

protected:
    // For each direction in order: a new Outer cell where the neighbour is
    // missing, then the neighbour grown with distance - 1. The walk is
    // exhaustive (every path up to the distance), which fixes the order in
    // which cells are registered.
    void addHexesWithDistance(int32_t distance, const std::shared_ptr<HexModel>& hexModel);
};

}  // namespace tavimore::model::board
