/*
 * Gives the trade-testing conditions a common base whose constructor only forwards the seat's
 * colour and the configuration, so a new object names no resource and counts 0 units until a
 * subclass sets them.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanDoWithoutTradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

// The base named here matches the one in the class declaration, so a change of base has to be made
// in both places.
ORVIK_DEFINE_CLASS(CanDoWithoutTradeAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanDoWithoutTradeAICondition",
                   AICondition)

CanDoWithoutTradeAICondition::CanDoWithoutTradeAICondition(
    const std::shared_ptr<model::player::PlayerColor>& playerColor, const AIConfig& aiConfig)
    : AICondition(playerColor, aiConfig) {}

CanDoWithoutTradeAICondition::~CanDoWithoutTradeAICondition() = default;

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
