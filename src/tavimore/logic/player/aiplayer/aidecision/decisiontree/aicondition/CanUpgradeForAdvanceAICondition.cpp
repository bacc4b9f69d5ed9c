/*
 * Supplies the construction of the upgrade condition and an evaluation that always throws, so a
 * usable result can come only from a subclass with its own evaluate.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanUpgradeForAdvanceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(
    CanUpgradeForAdvanceAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanUpgradeForAdvanceAICondition",
    AICondition)

CanUpgradeForAdvanceAICondition::CanUpgradeForAdvanceAICondition(
    const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

CanUpgradeForAdvanceAICondition::~CanUpgradeForAdvanceAICondition() = default;

// Throws before any result is set and without running the base's evaluation, so a caller never
// sees the base's fulfilled answer here. Both part lists stay as they were.
void CanUpgradeForAdvanceAICondition::evaluate() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
