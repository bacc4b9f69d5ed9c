#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::player::aiplayer::aidecision {

// A count per ship type, indexed by the type's index, all 0 at creation. A
// plan record of one decision; never stored.
class AIShipsCount : public runtime::Object {
    ORVIK_CLASS(AIShipsCount)
public:
    AIShipsCount();
    ~AIShipsCount() override;

    // A type outside the enumeration (a stray instance) is a range error.
    int32_t shipsForType(const ship::ShipType& shipType) const;
    // Sums wrap at 32 bits, as the model's counts do.
    void addShips(int32_t count, const ship::ShipType& shipType);

private:
    size_t slot(const ship::ShipType& shipType) const;

    std::vector<int32_t> _counts;
};

using AIShipsCountPtr = std::shared_ptr<AIShipsCount>;

}  // namespace tavimore::model::player::aiplayer::aidecision
