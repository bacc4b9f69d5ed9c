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

// The discovery popup's victory-point or bonus choice, or the end of its flash.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerDiscoveryEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerDiscoveryEvent)
public:
    static constexpr const char* VP = "vpPopupControllerDiscoveryEvent";
    static constexpr const char* BONUS = "bonusPopupControllerDiscoveryEvent";
    static constexpr const char* FLASH_FINISHED = "flashFinishedPopupControllerDiscoveryEvent";

    explicit PopupControllerDiscoveryEvent(std::string type);
    ~PopupControllerDiscoveryEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    PopupControllerNode* controller() const noexcept;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
