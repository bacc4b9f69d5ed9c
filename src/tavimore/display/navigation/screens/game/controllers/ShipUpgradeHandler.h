#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tavimore/display/navigation/screens/game/controllers/DragAndDropHandler.h"

namespace tavimore::model::ship {
class ShipPart;
class ShipType;
}  // namespace tavimore::model::ship
namespace tavimore::display::game::ui::ships {
class ShipsPanelDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class ShipDowngradeHandler;
namespace event {
class UIControllerUpgradeEvent;
}

// Dragging a spare part of the ships panel onto a blueprint slot: only a
// part the current seat owns and may fit somewhere (with
// `discoveryUpgrade`, only the part the current ancient-part discovery
// grants) starts a drag, and never while a downgrade drag runs. The drop
// goes to the blueprint whose centre is nearest the copy's (the later type
// on a tie), then to its nearest slot; "finished" when the rules let the
// part go there, else "canceled" with what was met. Its flight carries a
// part from its spare place to the slot, bowing upwards.
class ShipUpgradeHandler : public DragAndDropHandler {
public:
    using PartPtr = std::shared_ptr<model::ship::ShipPart>;
    using ShipTypePtr = std::shared_ptr<model::ship::ShipType>;

    ShipUpgradeHandler(UIControllerNode& controller,
                       std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
                       std::shared_ptr<::tavimore::display::game::ui::ships::ShipsPanelDisplay> target,
                       std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~ShipUpgradeHandler() override;

    bool discoveryUpgrade() const noexcept { return _discoveryUpgrade; }
    void setDiscoveryUpgrade(bool value) noexcept { _discoveryUpgrade = value; }
    void setDowngradeHandler(ShipDowngradeHandler* handler) noexcept { _downgradeHandler = handler; }

    // The current seat's owned part shown on the spare place at a point of
    // the UI layer's space, or null.
    PartPtr getPart(double x, double y) const;

    bool shouldStartTracking(double x, double y) override;
    DisplayObjectPtr createDragged(double x, double y) override;
    void beginDrag(double x, double y) override;
    void endDrag(double x, double y) override;

    void animateUpgrade(const std::string& partName, const ShipTypePtr& shipType, int32_t slotIndex,
                        Updater sourceUpdater, Updater destinationUpdater);

    void dispose() override;

protected:
    bool hasItemAt(double x, double y) override { return getPart(x, y) != nullptr; }
    void cancelDrag() override;

private:
    std::shared_ptr<::tavimore::display::game::ui::ships::ShipsPanelDisplay> _panel;
    ShipDowngradeHandler* _downgradeHandler = nullptr;
    bool _discoveryUpgrade = false;
    std::shared_ptr<event::UIControllerUpgradeEvent> _started;
    std::shared_ptr<event::UIControllerUpgradeEvent> _finished;
    std::shared_ptr<event::UIControllerUpgradeEvent> _canceled;
    std::shared_ptr<event::UIControllerUpgradeEvent> _animationStarted;
    std::shared_ptr<event::UIControllerUpgradeEvent> _animationFinished;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
