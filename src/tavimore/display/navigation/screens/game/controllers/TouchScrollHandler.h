#pragma once

#include <memory>

namespace engine::input {
class PanRecognizer;
}

namespace tavimore::display::navigation::screens::game::controllers {

class HexRotationHandler;
class IGameScreenSprite;

// One finger drags the board: the scroll positions follow the finger from
// where the pan began (the sprite clamps them), with no momentum. A touch
// that the rotation handler claims is refused; a second finger ends the
// drag. Its enabled flag is the controller's board interaction flag.
class TouchScrollHandler {
public:
    TouchScrollHandler(HexRotationHandler& rotationHandler, std::shared_ptr<IGameScreenSprite> gameSprite);
    ~TouchScrollHandler();
    TouchScrollHandler(const TouchScrollHandler&) = delete;
    TouchScrollHandler& operator=(const TouchScrollHandler&) = delete;

    bool enabled() const noexcept;
    void setEnabled(bool value);
    void dispose();

    // The drag, at stage points.
    void panBegan(double stageX, double stageY);
    void panChanged(double stageX, double stageY);

private:
    HexRotationHandler* _rotationHandler;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    std::unique_ptr<engine::input::PanRecognizer> _pan;
    bool _enabled = true;
    double _startX = 0;
    double _startY = 0;
    double _startH = 0;
    double _startV = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
