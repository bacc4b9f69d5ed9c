/*
 * Provides the shared flow for follow-ups to a discovery bonus, with the subclass deciding which
 * tiles and phases it takes. processRequest pauses the engine and has setupDisplays run while the
 * action bar is hidden; bar actions then arrive through onBarAction and are passed on to the
 * hooks. cleanUpDisplays hides the bar and releases the pause on its HIDE event. The flags
 * _canceled and _displaysSetUp guard one run of this flow, and deactivate resets them for the next
 * request.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerBaseDiscoveryRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/discovery/Discovery.h"

namespace tavimore::logic::player::human::plugin::adhoc {

using display::navigation::screens::game::controllers::IActionBarController;
using request::discovery::DiscoveryRequest;

ORVIK_DEFINE_CLASS(HumanPlayerBaseDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerBaseDiscoveryRequestPluginNode",
                   HumanPlayerPluginNode)

HumanPlayerBaseDiscoveryRequestPluginNode::HumanPlayerBaseDiscoveryRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerBaseDiscoveryRequestPluginNode::~HumanPlayerBaseDiscoveryRequestPluginNode() = default;

bool HumanPlayerBaseDiscoveryRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto pending = std::dynamic_pointer_cast<DiscoveryRequest>(request);
    // Without the bonus flag the request belongs to HumanPlayerDiscoveryRequestPluginNode, whose
    // test is the opposite of this one.
    if (!pending || !pending->getDiscovery()) return false;
    auto live = requireGameModel();
    const auto& tiles = RulesSupport::present(live->discoveries());
    const int32_t index = pending->discoveryIndex();
    // The range test must precede tiles.at. With 3 tiles, indexes 0 to 2 pass, while -1 and 3 are
    // declined without reaching the subclass checks.
    if (index < 0 || index >= tiles.size()) return false;
    // The phase check runs only once the tile has been accepted, so a subclass can rely on that
    // order.
    return canHandleDiscovery(RulesSupport::present(tiles.at(index))) &&
           canHandleGamePhase(RulesSupport::present(live->gamePhase()));
}

void HumanPlayerBaseDiscoveryRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    // A missing bar is tolerated here and in deactivate, whereas processRequest obtains it through
    // requireActionBar.
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(
            IActionBarController::ACTION_TRIGGERED,
            quandrel::event::Listener::of(this, &HumanPlayerBaseDiscoveryRequestPluginNode::onBarAction));
    }
}

void HumanPlayerBaseDiscoveryRequestPluginNode::deactivate() {
    _canceled = false;
    _displaysSetUp = false;
    if (auto bar = actionBarControllerNode()) {
        // The identity has to name the same object and method as the listener added in activate,
        // or the removal would not match it.
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED,
                                 quandrel::event::Listener::identity(
                                     this, &HumanPlayerBaseDiscoveryRequestPluginNode::onBarAction));
    }
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerBaseDiscoveryRequestPluginNode::processRequest() {
    // Either flag still being set means that the previous run was not ended by deactivate.
    if (_canceled || _displaysSetUp) throw runtime::error::Error("invalid state, processRequest() called twice?");
    auto barNode = actionBarControllerNode();
    IActionBarController& bar = requireActionBar();
    // Registered before callWhileHidden, so the event is caught even if the bar raises it during
    // that call.
    listenOnce(barNode, IActionBarController::CALL_WHILE_HIDDEN, [this] { _displaysSetUp = true; });
    bar.callWhileHidden(true, [this] { setupDisplays(); });
    return pauseAnswer();
}

// Throws instead of returning false, so a subclass without an override fails loudly at its first
// request with a valid tile rather than silently declining everything.
bool HumanPlayerBaseDiscoveryRequestPluginNode::canHandleDiscovery(const model::discovery::Discovery&) const {
    throw runtime::error::DefinitionError("abstract method");
}

bool HumanPlayerBaseDiscoveryRequestPluginNode::canHandleGamePhase(const model::GamePhaseType&) const {
    throw runtime::error::DefinitionError("abstract method");
}

std::shared_ptr<DiscoveryRequest> HumanPlayerBaseDiscoveryRequestPluginNode::discoveryRequest() const {
    return std::dynamic_pointer_cast<DiscoveryRequest>(request());
}

std::shared_ptr<model::discovery::Discovery> HumanPlayerBaseDiscoveryRequestPluginNode::discovery() const {
    const auto& tiles = RulesSupport::present(requireGameModel()->discoveries());
    // The index is not checked again here; canHandleRequest accepts a request only when its index
    // lies within the live tiles.
    return tiles.at(RulesSupport::present(discoveryRequest()).discoveryIndex());
}

void HumanPlayerBaseDiscoveryRequestPluginNode::onBarAction(quandrel::event::Event& event) {
    onActionTriggered(ControllerEventFields::actionID(event));
}

void HumanPlayerBaseDiscoveryRequestPluginNode::onActionTriggered(const std::string& actionID) {
    if (actionID == "accept") {
        onAccept();
    } else if (actionID == "cancel") {
        onCancel();
    } else if (actionID == "back") {
        onBack();
    }
}

// The empty hooks let a subclass override just the steps it needs; an action whose hook stays
// empty has no effect and leaves the engine paused.
void HumanPlayerBaseDiscoveryRequestPluginNode::setupDisplays() {}

void HumanPlayerBaseDiscoveryRequestPluginNode::onAccept() {}

void HumanPlayerBaseDiscoveryRequestPluginNode::onBack() {}

void HumanPlayerBaseDiscoveryRequestPluginNode::onCancel() {
    _canceled = true;
    // With the flag cleared, canHandleRequest declines this request here and the discovery popup
    // plugin accepts it again. This method neither hides the bar nor releases the pause;
    // cleanUpDisplays does both.
    RulesSupport::present(discoveryRequest()).setGetDiscovery(false);
}

void HumanPlayerBaseDiscoveryRequestPluginNode::cleanUpDisplays() {
    auto barNode = actionBarControllerNode();
    IActionBarController& bar = requireActionBar();
    // Listens before hiding, so that a HIDE event raised during hideActionBar still releases the
    // pause.
    listenOnce(barNode, IActionBarController::HIDE, [this] { releasePause(); });
    bar.hideActionBar(true);
}

void HumanPlayerBaseDiscoveryRequestPluginNode::finishProcessing() { cleanUpDisplays(); }

}  // namespace tavimore::logic::player::human::plugin::adhoc
