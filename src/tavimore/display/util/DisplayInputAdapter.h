#pragma once

#include <memory>

#include "engine/input/TouchesManager.h"

namespace engine::displaylist {
class Stage;
}

namespace tavimore::display::util {

// Feeds the touches of the display stage to the gesture recognisers' touches
// manager: every touch that changes, in the order the platform reported
// them, before any listener of the touch's notice could stop it. A touch
// that begins is reported with the stage's hit test for touch at its place
// (made as it began; it may be the stage itself); moves and ends follow;
// stationary touches are not reported. One input adapter per stage.
class DisplayInputAdapter : public engine::input::TouchInputAdapter {
public:
    // An argument error "Stage must be not null." without a stage.
    explicit DisplayInputAdapter(const std::shared_ptr<engine::displaylist::Stage>& stage);
    ~DisplayInputAdapter() override;
    DisplayInputAdapter(const DisplayInputAdapter&) = delete;
    DisplayInputAdapter& operator=(const DisplayInputAdapter&) = delete;

    void setTouchesManager(engine::input::TouchesManager* manager) override { _manager = manager; }
    engine::input::TouchesManager* touchesManager() const noexcept { return _manager; }
    void init() override;
    void onDispose() override;

private:
    void onTouch(const std::shared_ptr<engine::input::Touch>& touch);

    std::weak_ptr<engine::displaylist::Stage> _stage;
    engine::input::TouchesManager* _manager = nullptr;
    bool _listening = false;
};

}  // namespace tavimore::display::util
