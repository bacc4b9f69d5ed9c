/*
 * Answers hits on planets for an automatic player with the assignment the rules make. The hits are
 * placed by hex, so the hex index goes to the rules as it is and no fleet is looked up first. As
 * the result is stored in the asked request, that request itself becomes the answer.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerAssignPlanetHitsRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "orvik/collection/TypedMap.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player::aiplayer {

using request::combat::AssignPlanetHitsRequest;

ORVIK_DEFINE_CLASS(AIPlayerAssignPlanetHitsRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerAssignPlanetHitsRequestPluginNode", AIPlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AIPlayerAssignPlanetHitsRequestPluginNode>());
                   }))

AIPlayerAssignPlanetHitsRequestPluginNode::AIPlayerAssignPlanetHitsRequestPluginNode(std::string name)
    : AIPlayerPluginNode(std::move(name)) {}

AIPlayerAssignPlanetHitsRequestPluginNode::~AIPlayerAssignPlanetHitsRequestPluginNode() = default;

// Null and requests of other types both fail the cast and give false, so neither is claimed by
// this plugin.
bool AIPlayerAssignPlanetHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request) != nullptr;
}

std::shared_ptr<AssignPlanetHitsRequest> AIPlayerAssignPlanetHitsRequestPluginNode::assignPlanetHitsRequest() const {
    return std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request());
}

runtime::Value AIPlayerAssignPlanetHitsRequestPluginNode::processRequest() {
    auto hits = assignPlanetHitsRequest();
    // Stops a call made while no request, or one of another type, is current, before any of its
    // fields are read.
    if (!hits) RulesSupport::throwNullReference();
    // Missing hit indexes, rules or model each raise the null-reference error before the
    // assignment starts, so the request is left unchanged. The model pointer is a temporary that
    // lasts until the end of this statement, which keeps the model alive during the call.
    auto assigned = requireGameRules().autoAssignPlanetHitsWithHitIndexes(
        RulesSupport::present(hits->hitIndexes()), hits->hexIndex(), nullptr, requireGameModel());
    // Here too a null assignment is replaced by an empty map, which records that no hits were
    // assigned instead of leaving the field null.
    hits->setAssignedHits(assigned ? assigned : orvik::collection::TypedMap<int32_t, int32_t>::create());
    return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(hits));
}

}  // namespace tavimore::logic::player::aiplayer
