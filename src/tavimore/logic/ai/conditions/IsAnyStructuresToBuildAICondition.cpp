/*
 * Reads the build schedule from the walk data and changes nothing there, so the schedule has to be
 * filled in earlier on the same walk.
 */
#include "tavimore/logic/ai/conditions/IsAnyStructuresToBuildAICondition.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(IsAnyStructuresToBuildAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::IsAnyStructuresToBuildAICondition",
                   AICondition)

IsAnyStructuresToBuildAICondition::~IsAnyStructuresToBuildAICondition() = default;

void IsAnyStructuresToBuildAICondition::evaluate() {
    AICondition::evaluate();
    const auto& schedule = walkData().entireBuildSchedule();
    // The null test goes first because isEmpty is called through the pointer; no schedule counts
    // as an empty one.
    setResult(schedule && !schedule->isEmpty());
}

}  // namespace tavimore::logic::ai::conditions
