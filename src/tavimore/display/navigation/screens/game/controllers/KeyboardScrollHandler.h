#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/Animated.h"
#include "orvik/geom/Point2D.h"

namespace tavimore::display::navigation::screens::game::controllers {

class IGameScreenSprite;

// Scrolls the board while W, A, S or D is held: each axis accelerates by
// ACC toward the held direction and decelerates by ACC to exactly 0 when
// released; the speed vector is capped at MAX_SPEED. Disabled, it freezes
// the speed and moves nothing, but still follows the keys (which clears the
// direction). It runs on the controller's clock, which its owner purges
// before disposing it.
class KeyboardScrollHandler : public engine::animation::Animated {
public:
    static constexpr double MAX_SPEED = 850;
    static constexpr double ACC = 5000;
    static constexpr int32_t KEY_W = 87;
    static constexpr int32_t KEY_A = 65;
    static constexpr int32_t KEY_S = 83;
    static constexpr int32_t KEY_D = 68;

    explicit KeyboardScrollHandler(std::shared_ptr<IGameScreenSprite> gameSprite);
    ~KeyboardScrollHandler() override;

    // Listens to the sprite's board keys; a separate step because the
    // listener captures this handler weakly.
    void start();
    void dispose();

    bool enabled() const noexcept { return _enabled; }
    void setEnabled(bool value) noexcept { _enabled = value; }

    void onKey(int32_t keyCode, bool down);
    void advanceTime(double dt) override;

    const orvik::geom::Point2D& direction() const noexcept { return _direction; }
    const orvik::geom::Point2D& speed() const noexcept { return _speed; }

private:
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    bool _enabled = true;
    bool _up = false;
    bool _down = false;
    bool _left = false;
    bool _right = false;
    orvik::geom::Point2D _direction;
    orvik::geom::Point2D _speed;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
