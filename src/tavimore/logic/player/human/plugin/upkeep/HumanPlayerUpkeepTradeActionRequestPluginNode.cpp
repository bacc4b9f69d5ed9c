/*
 * Runs one upkeep trade between the exchange popup and the seat's request queue. Each exchange
 * event overwrites the input type, input count and output type kept here, and accept turns these
 * three into a TradeRequest. The back control switches the bar and the popup between two states,
 * with _popupVisible telling which one was chosen last. The input count decides whether there is a
 * trade at all, and deactivate clears the stored trade, so none is carried into the next use.
 */
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerUpkeepTradeActionRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::upkeep {

using display::navigation::screens::game::controllers::IActionBarController;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerUpkeepTradeActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.upkeep::HumanPlayerUpkeepTradeActionRequestPluginNode",
                   HumanPlayerBaseActionRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerUpkeepTradeActionRequestPluginNode>());
                   }))

namespace {

const char* const UPKEEP_INFO_TEXT = "TRADE_UPKEEP_INFO_TEXT";
const char* const UPKEEP_LOSE_INFO_TEXT = "TRADE_UPKEEP_LOSE_INFO_TEXT";
const char* const SHOW_POPUP_TEXT = "TRADE_SHOW_POPUP_TEXT";

}  // namespace

HumanPlayerUpkeepTradeActionRequestPluginNode::HumanPlayerUpkeepTradeActionRequestPluginNode(std::string name)
    : HumanPlayerBaseActionRequestPluginNode(std::move(name)) {}

HumanPlayerUpkeepTradeActionRequestPluginNode::~HumanPlayerUpkeepTradeActionRequestPluginNode() = default;

bool HumanPlayerUpkeepTradeActionRequestPluginNode::canHandleAction(
    const model::speciesability::SpeciesAbility& action) const {
    return model::speciesability::coreability::TradeSpeciesAbility::staticClass().isInstance(action);
}

bool HumanPlayerUpkeepTradeActionRequestPluginNode::canHandleGamePhase(const model::GamePhaseType& gamePhase) const {
    // Compared by address: the argument has to be the very object that Upkeep() hands out, and an
    // equal copy would not match.
    return &gamePhase == model::GamePhaseType::Upkeep().get();
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::activate() {
    HumanPlayerBaseActionRequestPluginNode::activate();
    // setupDisplays shows the popup, so the flag starts true; the first press of back turns it
    // false and hides the popup.
    _popupVisible = true;
    if (auto popups = popupControllerNode()) {
        popups->addEventListener(EXCHANGE_CHANGED,
                                 Listener::of(this, &HumanPlayerUpkeepTradeActionRequestPluginNode::onExchangeEvent));
    }
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::deactivate() {
    HumanPlayerBaseActionRequestPluginNode::deactivate();
    _popupVisible = false;
    _inputType = nullptr;
    _outputType = nullptr;
    _inputCount = 0;
    if (auto popups = popupControllerNode()) {
        popups->removeEventListener(
            EXCHANGE_CHANGED, Listener::identity(this, &HumanPlayerUpkeepTradeActionRequestPluginNode::onExchangeEvent));
    }
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::setupDisplays() {
    requirePopups().setUserInfoEnabled(false);
    showPopupState();
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::showPopupState() {
    auto& seat = requireHumanPlayer();
    // Only a negative result chooses the lose text: -1 gives UPKEEP_LOSE_INFO_TEXT, while 0 or 2
    // gives UPKEEP_INFO_TEXT.
    const bool losing = requireGameRules().influencesToRemoveForBankruptcy(seat.playerModel(), requireGameModel()) < 0;
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(losing ? UPKEEP_LOSE_INFO_TEXT : UPKEEP_INFO_TEXT);
    bar.appendControls(true, true, true);
    // Accept starts disabled because the trade is empty; onExchangeChanged enables it once the
    // count is above zero.
    bar.setControlsEnabled(false, true, true);
    // A popup shown again starts from an empty trade.
    _inputCount = 0;
    requirePopups().showExchangeResourcesPopup(true);
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::hidePopupState() {
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(SHOW_POPUP_TEXT);
    // With the popup away, back is the one control left, as the way to show it again.
    bar.appendControls(false, false, true);
    bar.setControlsEnabled(false, false, true);
    requirePopups().hideExchangeResourcesPopup(true);
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseActionRequestPluginNode::cleanUpDisplays();
    requirePopups().setUserInfoEnabled(true);
    // Hidden here even if back has already hidden it, since the person may leave in either state.
    requirePopups().hideExchangeResourcesPopup(true);
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // A seat that is ready to send gets no second answer. showPopupState clears the count but not
    // the types, so the count alone tells an empty trade from a real one.
    if (seat.readyToSend() || _inputCount <= 0) return;
    auto trade = std::make_shared<request::action::TradeRequest>();
    trade->setSourceResource(_inputType);
    trade->setDestResource(_outputType);
    trade->setSourceResourcesCount(_inputCount);
    seat.setUpkeepTradeProcessed(false);
    // The choice goes in ahead of the trade that follows from it, and processing is finished after
    // both are queued.
    seat.addRequest(chooseActionRequest());
    seat.addRequest(trade, true);
    finishProcessing();
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::onCancel() {
    HumanPlayerBaseActionRequestPluginNode::onCancel();
    finishProcessing();
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::onBack() {
    _popupVisible = !_popupVisible;
    // The lambda holds a copy of the new state, not the member, so each press draws the state it
    // chose even if the flag changes before the callback runs.
    const bool visible = _popupVisible;
    requireActionBar().callWhileHidden(true, [this, visible] {
        if (visible) {
            showPopupState();
        } else {
            hidePopupState();
        }
    });
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::onExchangeEvent(quandrel::event::Event& event) {
    const auto exchange = ControllerEventFields::exchange(event);
    onExchangeChanged(exchange.inputType, exchange.inputCount, exchange.outputType);
}

void HumanPlayerUpkeepTradeActionRequestPluginNode::onExchangeChanged(
    const std::shared_ptr<model::ResourceType>& inputType, int32_t inputCount,
    const std::shared_ptr<model::ResourceType>& outputType) {
    _inputType = inputType;
    _inputCount = inputCount;
    _outputType = outputType;
    // The same condition as in onAccept: a count of 3 enables accept, and going back to 0 disables
    // it again.
    requireActionBar().setControlsEnabled(inputCount > 0, true, false);
}

}  // namespace tavimore::logic::player::human::plugin::upkeep
