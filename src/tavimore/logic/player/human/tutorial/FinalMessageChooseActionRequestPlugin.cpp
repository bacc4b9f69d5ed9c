#include "tavimore/logic/player/human/tutorial/FinalMessageChooseActionRequestPlugin.h"

#include "quandrel/core/Node.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"
#include "tavimore/display/navigation/popups/PopupVisibilityHandler.h"

namespace tavimore::logic::player::human::tutorial {

using display::navigation::events::NavigatorPopupEvent;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(FinalMessageChooseActionRequestPlugin,
                   "com.veltrane.logic.player.human.tutorial::FinalMessageChooseActionRequestPlugin",
                   TutorialPlayerChooseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<FinalMessageChooseActionRequestPlugin>());
                   }))

FinalMessageChooseActionRequestPlugin::FinalMessageChooseActionRequestPlugin()
    : TutorialPlayerChooseActionRequestPluginNode(TutorialStepKey{2, 0}, PAGE) {}

FinalMessageChooseActionRequestPlugin::~FinalMessageChooseActionRequestPlugin() = default;

bool FinalMessageChooseActionRequestPlugin::isActionSpeciesAbilityAvailable(
    const model::speciesability::SpeciesAbility&) const {
    return true;
}

void FinalMessageChooseActionRequestPlugin::refreshDisplays() {
    TutorialPlayerChooseActionRequestPluginNode::refreshDisplays();
    // Held once however often the step refreshes: one close, one help
    // screen. Added again last, after whatever wait the page's showing left
    // on the navigator, so that it sees the place as that wait leaves it.
    // The wait outlives the step: the person may choose an action before
    // closing the page.
    if (auto shown = navigator()) {
        const Listener heard = Listener::of(this, &FinalMessageChooseActionRequestPlugin::onPageHidden);
        shown->removeEventListener(NavigatorPopupEvent::HIDE, heard);
        shown->addEventListener(NavigatorPopupEvent::HIDE, heard);
    }
}

void FinalMessageChooseActionRequestPlugin::onPageHidden() {
    auto shown = navigator();
    if (!shown) return;
    // A popup that takes the place at once (the page shown again, or the
    // page itself after the popup it had to wait for) is no close of the
    // page: the help screen waits for the place to stay free.
    if (shown->currentPopupHandler()) return;
    shown->removeEventListener(NavigatorPopupEvent::HIDE,
                               Listener::of(this, &FinalMessageChooseActionRequestPlugin::onPageHidden));
    shown->showHelpScreenPopup(true);
}

}  // namespace tavimore::logic::player::human::tutorial
