#pragma once

#include <memory>

#include "engine/animation/AnimationClock.h"
#include "tavimore/display/navigation/screens/game/controllers/DelayedCall.h"

namespace engine::input {
class TapRecognizer;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;
class IGameScreenSprite;
namespace event {
class BoardControllerFleetEvent;
class BoardControllerHexEvent;
class BoardControllerPlanetEvent;
}  // namespace event

// A single tap on the board, once no second tap has followed within
// DOUBLE_TAP_MAX_DELAY (a double tap selects nothing), becomes the selected
// events of what lies under it on the active hex layer: the hex (found by
// its tile, or by its odds display while the odds are shown), then the
// planet or orbital, then the player's fleet marker and the special fleet.
// Taps do nothing while board interaction is off.
class TapHandler {
public:
    static constexpr double DOUBLE_TAP_MAX_DELAY = 0.15;

    TapHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
               engine::animation::AnimationClock& clock);
    ~TapHandler();
    TapHandler(const TapHandler&) = delete;
    TapHandler& operator=(const TapHandler&) = delete;

    void dispose();

    // The selection of a tap at a stage point, at once (the gate passed).
    void select(double stageX, double stageY);

private:
    void onSingleTap();
    void onDoubleTap();

    BoardControllerNode* _controller;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    engine::animation::AnimationClock* _clock;
    std::unique_ptr<engine::input::TapRecognizer> _singleTap;
    std::unique_ptr<engine::input::TapRecognizer> _doubleTap;
    std::shared_ptr<DelayedCall> _gate = std::make_shared<DelayedCall>();
    double _tapX = 0;
    double _tapY = 0;
    std::shared_ptr<event::BoardControllerHexEvent> _hexEvent;
    std::shared_ptr<event::BoardControllerPlanetEvent> _planetEvent;
    std::shared_ptr<event::BoardControllerFleetEvent> _fleetEvent;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
