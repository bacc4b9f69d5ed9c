#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::player::aiplayer::aidecision {

// The upgrade schedule of one species family: per ship type, the levels the
// seat works toward, most advanced first. Entries for Dreadnought, Cruiser
// and Starbase, none for Interceptor. The map is handed to the constructor
// and never changed. No stored form: a factory's cache of schedules is never
// written (see AIUpgradeScheduleFactory).
class AIUpgradeSchedule : public runtime::Object {
    ORVIK_CLASS(AIUpgradeSchedule)
public:
    using Levels = orvik::collection::TypedList<AIUpgradeLevel>;
    using LevelsByType = orvik::collection::TypedMap<std::shared_ptr<ship::ShipType>, std::shared_ptr<Levels>>;

    explicit AIUpgradeSchedule(std::shared_ptr<LevelsByType> levels);
    ~AIUpgradeSchedule() override;

    // The stored list itself (callers only read it), or null for a type
    // without one. A schedule made without a map is the runtime's
    // null-reference type error.
    std::shared_ptr<Levels> upgradeLevelsForShipType(const std::shared_ptr<ship::ShipType>& shipType) const;

private:
    std::shared_ptr<LevelsByType> _levels;
};

using AIUpgradeSchedulePtr = std::shared_ptr<AIUpgradeSchedule>;

}  // namespace tavimore::model::player::aiplayer::aidecision
