#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationClock.h"
#include "engine/animation/Tween.h"
#include "engine/notice/NoticeDispatcher.h"

namespace engine::audio {
class SoundManager;
}
namespace tavimore::display::components {
class PanelButton;
}
namespace tavimore::display::game::ui {
class UILayerDisplay;
}

namespace tavimore::display::navigation::screens::game::controllers {

class IGameScreenSprite;
class UIControllerNode;
namespace event {
class UIControllerEvent;
}

// What a visibility handler moves of one side panel: the display, its
// `hidden` flag and its own show and hide buttons.
struct SlidingPanel {
    std::function<bool()> hidden;
    std::function<void(bool)> setHidden;
    std::shared_ptr<tavimore::display::components::PanelButton> showButton;
    std::shared_ptr<tavimore::display::components::PanelButton> hideButton;
};

// Slides one side panel in (UI layer property 1) and out (0) in 0.25 s,
// ease-in-out, on the controller's clock; keeps the panel's `hidden` flag
// (clear from the start of a slide in, set only once a slide out has
// ended); plays "panel" when a slide changes what shows; reacts to the
// panel's buttons and to the release of its digit key; and ends every
// completed or cut-off slide with exactly one show or hide event on the
// controller. A slide's event comes after its tween has left the clock, so
// a listener may start the next slide.
class PanelVisibilityHandler {
public:
    PanelVisibilityHandler(UIControllerNode& controller,
                           std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> uiLayer, SlidingPanel panel,
                           const char* showEventType, const char* hideEventType, std::string_view propertyName,
                           int32_t keyCode, engine::animation::AnimationClock& juggler,
                           std::shared_ptr<engine::audio::SoundManager> audioManager,
                           std::shared_ptr<IGameScreenSprite> keys);
    ~PanelVisibilityHandler();
    PanelVisibilityHandler(const PanelVisibilityHandler&) = delete;
    PanelVisibilityHandler& operator=(const PanelVisibilityHandler&) = delete;

    void showPanel(bool animated);
    void hidePanel(bool animated);
    bool panelBeingAnimated() const noexcept;
    bool panelBeingShown() const noexcept { return panelBeingAnimated() && _endValue == 1; }
    bool panelBeingHidden() const noexcept { return panelBeingAnimated() && _endValue == 0; }
    // Shown and not on its way out.
    bool panelVisible() const;
    bool hidden() const { return _panel.hidden(); }
    int32_t keyCode() const noexcept { return _keyCode; }

    void setButtonsEnabled(bool value);
    bool showButtonEnabled() const;

    void onUserShow();
    void onUserHide();
    void onKeyUp(int32_t keyCode);

    void dispose();

private:
    double property() const;
    void setProperty(double value);
    void startTween(double endValue);
    void finishTween();
    void dispatchShow();
    void dispatchHide();
    void playSound();

    UIControllerNode* _controller;
    std::shared_ptr<::tavimore::display::game::ui::UILayerDisplay> _uiLayer;
    SlidingPanel _panel;
    std::shared_ptr<engine::animation::Tween> _tween;
    std::shared_ptr<event::UIControllerEvent> _showEvent;
    std::shared_ptr<event::UIControllerEvent> _hideEvent;
    std::string _propertyName;
    int32_t _keyCode;
    engine::animation::AnimationClock* _juggler;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<IGameScreenSprite> _keys;
    engine::notice::NoticeDispatcher::ListenerId _showListener = 0;
    engine::notice::NoticeDispatcher::ListenerId _hideListener = 0;
    double _endValue = -1;
    bool _disposed = false;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
