/*
 * Fills in the assigned hits of a live request directly from the game rules, with no decision and
 * no provider involved. The work is all in setAnswer, which writes its result back into the
 * request it was given.
 */
#include "tavimore/logic/ai/seats/AIPlayerAssignHitsRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/Fleet.h"

namespace tavimore::logic::ai::seats {

using request::combat::AssignHitsRequest;

// The registered parent is AIPlayerPluginNode, although the C++ base is the AIRequestPluginNode
// template in its void form; the template does not appear in the registration.
ORVIK_DEFINE_CLASS(AIPlayerAssignHitsRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerAssignHitsRequestPluginNode", AIPlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerAssignHitsRequestPluginNode>());
                   }))

AIPlayerAssignHitsRequestPluginNode::AIPlayerAssignHitsRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerAssignHitsRequestPluginNode::~AIPlayerAssignHitsRequestPluginNode() = default;

void AIPlayerAssignHitsRequestPluginNode::setAnswer(AssignHitsRequest& live) {
    auto model = requireGameModel();
    // The fleet lookup and the rules call share one model pointer, so the fleet belongs to the
    // model the rules work on.
    auto assigned = requireGameRules().autoAssignHitsWithHitIndexes(
        RulesSupport::present(live.hitIndexes()), model->fleetAtFleetIndex(live.fleetIndex()), nullptr, false, model);
    // A null result becomes an empty map, so the request carries a map even when nothing was
    // assigned.
    live.setAssignedHits(assigned ? assigned : orvik::collection::TypedMap<int32_t, int32_t>::create());
}

}  // namespace tavimore::logic::ai::seats
