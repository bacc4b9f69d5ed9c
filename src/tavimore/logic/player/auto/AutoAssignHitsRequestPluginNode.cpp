/*
 * Answers hit assignment requests automatically for a player's seat. It accepts only
 * AssignHitsRequest, works out which fleet is the enemy, lets the game rules distribute the hits
 * over that fleet, writes the result into the request and then answers with it.
 */
#include "tavimore/logic/player/auto/AutoAssignHitsRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::player::auto_ {

using request::combat::AssignHitsRequest;

// The creator lets the runtime build the node by its registered name, and goes through
// Node::create instead of calling the constructor directly.
ORVIK_DEFINE_CLASS(AutoAssignHitsRequestPluginNode, "com.veltrane.logic.player.auto::AutoAssignHitsRequestPluginNode",
                   TavimorePlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AutoAssignHitsRequestPluginNode>());
                   }))

AutoAssignHitsRequestPluginNode::AutoAssignHitsRequestPluginNode(std::string name)
    : TavimorePlayerPluginNode(std::move(name)) {}

AutoAssignHitsRequestPluginNode::~AutoAssignHitsRequestPluginNode() = default;

bool AutoAssignHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // A null request also gives false, since casting a null pointer yields null.
    return std::dynamic_pointer_cast<AssignHitsRequest>(request) != nullptr;
}

runtime::Value AutoAssignHitsRequestPluginNode::processRequest() {
    // The cast is repeated because request() returns the general type; processing a request that
    // canHandleRequest would refuse ends in the null reference error.
    auto hits = std::dynamic_pointer_cast<AssignHitsRequest>(request());
    if (!hits) RulesSupport::throwNullReference();
    auto live = requireGameModel();
    const auto& battle = RulesSupport::present(live->battleModel());
    // Only the attacker's color is compared, and a seat with another color counts as the defender.
    // If red attacks blue, the red seat targets the defender fleet and the blue seat the attacker
    // fleet.
    const bool isAttacker = RulesSupport::present(playerModel()).color() == battle.attackerColor();
    const auto& enemy = isAttacker ? battle.defenderFleet() : battle.attackerFleet();
    auto assigned = requireGameRules().autoAssignHitsWithHitIndexes(RulesSupport::present(hits->hitIndexes()), enemy,
                                                                    nullptr, false, live);
    // With no assignment from the rules the request is left as it is and still answered. Otherwise
    // each pair is copied over: hit index 0 mapped to unit 7 becomes assignHitIndex(0, 7).
    if (assigned) {
        assigned->forEach(
            [&](const int32_t& hitIndex, const int32_t& unitId) { hits->assignHitIndex(hitIndex, unitId); });
    }
    // This has to come last, as the request must carry its assignments before it is given as the
    // answer.
    return answerAsSeat(hits);
}

}  // namespace tavimore::logic::player::auto_
