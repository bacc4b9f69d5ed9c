#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "runtime/geom/Point.h"

namespace engine::assets {
class AssetStore;
}
namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;
class FrameClip;
class IGameScreenSprite;
namespace event {
class BoardControllerEvent;
}

// The flash where a ship, an orbital or a monolith was built: the hex is
// scrolled into view first (the focused event), then the move's flash plays
// once over 0.35 s on both stacks (the small one 80/150 the size), the
// updater runs and the finished event goes. Without animation: started,
// a jump to the hex, the updater, finished.
class BuildAnimationHandler {
public:
    BuildAnimationHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                          engine::animation::AnimationClock& clock, const engine::assets::AssetStore& assets);
    ~BuildAnimationHandler();
    BuildAnimationHandler(const BuildAnimationHandler&) = delete;
    BuildAnimationHandler& operator=(const BuildAnimationHandler&) = delete;

    void buildShip(bool animated, const std::shared_ptr<model::PlayerColor>& playerColor, int32_t hexIdx,
                   std::function<void()> updater);
    void buildOrbital(bool animated, int32_t hexIdx, std::function<void()> updater);
    void buildMonolith(bool animated, int32_t hexIdx, std::function<void()> updater);
    void dispose();

    const std::shared_ptr<FrameClip>& normalFlash() const noexcept { return _normalFlash; }
    const std::shared_ptr<FrameClip>& smallFlash() const noexcept { return _smallFlash; }

private:
    enum class Kind : uint8_t { Ship, Orbital, Monolith };
    void build(Kind kind, bool animated, const std::shared_ptr<model::PlayerColor>& color, int32_t hexIdx,
               std::function<void()> updater);
    // Where the flash plays on one stack, in its animation layer's space.
    runtime::geom::Point flashPosition(Kind kind, bool small, const std::shared_ptr<model::PlayerColor>& color,
                                       int32_t hexIdx);
    void flash(std::function<void()> updater);
    void dispatch(const std::shared_ptr<event::BoardControllerEvent>& event);

    BoardControllerNode* _controller;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    engine::animation::AnimationClock* _clock;
    std::shared_ptr<FrameClip> _normalFlash;
    std::shared_ptr<FrameClip> _smallFlash;
    std::shared_ptr<engine::animation::Tween> _normalTween;
    std::shared_ptr<engine::animation::Tween> _smallTween;
    std::shared_ptr<event::BoardControllerEvent> _startedEvent;
    std::shared_ptr<event::BoardControllerEvent> _finishedEvent;
    uint64_t _generation = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
