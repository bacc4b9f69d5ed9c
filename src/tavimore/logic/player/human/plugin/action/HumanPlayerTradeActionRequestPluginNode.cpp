/*
 * Turns a trade chosen on the exchange popup into two queued requests. Popup reports arrive
 * through the EXCHANGE_CHANGED listener, which stores the latest exchange and switches the accept
 * control on or off by its input count. Accepting sends the stored values, so the popup isn't read
 * again at that point. The _reported flag ties the stored exchange to the current activation, and
 * both activate and deactivate clear it.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerTradeActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

using display::navigation::screens::game::controllers::IActionBarController;
using quandrel::event::Listener;

// The creator passes no name, so a node built through it gets the default NAME.
ORVIK_DEFINE_CLASS(HumanPlayerTradeActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerTradeActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<HumanPlayerTradeActionRequestPluginNode>());
                   }))

HumanPlayerTradeActionRequestPluginNode::HumanPlayerTradeActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerTradeActionRequestPluginNode::~HumanPlayerTradeActionRequestPluginNode() = default;

bool HumanPlayerTradeActionRequestPluginNode::canHandleAction(const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::coreability::TradeSpeciesAbility::staticClass().isInstance(action);
}

// Compares addresses, not contents: the phase has to be the shared Action instance itself.
bool HumanPlayerTradeActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    return &gamePhase == model::GamePhaseType::Action().get();
}

// Clearing _reported before listening means an exchange left over from an earlier activation can't
// be accepted. The stored types and count aren't reset, so this flag is what marks them as
// current.
void HumanPlayerTradeActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    _reported = false;
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(EXCHANGE_CHANGED,
                                 Listener::of(this, &HumanPlayerTradeActionRequestPluginNode::onExchangeEvent));
    }
}

// The listener identity has to name the same object and method that activate registered. If either
// differs, the handler stays attached to the popup node and later reports still reach this plugin.
void HumanPlayerTradeActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    _reported = false;
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(
            EXCHANGE_CHANGED, Listener::identity(this, &HumanPlayerTradeActionRequestPluginNode::onExchangeEvent));
    }
}

void HumanPlayerTradeActionRequestPluginNode::setupDisplays() {
    requirePopups().setUserInfoEnabled(false);
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(INFO_TEXT);
    bar.appendControls(true, true, false);
    // Accept starts disabled because nothing has been reported yet; onExchangeChanged enables it
    // at the first input count above zero.
    bar.setControlsEnabled(false, true, false);
    requirePopups().showExchangeResourcesPopup(true);
}

// Undoes setupDisplays: user info, switched off while the exchange popup was up, comes back and
// the popup is hidden.
void HumanPlayerTradeActionRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    requirePopups().setUserInfoEnabled(true);
    requirePopups().hideExchangeResourcesPopup(true);
}

void HumanPlayerTradeActionRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // Accept is offered only after a report above zero; a stray one sends nothing.
    if (seat.readyToSend() || _canceled || !_reported || _inputCount <= 0) return;
    auto trade = std::make_shared<request::action::TradeRequest>();
    trade->setSourceResource(_inputType);
    trade->setDestResource(_outputType);
    trade->setSourceResourcesCount(_inputCount);
    // The pending choice goes in ahead of the trade that depends on it, and the extra true
    // argument accompanies the last request of the pair.
    seat.addRequest(chooseActionRequest());
    seat.addRequest(trade, true);
    finishProcessing();
}

// Does nothing once an answer is ready to send or a cancel has already happened, so
// finishProcessing isn't run a second time from here.
void HumanPlayerTradeActionRequestPluginNode::onCancel() {
    if (requireHumanPlayer().readyToSend() || _canceled) return;
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    finishProcessing();
}

void HumanPlayerTradeActionRequestPluginNode::onExchangeEvent(quandrel::event::Event& event) {
    const auto exchange = ControllerEventFields::exchange(event);
    onExchangeChanged(exchange.inputType, exchange.inputCount, exchange.outputType);
}

// The latest report wins, including one of zero. For example, a report of 3 enables accept, and a
// following report of 0 replaces the count and disables it again. Reports that come after the
// answer is ready or after a cancel are dropped, so they can't switch the bar's controls back on.
void HumanPlayerTradeActionRequestPluginNode::onExchangeChanged(const std::shared_ptr<model::ResourceType>& inputType,
                                                                int32_t inputCount,
                                                                const std::shared_ptr<model::ResourceType>& outputType) {
    if (requireHumanPlayer().readyToSend() || _canceled) return;
    _inputType = inputType;
    _outputType = outputType;
    _inputCount = inputCount;
    _reported = true;
    requireActionBar().setControlsEnabled(inputCount > 0, true, false);
}

}  // namespace tavimore::logic::player::human::plugin::action
