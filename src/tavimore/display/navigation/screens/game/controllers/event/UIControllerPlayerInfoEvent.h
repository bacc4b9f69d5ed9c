#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// The round-order peek: the seat whose panels are shown now, or null once
// the peek has ended.
class UIControllerPlayerInfoEvent : public UIControllerEvent {
    ORVIK_CLASS(UIControllerPlayerInfoEvent)
public:
    static constexpr const char* SELECTED = "selectedUIControllerPlayerInfoEvent";

    explicit UIControllerPlayerInfoEvent(std::string type);
    ~UIControllerPlayerInfoEvent() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    // Stores the colour, resets the event and returns it.
    UIControllerPlayerInfoEvent& resetPlayerColor(std::shared_ptr<model::PlayerColor> color);

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
