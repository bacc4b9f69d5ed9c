#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "runtime/geom/Point.h"

namespace engine::assets {
class AssetStore;
}
namespace engine::audio {
class Sound;
class SoundManager;
}  // namespace engine::audio
namespace engine::ui {
class ThreeSliceImage;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::display::game::board::base {
class HexLayerDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;
class FrameClip;
class IGameScreenSprite;
class LineAnimationTween;
namespace event {
class BoardControllerEvent;
}

// A fleet's route drawn leg by leg on both stacks: each leg first scrolls
// its hex into view (the focused event), then a line runs along it with a
// flash at the fleet's start, a dot on each edge crossed and a flash at the
// arrival, and a "ship_move" sound per leg. The source updater runs and the
// started event goes on the first frame of the first leg; the destination
// updater runs and the finished event goes after the last, once the
// displays are down. Without animation: source updater, started, destination
// updater, finished. Routes and species are read from the live model.
class ShipMoveAnimationHandler {
public:
    static constexpr const char* SHIP_MOVE_SFX_ID = "ship_move";

    ShipMoveAnimationHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                             engine::animation::AnimationClock& clock, const engine::assets::AssetStore& assets,
                             std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~ShipMoveAnimationHandler();
    ShipMoveAnimationHandler(const ShipMoveAnimationHandler&) = delete;
    ShipMoveAnimationHandler& operator=(const ShipMoveAnimationHandler&) = delete;

    void move(bool animated, const std::shared_ptr<model::PlayerColor>& playerColor,
              const std::vector<int32_t>& routeIdxes, std::function<void()> sourceUpdater,
              std::function<void()> destinationUpdater);
    void dispose();

    // The displays of one stack (line, flash, dot), for tests and looks.
    const std::shared_ptr<engine::ui::ThreeSliceImage>& normalLine() const noexcept { return _normal.line; }
    const std::shared_ptr<FrameClip>& normalFlash() const noexcept { return _normal.flash; }
    const std::shared_ptr<FrameClip>& normalDot() const noexcept { return _normal.dot; }
    const std::shared_ptr<FrameClip>& smallFlash() const noexcept { return _small.flash; }
    const std::shared_ptr<FrameClip>& smallDot() const noexcept { return _small.dot; }
    const std::shared_ptr<engine::ui::ThreeSliceImage>& smallLine() const noexcept { return _small.line; }

private:
    struct Stack {
        std::shared_ptr<engine::ui::ThreeSliceImage> line;
        std::shared_ptr<FrameClip> flash;
        std::shared_ptr<FrameClip> dot;
        std::shared_ptr<LineAnimationTween> tween;
    };
    enum class Leg : uint8_t { First, Middle, Last };

    void focusThen(int32_t idx, std::function<void()> then);
    void runLeg(Leg leg);
    void nextLeg();
    void finish();
    void playSound();
    void dispatch(const std::shared_ptr<event::BoardControllerEvent>& event);
    // Points of a leg on one stack, in its animation layer's space.
    void legPoints(Leg leg, bool small, runtime::geom::Point& from, runtime::geom::Point& to);
    runtime::geom::Point centreToward(bool small, int32_t fromIdx, int32_t towardIdx);
    runtime::geom::Point fleetSpot(bool small, int32_t idx, bool orNextFree);
    runtime::geom::Point toAnimationLayer(bool small, const runtime::geom::Point& inHexLayer);

    BoardControllerNode* _controller;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    engine::animation::AnimationClock* _clock;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<engine::audio::Sound> _moveSound;
    Stack _normal;
    Stack _small;
    std::shared_ptr<event::BoardControllerEvent> _startedEvent;
    std::shared_ptr<event::BoardControllerEvent> _finishedEvent;
    std::shared_ptr<model::PlayerColor> _color;
    std::function<void()> _sourceUpdater;
    std::function<void()> _destinationUpdater;
    std::vector<int32_t> _route;
    size_t _leg = 0;
    // Bumped by every move and by teardown, so a focus that ends late for
    // an older move starts nothing.
    uint64_t _generation = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
