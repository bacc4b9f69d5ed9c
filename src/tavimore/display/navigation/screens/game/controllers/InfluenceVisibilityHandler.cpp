/*
 * Flips one toggle from key and gesture input and keeps a layer fade in step with it. start hooks
 * both inputs up to toggle, which records the wanted state and starts the fade at once;
 * advanceTime then compares that state with the fade's value and starts the matching fade if it is
 * not already running. dispose unhooks the inputs and clears the controller pointer, after which
 * toggle and advanceTime do nothing.
 */
#include "tavimore/display/navigation/screens/game/controllers/InfluenceVisibilityHandler.h"

#include <utility>

#include "engine/input/GestureRecognizer.h"
#include "engine/input/TwoFingerTapRecognizer.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerEvent.h"

namespace tavimore::display::navigation::screens::game::controllers {

using event::BoardControllerEvent;

// The fade is built from the member, not the parameter, which has been moved from by then; this
// relies on _gameSprite being declared before _fade.
InfluenceVisibilityHandler::InfluenceVisibilityHandler(BoardControllerNode& controller,
                                                       std::shared_ptr<IGameScreenSprite> gameSprite,
                                                       engine::animation::AnimationClock& clock)
    : _controller(&controller),
      _gameSprite(std::move(gameSprite)),
      _fade(controller, clock, LayerFadeHandler::alphaLayer(_gameSprite->normalHexInfluence()),
            LayerFadeHandler::alphaLayer(_gameSprite->smallHexInfluence()),
            BoardControllerNode::SHOW_HIDE_INFLUENCE_ANIM_DURATION,
            BoardControllerEvent::INFLUENCE_SHOWN, BoardControllerEvent::INFLUENCE_HIDDEN) {}

InfluenceVisibilityHandler::~InfluenceVisibilityHandler() { dispose(); }

void InfluenceVisibilityHandler::start() {
    _gameSprite->addKeyListener(this, [this](int32_t keyCode, bool down) { onKey(keyCode, down); });
    if (auto target = _gameSprite->gestureTarget()) {
        _twoFingerTap = std::make_unique<engine::input::TwoFingerTapRecognizer>(target);
        _twoFingerTap->addNoticeListener(engine::input::GestureNotice::RECOGNIZED,
                                         [this](engine::notice::Notice&) { toggle(); });
    }
}

void InfluenceVisibilityHandler::dispose() {
    // The recognizer goes before the sprite is released, since it was created on that sprite's
    // gesture target.
    if (_twoFingerTap) _twoFingerTap->dispose();
    _twoFingerTap.reset();
    if (_gameSprite) _gameSprite->removeKeyListener(this);
    _gameSprite.reset();
    _fade.dispose();
    _controller = nullptr;
}

void InfluenceVisibilityHandler::onKey(int32_t keyCode, bool down) {
    if (keyCode == KEY_SHIFT && !down) toggle();
}

void InfluenceVisibilityHandler::toggle() {
    if (!_controller || !_controller->userBoardInteractionEnabled()) return;
    _influenceKeyToggled = !_influenceKeyToggled;
    if (_influenceKeyToggled) _fade.show(true);
    else _fade.hide(true);
}

void InfluenceVisibilityHandler::advanceTime(double) {
    if (!_controller) return;
    const double value = _fade.value();
    // Only a running show counts as under way here: a hide begun through hideInfluence while the
    // toggle is on is turned back on a later frame, once the value has left 1.
    if (_influenceKeyToggled && !_fade.beingShown() && value != 1) {
        _fade.show(true);
    } else if (!_influenceKeyToggled && !_fade.beingHidden() && value != 0) {
        _fade.hide(true);
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers
