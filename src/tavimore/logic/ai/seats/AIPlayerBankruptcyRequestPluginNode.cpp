/*
 * Moves the answer to a bankruptcy request between request objects. copyAnswerFields serves the
 * case where a computed answer exists, setFallback the case where none is usable. Both write the
 * same two fields, so a field added to the answer has to be handled in both.
 */
#include "tavimore/logic/ai/seats/AIPlayerBankruptcyRequestPluginNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::seats {

using request::upkeep::BankruptcyRequest;

// Registered under AIConcurrencyPluginNode, as this request is answered through a computed
// decision.
ORVIK_DEFINE_CLASS(AIPlayerBankruptcyRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerBankruptcyRequestPluginNode", AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerBankruptcyRequestPluginNode>());
                   }))

AIPlayerBankruptcyRequestPluginNode::AIPlayerBankruptcyRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerBankruptcyRequestPluginNode::~AIPlayerBankruptcyRequestPluginNode() = default;

// The containers are handed over as the head holds them, without copying their elements.
void AIPlayerBankruptcyRequestPluginNode::copyAnswerFields(const BankruptcyRequest& head, BankruptcyRequest& live) {
    live.setHexIndexesToRemove(head.hexIndexesToRemove());
    live.setPopulationTargets(head.populationTargets());
}

// Sets new, empty containers instead of null, so the answer reads as no hexes and no population
// targets.
void AIPlayerBankruptcyRequestPluginNode::setFallback(BankruptcyRequest& live) {
    live.setHexIndexesToRemove(orvik::collection::ArrayList::create());
    live.setPopulationTargets(orvik::collection::TypedMap<std::shared_ptr<model::ResourceType>, int32_t>::create());
}

}  // namespace tavimore::logic::ai::seats
