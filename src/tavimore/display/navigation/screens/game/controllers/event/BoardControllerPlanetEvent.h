#pragma once

#include <cstdint>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexEvent.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

// A planet was tapped: its index in the sector's planet list; the orbital,
// always last, comes as the number of the other planets.
class BoardControllerPlanetEvent : public BoardControllerHexEvent {
    ORVIK_CLASS(BoardControllerPlanetEvent)
public:
    static constexpr const char* SELECTED = "selectedBoardControllerPlanetEvent";

    explicit BoardControllerPlanetEvent(std::string type);
    ~BoardControllerPlanetEvent() override;

    int32_t planetIndex() const noexcept { return _planetIndex; }
    BoardControllerPlanetEvent& resetHexAndPlanet(int32_t hexIdx, int32_t planetIndex) noexcept;

private:
    int32_t _planetIndex = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
