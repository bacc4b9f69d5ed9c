/*
 * Keeps the data of one player and supplies the popup and its placement to the show and hide
 * sequence that PopupVisibilityHandler runs. A caller stores the data with setData and then calls
 * showPopup; once the popup place is free, the base class calls createPopupDisplay and then reads
 * alignment.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

namespace tavimore::display::navigation::events {
class NavigatorPlayerTypeSelectedPopupEvent;
}

namespace tavimore::display::navigation::popups {

// The seat-type picker, at the right: each of its five buttons dispatches
// the selected event (human, the three computer levels, or no player).
class PlayerTypeSelectionPopupHandler : public PopupVisibilityHandler {
    ORVIK_CLASS(PlayerTypeSelectionPopupHandler)
public:
    struct Data {
        int32_t playerIndex = 0;
        std::optional<std::string> playerName;
    };
    static constexpr const char* HUMAN = "human";
    static constexpr const char* AI = "ai";

    PlayerTypeSelectionPopupHandler(TavimoreScreenNavigatorNode& navigator,
                                    std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                                    engine::animation::AnimationClock& clock,
                                    std::shared_ptr<engine::audio::SoundManager> audioManager);

    // Read through a virtual call on each show that goes ahead, in place of the base's Center.
    PopupAlignmentPtr alignment() const override { return PopupAlignment::Right(); }
    // Replaces the whole record; std::nullopt clears it.
    void setData(std::optional<Data> data) { _data = std::move(data); }
    const std::optional<Data>& data() const noexcept { return _data; }
    void dispose() override;

protected:
    std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay() override;

private:
    std::optional<Data> _data;
    std::shared_ptr<events::NavigatorPlayerTypeSelectedPopupEvent> _selectedEvent;
};

}  // namespace tavimore::display::navigation::popups
