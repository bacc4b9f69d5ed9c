/*
 * Answers an AssignHitsRequest for a simulated seat, either from an answer prepared in the seat's
 * queue or from the rules. Both paths write into the request that was asked, and that object is
 * wrapped as the response. The prepared request serves purely as a source of pairs.
 */
#include "tavimore/logic/player/fakeplayer/FakePlayerAssignHitsRequestPluginNode.h"

#include <cstdint>
#include <utility>

#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/Fleet.h"

namespace tavimore::logic::player::fakeplayer {

using quandrel::arbiter::ArbiterNode;

ORVIK_DEFINE_CLASS(FakePlayerAssignHitsRequestPluginNode,
                   "com.veltrane.logic.player.fakeplayer::FakePlayerAssignHitsRequestPluginNode", FakePlayerPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<FakePlayerAssignHitsRequestPluginNode>());
                   }))

FakePlayerAssignHitsRequestPluginNode::FakePlayerAssignHitsRequestPluginNode(std::string name)
    : FakePlayerPluginNode(std::move(name)) {}

FakePlayerAssignHitsRequestPluginNode::~FakePlayerAssignHitsRequestPluginNode() = default;

using request::combat::AssignHitsRequest;

bool FakePlayerAssignHitsRequestPluginNode::canHandleRequest(
    const std::shared_ptr<quandrel::arbiter::request::Request>& request) {
    return std::dynamic_pointer_cast<AssignHitsRequest>(request) != nullptr;
}

runtime::Value FakePlayerAssignHitsRequestPluginNode::processRequest() {
    auto hits = std::dynamic_pointer_cast<AssignHitsRequest>(request());
    if (!hits) RulesSupport::throwNullReference();
    // The cast is null both for an empty queue and for a head of another kind; either way the
    // rules decide and the queue is left as it is.
    if (auto prepared = std::dynamic_pointer_cast<AssignHitsRequest>(requireFakePlayer().topRequestToSimulate())) {
        // A prepared request without a map still counts as prepared: nothing is copied, and the
        // rules are not asked instead.
        if (const auto& assigned = prepared->assignedHits()) {
            // Pairs are copied one at a time, so a prepared map of hit 0 to unit 5 becomes
            // assignHitIndex(0, 5) on the asked request, which does not end up sharing the
            // prepared map.
            assigned->forEach(
                [&](const int32_t& hitIndex, const int32_t& unitId) { hits->assignHitIndex(hitIndex, unitId); });
        }
    } else {
        auto model = requireGameModel();
        // The target fleet is looked up in the model by the index that the request carries.
        auto assigned = requireGameRules().autoAssignHitsWithHitIndexes(RulesSupport::present(hits->hitIndexes()),
                                                                        model->fleetAtFleetIndex(hits->fleetIndex()),
                                                                        nullptr, false, model);
        // This path replaces the request's map as a whole, while the prepared path adds to what is
        // there. A null result becomes an empty map, so the answer still has one.
        hits->setAssignedHits(assigned ? assigned : orvik::collection::TypedMap<int32_t, int32_t>::create());
    }
    return runtime::Value(ArbiterNode::requestProcessedResponse(hits));
}

}  // namespace tavimore::logic::player::fakeplayer
