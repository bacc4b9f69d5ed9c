#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "runtime/geom/Point.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::input {
class PanRecognizer;
}
namespace tavimore::model::board {
class HexDirection;
}
namespace tavimore::display::game::board::base {
class HexRotationDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;
class IGameScreenSprite;
namespace event {
class BoardControllerHexRotationEvent;
}

// The ring over a newly placed sector and the drag that turns it. While
// enabled, a drag that begins within 1.5 edge lengths of the hex centre
// (on the active stack) turns both rings with the finger and reports the
// nearest of the six turns relative to the sector's direction when the
// drag began: began (Forward), changed on each new direction, and finished
// at once on release while the rings snap there (0.2 s, cubic ease-out).
// A new drag, or disabling, first brings the controller's whole clock
// 10000 s on when the last snap has not run to its end.
class HexRotationHandler {
public:
    static constexpr int32_t NO_HEX = std::numeric_limits<int32_t>::min();

    HexRotationHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                       engine::animation::AnimationClock& clock, const engine::assets::AssetStore& assets);
    ~HexRotationHandler();
    HexRotationHandler(const HexRotationHandler&) = delete;
    HexRotationHandler& operator=(const HexRotationHandler&) = delete;

    bool rotationEnabled() const noexcept { return _idx != NO_HEX; }
    int32_t idx() const noexcept { return _idx; }
    void startTrackingTouches(int32_t idx);
    void stopTrackingTouches();
    // Whether a stage point lies on the ring's area (the drag belongs to the ring).
    bool isTrackingLocation(double stageX, double stageY) const;

    // The drag, at stage points.
    void dragBegan(double stageX, double stageY);
    void dragChanged(double stageX, double stageY);
    void dragEnded();

    const std::shared_ptr<::tavimore::display::game::board::base::HexRotationDisplay>& normalRing() const noexcept {
        return _normalRing;
    }
    const std::shared_ptr<::tavimore::display::game::board::base::HexRotationDisplay>& smallRing() const noexcept {
        return _smallRing;
    }
    const std::shared_ptr<model::board::HexDirection>& rotation() const noexcept { return _rotation; }

    void dispose();

private:
    // The hex centre on the active stack, in stage space.
    runtime::geom::Point centre() const;
    double bearingTo(double stageX, double stageY) const;
    void completeSnapIfRunning();
    void placeRing(const std::shared_ptr<::tavimore::display::game::board::base::HexRotationDisplay>& ring, bool small,
                   double angle);

    BoardControllerNode* _controller;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    engine::animation::AnimationClock* _clock;
    std::unique_ptr<engine::input::PanRecognizer> _pan;
    std::shared_ptr<::tavimore::display::game::board::base::HexRotationDisplay> _normalRing;
    std::shared_ptr<::tavimore::display::game::board::base::HexRotationDisplay> _smallRing;
    std::shared_ptr<engine::animation::Tween> _normalTween;
    std::shared_ptr<engine::animation::Tween> _smallTween;
    std::shared_ptr<event::BoardControllerHexRotationEvent> _beganEvent;
    std::shared_ptr<event::BoardControllerHexRotationEvent> _changedEvent;
    std::shared_ptr<event::BoardControllerHexRotationEvent> _finishedEvent;
    int32_t _idx = NO_HEX;
    int32_t _col = NO_HEX;
    int32_t _row = NO_HEX;
    bool _listening = false;
    double _initialAngle = 0;
    double _displayAngle = 0;
    std::shared_ptr<model::board::HexDirection> _rotation;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
