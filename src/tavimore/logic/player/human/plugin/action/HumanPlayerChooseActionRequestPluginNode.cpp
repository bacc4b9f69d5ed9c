/*
 * Asks a person for the next action and records the pick as an index in the pending
 * ChooseActionRequest. processRequest first has the displays refreshed and pauses; the bar's
 * CALL_WHILE_HIDDEN event then sets _displaysRefreshed and releases the pause. The bar handler and
 * the three shortcut handlers meet in choose, which writes the index and releases the pause once
 * the bar has hidden. A set index makes canHandleRequest refuse the request, so a new evaluation
 * passes it on to a different plugin.
 */
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"

#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PluggablePlayerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/plugin/ControllerEventFields.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::player::human::plugin::action {

using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::IUIController;
using quandrel::event::Listener;
using request::action::ChooseActionRequest;
namespace abilities = model::speciesability;
namespace core = model::speciesability::coreability;

// The recorder is bound by its global path and held weakly, so undoAllowed has to cope with its
// absence.
ORVIK_DEFINE_CLASS(HumanPlayerChooseActionRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.action::HumanPlayerChooseActionRequestPluginNode",
                   HumanPlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerChooseActionRequestPluginNode>());
                   })
                       .field("recorder", "GlobalReference", "GameRoot://RequestRecorder",
                              &HumanPlayerChooseActionRequestPluginNode::_recorder))

namespace {

// These strings have to match the event types sent through the UI controller's dispatcher exactly;
// a mismatch would leave a shortcut without effect and without an error.
const char* const COLONIZATION_SELECTED = "colonizationSelectedUIControllerEvent";
const char* const EXCHANGE_SELECTED = "exchangeSelectedUIControllerEvent";
const char* const PROPOSE_DIPLOMACY_SELECTED = "proposeDiplomacySelectedUIControllerEvent";

// The action class of a bar item; null for an id that names none.
const runtime::ClassInfo* actionClassOf(const std::string& actionID) {
    if (actionID == "build") return &abilities::BuildSpeciesAbility::staticClass();
    if (actionID == "explore") return &abilities::ExploreSpeciesAbility::staticClass();
    if (actionID == "influence") return &abilities::InfluenceSpeciesAbility::staticClass();
    if (actionID == "move") return &abilities::MoveSpeciesAbility::staticClass();
    if (actionID == "research") return &abilities::ResearchSpeciesAbility::staticClass();
    if (actionID == "upgrade") return &abilities::UpgradeSpeciesAbility::staticClass();
    // Two bar items lead to the same ability, so passing and ending the turn are not told apart
    // from here on.
    if (actionID == "pass" || actionID == "endTurn") return &core::PassSpeciesAbility::staticClass();
    return nullptr;
}

}  // namespace

HumanPlayerChooseActionRequestPluginNode::HumanPlayerChooseActionRequestPluginNode(std::string name)
    : HumanPlayerPluginNode(std::move(name)) {}

HumanPlayerChooseActionRequestPluginNode::~HumanPlayerChooseActionRequestPluginNode() = default;

bool HumanPlayerChooseActionRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The cast gives null for any other kind of request, which is then refused.
    auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(request);
    // An index that is already set means the question has been answered, and the request belongs
    // to the plugin of that action.
    if (!choice || choice->choseActionIndex() != ChooseActionRequest::unsetIndex()) return false;
    return requireGameModel()->gamePhase() == model::GamePhaseType::Action();
}

void HumanPlayerChooseActionRequestPluginNode::activate() {
    HumanPlayerPluginNode::activate();
    // A missing bar or UI controller is skipped without an error, so the plugin can be activated
    // without them.
    if (auto bar = actionBarControllerNode()) {
        bar->addEventListener(IActionBarController::ACTION_TRIGGERED,
                              Listener::of(this, &HumanPlayerChooseActionRequestPluginNode::onBarAction));
    }
    if (auto ui = uiController()) {
        // The shortcuts come through the UI controller's separate dispatcher, while the bar node
        // takes its listener directly.
        auto& events = ui->eventDispatcher();
        events.addEventListener(COLONIZATION_SELECTED,
                                Listener::of(this, &HumanPlayerChooseActionRequestPluginNode::onColonizationSelected));
        events.addEventListener(EXCHANGE_SELECTED,
                                Listener::of(this, &HumanPlayerChooseActionRequestPluginNode::onExchangeSelected));
        events.addEventListener(
            PROPOSE_DIPLOMACY_SELECTED,
            Listener::of(this, &HumanPlayerChooseActionRequestPluginNode::onProposeDiplomacySelected));
    }
}

