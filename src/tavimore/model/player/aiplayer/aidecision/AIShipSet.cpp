/*
 * Looks up the units for one purpose in the map given at construction.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIShipSet.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIShipSet, "com.veltrane.model.player.aiplayer.aidecision::AIShipSet", runtime::Object)

AIShipSet::AIShipSet(std::shared_ptr<UnitsByType> units) : _units(std::move(units)) {}

AIShipSet::~AIShipSet() = default;

// The caller shares the returned list with the set, so a unit added to it would show up in later
// lookups of the same type.
std::shared_ptr<AIShipSet::Units> AIShipSet::shipSetUnitsForAIShipSetType(
    const std::shared_ptr<AIShipSetType>& type) const {
    if (!_units) {
        throw runtime::error::TypeError::nullReference();
    }
    return _units->valueFor(type);
}

}  // namespace tavimore::model::player::aiplayer::aidecision
