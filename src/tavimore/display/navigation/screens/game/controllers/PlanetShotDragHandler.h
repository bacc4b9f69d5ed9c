#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/game/controllers/BaseShotDragHandler.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers {

namespace event {
class BattleControllerPlanetHitEvent;
}

// Shots dropped on planets: a drop on a planet group of the defender's half
// is assigned to that planet (no rule is asked), anything else is
// cancelled. The events are dispatched on the controller.
class PlanetShotDragHandler : public BaseShotDragHandler {
public:
    PlanetShotDragHandler(BattleControllerNode& controller,
                          std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer);
    ~PlanetShotDragHandler() override;

protected:
    void dragBegan(double x, double y) override;
    void dragChanged(double x, double y) override;
    void dragEnded(double x, double y) override;
    void dragCanceled(double x, double y) override;

private:
    void dispatch(const std::shared_ptr<event::BattleControllerPlanetHitEvent>& kept, int32_t hitIndex,
                  const std::shared_ptr<model::PlayerColor>& color, int32_t planetIndex);

    std::shared_ptr<event::BattleControllerPlanetHitEvent> _pickedUpEvent;
    std::shared_ptr<event::BattleControllerPlanetHitEvent> _assignedEvent;
    std::shared_ptr<event::BattleControllerPlanetHitEvent> _canceledEvent;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
