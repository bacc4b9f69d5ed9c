/*
 * Passes the colour and configuration to the base condition and leaves evaluation to an override.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanAllianceAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(CanAllianceAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanAllianceAICondition",
                   AICondition)

CanAllianceAICondition::CanAllianceAICondition(const std::shared_ptr<model::player::PlayerColor>& playerColor,
                                               const AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

CanAllianceAICondition::~CanAllianceAICondition() = default;

// Throws on every call and never sets the partners, so their list stays null unless a subclass
// fills it through the protected setter.
void CanAllianceAICondition::evaluate() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
