/*
 * Turns popup changes into a running choice and lets the bar's accept through once that choice is
 * complete. Activation hooks one popup listener and one bar listener; processRequest then fills
 * the bar, opens the popup and returns the pause. Each popup event overwrites one entry of
 * _amounts and recomputes _finished, which both drives the accept control and guards answer(). The
 * subclass supplies the text, the popup, the completeness test and the answer itself.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerResourceChoiceRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerArtifactEvent.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::human::plugin::adhoc {

using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::event::PopupControllerArtifactEvent;
using quandrel::event::Listener;

// Registered without a creator: the class keeps pure virtuals, so instances come from subclasses.
ORVIK_DEFINE_CLASS(HumanPlayerResourceChoiceRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerResourceChoiceRequestPluginNode",
                   HumanPlayerPluginNode)

HumanPlayerResourceChoiceRequestPluginNode::HumanPlayerResourceChoiceRequestPluginNode(std::string name,
                                                                                       std::string popupEventType)
    : HumanPlayerPluginNode(std::move(name)), _popupEventType(std::move(popupEventType)) {}

HumanPlayerResourceChoiceRequestPluginNode::~HumanPlayerResourceChoiceRequestPluginNode() = default;

void HumanPlayerResourceChoiceRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(_popupEventType,
                                 Listener::of(this, &HumanPlayerResourceChoiceRequestPluginNode::onPopupEvent));
    }
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED,
                              Listener::of(this, &HumanPlayerResourceChoiceRequestPluginNode::onBarAction));
    }
}

void HumanPlayerResourceChoiceRequestPluginNode::deactivate() {
    // The event type and method must match those given in activate(), or the listener would stay
    // attached. _popupEventType is set in the constructor and not changed here, so both calls use
    // the same key.
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(
            _popupEventType, Listener::identity(this, &HumanPlayerResourceChoiceRequestPluginNode::onPopupEvent));
    }
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED,
                                 Listener::identity(this, &HumanPlayerResourceChoiceRequestPluginNode::onBarAction));
    }
    // Clearing both keeps a reused plugin from accepting the previous request's finished choice.
    _amounts = {};
    _finished = false;
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerResourceChoiceRequestPluginNode::processRequest() {
    requireActionBar().callWhileHidden(true, [this] {
        IActionBarController& bar = requireActionBar();
        bar.updateBasicInfoAction(infoText());
        bar.appendControls(true, false, false);
        bar.setControlsEnabled(false, false, false);
        showPopup();
    });
    return pauseAnswer();
}

void HumanPlayerResourceChoiceRequestPluginNode::onResourceChanged(
    const std::shared_ptr<model::ResourceType>& resourceType, int32_t amount, bool done) {
    // The amount replaces the entry, it isn't added: reports of 2 and then 1 for the same type
    // leave 1. The index must lie within the three entries.
    _amounts[static_cast<size_t>(RulesSupport::present(resourceType).index())] = amount;
    // Evaluated after the entry is stored, because a subclass may judge completeness from
    // _amounts. A later change can make it false again and disable accept.
    _finished = isFinished(done);
    requireActionBar().setControlsEnabled(_finished, false, false);
}

void HumanPlayerResourceChoiceRequestPluginNode::onActionTriggered(const std::string& actionID) {
    if (actionID != "accept" || !_finished || requireHumanPlayer().readyToSend()) return;
    answer();
}

void HumanPlayerResourceChoiceRequestPluginNode::resumeOnceBarHidden() {
    // The listener goes on before the hide starts, so a HIDE sent during that call still releases
    // the pause.
    listenOnce(actionBarControllerNode(), IActionBarController::HIDE, [this] { releasePause(); });
    requireActionBar().hideActionBar(true);
}

void HumanPlayerResourceChoiceRequestPluginNode::onPopupEvent(quandrel::event::Event& event) {
    // The type given at construction decides how the event is read: CHANGED uses the artifact
    // fields, any other type the cleanup fields. A subclass passing a new type must therefore send
    // an event the cleanup reader understands.
    const auto change = _popupEventType == PopupControllerArtifactEvent::CHANGED
                            ? ControllerEventFields::artifact(event)
                            : ControllerEventFields::cleanup(event);
    onResourceChanged(change.resourceType, change.amount, change.done);
}

void HumanPlayerResourceChoiceRequestPluginNode::onBarAction(quandrel::event::Event& event) {
    onActionTriggered(ControllerEventFields::actionID(event));
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
