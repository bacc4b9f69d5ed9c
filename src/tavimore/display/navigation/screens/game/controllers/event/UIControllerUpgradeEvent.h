#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// A spare part's drag or flight: the part's name and, once met, the
// blueprint (null for none) and its slot (-1 for none).
class UIControllerUpgradeEvent : public UIControllerEvent {
    ORVIK_CLASS(UIControllerUpgradeEvent)
public:
    static constexpr const char* STARTED = "startedUIControllerUpgradeEvent";
    static constexpr const char* FINISHED = "finishedUIControllerUpgradeEvent";
    static constexpr const char* CANCELED = "canceledUIControllerUpgradeEvent";
    static constexpr const char* ANIMATION_STARTED = "animationStartedUIControllerUpgradeEvent";
    static constexpr const char* ANIMATION_FINISHED = "animationFinishedUIControllerUpgradeEvent";

    explicit UIControllerUpgradeEvent(std::string type);
    ~UIControllerUpgradeEvent() override;

    const std::string& partName() const noexcept { return _partName; }
    const std::shared_ptr<model::ship::ShipType>& shipType() const noexcept { return _shipType; }
    int32_t slotIndex() const noexcept { return _slotIndex; }
    // Stores the fields, resets the event and returns it.
    UIControllerUpgradeEvent& resetPart(std::string name, std::shared_ptr<model::ship::ShipType> shipType = nullptr,
                                        int32_t slotIndex = -1);

private:
    std::string _partName;
    std::shared_ptr<model::ship::ShipType> _shipType;
    int32_t _slotIndex = -1;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
