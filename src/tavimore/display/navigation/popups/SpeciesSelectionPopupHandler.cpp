#include "tavimore/display/navigation/popups/SpeciesSelectionPopupHandler.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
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

void SpeciesSelectionPopupHandler::dispose() {
    _data.reset();
    PopupVisibilityHandler::dispose();
}

std::shared_ptr<game::ui::PopupDisplay> SpeciesSelectionPopupHandler::createPopupDisplay() {
    const Data data = _data.value_or(Data{});
    auto popup = navigator()->popupFactory()->speciesSelectionPopup(
        data.showInfoButtons, data.availableSpecies, navigator()->assetManager(), navigator()->localeService());
    auto selected = std::make_shared<bool>(false);
    auto info = std::make_shared<bool>(false);
    listen(*popup, SpeciesPopupNotice::SELECTED, [this, selected](engine::notice::Notice& n) {
        auto* notice = dynamic_cast<SpeciesPopupNotice*>(&n);
        if (!notice || *selected) return;
        *selected = true;
        playClick();
        dispatchOnNavigator(usable(_selectedEvent)->resetSpecies(notice->species()));
    });
    listen(*popup, SpeciesPopupNotice::INFO, [this, info](engine::notice::Notice& n) {
        auto* notice = dynamic_cast<SpeciesPopupNotice*>(&n);
        if (!notice || *info) return;
        *info = true;
        playClick();
        dispatchOnNavigator(usable(_infoEvent)->resetSpecies(notice->species()));
    });
    return popup;
}

}  // namespace tavimore::display::navigation::popups
