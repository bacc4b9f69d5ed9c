/*
 * Chooses for an AI player which hexes to take control of. createDecision hands the hexes named in
 * the live request to the decision, copyAnswer writes the chosen ones back, and fallBack chooses
 * none. The request keeps the candidates and the choice in separate lists, and only the choice is
 * written here.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerTakeControlRequestPluginNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/TakeControlAIDecision.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"

namespace tavimore::logic::player::aiplayer {

using request::combat::TakeControlRequest;

ORVIK_DEFINE_CLASS(AIPlayerTakeControlRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerTakeControlRequestPluginNode", AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerTakeControlRequestPluginNode>());
                   }))

AIPlayerTakeControlRequestPluginNode::AIPlayerTakeControlRequestPluginNode(std::string name)
    : AIConcurrencyPluginNode(std::move(name)) {}

AIPlayerTakeControlRequestPluginNode::~AIPlayerTakeControlRequestPluginNode() = default;

bool AIPlayerTakeControlRequestPluginNode::canHandleRequest(const RequestPtr& request) {
    return std::dynamic_pointer_cast<TakeControlRequest>(request) != nullptr;
}

// Shares ownership of the current request, so the result stays valid for the caller even if the
// node moves on to another one.
std::shared_ptr<TakeControlRequest> AIPlayerTakeControlRequestPluginNode::takeControlRequest() const {
    return std::dynamic_pointer_cast<TakeControlRequest>(request());
}

aidecision::AIDecisionPtr AIPlayerTakeControlRequestPluginNode::createDecision(
    const quandrel::arbiter::request::Request& live) {
    // The candidates come from the live request, so the decision works on the hexes being asked
    // about now.
    return std::make_shared<aidecision::TakeControlAIDecision>(
        dynamic_cast<const TakeControlRequest&>(live).hexIndexes());
}

void AIPlayerTakeControlRequestPluginNode::copyAnswer(const quandrel::arbiter::request::Request& head,
                                                      quandrel::arbiter::request::Request& live) {
    // Reads the chosen list of the prepared request, not its candidates; mixing up the two would
    // claim every hex on offer.
    dynamic_cast<TakeControlRequest&>(live).setHexIndexesToAdd(
        dynamic_cast<const TakeControlRequest&>(head).hexIndexesToAdd());
}

void AIPlayerTakeControlRequestPluginNode::fallBack(quandrel::arbiter::request::Request& live) {
    // Sets a new empty list, which drops any earlier choice: with candidates 4 and 9 the answer is
    // to add neither, and the candidate list itself stays as it was.
    dynamic_cast<TakeControlRequest&>(live).setHexIndexesToAdd(orvik::collection::ArrayList::create());
}

}  // namespace tavimore::logic::player::aiplayer
