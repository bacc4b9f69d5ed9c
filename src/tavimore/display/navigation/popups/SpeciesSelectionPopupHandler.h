#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::navigation::events {
class NavigatorSpeciesSelectedPopupEvent;
}

namespace tavimore::display::navigation::popups {

// The species picker, at the right: a species button dispatches the
// selected event with it, an info button the info event; each event at
// most once per popup, with a click.
class SpeciesSelectionPopupHandler : public PopupVisibilityHandler {
    ORVIK_CLASS(SpeciesSelectionPopupHandler)
public:
    struct Data {
        std::vector<std::shared_ptr<model::Species>> availableSpecies;
        bool showInfoButtons = false;
    };

    SpeciesSelectionPopupHandler(TavimoreScreenNavigatorNode& navigator,
                                 std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                                 engine::animation::AnimationClock& clock,
                                 std::shared_ptr<engine::audio::SoundManager> audioManager);

    PopupAlignmentPtr alignment() const override { return PopupAlignment::Right(); }
    void setData(std::optional<Data> data) { _data = std::move(data); }
    const std::optional<Data>& data() const noexcept { return _data; }
    void dispose() override;

protected:
    std::shared_ptr<game::ui::PopupDisplay> createPopupDisplay() override;

private:
    std::optional<Data> _data;
    std::shared_ptr<events::NavigatorSpeciesSelectedPopupEvent> _selectedEvent;
    std::shared_ptr<events::NavigatorSpeciesSelectedPopupEvent> _infoEvent;
};

}  // namespace tavimore::display::navigation::popups
