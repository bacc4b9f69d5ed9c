#include "tavimore/logic/player/human/tutorial/FinalMessageChooseActionRequestPlugin.h"

#include "quandrel/core/Node.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorPopupEvent.h"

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
    // Registered before the page goes up, and only once however often the
    // step refreshes (a listener is held at most once): one close, one help
    // screen. The wait outlives the step, since the person may choose an
    // action before closing the page.
    if (auto shown = navigator()) {
        shown->addEventListener(NavigatorPopupEvent::HIDE,
                                Listener::of(this, &FinalMessageChooseActionRequestPlugin::onPageHidden));
    }
    TutorialPlayerChooseActionRequestPluginNode::refreshDisplays();
}

void FinalMessageChooseActionRequestPlugin::onPageHidden() {
    auto shown = navigator();
    if (!shown) return;
    shown->removeEventListener(NavigatorPopupEvent::HIDE,
                               Listener::of(this, &FinalMessageChooseActionRequestPlugin::onPageHidden));
    shown->showHelpScreenPopup(true);
}

}  // namespace tavimore::logic::player::human::tutorial
