/*
 * Asks the person whether a discovery tile is kept for points or used for its bonus, and settles
 * the simple cases at once. processRequest opens the popup and pauses; the VP and BONUS events
 * both lead to onDiscoverySelected, which updates the pending request, queues it if nothing more
 * has to be asked, and releases the pause when the popup reports HIDE. A bonus that needs more
 * input leaves the request unqueued but marked, and that mark moves it on to a different plugin.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerDiscoveryRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"

namespace tavimore::logic::player::human::plugin::adhoc {

using display::navigation::screens::game::controllers::event::PopupControllerDiscoveryEvent;
using display::navigation::screens::game::controllers::event::PopupControllerEvent;
using quandrel::event::Listener;
using request::discovery::DiscoveryRequest;

ORVIK_DEFINE_CLASS(HumanPlayerDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerDiscoveryRequestPluginNode",
                   HumanPlayerPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<HumanPlayerDiscoveryRequestPluginNode>());
                   }))

HumanPlayerDiscoveryRequestPluginNode::HumanPlayerDiscoveryRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerDiscoveryRequestPluginNode::~HumanPlayerDiscoveryRequestPluginNode() = default;

bool HumanPlayerDiscoveryRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto discovery = std::dynamic_pointer_cast<DiscoveryRequest>(request);
    // Once the bonus is marked this returns false, which stops the popup from opening again for a
    // request that a follow-up should take.
    return discovery && !discovery->getDiscovery();
}

void HumanPlayerDiscoveryRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    if (auto popups = popupControllerNode()) {
        // One handler serves both events and tells them apart by the event type.
        popups->addEventListener(PopupControllerDiscoveryEvent::VP,
                                 Listener::of(this, &HumanPlayerDiscoveryRequestPluginNode::onDiscoverySelected));
        popups->addEventListener(PopupControllerDiscoveryEvent::BONUS,
                                 Listener::of(this, &HumanPlayerDiscoveryRequestPluginNode::onDiscoverySelected));
    }
}

void HumanPlayerDiscoveryRequestPluginNode::deactivate() {
    if (auto popups = popupControllerNode()) {
        // The same object and method as in activate, so this one identity matches both
        // registrations.
        const auto listener = Listener::identity(this, &HumanPlayerDiscoveryRequestPluginNode::onDiscoverySelected);
        popups->removeEventListener(PopupControllerDiscoveryEvent::VP, listener);
        popups->removeEventListener(PopupControllerDiscoveryEvent::BONUS, listener);
    }
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerDiscoveryRequestPluginNode::processRequest() {
    auto discovery = std::dynamic_pointer_cast<DiscoveryRequest>(request());
    requirePopups().showDiscoveryPopup(true, RulesSupport::present(discovery).discoveryIndex());
    return pauseAnswer();
}

void HumanPlayerDiscoveryRequestPluginNode::onDiscoverySelected(quandrel::event::Event& event) {
    HumanPlayerNode& seat = requireHumanPlayer();
    // A further event after an answer has been made ready must not change or queue the request a
    // second time.
    if (seat.readyToSend()) return;
    auto discovery = std::dynamic_pointer_cast<DiscoveryRequest>(request());
    DiscoveryRequest& answer = RulesSupport::present(discovery);
    // A VP event needs no counterpart, because canHandleRequest admits only requests whose flag is
    // still false.
    if (event.type() == PopupControllerDiscoveryEvent::BONUS) answer.setGetDiscovery(true);
    bool resources = false;
    if (answer.getDiscovery()) {
        const auto& tiles = RulesSupport::present(requireGameModel()->discoveries());
        const int32_t index = answer.discoveryIndex();
        // The range is tested before the tile is read, so an index outside the list leaves
        // resources false instead of reaching at().
        resources = index >= 0 && index < tiles.size() &&
                    model::discovery::ResourceDiscovery::staticClass().isInstance(*tiles.at(index));
    }
    // Points and resource tiles need no further input and are queued. For any other tile the pause
    // ends without an answer, and the request stays pending with its bonus flag set.
    if (!answer.getDiscovery() || resources) seat.addRequest(discovery, true);
    // The listener is in place before the popup is told to hide, so the event cannot be missed.
    listenOnce(popupControllerNode(), PopupControllerEvent::HIDE, [this] { releasePause(); });
    requirePopups().hideDiscoveryPopup(true);
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
