/*
 * Answers a request to assign hits on planets by asking the game rules for an assignment and
 * storing it in the same request. It is the counterpart of the ship version, but passes the hex
 * index straight to the rules and looks up no fleet.
 */
#include "tavimore/logic/ai/seats/AIPlayerAssignPlanetHitsRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::seats {

using request::combat::AssignPlanetHitsRequest;

// Registered under AIPlayerPluginNode and not AIConcurrencyPluginNode, in keeping with the void
// decision type in the header: no computation is started for this request.
ORVIK_DEFINE_CLASS(AIPlayerAssignPlanetHitsRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerAssignPlanetHitsRequestPluginNode", AIPlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AIPlayerAssignPlanetHitsRequestPluginNode>());
                   }))

AIPlayerAssignPlanetHitsRequestPluginNode::AIPlayerAssignPlanetHitsRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerAssignPlanetHitsRequestPluginNode::~AIPlayerAssignPlanetHitsRequestPluginNode() = default;

void AIPlayerAssignPlanetHitsRequestPluginNode::setAnswer(AssignPlanetHitsRequest& live) {
    // The hit indexes must be present, while the assignment may come back null. The line below
    // then stores an empty map, so whoever reads the answer finds a map in either case.
    auto assigned = requireGameRules().autoAssignPlanetHitsWithHitIndexes(
        RulesSupport::present(live.hitIndexes()), live.hexIndex(), nullptr, requireGameModel());
    live.setAssignedHits(assigned ? assigned : orvik::collection::TypedMap<int32_t, int32_t>::create());
}

}  // namespace tavimore::logic::ai::seats
