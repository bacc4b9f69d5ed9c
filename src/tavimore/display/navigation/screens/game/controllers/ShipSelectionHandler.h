#pragma once

#include <cstdint>
#include <memory>

#include "engine/notice/NoticeDispatcher.h"

namespace engine::input {
class TapRecognizer;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::ship {
class ShipType;
}
namespace tavimore::display::game::battle {
class BattleLayerDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BattleControllerNode;
namespace event {
class BattleControllerShipEvent;
class BattleControllerShipHitSelectedEvent;
}  // namespace event

// Taps on ships: while no ship is selected a tapped ship is reported as
// selected; while one is, a tap on a weapon row of a group's selected-ship
// readout reports that weapon, any other tap the deselection. It only
// reports: the selection changes when a listener calls the controller's
// selectShip or deselectShip, which call setSelected. Starts disabled.
class ShipSelectionHandler {
public:
    ShipSelectionHandler(BattleControllerNode& controller,
                         std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer);
    ~ShipSelectionHandler();
    ShipSelectionHandler(const ShipSelectionHandler&) = delete;
    ShipSelectionHandler& operator=(const ShipSelectionHandler&) = delete;

    bool enabled() const noexcept;
    void setEnabled(bool value);
    // No colour and no type: back in selection mode.
    void setSelected(std::shared_ptr<model::PlayerColor> color, std::shared_ptr<model::ship::ShipType> shipType,
                     int32_t unitID);
    bool selectionModeEnabled() const noexcept { return !_selectedColor && !_selectedShipType; }
    void dispose();

    // A tap at a point of the battle layer, as the recogniser reports it.
    void tapAt(double x, double y);

private:
    BattleControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> _layer;
    std::unique_ptr<engine::input::TapRecognizer> _tap;
    engine::notice::NoticeDispatcher::ListenerId _listener = 0;
    std::shared_ptr<model::PlayerColor> _selectedColor;
    std::shared_ptr<model::ship::ShipType> _selectedShipType;
    int32_t _selectedUnitID = -1;
    std::shared_ptr<event::BattleControllerShipEvent> _selectedEvent;
    std::shared_ptr<event::BattleControllerShipEvent> _deselectedEvent;
    std::shared_ptr<event::BattleControllerShipHitSelectedEvent> _hitSelectedEvent;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
