/*
 * Grants one ship without a request, so the whole reward is settled in a single run of execute. It
 * walks the ship types in the order of ShipType::all and stops at the first one that the tile
 * offers and the species limit still allows.
 */
#include "tavimore/logic/state/game/phase/action/ResolveAncientShipDiscoveryStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::logic::state::game::phase::action {

using model::ship::ShipType;

ORVIK_DEFINE_CLASS(ResolveAncientShipDiscoveryStateNode,
                   "com.veltrane.logic.state.game.phase.action::ResolveAncientShipDiscoveryStateNode",
                   AbstractStateNode)

ResolveAncientShipDiscoveryStateNode::ResolveAncientShipDiscoveryStateNode(
    std::shared_ptr<model::PlayerColor> playerColor,
    std::shared_ptr<model::discovery::AncientShipDiscovery> discovery,
    std::shared_ptr<model::board::sector::Sector> sectorWithDiscovery, std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(playerColor)),
      _discovery(std::move(discovery)),
      _sectorWithDiscovery(std::move(sectorWithDiscovery)) {}

ResolveAncientShipDiscoveryStateNode::~ResolveAncientShipDiscoveryStateNode() = default;

runtime::Value ResolveAncientShipDiscoveryStateNode::execute() {
    auto player = RulesSupport::playerModelFor(_playerColor, *requireGameModel());
    const auto& tile = RulesSupport::present(_discovery);
    const auto& species = RulesSupport::present(player->species());
    for (const auto& shipType : ShipType::all()) {
        if (tile.shipsForShipType(*shipType) <= 0) continue;
        // Room is the species limit minus the ships the player already has: with a limit of 4 and
        // 3 ships, 1 is left and the type is taken; with 4 ships, 0 is left and the next type is
        // tried.
        if (species.shipsLimitForType(*shipType) - player->shipsForType(*shipType) <= 0) continue;
        // The ship is entered twice, in the player's count and on the sector. Both must change
        // together, because the limit check above reads the player's count and not the board.
        player->addShips(1, *shipType);
        RulesSupport::present(_sectorWithDiscovery).addShips(1, *_playerColor, *shipType);
        // Ends the reward after one ship, even when the tile offers several types or more than one
        // of this type.
        break;
    }
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
