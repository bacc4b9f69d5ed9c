/*
 * Draws the next discovery tile for a sector and settles it in up to three steps: execute marks
 * the hex and sends the tile's index, executeWithResponse spends the tile and pays out points or
 * resources or pushes a child state, and execute runs again after that child to finish. The
 * model's hex mark, its discovery index and the sector's discovery flag are shared state, so their
 * order of change matters. The exits go through finish, which removes the mark.
 */
#include "tavimore/logic/state/game/phase/action/ResolveDiscoveryStateNode.h"

#include <utility>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/state/game/phase/action/ResolveAncientShipDiscoveryStateNode.h"
#include "tavimore/logic/state/game/phase/action/ResolveAncientShipPartDiscoveryStateNode.h"
#include "tavimore/logic/state/game/phase/action/ResolveAncientTechnologyDiscoveryStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase::action {

using model::GameModelNode;
using quandrel::core::Node;
using request::discovery::DiscoveryRequest;
namespace discovery = model::discovery;

ORVIK_DEFINE_CLASS(ResolveDiscoveryStateNode, "com.veltrane.logic.state.game.phase.action::ResolveDiscoveryStateNode",
                   AbstractStateNode)

ResolveDiscoveryStateNode::ResolveDiscoveryStateNode(std::shared_ptr<model::PlayerColor> playerColor,
                                                     std::shared_ptr<model::board::sector::Sector> sectorWithDiscovery,
                                                     std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(playerColor)),
      _sectorWithDiscovery(std::move(sectorWithDiscovery)) {}

ResolveDiscoveryStateNode::~ResolveDiscoveryStateNode() = default;

runtime::Value ResolveDiscoveryStateNode::execute() {
    // Entered again only after an ancient reward's child state.
    if (_isProcessed) return finish();
    auto gameModel = requireGameModel();
    const auto& sector = RulesSupport::present(_sectorWithDiscovery);
    // The sector knows its number but the model marks a hex index, so the hex is looked up on the
    // board first.
    auto hex = RulesSupport::present(gameModel->boardModel()).hexModelForSectorNumber(sector.sectorNumber());
    _isProcessed = true;
    // Set before the request goes out, so the mark is in place while the player decides and stays
    // through a child state until finish.
    gameModel->setCurrentHexIdxWithDiscovery(RulesSupport::present(hex).idx());
    // Remembered here because the answer needs the index that was sent, and the model's own index
    // moves on once the tile is drawn.
    _discoveryIndex = gameModel->currentDiscoveryIndex();
    return sendRequestToPlayerColor(std::make_shared<DiscoveryRequest>(_discoveryIndex), _playerColor);
}

runtime::Value ResolveDiscoveryStateNode::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<DiscoveryRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to a discovery is not a DiscoveryRequest");
    auto gameModel = requireGameModel();
    _discovery = RulesSupport::present(gameModel->discoveries()).at(_discoveryIndex);
    // Moved on before the branches below, so the tile is spent whether kept or taken. If index 7
    // was sent and is still current, tile 7 is drawn and the model goes on to 8.
    gameModel->setCurrentDiscoveryIndex(gameModel->currentDiscoveryIndex() + 1);
    // Cleared ahead of the branches too, so the sector has lost its discovery before a child state
    // starts.
    _sectorWithDiscovery->setIsDiscovery(false);
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    // A false answer keeps the tile for its points: a player with 5 points and a tile worth 2 ends
    // with 7, and the tile's kind is never looked at.
    if (!answer->getDiscovery()) {
        player->setVictoryPoints(player->victoryPoints() + _discovery->victoryPoints());
        return finish();
    }
    // The tile's kind is found by trying casts in turn. Resources are paid here and the state
    // finishes at once; the three ancient kinds push a child state, and finish is then reached
    // through the next run of execute.
    if (auto resource = std::dynamic_pointer_cast<discovery::ResourceDiscovery>(_discovery)) {
        player->addResources(resource->value(), RulesSupport::present(resource->resourceType()));
        return finish();
    }
    if (auto ship = std::dynamic_pointer_cast<discovery::AncientShipDiscovery>(_discovery)) {
        // The sector goes along because the ship is placed on it; the part and technology states
        // get no sector.
        return pushStateResult(
            Node::create<ResolveAncientShipDiscoveryStateNode>(_playerColor, ship, _sectorWithDiscovery));
    }
    if (auto part = std::dynamic_pointer_cast<discovery::AncientShipPartDiscovery>(_discovery)) {
        return pushStateResult(Node::create<ResolveAncientShipPartDiscoveryStateNode>(_playerColor, part));
    }
    if (auto technology = std::dynamic_pointer_cast<discovery::AncientTechnologyDiscovery>(_discovery)) {
        return pushStateResult(Node::create<ResolveAncientTechnologyDiscoveryStateNode>(_playerColor, technology));
    }
    // A tile of no known kind has no reward to give.
    return finish();
}

runtime::Value ResolveDiscoveryStateNode::finish() {
    // Cleared before control goes back, so the previous state does not run with a hex still
    // marked.
    requireGameModel()->setCurrentHexIdxWithDiscovery(GameModelNode::NO_HEX_INDEX);
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
