/*
 * Defines the event a loop sends around its passes: the constructor turns bubbling off and
 * gameLoop() derives the loop from the target.
 */
#include "quandrel/game/GameLoopEvent.h"

#include "quandrel/game/GameLoopNode.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::game {

ORVIK_DEFINE_CLASS(GameLoopEvent, "quandrel.game::GameLoopEvent", event::Event)

GameLoopEvent::GameLoopEvent(std::string type) : Event(std::move(type), false) {}

GameLoopNode* GameLoopEvent::gameLoop() const noexcept {
    return targetAs<GameLoopNode>();
}

}  // namespace quandrel::game
