/*
 * Answers ship hits for an automatic player by leaving the choice to the rules. The request is
 * both input and output: its hit indexes and fleet index go to the rules, the assignment is
 * written back into it, and the same object is returned as processed.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerAssignHitsRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "orvik/collection/TypedMap.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/Fleet.h"

namespace tavimore::logic::player::aiplayer {

using request::combat::AssignHitsRequest;

ORVIK_DEFINE_CLASS(AIPlayerAssignHitsRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerAssignHitsRequestPluginNode", AIPlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerAssignHitsRequestPluginNode>());
                   }))

AIPlayerAssignHitsRequestPluginNode::AIPlayerAssignHitsRequestPluginNode(std::string name)
    : AIPlayerPluginNode(std::move(name)) {}

AIPlayerAssignHitsRequestPluginNode::~AIPlayerAssignHitsRequestPluginNode() = default;

bool AIPlayerAssignHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<AssignHitsRequest>(request) != nullptr;
}

// Cast anew from the node's current request on each call, so no copy kept here can go stale when
// the next request arrives.
std::shared_ptr<AssignHitsRequest> AIPlayerAssignHitsRequestPluginNode::assignHitsRequest() const {
    return std::dynamic_pointer_cast<AssignHitsRequest>(request());
}

runtime::Value AIPlayerAssignHitsRequestPluginNode::processRequest() {
    auto hits = assignHitsRequest();
    // canHandleRequest tests the request it is given, while this method works on the node's
    // current one, so the type is tested again before use.
    if (!hits) RulesSupport::throwNullReference();
    // Kept in a local so that the fleet lookup and the rules work on one and the same model, which
    // also stays alive through the call.
    auto model = requireGameModel();
    auto assigned = requireGameRules().autoAssignHitsWithHitIndexes(
        RulesSupport::present(hits->hitIndexes()), model->fleetAtFleetIndex(hits->fleetIndex()), nullptr, false, model);
    // A null result from the rules becomes an empty map, so the answer always carries a map and
    // its readers need no null case.
    hits->setAssignedHits(assigned ? assigned : orvik::collection::TypedMap<int32_t, int32_t>::create());
    return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(hits));
}

}  // namespace tavimore::logic::player::aiplayer
