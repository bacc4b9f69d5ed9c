#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::game {

class GameLoopNode;

// Announces a pass of a game loop, before and after its actions run;
// dispatched on the loop, never bubbles.
class GameLoopEvent : public event::Event {
    ORVIK_CLASS(GameLoopEvent)
public:
    static constexpr const char* PRE_LOOP = "preLoopGameLoopEvent";
    static constexpr const char* POST_LOOP = "postLoopGameLoopEvent";

    explicit GameLoopEvent(std::string type);

    // The target as a game loop, or null.
    GameLoopNode* gameLoop() const noexcept;
};

}  // namespace quandrel::game
