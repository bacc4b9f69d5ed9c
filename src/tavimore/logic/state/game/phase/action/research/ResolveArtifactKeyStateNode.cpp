/*
 * Lets a player choose resource types and pays them out. execute() has the rules count the packets
 * and sends that number with the request; executeWithResponse() reads the chosen types back, adds
 * resources to the player's model for each entry and returns to the previous state.
 */
#include "tavimore/logic/state/game/phase/action/research/ResolveArtifactKeyStateNode.h"

#include <utility>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::state::game::phase::action::research {

using logic::request::action::research::ArtifactKeyRequest;

ORVIK_DEFINE_CLASS(ResolveArtifactKeyStateNode,
                   "com.veltrane.logic.state.game.phase.action.research::ResolveArtifactKeyStateNode",
                   AbstractStateNode)

ResolveArtifactKeyStateNode::ResolveArtifactKeyStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor,
                                                         std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(newPlayerColor)) {}

ResolveArtifactKeyStateNode::~ResolveArtifactKeyStateNode() = default;

runtime::Value ResolveArtifactKeyStateNode::execute() {
    // Counted anew on each run and before the request is built, since the request carries the
    // number to the seat. The payout does not read the field.
    _packetsCount = requireGameRules()->packetsCountForArtifactKeyForPlayerColor(_playerColor, requireGameModel());
    return sendRequestToPlayerColor(std::make_shared<ArtifactKeyRequest>(_packetsCount), _playerColor);
}

runtime::Value ResolveArtifactKeyStateNode::executeWithResponse() {
    auto answered = std::dynamic_pointer_cast<ArtifactKeyRequest>(request());
    const ArtifactKeyRequest& answer = RulesSupport::present(answered);
    auto gameModel = requireGameModel();
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);
    const int32_t packetSize = requireGameRules()->packetSizeForArtifactKey();
    // A list the seat set to none takes nothing.
    if (const auto& resources = answer.choseResources()) {
        // Each entry is paid on its own, so a type may be listed more than once: were the packet
        // size 5, a type named twice would bring 10 of it. An empty list pays nothing.
        for (const auto& resourceType : *resources) {
            player->addResources(packetSize, RulesSupport::present(resourceType));
        }
    }
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action::research
