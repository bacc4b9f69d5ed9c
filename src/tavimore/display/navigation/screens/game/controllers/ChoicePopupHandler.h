#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/audio/Sound.h"
#include "engine/audio/SoundManager.h"
#include "engine/notice/Notice.h"
#include "engine/notice/NoticeDispatcher.h"
#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::display::navigation::screens::game::controllers::popuphandlers {

// The base of the popups in which the seat makes a choice: built from the
// controller as bound, with the "click" sound fetched once, and a dispatch
// of a handler's own preallocated controller event.
class ChoicePopupHandler : public PopupVisibilityHandler {
public:
    explicit ChoicePopupHandler(PopupControllerNode& c)
        : PopupVisibilityHandler(c, c.uiLayer(), c.animationClock(), c.audioManager()),
          _audio(c.audioManager()),
          _clickSound(_audio ? _audio->sound("click") : nullptr) {}

    void dispose() override {
        PopupVisibilityHandler::dispose();
        _audio.reset();
        _clickSound.reset();
    }

protected:
    std::shared_ptr<model::GameModelNode> model() const {
        auto m = controller().activeGameModel();
        if (!m) throw runtime::error::Error("no game model");
        return m;
    }
    void playClick() const {
        if (_audio && _clickSound) _audio->playEffect(_clickSound, true);
    }
    // A popup listener that runs only while this handler lives and is not
    // disposed: a popup may outlive its handler in the layer at teardown.
    engine::notice::NoticeDispatcher::Listener whileAlive(std::function<void(engine::notice::Notice&)> f) {
        std::weak_ptr<PopupVisibilityHandler> weak = weak_from_this();
        return [weak, f = std::move(f)](engine::notice::Notice& n) {
            auto self = weak.lock();
            if (!self || static_cast<ChoicePopupHandler&>(*self).disposed()) return;
            f(n);
        };
    }
    // Refills the handler's one event object and dispatches it on the
    // controller; while that object is itself being dispatched (a listener
    // that taps again) a fresh one of the same type is sent instead.
    template <class E, class Fill>
    void send(std::shared_ptr<E>& own, Fill&& fill) {
        if (disposed()) return;
        std::shared_ptr<E> event = own->isDispatching() ? std::make_shared<E>(own->type()) : own;
        controller().dispatchEvent(fill(*event));
    }

private:
    std::shared_ptr<engine::audio::SoundManager> _audio;
    engine::audio::SoundPtr _clickSound;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::popuphandlers
