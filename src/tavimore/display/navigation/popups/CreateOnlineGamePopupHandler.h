#pragma once

#include <cstdint>
#include <optional>

#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

namespace tavimore::display::navigation::events {
class NavigatorConfirmationPopupEvent;
class NavigatorCreateOnlineGamePopupEvent;
}  // namespace tavimore::display::navigation::events

namespace tavimore::display::navigation::popups {

// The online game's player count and access: the changed event when the
// popup is built (before its reveal) and after each press of its count or
// access button, confirm and cancel events from its two buttons; every
// press clicks.
class CreateOnlineGamePopupHandler : public PopupVisibilityHandler {
    ORVIK_CLASS(CreateOnlineGamePopupHandler)
public:
    struct Data {
        int32_t playerCount = 2;
        bool publicAccess = true;
    };

    CreateOnlineGamePopupHandler(TavimoreScreenNavigatorNode& navigator,
                                 std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                                 engine::animation::AnimationClock& clock,
                                 std::shared_ptr<engine::audio::SoundManager> audioManager);

    void setData(std::optional<Data> data) { _data = data; }
    const std::optional<Data>& data() const noexcept { return _data; }
    void dispose() override;

protected:
    std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay() override;

private:
    std::optional<Data> _data;
    std::shared_ptr<events::NavigatorCreateOnlineGamePopupEvent> _changedEvent;
    std::shared_ptr<events::NavigatorConfirmationPopupEvent> _confirmEvent;
    std::shared_ptr<events::NavigatorConfirmationPopupEvent> _cancelEvent;
};

}  // namespace tavimore::display::navigation::popups