void HumanPlayerChooseActionRequestPluginNode::deactivate() {
    // Makes the next activation refresh the displays again. If it stayed true, processRequest
    // would go straight to waiting with the bar's old contents.
    _displaysRefreshed = false;
    if (auto bar = actionBarControllerNode()) {
        bar->removeEventListener(IActionBarController::ACTION_TRIGGERED,
                                 Listener::identity(this, &HumanPlayerChooseActionRequestPluginNode::onBarAction));
    }
    if (auto ui = uiController()) {
        auto& events = ui->eventDispatcher();
        events.removeEventListener(COLONIZATION_SELECTED,
                                   Listener::of(this, &HumanPlayerChooseActionRequestPluginNode::onColonizationSelected));
        events.removeEventListener(EXCHANGE_SELECTED,
                                   Listener::of(this, &HumanPlayerChooseActionRequestPluginNode::onExchangeSelected));
        events.removeEventListener(
            PROPOSE_DIPLOMACY_SELECTED,
            Listener::of(this, &HumanPlayerChooseActionRequestPluginNode::onProposeDiplomacySelected));
    }
    HumanPlayerPluginNode::deactivate();
}

runtime::Value HumanPlayerChooseActionRequestPluginNode::processRequest() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // Clears the marks of the upkeep steps whenever an action is asked for, so that they do not
    // carry over into the next upkeep.
    seat.setUpkeepColonizationProcessed(false);
    seat.setUpkeepDiplomacyProcessed(false);
    seat.setUpkeepTradeProcessed(false);
    if (seat.requestColonizationAfterAction()) {
        // Cleared before canColonize is asked, so the request is spent even when colonizing is not
        // possible and the normal choice follows.
        seat.setRequestColonizationAfterAction(false);
        if (seat.canColonize()) {
            const auto& actions = RulesSupport::present(RulesSupport::present(seat.playerModel()).availableActions());
            // Answers the question without the person. With the index set, this plugin no longer
            // accepts the request, and the new evaluation can find the one for colonizing.
            RulesSupport::present(chooseActionRequest())
                .setChoseActionIndex(actions.indexOfClass(&core::ColonizeSpeciesAbility::staticClass()));
            return quandrel::arbiter::player::PluggablePlayerNode::reevaluateActivePluginResult();
        }
    }
    if (!_displaysRefreshed) {
        refreshDisplays();
        // Covers a bar that reports back while refreshDisplays is still running. Its releasePause
        // has then already happened, and pausing now would wait for a release that is already
        // spent.
        if (_displaysRefreshed) return quandrel::arbiter::player::PluggablePlayerNode::reevaluateActivePluginResult();
    }
    // Reached while the bar is still refilling, or when it is ready and a pick is awaited; the
    // listeners in refreshDisplays and choose end the wait.
    return pauseAnswer();
}

void HumanPlayerChooseActionRequestPluginNode::refreshDisplays() {
    auto barNode = actionBarControllerNode();
    IActionBarController& bar = requireActionBar();
    // Registered before callWhileHidden is called, so the event is caught even if the bar sends it
    // at once.
    listenOnce(barNode, IActionBarController::CALL_WHILE_HIDDEN, [this] {
        _displaysRefreshed = true;
        releasePause();
    });
    // The callback may run later, so it holds the bar weakly and looks up its interface again
    // instead of keeping the reference above. If the node has gone, the cast yields null and the
    // update is skipped.
    std::weak_ptr<quandrel::core::Node> weakBar = barNode;
    bar.callWhileHidden(true, [weakBar] {
        auto node = weakBar.lock();
        if (auto* served = dynamic_cast<IActionBarController*>(node.get())) served->updatePlayerActions();
    });
    IUIController& ui = requireUI();
    ui.updateAvailableActions();
    ui.updateResourcesAndInfluence();
    // Worked out anew on each refresh, as the last recorded answer changes from turn to turn;
    // choose switches it off again.
    ui.setUndoEnabled(undoAllowed());
}

