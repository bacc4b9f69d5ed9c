#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/notice/NoticeDispatcher.h"

namespace engine::animation {
class AnimationClock;
class Tween;
}  // namespace engine::animation
namespace engine::audio {
class Sound;
class SoundManager;
}  // namespace engine::audio
namespace tavimore::display::game::ui {
class PopupDisplay;
class PopupModalityMode;
class UILayerDisplay;
}  // namespace tavimore::display::game::ui

namespace tavimore::display::navigation::screens::game::controllers {

namespace event {
class PopupControllerEvent;
}
class PopupControllerNode;

// One kind of in-game popup: builds it from `data` and the controller's
// active model, puts it in the HUD layer's popup slot and takes it out.
//
// The slot holds one popup: free (no current handler, reveal 0), appearing
// (the current handler's tween runs to 1), shown (reveal 1) or vanishing
// (its tween runs to 0). A show that finds a current handler waits: it
// hides a shown popup and runs again on the next hide event, waits for the
// next show event of an appearing one and for the next hide event of a
// vanishing one. A hide of the handler's own appearing popup runs again on
// the show event; of its vanishing popup it does nothing. Every wait is a
// one-shot listener on the controller, served in the order registered.
//
// While in the slot the popup sets the layer's touch modality, and, when
// the show asked for it, the first touch that ends on the layer after the
// popup is fully shown hides it (animated). That arming belongs to one
// showing: a popup that leaves in any other way takes it along.
class PopupVisibilityHandler : public std::enable_shared_from_this<PopupVisibilityHandler> {
public:
    static constexpr double TWEEN_DURATION = 0.25;
    using ModePtr = std::shared_ptr<::tavimore::display::game::ui::PopupModalityMode>;

    PopupVisibilityHandler(PopupControllerNode& controller,
                           std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer,
                           engine::animation::AnimationClock& juggler,
                           std::shared_ptr<engine::audio::SoundManager> audioManager);
    virtual ~PopupVisibilityHandler();
    PopupVisibilityHandler(const PopupVisibilityHandler&) = delete;
    PopupVisibilityHandler& operator=(const PopupVisibilityHandler&) = delete;

    // The input record of the next build; its form is the show operation's.
    std::any data;

    // "can't show a new popup, another one is being processed right now"
    // when no handler is current but the layer still holds a popup or a reveal.
    void showPopup(bool animated, bool userHideEnabled = true);
    // "can't hide a new popup, another one is being processed right now"
    // when no popup is fully shown (and this handler's own is neither
    // appearing nor vanishing).
    void hidePopup(bool animated);
    virtual void dispose();

    virtual ModePtr popupModality() const;
    // Whether this handler's tween is running towards 1 (its popup appears).
    bool headingToShown() const noexcept { return _tweenRunning && _tweenTarget == 1; }
    bool userCloseArmed() const noexcept { return _closeListener != 0; }
    // Drops the armed user close, if any.
    void disarmUserClose();

protected:
    // A new popup from `data` and the active model (the base throws "abstract method").
    virtual std::shared_ptr<::tavimore::display::game::ui::PopupDisplay> createPopupDisplay();

    PopupControllerNode& controller() const { return *_controller; }
    const std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay>& uiLayer() const noexcept { return _uiLayer; }
    engine::animation::AnimationClock& juggler() const { return *_juggler; }
    bool disposed() const noexcept { return _controller == nullptr; }

private:
    void waitFor(const char* type, std::function<void()> action);
    void runTween(double to, bool easeIn, std::function<void()> done);
    void finishShow(bool userHideEnabled, int64_t showing);
    void finishHide();
    void armUserClose();
    void playPopupSound();
    void dispatch(const std::shared_ptr<event::PopupControllerEvent>& own);

    PopupControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    engine::animation::AnimationClock* _juggler;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<engine::audio::Sound> _popupSound;
    std::shared_ptr<engine::animation::Tween> _tween;
    double _tweenTarget = 0;
    bool _tweenRunning = false;
    std::shared_ptr<event::PopupControllerEvent> _showEvent;
    std::shared_ptr<event::PopupControllerEvent> _hideEvent;
    ModePtr _prevModality;
    engine::notice::NoticeDispatcher::ListenerId _closeListener = 0;
    // Counts showings, so a late completion can tell whether its showing is still the one up.
    int64_t _showing = 0;
    std::intptr_t _nextWait = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
