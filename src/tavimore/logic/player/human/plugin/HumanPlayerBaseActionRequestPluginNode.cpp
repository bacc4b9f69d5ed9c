/*
 * Carries a chosen action from the pending request through its displays to the resumed engine.
 * canHandleRequest matches the chosen index against the live model, processRequest schedules
 * setupDisplays and returns a pause, and bar events then arrive through onBarAction at the accept,
 * cancel and back hooks. A subclass calls finishProcessing to hide the bar, and the hide event
 * releases the pause. The two flags guard against a second processRequest and are cleared only by
 * deactivate.
 */
#include "tavimore/logic/player/human/plugin/HumanPlayerBaseActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/DefinitionError.h"
#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::logic::player::human::plugin {

using display::navigation::screens::game::controllers::IActionBarController;
using request::action::ChooseActionRequest;

// Registered without a creator, since canHandleAction and canHandleGamePhase throw here until a
// subclass overrides them.
ORVIK_DEFINE_CLASS(HumanPlayerBaseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerBaseActionRequestPluginNode",
                   HumanPlayerPluginNode)

HumanPlayerBaseActionRequestPluginNode::HumanPlayerBaseActionRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerBaseActionRequestPluginNode::~HumanPlayerBaseActionRequestPluginNode() = default;

bool HumanPlayerBaseActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(request);
    // This also turns away a request whose index onCancel has reset, so after a cancel the same
    // request no longer matches this plugin.
    if (!choice || choice->choseActionIndex() == ChooseActionRequest::unsetIndex()) return false;
    // The index is looked up in the live model, not the UI clone, so changes previewed on the
    // clone cannot shift which action it points to.
    auto live = requireGameModel();
    auto current = live->playerModelForColor(live->currentPlayerColor());
    const auto& actions = RulesSupport::present(RulesSupport::present(current).availableActions());
    const int32_t index = choice->choseActionIndex();
    // The range is checked before at() is reached: with three available actions, indexes 0 to 2
    // pass, while 3 or a negative index makes the plugin decline instead of failing.
    if (index < 0 || index >= actions.size()) return false;
    // The phase is read and tested only when the action already fits.
    return canHandleAction(RulesSupport::present(actions.at(index))) &&
           canHandleGamePhase(RulesSupport::present(live->gamePhase()));
}

void HumanPlayerBaseActionRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED,
                              quandrel::event::Listener::of(this, &HumanPlayerBaseActionRequestPluginNode::onBarAction));
    }
}

runtime::Value HumanPlayerBaseActionRequestPluginNode::processRequest() {
    // Either flag means an earlier run has not been closed by deactivate, and going on would set
    // up the displays a second time.
    if (_canceled || _displaysSetUp) throw runtime::error::Error("invalid state, processRequest() called twice?");
    auto barNode = actionBarControllerNode();
    // A missing bar fails here, before a listener is registered or a pause is counted.
    IActionBarController& bar = requireActionBar();
    // Registered before callWhileHidden so that the event is heard even if the bar dispatches it
    // during that call. The flag is set by this event, not by setupDisplays itself.
    listenOnce(barNode, IActionBarController::CALL_WHILE_HIDDEN, [this] { _displaysSetUp = true; });
    bar.callWhileHidden(true, [this] { setupDisplays(); });
    return pauseAnswer();
}

void HumanPlayerBaseActionRequestPluginNode::deactivate() {
    _displaysSetUp = false;
    _canceled = false;
    // The bar may have left the tree since activate; then there is nothing to unregister. The
    // identity listener names the same object and method that activate registered, which is how
    // the bar finds the entry to remove.
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED,
                                 quandrel::event::Listener::identity(
                                     this, &HumanPlayerBaseActionRequestPluginNode::onBarAction));
    }
    // The base call drops held pauses and outdated one-shot listeners, including a hide listener
    // from cleanUpDisplays that has not fired yet.
    HumanPlayerPluginNode::deactivate();
}

bool HumanPlayerBaseActionRequestPluginNode::canHandleAction(const model::speciesability::SpeciesAbility&) const {
    throw runtime::error::DefinitionError("abstract method");
}

bool HumanPlayerBaseActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType&) const {
    throw runtime::error::DefinitionError("abstract method");
}

std::shared_ptr<ChooseActionRequest> HumanPlayerBaseActionRequestPluginNode::chooseActionRequest() const {
    return std::dynamic_pointer_cast<ChooseActionRequest>(request());
}

void HumanPlayerBaseActionRequestPluginNode::onBarAction(quandrel::event::Event& event) {
    onActionTriggered(ControllerEventFields::actionID(event));
}

void HumanPlayerBaseActionRequestPluginNode::onActionTriggered(const std::string& actionID) {
    if (actionID == "accept") {
        onAccept();
    } else if (actionID == "cancel") {
        onCancel();
    } else if (actionID == "back") {
        onBack();
    }
}

void HumanPlayerBaseActionRequestPluginNode::setupDisplays() {}

void HumanPlayerBaseActionRequestPluginNode::onAccept() {}

void HumanPlayerBaseActionRequestPluginNode::onCancel() {
    _canceled = true;
    RulesSupport::present(chooseActionRequest()).setChoseActionIndex(ChooseActionRequest::unsetIndex());
}

void HumanPlayerBaseActionRequestPluginNode::onBack() {}

void HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays() {
    auto barNode = actionBarControllerNode();
    IActionBarController& bar = requireActionBar();
    // The listener must be in place before hideActionBar, or a hide event sent during that call
    // would be missed and the engine would stay paused.
    listenOnce(barNode, IActionBarController::HIDE, [this] { releasePause(); });
    bar.hideActionBar(true);
}

void HumanPlayerBaseActionRequestPluginNode::finishProcessing() {
    // The call is virtual, so a subclass's cleanUpDisplays runs; it has to reach the base version,
    // because that is where the pause is released.
    cleanUpDisplays();
}

}  // namespace tavimore::logic::player::human::plugin
