/*
 * Scrolls the game board with the W, A, S and D keys. Key events only update the held flags and a
 * direction of length 1 or 0; advanceTime turns that direction into a speed and moves the sprite
 * by speed times dt, so the board glides to a stop after release.
 */
#include "tavimore/display/navigation/screens/game/controllers/KeyboardScrollHandler.h"

#include <cmath>
#include <utility>

#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"

namespace tavimore::display::navigation::screens::game::controllers {

KeyboardScrollHandler::KeyboardScrollHandler(std::shared_ptr<IGameScreenSprite> gameSprite)
    : _gameSprite(std::move(gameSprite)) {}

KeyboardScrollHandler::~KeyboardScrollHandler() {
    if (_gameSprite) _gameSprite->removeKeyListener(this);
}

void KeyboardScrollHandler::start() {
    _gameSprite->addKeyListener(this, [this](int32_t keyCode, bool down) { onKey(keyCode, down); });
}

void KeyboardScrollHandler::dispose() {
    if (_gameSprite) _gameSprite->removeKeyListener(this);
    _gameSprite.reset();
}

// The flags are updated even while disabled, so a key released in that time is not taken as held
// afterwards.
void KeyboardScrollHandler::onKey(int32_t keyCode, bool down) {
    switch (keyCode) {
        case KEY_W: _up = down; break;
        case KEY_S: _down = down; break;
        case KEY_A: _left = down; break;
        case KEY_D: _right = down; break;
        default: break;
    }
    _direction.setTo(0, 0);
    if (!_enabled) return;
    double x = 0, y = 0;
    if (_up) y -= 1;
    if (_down) y += 1;
    if (_left) x -= 1;
    if (_right) x += 1;
    // Opposite keys cancel to length 0, which must not be divided by. W and D together give (1,
    // -1), scaled to about (0.71, -0.71), so diagonals are no faster.
    const double length = std::sqrt(x * x + y * y);
    if (length > 0) _direction.setTo(x / length, y / length);
}

namespace {

// One axis: toward the held direction, else decelerated to exactly 0.
double stepAxis(double speed, double direction, double dt) {
    if (direction != 0) return speed + KeyboardScrollHandler::ACC * dt * direction;
    if (speed == 0) return 0;
    const double reduced = speed > 0 ? speed - KeyboardScrollHandler::ACC * dt
                                     : speed + KeyboardScrollHandler::ACC * dt;
    // A change of sign means braking went past zero: speed 5 less 8 gives -3, returned as 0.
    return (speed > 0) == (reduced > 0) ? reduced : 0;
}

}  // namespace

void KeyboardScrollHandler::advanceTime(double dt) {
    if (!_enabled || !_gameSprite) return;
    double sx = stepAxis(_speed.x, _direction.x, dt);
    double sy = stepAxis(_speed.y, _direction.y, dt);
    const double length = std::sqrt(sx * sx + sy * sy);
    // Both axes shrink by the same factor, which caps the speed without turning its direction.
    if (length > MAX_SPEED) {
        sx = sx * MAX_SPEED / length;
        sy = sy * MAX_SPEED / length;
    }
    _speed.setTo(sx, sy);
    if (sx == 0 && sy == 0) return;
    _gameSprite->setHorizontalScrollPosition(_gameSprite->horizontalScrollPosition() + sx * dt);
    _gameSprite->setVerticalScrollPosition(_gameSprite->verticalScrollPosition() + sy * dt);
}

}  // namespace tavimore::display::navigation::screens::game::controllers
