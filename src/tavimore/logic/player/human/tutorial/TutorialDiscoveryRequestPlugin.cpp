/*
 * Narrows the normal discovery handling to a single point of the tutorial. A request must first
 * pass the normal test and then match the step's key. Once activated, the node listens for the
 * bonus choice on the popup controller and shows its page, while the handler for that choice
 * remains the normal one.
 */
#include "tavimore/logic/player/human/tutorial/TutorialDiscoveryRequestPlugin.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

namespace tavimore::logic::player::human::tutorial {

using display::navigation::screens::game::controllers::event::PopupControllerDiscoveryEvent;
using plugin::adhoc::HumanPlayerDiscoveryRequestPluginNode;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(TutorialDiscoveryRequestPlugin,
                   "com.veltrane.logic.player.human.tutorial::TutorialDiscoveryRequestPlugin",
                   HumanPlayerDiscoveryRequestPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<TutorialDiscoveryRequestPlugin>());
                   }))

TutorialDiscoveryRequestPlugin::TutorialDiscoveryRequestPlugin(TutorialStepKey key, std::string pageID,
                                                               std::string name)
    : HumanPlayerDiscoveryRequestPluginNode(std::move(name)), _key(key), _pageID(std::move(pageID)) {}

TutorialDiscoveryRequestPlugin::~TutorialDiscoveryRequestPlugin() = default;

bool TutorialDiscoveryRequestPlugin::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The key is built from the virtual getters, not from _key, so a subclass that overrides them
    // moves the step. With the key {0, 4}, a current action count of 3 is refused and 4 is taken,
    // provided the round is 0.
    return HumanPlayerDiscoveryRequestPluginNode::canHandleRequest(request) &&
           TutorialStepKey::current(*this) == TutorialStepKey{requiredRoundNumber(), requiredActionsCount()};
}

void TutorialDiscoveryRequestPlugin::activate() {
    // Not the normal activate: the victory-point choice stays unheard. The
    // normal deactivate removes this listener with its own.
    HumanPlayerPluginNode::activate();
    // Without a popup controller no listener is added, but the page below is still shown.
    if (auto popups = popupControllerNode()) {
        // The base pointer is paired with the base's own method, so the normal handler runs for
        // this event.
        auto* normal = static_cast<HumanPlayerDiscoveryRequestPluginNode*>(this);
        popups->addEventListener(PopupControllerDiscoveryEvent::BONUS,
                                 Listener::of(normal, &HumanPlayerDiscoveryRequestPluginNode::onDiscoverySelected));
    }
    TutorialPlayerNode::showPage(*this, tutorialPopupID());
}

}  // namespace tavimore::logic::player::human::tutorial
