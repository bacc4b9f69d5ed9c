#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/game/controllers/BaseShotDragHandler.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers {

namespace event {
class BattleControllerShipHitEvent;
}

// Shots dropped on ships: a drop on a ship that the rules say the shot hits
// is assigned to it, anything else is cancelled. The events are dispatched
// on the controller.
class ShipShotDragHandler : public BaseShotDragHandler {
public:
    ShipShotDragHandler(BattleControllerNode& controller,
                        std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer);
    ~ShipShotDragHandler() override;

protected:
    void dragBegan(double x, double y) override;
    void dragChanged(double x, double y) override;
    void dragEnded(double x, double y) override;
    void dragCanceled(double x, double y) override;

private:
    void dispatch(const std::shared_ptr<event::BattleControllerShipHitEvent>& kept, int32_t hitIndex,
                  const std::shared_ptr<model::PlayerColor>& color, int32_t unitID);

    std::shared_ptr<event::BattleControllerShipHitEvent> _pickedUpEvent;
    std::shared_ptr<event::BattleControllerShipHitEvent> _assignedEvent;
    std::shared_ptr<event::BattleControllerShipHitEvent> _canceledEvent;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
