/*
 * Supplies the class registration and evaluation; the constructors are inherited from the base
 * condition.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanBuildShipsWithoutTradeAICondition.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition {

ORVIK_DEFINE_CLASS(
    CanBuildShipsWithoutTradeAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::CanBuildShipsWithoutTradeAICondition",
    CanDoWithoutTradeAICondition)

CanBuildShipsWithoutTradeAICondition::~CanBuildShipsWithoutTradeAICondition() = default;

// Leaves by exception, never by a normal return, so no ship list is stored here and an override
// must not call it.
void CanBuildShipsWithoutTradeAICondition::evaluate() {
    throw runtime::error::Error("this method has to be implemented by a subclass");
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition
