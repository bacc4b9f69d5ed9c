/*
 * Changes a player's ship designs from one answered UpgradeRequest. execute() only sends the
 * request; executeWithResponse() then works in passes: it resolves stock indexes to parts, changes
 * the designs through the rules and last takes the placed parts out of the stock. The placements
 * list carries the resolved parts from one pass to the next.
 */
#include "tavimore/logic/state/game/phase/action/UpgradeStateNode.h"

#include <utility>
#include <vector>

#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TypedList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/upgrade/ShipUpgradeInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

namespace tavimore::logic::state::game::phase::action {

using logic::request::action::UpgradeRequest;
using logic::request::action::upgrade::ShipUpgradeInfo;

ORVIK_DEFINE_CLASS(UpgradeStateNode, "com.veltrane.logic.state.game.phase.action::UpgradeStateNode", AbstractStateNode)

UpgradeStateNode::UpgradeStateNode(
    std::shared_ptr<model::PlayerColor> newPlayerColor,
    std::shared_ptr<model::speciesability::UpgradeSpeciesAbility> newUpgradeSpeciesAbility, std::string name)
    : AbstractStateNode(std::move(name)),
      _playerColor(std::move(newPlayerColor)),
      _upgradeSpeciesAbility(std::move(newUpgradeSpeciesAbility)) {}

UpgradeStateNode::~UpgradeStateNode() = default;

runtime::Value UpgradeStateNode::execute() {
    return sendRequestToPlayerColor(std::make_shared<UpgradeRequest>(), _playerColor);
}

runtime::Value UpgradeStateNode::executeWithResponse() {
    auto answered = std::dynamic_pointer_cast<UpgradeRequest>(request());
    const UpgradeRequest& answer = RulesSupport::present(answered);
    auto gameModel = requireGameModel();
    auto gameRules = requireGameRules();
    auto player = RulesSupport::playerModelFor(_playerColor, *gameModel);

    // The parts to place, looked up in the stock before anything changes
    // (the designs' changes do not touch the stock), so that a stock index
    // outside the stock refuses the answer as a whole.
    struct Placement {
        // Kept beside the part because the later pass still needs the ship type and the design
        // slot; the stock index is spent once the part is found.
        std::shared_ptr<ShipUpgradeInfo> info;
        model::ship::ShipPartPtr part;
    };
    // Stays empty when the answer has no list of additions; both later loops over it then do
    // nothing, and an answer with removals alone still works.
    std::vector<Placement> placements;
    if (const auto& additions = answer.shipPartsToAdd()) {
        const auto& stock = RulesSupport::present(player->shipParts());
        for (const auto& addition : *additions) {
            RulesSupport::present(addition);
            // In a stock of three parts, indexes 0 and 2 both resolve here. Were the first part
            // taken out right after its lookup, two would be left and index 2 would lie past the
            // end.
            auto part = stock.get(addition->shipPartIndex()).cast<model::ship::ShipPart>();
            placements.push_back({addition, std::move(part)});
        }
    }

    // Empty slots first, so a part placed into an emptied slot stays.
    if (const auto& removals = answer.shipPartsToRemove()) {
        for (const auto& removal : *removals) {
            const auto& info = RulesSupport::present(removal);
            // This index is a slot on the ship design, unlike shipPartIndex() above, which is a
            // position in the stock.
            gameRules->downgradeShipType(info.shipType(), info.shipPartIndexOnDesign(), _playerColor, gameModel);
        }
    }
    for (const auto& placement : placements) {
        gameRules->upgradeShipType(placement.info->shipType(), placement.part, placement.info->shipPartIndexOnDesign(),
                                   _playerColor, gameModel);
    }
    // One copy per placement, a part placed twice twice.
    for (const auto& placement : placements) player->shipParts()->remove(runtime::Value(placement.part));
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::action
