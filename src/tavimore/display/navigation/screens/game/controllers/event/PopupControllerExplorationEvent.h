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

// The sector tile chosen in the explore popup, or -1 for the rejection.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerExplorationEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerExplorationEvent)
public:
    static constexpr const char* SELECTED = "selectedPopupControllerExplorationEvent";

    explicit PopupControllerExplorationEvent(std::string type);
    ~PopupControllerExplorationEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    PopupControllerNode* controller() const noexcept;
    int32_t index() const noexcept { return _index; }
    // Stores the index, resets the event and returns it.
    PopupControllerExplorationEvent& resetIndex(int32_t index = -1);

private:
    int32_t _index = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
