/*
 * Previews a gained cruiser on a cloned game model and turns accept or back into the outcome of
 * the discovery request. Activation makes the clone, setupDisplays adds the cruiser to it when the
 * species limit allows, and the board animates the build. Accept queues the request; back drops
 * the clone, redraws the hex and marks the discovery as not taken. Both handlers do nothing once
 * the seat is ready to send, and both end in finishProcessing().
 */
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerShipDiscoveryRequestPluginNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::logic::player::human::plugin::adhoc {

using display::navigation::screens::game::controllers::IActionBarController;
using model::ship::ShipType;

ORVIK_DEFINE_CLASS(HumanPlayerShipDiscoveryRequestPluginNode,
                   "com.veltrane.logic.player.human.plugin.adhoc::HumanPlayerShipDiscoveryRequestPluginNode",
                   HumanPlayerBaseDiscoveryRequestPluginNode, .creator([] {
                       // Created without arguments, so the node gets NAME as its name.
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<HumanPlayerShipDiscoveryRequestPluginNode>());
                   }))

HumanPlayerShipDiscoveryRequestPluginNode::HumanPlayerShipDiscoveryRequestPluginNode(std::string name)
    : HumanPlayerBaseDiscoveryRequestPluginNode(std::move(name)) {}

HumanPlayerShipDiscoveryRequestPluginNode::~HumanPlayerShipDiscoveryRequestPluginNode() = default;

bool HumanPlayerShipDiscoveryRequestPluginNode::canHandleDiscovery(const model::discovery::Discovery& discovery) const {
    return model::discovery::AncientShipDiscovery::staticClass().isInstance(discovery);
}

// The phase is no restriction here; the kind of discovery makes the choice.
bool HumanPlayerShipDiscoveryRequestPluginNode::canHandleGamePhase(const model::GamePhaseType&) const { return true; }

void HumanPlayerShipDiscoveryRequestPluginNode::activate() {
    HumanPlayerBaseDiscoveryRequestPluginNode::activate();
    // setupDisplays() reads and changes uiGameModel(), so the clone has to exist by the time it
    // runs.
    requireHumanPlayer().cloneGameModel();
}

void HumanPlayerShipDiscoveryRequestPluginNode::deactivate() {
    // The seat may be absent at this point, hence the plain lookup instead of
    // requireHumanPlayer(). After onBack() this is a second removal; after onAccept() it is the
    // first one made here.
    if (auto* seat = humanPlayer()) seat->removeClonedGameModel();
    HumanPlayerBaseDiscoveryRequestPluginNode::deactivate();
}

void HumanPlayerShipDiscoveryRequestPluginNode::setupDisplays() {
    HumanPlayerNode& seat = requireHumanPlayer();
    auto& clone = RulesSupport::present(seat.uiGameModel());
    auto player = seat.uiPlayerModel();
    auto& seatModel = RulesSupport::present(player);
    const auto& cruiser = *ShipType::Cruiser();
    // The comparison is strict because the new cruiser still has to fit: with a limit of 4, owning
    // 3 allows it and owning 4 does not.
    const bool allowed =
        seatModel.shipsForType(cruiser) < RulesSupport::present(seatModel.species()).shipsLimitForType(cruiser);
    IActionBarController& bar = requireActionBar();
    bar.updateBasicInfoAction(allowed ? SHIP_TEXT : SHIP_LIMIT_TEXT);
    bar.appendControls(true, false, true);
    // At the limit accept is disabled while back stays enabled, so the person can still leave.
    bar.setControlsEnabled(allowed, false, true);
    // Leaving before the first addShips keeps the clone free of a cruiser that may not be built.
    if (!allowed) return;
    const int32_t idx = clone.currentHexIdxWithDiscovery();
    const auto& color = seatModel.color();
    // The cruiser is counted twice on the clone, once for the player and once in the sector below.
    // Both must change together, or the ship panel and the board would be fed from disagreeing
    // counts.
    seatModel.addShips(1, cruiser);
    auto hex = RulesSupport::present(clone.boardModel()).hexModelForIndex(idx);
    RulesSupport::present(RulesSupport::present(hex).sector()).addShips(1, *color, cruiser);
    if (auto board = boardController()) {
        // The callback may run after the board controller is gone. The weak pointer neither keeps
        // it alive nor leaves a dangling reference; idx and color are copied for the same reason.
        std::weak_ptr<display::navigation::screens::game::controllers::BoardControllerNode> weak = board;
        board->buildShip(true, color, idx, [weak, idx, color] {
            if (auto b = weak.lock()) b->updateHex(idx, color, true, false, false, false);
        });
    }
    requireUI().updateShipPanel(color, false, true, false);
}

void HumanPlayerShipDiscoveryRequestPluginNode::onAccept() {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend()) return;
    seat.addRequest(discoveryRequest(), true);
    finishProcessing();
}

void HumanPlayerShipDiscoveryRequestPluginNode::onBack() {
    HumanPlayerNode& seat = requireHumanPlayer();
    if (seat.readyToSend()) return;
    // The preview is dropped before the redraw, and the index then comes from requireGameModel(),
    // not from the clone, because the hex has to appear without the previewed cruiser.
    seat.removeClonedGameModel();
    if (auto board = boardController()) {
        board->updateHex(requireGameModel()->currentHexIdxWithDiscovery(), playerModel()->color(), true, false, false,
                         false);
    }
    // The request is not queued here; the refusal is recorded on the request object itself before
    // processing finishes.
    RulesSupport::present(discoveryRequest()).setGetDiscovery(false);
    finishProcessing();
}

void HumanPlayerShipDiscoveryRequestPluginNode::cleanUpDisplays() {
    HumanPlayerBaseDiscoveryRequestPluginNode::cleanUpDisplays();
    if (auto board = boardController()) board->hideOverlay(true);
}

}  // namespace tavimore::logic::player::human::plugin::adhoc
