/*
 * Stores the technology strategy for subclasses and passes the colour and configuration to the
 * base condition. The class can be constructed, but evaluation is left to an override.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableTechnologiesAICondition.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/research/AIChooseTechnologyStrategy.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(
    AvailableTechnologiesAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::AvailableTechnologiesAICondition",
    AICondition)

AvailableTechnologiesAICondition::AvailableTechnologiesAICondition(
    std::shared_ptr<aistrategy::research::AIChooseTechnologyStrategy> chooseTechnologyStrategy,
    const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig), _chooseTechnologyStrategy(std::move(chooseTechnologyStrategy)) {}

AvailableTechnologiesAICondition::~AvailableTechnologiesAICondition() = default;

// Throws before touching any member, so the plan stays as it was. An override has to replace this
// body rather than call it, and should record its plan through the protected setter, since the
// field itself is private.
void AvailableTechnologiesAICondition::evaluate() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
