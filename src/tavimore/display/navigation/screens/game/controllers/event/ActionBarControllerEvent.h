#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::display::navigation::screens::game::controllers {
class ActionBarControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// The action bar's slides and its hide-call-show, dispatched on the
// controller, never bubbling; one kept object per type, reset before each
// dispatch.
class ActionBarControllerEvent : public quandrel::event::Event {
    ORVIK_CLASS(ActionBarControllerEvent)
public:
    static constexpr const char* SHOW = "showActionBarControllerEvent";
    static constexpr const char* HIDE = "hideActionBarControllerEvent";
    static constexpr const char* CALL_WHILE_HIDDEN = "callWhileHiddenActionBarControllerEvent";

    explicit ActionBarControllerEvent(std::string type);
    ~ActionBarControllerEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    ActionBarControllerNode* controller() const noexcept;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
