#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationClock.h"
#include "tavimore/display/navigation/screens/game/controllers/LayerFadeHandler.h"

namespace engine::input {
class TwoFingerTapRecognizer;
}

namespace tavimore::display::navigation::screens::game::controllers {

class BoardControllerNode;
class IGameScreenSprite;

// The influence map's fade, wanted shown or hidden by a toggle that Shift
// (on release) and a two-finger tap flip while board interaction is on.
// Every frame (it runs on the controller's clock) it starts the fade that
// brings the layers to the toggle's state when none is under way, so the
// influence layers, made invisible at full alpha, fade to 0 on the first
// frame with one hidden event.
class InfluenceVisibilityHandler : public engine::animation::Animated {
public:
    static constexpr int32_t KEY_SHIFT = 16;

    InfluenceVisibilityHandler(BoardControllerNode& controller, std::shared_ptr<IGameScreenSprite> gameSprite,
                               engine::animation::AnimationClock& clock);
    ~InfluenceVisibilityHandler() override;

    // Listens to the keys and the two-finger tap.
    void start();
    void dispose();

    void showInfluence(bool animated) { _fade.show(animated); }
    void hideInfluence(bool animated) { _fade.hide(animated); }
    bool influenceBeingAnimated() const noexcept { return _fade.beingAnimated(); }
    bool influenceBeingShown() const noexcept { return _fade.beingShown(); }
    bool influenceBeingHidden() const noexcept { return _fade.beingHidden(); }
    bool influenceKeyToggled() const noexcept { return _influenceKeyToggled; }

    // The Shift release and the two-finger tap: flip and fade, while interaction is on.
    void toggle();
    void onKey(int32_t keyCode, bool down);

    bool isComplete() const override { return false; }
    void advanceTime(double dt) override;

private:
    BoardControllerNode* _controller;
    std::shared_ptr<IGameScreenSprite> _gameSprite;
    LayerFadeHandler _fade;
    std::unique_ptr<engine::input::TwoFingerTapRecognizer> _twoFingerTap;
    bool _influenceKeyToggled = false;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
