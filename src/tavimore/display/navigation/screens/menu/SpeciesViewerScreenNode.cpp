/*
 * Runs the species sheet: builds its sprite, listens to its two buttons and swaps the sheet when
 * another species is chosen. onActivated attaches the listeners and onDeactivated takes them off,
 * so taps count only in between. The choice comes back as an event on the navigator, not as a
 * result of opening the popup, and onSpeciesSelected then builds and hooks a new sheet. The hooked
 * sheet is held weakly, so this bookkeeping doesn't keep a replaced sheet alive.
 */
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenNode.h"

#include "engine/ui/Button.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"
#include "tavimore/display/navigation/screens/menu/SpeciesViewerScreenSprite.h"
#include "tavimore/model/Species.h"

namespace tavimore::display::navigation::screens::menu {

ORVIK_DEFINE_CLASS(SpeciesViewerScreenNode, "com.veltrane.display.navigation.screens.menu::SpeciesViewerScreenNode",
                   BaseMenuScreenNode)

namespace {

using events::NavigatorSpeciesSelectedPopupEvent;

// The twelve playable species in their declared order.
std::vector<std::shared_ptr<model::Species>> playableSpecies() {
    std::vector<std::shared_ptr<model::Species>> result;
    for (const auto& species : model::Species::all()) {
        // Each species let through here needs a player profile, because SpeciesViewerScreenSprite
        // throws for one without it.
        if (species->fullName != "ancient") result.push_back(species);
    }
    return result;
}

}  // namespace

SpeciesViewerScreenNode::SpeciesViewerScreenNode(std::shared_ptr<model::Species> species, double maxScale,
                                                 double maxGameUIScale,
                                                 std::shared_ptr<engine::audio::SoundManager> audioManager)
    : BaseMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager), NODE_NAME), _species(std::move(species)) {
    if (!_species) throw runtime::error::ArgumentError("species must not be null");
}

// The button listeners capture this, so they must be off the sheet before the node goes, in case
// the sheet lives longer.
SpeciesViewerScreenNode::~SpeciesViewerScreenNode() { unhook(); }

std::shared_ptr<SpeciesViewerScreenSprite> SpeciesViewerScreenNode::sheet() const {
    return std::dynamic_pointer_cast<SpeciesViewerScreenSprite>(sprite());
}

std::shared_ptr<BaseScreenSprite> SpeciesViewerScreenNode::createSprite() {
    // Reads _species and the skeleton folder at the time of the call, so a change to either shows
    // only in the next sheet.
    return std::make_shared<SpeciesViewerScreenSprite>(_species, maxScale(), assetManager(), localeService(),
                                                       _skeletonFolder);
}

void SpeciesViewerScreenNode::hook(SpeciesViewerScreenSprite& sheet) {
    // Without this, hooking the same sheet twice would make one tap act twice.
    unhook();
    _backListener = sheet.backButton()->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
        playClickSound();
        if (auto* navigator = this->navigator()) navigator->popScreen(true);
    });
    _switchListener =
        sheet.switchButton()->addNoticeListener(engine::ui::Button::TRIGGERED, [this](engine::notice::Notice&) {
            playClickSound();
            // Only this navigator type has the species popup; under another, or none, the tap just
            // plays the click.
            if (auto* navigator = dynamic_cast<TavimoreScreenNavigatorNode*>(this->navigator())) {
                navigator->showSpeciesSelectionPopup(true, playableSpecies(), false);
            }
        });
    // Remembers which sheet the two ids belong to, since sheet() may give another one by the time
    // unhook runs.
    _hooked = sheet.selfAs<SpeciesViewerScreenSprite>();
}

void SpeciesViewerScreenNode::unhook() {
    if (auto sheet = _hooked.lock()) {
        sheet->backButton()->removeNoticeListener(_backListener);
        sheet->switchButton()->removeNoticeListener(_switchListener);
    }
    _hooked.reset();
    _backListener = _switchListener = 0;
}

void SpeciesViewerScreenNode::onActivated() {
    if (auto current = sheet()) hook(*current);
    // _listening keeps a repeated activation from adding the listener again.
    if (auto* navigator = this->navigator(); navigator && !_listening) {
        navigator->addEventListener(NavigatorSpeciesSelectedPopupEvent::SELECTED,
                                    quandrel::event::Listener::keyed(this, [this](quandrel::event::Event& event) {
                                        auto& chosen = static_cast<NavigatorSpeciesSelectedPopupEvent&>(event);
                                        onSpeciesSelected(chosen.species());
                                    }));
        _listening = true;
    }
}

void SpeciesViewerScreenNode::onDeactivated() {
    unhook();
    // Otherwise the main clock would go on moving the ships of a sheet that is no longer active.
    if (auto current = sheet()) current->stopAnimations();
    if (auto* navigator = this->navigator(); navigator && _listening) {
        // The listener is named by its key, this, as in onActivated; the empty function is only a
        // filler.
        navigator->removeEventListener(NavigatorSpeciesSelectedPopupEvent::SELECTED,
                                       quandrel::event::Listener::keyed(this, [] {}));
    }
    _listening = false;
}

void SpeciesViewerScreenNode::onSpeciesSelected(const std::shared_ptr<model::Species>& species) {
    auto* navigator = dynamic_cast<TavimoreScreenNavigatorNode*>(this->navigator());
    // The popup closes even when no species came with the event; the current sheet then stays as
    // it is.
    if (navigator) navigator->hideSpeciesSelectionPopup(true);
    if (!species) return;
    _species = species;
    // The old sheet loses its listeners before it is replaced, and the new one gets its own only
    // once it is in place.
    unhook();
    auto next = std::dynamic_pointer_cast<SpeciesViewerScreenSprite>(createSprite());
    replaceSprite(next);
    hook(*next);
}

}  // namespace tavimore::display::navigation::screens::menu
