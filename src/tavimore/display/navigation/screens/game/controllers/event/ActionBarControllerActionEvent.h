#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// An item of the action bar was triggered: its action id ("build" … "pass",
// "endTurn", "accept", "cancel", "back"). Dispatched on the controller,
// never bubbling; the sender keeps one object and resets it before each use.
class ActionBarControllerActionEvent : public quandrel::event::Event {
    ORVIK_CLASS(ActionBarControllerActionEvent)
public:
    static constexpr const char* ACTION_TRIGGERED = "actionTriggeredActionBarControllerActionEvent";

    explicit ActionBarControllerActionEvent(std::string type = ACTION_TRIGGERED);
    ~ActionBarControllerActionEvent() override;

    const std::string& actionID() const noexcept { return _actionID; }
    // Stores the id, resets the event and returns it.
    ActionBarControllerActionEvent& resetEvent(const std::string& actionID);

private:
    std::string _actionID;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