bool HumanPlayerChooseActionRequestPluginNode::undoAllowed() const {
    auto log = recorder();
    if (!log) return false;
    const auto last = log->getLastPlayerName();
    const auto& color = RulesSupport::present(RulesSupport::present(playerModel()).color());
    // The recorder's player name is compared with the seat's colour as text, so undo is offered
    // only while the last recorded answer is this seat's own.
    if (!last || *last != color.toString()) return false;
    const auto& history = RulesSupport::present(RulesSupport::present(playerModel()).actionHistory());
    // Also protects the lookup below, where an empty history would ask for index -1.
    if (history.isEmpty()) return false;
    // Only the newest entry counts: with 3 actions in the history, index 2 is tested, and an
    // exploration there rules undo out while an earlier one does not.
    return !abilities::ExploreSpeciesAbility::staticClass().isInstance(
        RulesSupport::present(history.at(history.size() - 1)));
}

void HumanPlayerChooseActionRequestPluginNode::onBarAction(quandrel::event::Event& event) {
    onActionTriggered(ControllerEventFields::actionID(event));
}

void HumanPlayerChooseActionRequestPluginNode::onActionTriggered(const std::string& actionID) {
    const runtime::ClassInfo* actionClass = actionClassOf(actionID);
    // Built up front because it serves two failures: an id that names no action, and a known
    // action the player does not have available. The id "jump" gives "invalid action selected,
    // action id: jump".
    const std::string failure = "invalid action selected, action id: " + actionID;
    if (!actionClass) throw runtime::error::Error(failure);
    choose(*actionClass, failure);
}

// The shortcuts name their ability class directly and need no id, so their only lookup failure is
// an ability missing from the available actions.
void HumanPlayerChooseActionRequestPluginNode::onColonizationSelected() {
    choose(core::ColonizeSpeciesAbility::staticClass(), "colonize ability not found");
}

void HumanPlayerChooseActionRequestPluginNode::onExchangeSelected() {
    choose(core::TradeSpeciesAbility::staticClass(), "trade ability not found");
}

void HumanPlayerChooseActionRequestPluginNode::onProposeDiplomacySelected() {
    choose(core::DiplomacySpeciesAbility::staticClass(), "diplomacy ability not found");
}

void HumanPlayerChooseActionRequestPluginNode::choose(const runtime::ClassInfo& actionClass,
                                                      const std::string& failure) {
    HumanPlayerNode& seat = requireHumanPlayer();
    // A second pick while the first is being handed over changes nothing.
    if (seat.readyToSend()) return;
    auto choice = chooseActionRequest();
    // Once an index is written, further picks are dropped, which covers the time until the bar has
    // hidden.
    if (!choice || choice->choseActionIndex() != ChooseActionRequest::unsetIndex()) return;
    const auto& actions = RulesSupport::present(RulesSupport::present(seat.playerModel()).availableActions());
    // The position in the player's current list, not a fixed number per action: with explore,
    // build and pass available in that order, build gives 1. A negative result means the action is
    // not in the list.
    const int32_t index = actions.indexOfClass(&actionClass);
    if (index < 0) throw runtime::error::Error(failure);
    choice->setChoseActionIndex(index);
    auto barNode = actionBarControllerNode();
    IActionBarController& bar = requireActionBar();
    // The pause ends only when the bar has hidden, and the listener is in place before the hide is
    // requested so that the event cannot be missed.
    listenOnce(barNode, IActionBarController::HIDE, [this] { releasePause(); });
    bar.hideActionBar(true);
    requireUI().setUndoEnabled(false);
}

// Gives null when the pending request is of another kind, which choose treats as nothing to
// answer.
std::shared_ptr<ChooseActionRequest> HumanPlayerChooseActionRequestPluginNode::chooseActionRequest() const {
    return std::dynamic_pointer_cast<ChooseActionRequest>(request());
}

}  // namespace tavimore::logic::player::human::plugin::action
