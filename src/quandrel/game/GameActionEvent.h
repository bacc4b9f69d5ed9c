#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::game {

class GameActionNode;

// The lifecycle of a game action, dispatched on the action; never bubbles.
class GameActionEvent : public event::Event {
    ORVIK_CLASS(GameActionEvent)
public:
    static constexpr const char* STARTED = "startedGameActionEvent";
    static constexpr const char* STEP = "stepGameActionEvent";
    static constexpr const char* FINISHED = "finishedGameActionEvent";
    static constexpr const char* CANCELED = "canceledGameActionEvent";

    explicit GameActionEvent(std::string type);

    // The target as a game action, or null.
    GameActionNode* action() const noexcept;
};

}  // namespace quandrel::game
