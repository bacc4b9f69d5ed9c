#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerEvent.h"

namespace runtime {
class ClassInfo;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// An item of the action bar was triggered: its id ("explore" … "move",
// "pass", "endTurn", "accept", "cancel", "back").
class ActionBarControllerActionEvent : public ActionBarControllerEvent {
    ORVIK_CLASS(ActionBarControllerActionEvent)
public:
    static constexpr const char* ACTION_TRIGGERED = "actionTriggeredActionBarControllerActionEvent";

    explicit ActionBarControllerActionEvent(std::string type = ACTION_TRIGGERED);
    ~ActionBarControllerActionEvent() override;

    const std::string& actionID() const noexcept { return _actionID; }
    bool accept() const noexcept { return _actionID == "accept"; }
    bool cancel() const noexcept { return _actionID == "cancel"; }
    bool back() const noexcept { return _actionID == "back"; }
    // The species ability class the id stands for; null for the three
    // controls; the error "unhandled action id: <id>" for any other id.
    const runtime::ClassInfo* actionClass() const;
    static const runtime::ClassInfo* actionClassForID(const std::string& actionID);

    // Stores the id, resets the event and returns it.
    ActionBarControllerActionEvent& resetEvent(const std::string& actionID);

private:
    std::string _actionID;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
