#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/navigation/screens/game/controllers/DragAndDropHandler.h"

namespace tavimore::model::ship {
class ShipPart;
class ShipType;
}  // namespace tavimore::model::ship
namespace tavimore::display::game::ui::ships {
class ShipsPanelDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class ShipUpgradeHandler;
namespace event {
class UIControllerDowngradeEvent;
}

// Dragging a fitted part out of a blueprint: only from a slot the rules let
// the current seat empty, and never while an upgrade drag runs. The copy is
// named "<ship type index>,<slot>" so that the drop knows its origin. A drop
// on a slot holding that very part object (its own slot, or any slot fitted
// with the same kind, since a seat's blueprints share one object per kind)
// is "canceled"; anywhere else, on the panel or off it, "finished". Its
// flight carries the part from the slot towards the blueprint's corner.
class ShipDowngradeHandler : public DragAndDropHandler {
public:
    using PartPtr = std::shared_ptr<model::ship::ShipPart>;
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;

    ShipDowngradeHandler(UIControllerNode& controller,
                         std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
                         std::shared_ptr<::tavimore::display::game::ui::ships::ShipsPanelDisplay> target,
                         std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~ShipDowngradeHandler() override;

    void setUpgradeHandler(ShipUpgradeHandler* handler) noexcept { _upgradeHandler = handler; }

    // The blueprint and its slot under a point of the UI layer's space (null, -1 for none).
    ShipTypePtr getShipType(double x, double y) const;
    int32_t getSlotIndex(double x, double y) const;
    // The part the current seat's blueprint has at the slot, or null.
    PartPtr getPart(const ShipTypePtr& shipType, int32_t slotIndex) const;

    bool shouldStartTracking(double x, double y) override;
    DisplayObjectPtr createDragged(double x, double y) override;
    void beginDrag(double x, double y) override;
    void endDrag(double x, double y) override;

    void animateDowngrade(const ShipTypePtr& shipType, int32_t slotIndex, Updater sourceUpdater);

    void dispose() override;

protected:
    bool hasItemAt(double x, double y) override;
    void cancelDrag() override;

private:
    void origin(ShipTypePtr& shipType, int32_t& slotIndex) const;

    std::shared_ptr<::tavimore::display::game::ui::ships::ShipsPanelDisplay> _panel;
    ShipUpgradeHandler* _upgradeHandler = nullptr;
    std::shared_ptr<event::UIControllerDowngradeEvent> _started;
    std::shared_ptr<event::UIControllerDowngradeEvent> _finished;
    std::shared_ptr<event::UIControllerDowngradeEvent> _canceled;
    std::shared_ptr<event::UIControllerDowngradeEvent> _animationStarted;
    std::shared_ptr<event::UIControllerDowngradeEvent> _animationFinished;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
