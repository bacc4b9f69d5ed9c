#pragma once

#include <cstdint>
#include <optional>

#include "orvik/collection/ArrayList.h"
#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

namespace tavimore::display::navigation::events {
class NavigatorSelectOnlineFriendsPopupEvent;
}

namespace tavimore::display::navigation::popups {

// The friend picker: confirm dispatches the confirm event with the selected
// players, cancel the cancel event with none; each button reacts once per
// popup, with a click.
class SelectOnlineFriendsPopupHandler : public PopupVisibilityHandler {
    ORVIK_CLASS(SelectOnlineFriendsPopupHandler)
public:
    struct Data {
        orvik::collection::ArrayListPtr friends;
        int32_t requiredCount = 0;
    };

    SelectOnlineFriendsPopupHandler(TavimoreScreenNavigatorNode& navigator,
                                    std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                                    engine::animation::AnimationClock& clock,
                                    std::shared_ptr<engine::audio::SoundManager> audioManager);

    void setData(std::optional<Data> data) { _data = std::move(data); }
    const std::optional<Data>& data() const noexcept { return _data; }
    void dispose() override;

protected:
    std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay() override;

private:
    std::optional<Data> _data;
    std::shared_ptr<events::NavigatorSelectOnlineFriendsPopupEvent> _confirmEvent;
    std::shared_ptr<events::NavigatorSelectOnlineFriendsPopupEvent> _cancelEvent;
};

}  // namespace tavimore::display::navigation::popups
