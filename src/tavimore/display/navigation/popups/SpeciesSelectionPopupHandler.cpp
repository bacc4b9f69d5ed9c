/*
 * Builds the species picker from the stored data and turns its notices into navigator events. The
 * base class calls createPopupDisplay when a show goes ahead, and the method listens on the popup
 * itself rather than on single buttons. Each notice is first reduced to a species, whichever of
 * two notice classes carried it, and then sent on as a selected or info event with a click. Hiding
 * the popup is left to others.
 */
#include "tavimore/display/navigation/popups/SpeciesSelectionPopupHandler.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"
#include "tavimore/display/navigation/popups/MenuPopupFactory.h"
#include "tavimore/display/navigation/popups/SpeciesPopupNotice.h"

namespace tavimore::display::navigation::popups {

ORVIK_DEFINE_CLASS(SpeciesSelectionPopupHandler, "com.veltrane.display.navigation.popups::SpeciesSelectionPopupHandler",
                   PopupVisibilityHandler)

using events::NavigatorSpeciesSelectedPopupEvent;

SpeciesSelectionPopupHandler::SpeciesSelectionPopupHandler(TavimoreScreenNavigatorNode& navigator,
                                                           std::shared_ptr<TavimoreScreenNavigatorSprite> display,
                                                           engine::animation::AnimationClock& clock,
                                                           std::shared_ptr<engine::audio::SoundManager> audioManager)
    : PopupVisibilityHandler(navigator, std::move(display), clock, std::move(audioManager)),
      _selectedEvent(
          std::make_shared<NavigatorSpeciesSelectedPopupEvent>(NavigatorSpeciesSelectedPopupEvent::SELECTED)),
      _infoEvent(std::make_shared<NavigatorSpeciesSelectedPopupEvent>(NavigatorSpeciesSelectedPopupEvent::INFO)) {}

// Releases the species list before the base class takes the handler out of service.
void SpeciesSelectionPopupHandler::dispose() {
    _data.reset();
    PopupVisibilityHandler::dispose();
}

std::shared_ptr<game::ui::PopupDisplay> SpeciesSelectionPopupHandler::createPopupDisplay() {
    // With no data set, the picker gets an empty species list and no info buttons. The local copy
    // belongs to this popup alone, so a later setData affects the next one.
    const Data data = _data.value_or(Data{});
    auto popup = navigator()->popupFactory()->speciesSelectionPopup(
        data.showInfoButtons, data.availableSpecies, navigator()->assetManager(), navigator()->localeService());
    // The popup window sends its species as a plain popup notice's data; a
    // picker of this folder's own kind sends a SpeciesPopupNotice.
    auto speciesOf = [](engine::notice::Notice& n) -> std::shared_ptr<model::Species> {
        // The two classes are tried in turn, and a notice of neither kind gives null, which the
        // listeners below ignore.
        if (auto* own = dynamic_cast<SpeciesPopupNotice*>(&n)) return own->species();
        if (auto* plain = dynamic_cast<game::ui::popups::PopupNotice*>(&n)) return plain->data().as<model::Species>();
        return nullptr;
    };
    // One flag per event, made anew for each popup and shared by the copies of its listener.
    // Opening the info of one species therefore still leaves the selection open: info, info,
    // select gives one info event and one selected event.
    auto selected = std::make_shared<bool>(false);
    auto info = std::make_shared<bool>(false);
    // The callable captures no pointer to the popup; a shared one would make the popup own itself
    // through its listener and never be freed.
    listen(*popup, SpeciesPopupNotice::SELECTED, [this, selected, speciesOf](engine::notice::Notice& n) {
        std::shared_ptr<model::Species> species = speciesOf(n);
        // The species is tested before the flag is set, so a notice without one does not use up
        // the popup's single answer.
        if (!species || *selected) return;
        *selected = true;
        playClick();
        dispatchOnNavigator(usable(_selectedEvent)->resetSpecies(species));
    });
    listen(*popup, SpeciesPopupNotice::INFO, [this, info, speciesOf](engine::notice::Notice& n) {
        std::shared_ptr<model::Species> species = speciesOf(n);
        // Same order as for the selection: an empty notice leaves the info answer unused.
        if (!species || *info) return;
        *info = true;
        playClick();
        dispatchOnNavigator(usable(_infoEvent)->resetSpecies(species));
    });
    return popup;
}

}  // namespace tavimore::display::navigation::popups
