#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/CanDoWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/PlanningCopy.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"

namespace tavimore::logic::ai::conditions {

// Whether the walk's whole build schedule (entireBuildSchedule) can be paid
// now: then it becomes spaceStructuresToBuild; when only a trade can pay
// it, Materials is named with the shortfall. The planners' materials
// reservations are cleared first, since the schedule's cost is tested here
// as a whole. Without a schedule, or with one not even a trade can pay,
// fulfilled with no structures.
class CanBuildSpaceStructuresWithoutTradeAICondition : public CanDoWithoutTradeAICondition {
    ORVIK_CLASS(CanBuildSpaceStructuresWithoutTradeAICondition)
public:
    using Schedule = orvik::collection::TypedList<request::action::build::BuildingSpaceStructureInfo>;

    using CanDoWithoutTradeAICondition::CanDoWithoutTradeAICondition;
    ~CanBuildSpaceStructuresWithoutTradeAICondition() override;

    void evaluate() override;

    // The copy's seat has the technology of every record and the materials.
    bool canBuildSchedule(const Schedule& schedule, const PlanningCopy& planningCopy) const;
    // Each record once, at the cost of the seat's species' structure.
    int32_t buildScheduleCostFor(const Schedule& schedule, const model::player::PlayerModel& playerModel) const;

    // The schedule to build, or null.
    const std::shared_ptr<Schedule>& spaceStructuresToBuild() const noexcept { return _spaceStructuresToBuild; }

protected:
    void setSpaceStructuresToBuild(std::shared_ptr<Schedule> schedule) noexcept {
        _spaceStructuresToBuild = std::move(schedule);
    }

private:
    std::shared_ptr<Schedule> _spaceStructuresToBuild;
};

}  // namespace tavimore::logic::ai::conditions
