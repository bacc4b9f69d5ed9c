/*
 * Supplies registration and evaluation for the structures condition, which inherits its
 * constructors from the base condition.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanBuildSpaceStructuresWithoutTradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(
    CanBuildSpaceStructuresWithoutTradeAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanBuildSpaceStructuresWithoutTradeAICondition",
    CanDoWithoutTradeAICondition)

CanBuildSpaceStructuresWithoutTradeAICondition::~CanBuildSpaceStructuresWithoutTradeAICondition() = default;

// Throws before any schedule is stored, so a caller that catches the error finds
// spaceStructuresToBuild as it was before the call.
void CanBuildSpaceStructuresWithoutTradeAICondition::evaluate() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
