/*
 * Answers, from a map fixed at construction, which list of levels belongs to a ship type. The
 * lookup hands out the stored list, so a change made by one caller would reach every holder of the
 * schedule.
 */
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeSchedule.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::model::player::aiplayer::aidecision {

ORVIK_DEFINE_CLASS(AIUpgradeSchedule, "com.veltrane.model.player.aiplayer.aidecision::AIUpgradeSchedule",
                   runtime::Object)

AIUpgradeSchedule::AIUpgradeSchedule(std::shared_ptr<LevelsByType> levels) : _levels(std::move(levels)) {}

AIUpgradeSchedule::~AIUpgradeSchedule() = default;

std::shared_ptr<AIUpgradeSchedule::Levels> AIUpgradeSchedule::upgradeLevelsForShipType(
    const std::shared_ptr<ship::ShipType>& shipType) const {
    // The constructor accepts a null map; the error comes only here, at the first lookup.
    if (!_levels) {
        throw runtime::error::TypeError::nullReference();
    }
    return _levels->valueFor(shipType);
}

}  // namespace tavimore::model::player::aiplayer::aidecision
