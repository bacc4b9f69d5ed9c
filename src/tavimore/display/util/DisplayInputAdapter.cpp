/*
 * Carries touches from a display stage to a touches manager: init hooks an observer on the stage,
 * onTouch turns each touch's phase into a begin, move or end call, and onDispose unhooks it. The
 * stage is held weakly, so a stage that has died is skipped. Touches that arrive while no manager
 * is set are dropped.
 */
#include "tavimore/display/util/DisplayInputAdapter.h"

#include "engine/displaylist/Stage.h"
#include "engine/input/Touch.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::util {

using engine::input::TouchPhase;

DisplayInputAdapter::DisplayInputAdapter(const std::shared_ptr<engine::displaylist::Stage>& stage) : _stage(stage) {
    if (!stage) throw runtime::error::ArgumentError("Stage must be not null.");
}

DisplayInputAdapter::~DisplayInputAdapter() {
    onDispose();
}

void DisplayInputAdapter::init() {
    auto stage = _stage.lock();
    if (!stage || _listening) return;
    // The lambda holds a bare `this`, so the observer must not outlive the adapter; the destructor
    // clears it through onDispose.
    stage->setTouchObserver([this](const std::shared_ptr<engine::input::Touch>& touch) { onTouch(touch); });
    _listening = true;
}

void DisplayInputAdapter::onDispose() {
    _manager = nullptr;
    if (!_listening) return;
    _listening = false;
    if (auto stage = _stage.lock()) stage->setTouchObserver(nullptr);
}

void DisplayInputAdapter::onTouch(const std::shared_ptr<engine::input::Touch>& touch) {
    if (!_manager) return;
    switch (touch->phase()) {
        case TouchPhase::Began:
            // The touch's target is the stage's hit test for touch at its place.
            _manager->onTouchBegin(touch, touch->target());
            break;
        case TouchPhase::Moved:
            _manager->onTouchMove(touch);
            break;
        case TouchPhase::Ended:
            _manager->onTouchEnd(touch);
            break;
        case TouchPhase::Stationary:
            break;
    }
}

}  // namespace tavimore::display::util
