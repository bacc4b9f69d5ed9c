#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::display::navigation::screens::game::controllers {
class PopupControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// A popup came fully into view (SHOW) or left the slot (HIDE). It names no
// popup: a HIDE heard after a show may be that of a popup pushed aside.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerEvent)
public:
    static constexpr const char* SHOW = "showPopupControllerEvent";
    static constexpr const char* HIDE = "hidePopupControllerEvent";

    explicit PopupControllerEvent(std::string type);
    ~PopupControllerEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    PopupControllerNode* controller() const noexcept;
    // Resets the event and returns it.
    PopupControllerEvent& resetEvent();
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
