#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/notice/NoticeDispatcher.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/display/navigation/PopupAlignment.h"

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
}
namespace quandrel::event {
class Event;
}
namespace tavimore::display::navigation::events {
class NavigatorPopupEvent;
}

namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
class TavimoreScreenNavigatorSprite;
}  // namespace tavimore::display::navigation

namespace tavimore::display::navigation::popups {

// One kind of the navigator's popups: builds its popup from the data its
// caller gave, runs the reveal and the close on the navigator display and
// turns the popup's controls into navigator events.
//
// The popup place holds one popup, owned by the navigator's
// currentPopupHandler: free (no owner, no popup, reveal 0), revealing (the
// owner's tween runs to 1), shown (reveal 1, no tween) or closing (its tween
// runs to 0). A show that finds an owner waits: it hides a shown popup and
// runs again on the next hide event, waits for the next show event of a
// revealing one, or the next hide event of a closing one. A hide acts on
// whatever popup is in the place: during a reveal it runs again on the show
// event, during a close it does nothing. Reveals take 0.25 s (ease-in in,
// ease-out out) on the display engine's frame clock; without animation the
// show and hide events are dispatched before the call returns.
class PopupVisibilityHandler : public runtime::Object {
    ORVIK_CLASS(PopupVisibilityHandler)
public:
    static constexpr double REVEAL_DURATION = 0.25;

    PopupVisibilityHandler(TavimoreScreenNavigatorNode& navigator,
                           std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                           engine::animation::AnimationClock& clock,
                           std::shared_ptr<engine::audio::SoundManager> audioManager);
    ~PopupVisibilityHandler() override;

    // Drops the data, the tween, the waits and the tap watch; the handler does nothing more.
    virtual void dispose();
    virtual PopupAlignmentPtr alignment() const { return PopupAlignment::Center(); }

    // The error "can't show a new popup, another one is being processed
    // right now" when no handler owns the place but a popup or a reveal is
    // still there.
    void showPopup(bool animated, bool tapToClose = true);
    // The error "can't hide a new popup, another one is being processed
    // right now" when the place is free.
    virtual void hidePopup(bool animated);

    bool revealing() const noexcept;
    bool closing() const noexcept;
    // The popup this handler put in the place while it is there, or null.
    const std::shared_ptr<game::ui::PopupDisplay>& popup() const noexcept { return _popup; }

protected:
    // The popup for the data held now; every handler builds its own (the
    // base throws "abstract method").
    virtual std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay();
    // The popup has fully appeared: the show event has been dispatched.
    virtual void onShown() {}

    TavimoreScreenNavigatorNode* navigator() const noexcept { return _navigator; }
    const std::shared_ptr<TavimoreScreenNavigatorSprite>& display() const noexcept { return _display; }
    const std::shared_ptr<engine::audio::SoundManager>& audioManager() const noexcept { return _audioManager; }
    void playClick();
    // A listener on the popup's controls that runs only while the handler is in service.
    void listen(engine::notice::NoticeDispatcher& target, const char* type,
                std::function<void(engine::notice::Notice&)> action);
    bool disposed() const noexcept { return _disposed; }
    // Dispatches an event on the navigator.
    void dispatchOnNavigator(quandrel::event::Event& event);
    // The kept event, or a fresh one of its type while the kept one is being dispatched.
    template <class E>
    static std::shared_ptr<E> usable(const std::shared_ptr<E>& own) {
        return own->isDispatching() ? std::make_shared<E>(own->type()) : own;
    }

private:
    enum : std::intptr_t { kShowAfterHide = 1, kShowAfterShow, kHideAfterShow };
    void waitFor(const char* type, std::intptr_t slot, std::function<void()> action);
    void stopWaiting();
    void runTween(double to, bool easeIn, std::function<void()> done);
    void finishShow(bool tapToClose);
    void finishHide();
    void armTapToClose();
    void disarmTapToClose();
    void playPopupSound();

    TavimoreScreenNavigatorNode* _navigator;
    std::shared_ptr<TavimoreScreenNavigatorSprite> _display;
    engine::animation::AnimationClock* _clock;
    std::shared_ptr<engine::audio::SoundManager> _audioManager;
    std::shared_ptr<engine::audio::Sound> _clickSound;
    std::shared_ptr<engine::audio::Sound> _popupSound;
    std::shared_ptr<events::NavigatorPopupEvent> _showEvent;
    std::shared_ptr<events::NavigatorPopupEvent> _hideEvent;
    std::shared_ptr<engine::animation::Tween> _tween;
    double _tweenTarget = 0;
    std::shared_ptr<game::ui::PopupDisplay> _popup;
    engine::notice::NoticeDispatcher::ListenerId _tapListener = 0;
    bool _disposed = false;
};

}  // namespace tavimore::display::navigation::popups
