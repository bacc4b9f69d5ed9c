/*
 * Offers the discovered part to the player and applies the answer in two passes: the first
 * resolves the named parts, the second changes the ship designs through the upgrade rule. An
 * answer without additions puts the discovered part into the player's stock instead. No child
 * state is pushed, so no flag is needed to tell a second run of execute from the first.
 */
#include "tavimore/logic/state/game/phase/action/ResolveAncientShipPartDiscoveryStateNode.h"

#include <utility>
#include <vector>

#include "orvik/collection/HashOrderedMultiSet.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipPart.h"

namespace tavimore::logic::state::game::phase::action {

using model::ship::ShipPart;
using model::ship::ShipPartPtr;
using request::action::upgrade::ShipUpgradeInfo;
using request::discovery::ChooseShipPartFromDiscoveryRequest;

ORVIK_DEFINE_CLASS(ResolveAncientShipPartDiscoveryStateNode,
                   "com.veltrane.logic.state.game.phase.action::ResolveAncientShipPartDiscoveryStateNode",
                   AbstractStateNode)

ResolveAncientShipPartDiscoveryStateNode::ResolveAncientShipPartDiscoveryStateNode(
    std::shared_ptr<model::PlayerColor> playerColor,
    std::shared_ptr<model::discovery::AncientShipPartDiscovery> discovery, std::string name)
    : AbstractStateNode(std::move(name)), _playerColor(std::move(playerColor)), _discovery(std::move(discovery)) {}

ResolveAncientShipPartDiscoveryStateNode::~ResolveAncientShipPartDiscoveryStateNode() = default;

runtime::Value ResolveAncientShipPartDiscoveryStateNode::execute() {
    // The index is a position in the model's shipPartsFromDiscoveries list, the same list
    // executeWithResponse reads, so the list's order must not change between request and answer.
    int32_t partIndex = RulesSupport::present(_discovery).shipPartFromDiscoveryIdx();
    return sendRequestToPlayerColor(std::make_shared<ChooseShipPartFromDiscoveryRequest>(partIndex), _playerColor);
}

runtime::Value ResolveAncientShipPartDiscoveryStateNode::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<ChooseShipPartFromDiscoveryRequest>(request());
    if (!answer) {
        // Thrown before the model is fetched, so an answer of the wrong type changes neither
        // designs nor stock.
        throw runtime::error::TypeError(
            "the answer to a ship part discovery is not a ChooseShipPartFromDiscoveryRequest");
    }
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    const auto& parts = RulesSupport::present(gameModel->shipPartsFromDiscoveries());
    // Every part named is looked up before a design changes, so that a bad
    // position refuses the answer as a whole.
    std::vector<std::pair<std::shared_ptr<ShipUpgradeInfo>, ShipPartPtr>> placements;
    // A list set to none is treated like an empty one: no placements are gathered and the part
    // goes to the stock below.
    if (const auto& additions = answer->shipPartsToAdd()) {
        for (const auto& addition : *additions) {
            int32_t partIndex = RulesSupport::present(addition).shipPartIndex();
            // With two additions and a bad position in the second, the lookup fails here while the
            // first addition's design is still untouched.
            placements.emplace_back(addition, parts.at(partIndex));
        }
    }
    for (const auto& [entry, part] : placements) {
        // Applied in the answer's order, so when two additions name the same design, the second
        // works on the design as the first left it.
        gameRules->upgradeShipType(entry->shipType(), part, entry->shipPartIndexOnDesign(), _playerColor, gameModel);
    }
    // Tests the gathered placements, which covers both a missing and an empty list. The part is
    // then found by the discovery's own index, as the answer names none.
    if (placements.empty()) {
        // Kept for a later upgrade; a part placed on a design never enters the stock.
        auto part = parts.at(_discovery->shipPartFromDiscoveryIdx());
        RulesSupport::present(RulesSupport::playerModelFor(_playerColor, *gameModel)->shipParts())
            .add(runtime::Value(part));
    }
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
