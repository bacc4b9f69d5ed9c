/*
 * Keeps one running count per ship type in a vector sized once, from the full list of ship types.
 * Reads and additions both go through the same index check.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIShipsCount.h"

#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIShipsCount, "com.veltrane.model.player.aiplayer.aidecision::AIShipsCount", runtime::Object)

AIShipsCount::AIShipsCount() : _counts(ship::ShipType::all().size(), 0) {}

AIShipsCount::~AIShipsCount() = default;

// Turns a type into its vector position, or throws before an entry is touched.
size_t AIShipsCount::slot(const ship::ShipType& shipType) const {
    int32_t index = shipType.index();
    if (index < 0 || static_cast<size_t>(index) >= _counts.size()) {
        throw runtime::error::RangeError("ship type index out of range: " + std::to_string(index));
    }
    return static_cast<size_t>(index);
}

int32_t AIShipsCount::shipsForType(const ship::ShipType& shipType) const { return _counts[slot(shipType)]; }

void AIShipsCount::addShips(int32_t count, const ship::ShipType& shipType) {
    int32_t& entry = _counts[slot(shipType)];
    // Wraps where a plain signed sum would be undefined: 2147483647 plus 1 gives -2147483648. A
    // negative count lowers the entry.
    entry = ModelUtil::addInt(entry, count);
}

}  // namespace tavimore::model::player::aiplayer::aidecision
