/*
 * Lets the person take the technology that an ancient-technology discovery grants. While the
 * plugin is active, the seat holds a cloned game model, and a dropped technology is researched on
 * that clone as a preview. The chosen name is the state that links the steps: onResearchFinished
 * stores it, and onAccept turns it into queued requests. onBack instead marks the discovery as not
 * taken and queues nothing. Both end in finishProcessing, while cleanUpDisplays and deactivate put
 * the panels, drag switches, listeners and clone back as they were.
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerTechnologyDiscoveryRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerResearchEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player::human::plugin::adhoc {

namespace events = display::navigation::screens::game::controllers::event;
using display::navigation::screens::game::controllers::IActionBarController;
using display::navigation::screens::game::controllers::IUIController;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(HumanPlayerTechnologyDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerTechnologyDiscoveryRequestPluginNode",
                   HumanPlayerBaseDiscoveryRequestPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerTechnologyDiscoveryRequestPluginNode>());
                   }))

HumanPlayerTechnologyDiscoveryRequestPluginNode::HumanPlayerTechnologyDiscoveryRequestPluginNode(std::string name)
    : HumanPlayerBaseDiscoveryRequestPluginNode(std::move(name)) {}

HumanPlayerTechnologyDiscoveryRequestPluginNode::~HumanPlayerTechnologyDiscoveryRequestPluginNode() = default;

bool HumanPlayerTechnologyDiscoveryRequestPluginNode::canHandleDiscovery(
    const model::discovery::Discovery& discovery) const {
    // The runtime type alone decides; nothing inside the discovery is looked at.
    return model::discovery::AncientTechnologyDiscovery::staticClass().isInstance(discovery);
}

bool HumanPlayerTechnologyDiscoveryRequestPluginNode::canHandleGamePhase(const model::GamePhaseType&) const {
    // The phase is ignored, which leaves the discovery's type as the only filter this class
    // applies.
    return true;
}

void HumanPlayerTechnologyDiscoveryRequestPluginNode::activate() {
    HumanPlayerBaseDiscoveryRequestPluginNode::activate();
    // The clone has to exist before the first drop, because onResearchFinished applies the
    // research to the seat's UI model.
    requireHumanPlayer().cloneGameModel();
    requirePopups().setUserInfoEnabled(false);
    IUIController& ui = requireUI();
    ui.setUserResearchDragEnabled(true);
    ui.setUserDiscoveryResearchEnabled(true);
    // Without a controller node no listeners are attached, but activation still goes through.
    if (auto node = uiControllerNode()) {
        node->addEventListener(events::UIControllerPlayerInfoEvent::SELECTED,
                               Listener::of(this, &HumanPlayerTechnologyDiscoveryRequestPluginNode::onPlayerInfo));
        node->addEventListener(
            events::UIControllerResearchEvent::FINISHED,
            Listener::of(this, &HumanPlayerTechnologyDiscoveryRequestPluginNode::onResearchFinished));
    }
}

void HumanPlayerTechnologyDiscoveryRequestPluginNode::deactivate() {
    // Each identity must name the same object and method as the Listener::of call in activate, or
    // that listener would stay registered.
    if (auto node = uiControllerNode()) {
        node->removeEventListener(
            events::UIControllerPlayerInfoEvent::SELECTED,
            Listener::identity(this, &HumanPlayerTechnologyDiscoveryRequestPluginNode::onPlayerInfo));
        node->removeEventListener(
            events::UIControllerResearchEvent::FINISHED,
            Listener::identity(this, &HumanPlayerTechnologyDiscoveryRequestPluginNode::onResearchFinished));
    }
    // Activation requires its controllers, but teardown checks each one for null, so one that is
    // already gone does not stop the rest of the cleanup.
    if (auto ui = uiController()) {
        ui->setUserResearchDragEnabled(false);
        ui->setUserDiscoveryResearchEnabled(false);
    }
    if (auto popups = popupController()) popups->setUserInfoEnabled(true);
    // On the way out through onBack the clone has already been removed, so this call has to cope
    // with a seat that has none.
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    // A name left over from this run would let onAccept pass its empty check in the next one
    // before anything was dropped.
    _researchedName.clear();
    _researchVisible = false;
    _technologyVisible = false;
    HumanPlayerBaseDiscoveryRequestPluginNode::deactivate();
}

void HumanPlayerTechnologyDiscoveryRequestPluginNode::setupDisplays() {
    IUIController& ui = requireUI();
    // Both flags must be read before the panels are shown below. Read later, they would be true
    // for panels the person had closed, and cleanUpDisplays would leave those open.
    _researchVisible = ui.researchPanelVisible();
    _technologyVisible = ui.technologyPanelVisible();
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(SELECT_TEXT);
    bar.appendControls(true, false, true);
    // The first control, accept, is present but disabled until onResearchFinished enables it; the
    // third, back, works from the start.
    bar.setControlsEnabled(false, false, true);
    if (auto board = boardController()) {
        board->updateHexOverlay();
        board->showOverlay(true);
    }
    ui.updateResearchPanel(playerModel()->color(), true, true);
    ui.showResearchPanel(true);
    ui.showTechnologyPanel(true);
}

void HumanPlayerTechnologyDiscoveryRequestPluginNode::onPlayerInfo(quandrel::event::Event& event) {
    auto* info = dynamic_cast<events::UIControllerPlayerInfoEvent*>(&event);
    // Events that carry a player color are left alone; one without a color redraws the seat's own
    // research panel with the same arguments as setupDisplays.
    if (!info || info->playerColor()) return;
    requireUI().updateResearchPanel(playerModel()->color(), true, true);
}

void HumanPlayerTechnologyDiscoveryRequestPluginNode::onResearchFinished(quandrel::event::Event& event) {
    auto* research = dynamic_cast<events::UIControllerResearchEvent*>(&event);
    if (!research) throw runtime::error::TypeError("not a research event: " + event.type());
    HumanPlayerNode& seat = requireHumanPlayer();
    _researchedName = research->technologyName();
    auto clone = seat.uiGameModel();
    const auto& color = playerModel()->color();
    // The index is looked up in the clone because the research is applied to the clone. Only the
    // name is kept, so onAccept can find the matching index in the game model itself, and the two
    // models need not agree on indexes.
    RulesSupport::present(gameRules())
        .researchTechnologyWithIdx(RulesSupport::present(clone).idxForTechnologyName(_researchedName), true, color,
                                   clone);
    requireActionBar().setControlsEnabled(true, false, true);
    IUIController& ui = requireUI();
    // One drop ends the dragging, so a second technology cannot be researched on top of the first
    // on the same clone.
    ui.setUserResearchDragEnabled(false);
    ui.updateResearchPanel(color);
    ui.updateTechnologyPanel(color);
}

void HumanPlayerTechnologyDiscoveryRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    // Accepting does nothing before a technology was dropped, or once the seat is ready to send.
    if (seat.readyToSend() || _researchedName.empty()) return;
    auto choice = std::make_shared<request::discovery::ChooseTechnologyFromDiscoveryRequest>();
    choice->setChoseIndex(requireGameModel()->idxForTechnologyName(_researchedName));
    // The discovery is queued ahead of the choice that belongs to it; the extra true goes with the
    // last request only.
    seat.addRequest(discoveryRequest());
    seat.addRequest(choice, true);
    finishProcessing();
}

void HumanPlayerTechnologyDiscoveryRequestPluginNode::onBack() {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend()) return;
    seat.removeClonedGameModel();
    // Declining is recorded on the discovery request itself; unlike onAccept, this path adds no
    // request to the seat.
    RulesSupport::present(discoveryRequest()).setGetDiscovery(false);
    finishProcessing();
}

void HumanPlayerTechnologyDiscoveryRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseDiscoveryRequestPluginNode::cleanUpDisplays();
    if (auto board = boardController()) board->hideOverlay(true);
    IUIController& ui = requireUI();
    const auto& color = playerModel()->color();
    ui.updateResearchPanel(color);
    ui.updateTechnologyPanel(color);
    // Only panels that were closed beforehand are hidden. If research was open and technology
    // closed, research stays and technology goes. The flags are cleared by deactivate, so this has
    // to run before it.
    if (!_researchVisible) ui.hideResearchPanel(true);
    if (!_technologyVisible) ui.hideTechnologyPanel(true);
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
