#pragma once

#include <memory>

#include "engine/notice/NoticeDispatcher.h"

namespace engine::input {
class TapRecognizer;
}
namespace tavimore::display::game::battle {
class BattleLayerDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BattleControllerNode;
namespace event {
class BattleControllerPlanetHitSelectedEvent;
}

// Taps on the weapon rows of a planet group's readout, reported with the
// planet's index; other taps report nothing. Starts disabled.
class PlanetSelectionHandler {
public:
    PlanetSelectionHandler(BattleControllerNode& controller,
                           std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> layer);
    ~PlanetSelectionHandler();
    PlanetSelectionHandler(const PlanetSelectionHandler&) = delete;
    PlanetSelectionHandler& operator=(const PlanetSelectionHandler&) = delete;

    bool enabled() const noexcept;
    void setEnabled(bool value);
    void dispose();

    // A tap at a point of the battle layer, as the recogniser reports it.
    void tapAt(double x, double y);

private:
    BattleControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::battle::BattleLayerDisplay> _layer;
    std::unique_ptr<engine::input::TapRecognizer> _tap;
    engine::notice::NoticeDispatcher::ListenerId _listener = 0;
    std::shared_ptr<event::BattleControllerPlanetHitSelectedEvent> _hitSelectedEvent;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
