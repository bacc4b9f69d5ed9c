/*
 * Declares the handler behind the two-button confirmation popup. A caller stores the texts with
 * setData before the popup is created, and the answer comes back as an event on the navigator
 * rather than through this class.
 */
#pragma once

#include <optional>
#include <string>

#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

namespace tavimore::display::navigation::events {
class NavigatorConfirmationPopupEvent;
}

namespace tavimore::display::navigation::popups {

// A title, a text and two buttons; each press of confirm or cancel
// dispatches the navigator's confirm or cancel event.
class ConfirmationPopupHandler : public PopupVisibilityHandler {
    ORVIK_CLASS(ConfirmationPopupHandler)
public:
    struct Data {
        std::string title;
        std::string text;
        std::string confirm;
        std::string cancel;
    };
    // Both names must match, letter for letter, the notices that the factory's confirmation popup
    // dispatches, or its presses go unheard.
    static constexpr const char* CONFIRM_NOTICE = "confirmConfirmationPopupDisplayEvent";
    static constexpr const char* CANCEL_NOTICE = "cancelConfirmationPopupDisplayEvent";

    ConfirmationPopupHandler(TavimoreScreenNavigatorNode& navigator,
                             std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                             engine::animation::AnimationClock& clock,
                             std::shared_ptr<engine::audio::SoundManager> audioManager);

    // Takes effect at the next createPopupDisplay; a popup already built keeps its texts. Passing
    // nullopt brings back the empty ones.
    void setData(std::optional<Data> data) { _data = std::move(data); }
    const std::optional<Data>& data() const noexcept { return _data; }
    void dispose() override;

protected:
    std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay() override;

private:
    std::optional<Data> _data;
    std::shared_ptr<events::NavigatorConfirmationPopupEvent> _confirmEvent;
    std::shared_ptr<events::NavigatorConfirmationPopupEvent> _cancelEvent;
};

}  // namespace tavimore::display::navigation::popups
