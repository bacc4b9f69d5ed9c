/*
 * Answers an AssignPlanetHitsRequest for a simulated seat, taking the pairs from a matching
 * prepared request or else from the rules. The asked request is filled in and returned, so its own
 * hit indexes and hex stay those of the question, whatever the prepared one holds.
 */
#include "tavimore/logic/player/fakeplayer/FakePlayerAssignPlanetHitsRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::player::fakeplayer {

using quandrel::arbiter::ArbiterNode;

ORVIK_DEFINE_CLASS(FakePlayerAssignPlanetHitsRequestPluginNode,
                   "com.veltrane.logic.player.fakeplayer::FakePlayerAssignPlanetHitsRequestPluginNode",
                   FakePlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<FakePlayerAssignPlanetHitsRequestPluginNode>());
                   }))

FakePlayerAssignPlanetHitsRequestPluginNode::FakePlayerAssignPlanetHitsRequestPluginNode(std::string name)
    : FakePlayerPluginNode(std::move(name)) {}

FakePlayerAssignPlanetHitsRequestPluginNode::~FakePlayerAssignPlanetHitsRequestPluginNode() = default;

using request::combat::AssignPlanetHitsRequest;

bool FakePlayerAssignPlanetHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    // The queue plays no part in this test: the request is accepted with or without a prepared
    // answer.
    return std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request) != nullptr;
}

runtime::Value FakePlayerAssignPlanetHitsRequestPluginNode::processRequest() {
    auto hits = std::dynamic_pointer_cast<AssignPlanetHitsRequest>(request());
    if (!hits) RulesSupport::throwNullReference();
    // Looking at the head without removing it lets one prepared assignment serve several requests
    // in a row. A head of another kind also leads to the rules.
    if (auto prepared =
            std::dynamic_pointer_cast<AssignPlanetHitsRequest>(requireFakePlayer().topRequestToSimulate())) {
        // With no map in the prepared request the asked one goes back unchanged, without a call to
        // the rules.
        if (const auto& assigned = prepared->assignedHits()) {
            assigned->forEach([&](const int32_t& hitIndex, const int32_t& planetIndex) {
                hits->assignHitIndex(hitIndex, planetIndex);
            });
        }
    } else {
        // The hex is taken from the request itself, so no battle model is read here.
        auto assigned = requireGameRules().autoAssignPlanetHitsWithHitIndexes(
            RulesSupport::present(hits->hitIndexes()), hits->hexIndex(), nullptr, requireGameModel());
        // Storing an empty map for a null result separates an answer that assigns nothing from a
        // request that has no map.
        hits->setAssignedHits(assigned ? assigned : orvik::collection::TypedMap<int32_t, int32_t>::create());
    }
    return runtime::Value(ArbiterNode::requestProcessedResponse(hits));
}

}  // namespace tavimore::logic::player::fakeplayer
