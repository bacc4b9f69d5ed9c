/*
 * Declares a hex event that also says whose fleet was tapped, filled by one call that covers both
 * values.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// A fleet marker was tapped: the colour of its player, Ancient for the
// special-fleet marker.
class BoardControllerFleetEvent : public BoardControllerHexEvent {
    ORVIK_CLASS(BoardControllerFleetEvent)
public:
    // Hides the inherited SELECTED and has different text, so a listener registered for the hex
    // type is not matched by this one.
    static constexpr const char* SELECTED = "selectedBoardControllerFleetEvent";

    explicit BoardControllerFleetEvent(std::string type);
    ~BoardControllerFleetEvent() override;

    const std::shared_ptr<model::PlayerColor>& fleetColor() const noexcept { return _fleetColor; }
    // Use this and not the inherited resetHex, which would keep the previous fleet's colour.
    BoardControllerFleetEvent& resetHexAndFleet(int32_t hexIdx,
                                                std::shared_ptr<model::PlayerColor> fleetColor) noexcept;

private:
    // Null until the first resetHexAndFleet.
    std::shared_ptr<model::PlayerColor> _fleetColor;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
