/*
 * Settles a bankruptcy request for an AI player, either from a computed answer or from an empty
 * one. createDecision supplies the object that works out the answer, copyAnswer moves the result
 * from the prepared request into the live one, and fallBack fills the live request without any
 * decision. An answer has two parts, the hexes to remove and the population targets, and both
 * paths write both parts.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerBankruptcyRequestPluginNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/BankruptcyAIDecision.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::player::aiplayer {

using request::upkeep::BankruptcyRequest;

ORVIK_DEFINE_CLASS(AIPlayerBankruptcyRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerBankruptcyRequestPluginNode", AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(quandrel::core::Node::create<AIPlayerBankruptcyRequestPluginNode>());
                   }))

AIPlayerBankruptcyRequestPluginNode::AIPlayerBankruptcyRequestPluginNode(std::string name)
    : AIConcurrencyPluginNode(std::move(name)) {}

AIPlayerBankruptcyRequestPluginNode::~AIPlayerBankruptcyRequestPluginNode() = default;

// A null request gives a null cast result, so it is declined like a request of another type.
bool AIPlayerBankruptcyRequestPluginNode::canHandleRequest(const RequestPtr& request) {
    return std::dynamic_pointer_cast<BankruptcyRequest>(request) != nullptr;
}

std::shared_ptr<BankruptcyRequest> AIPlayerBankruptcyRequestPluginNode::bankruptcyRequest() const {
    return std::dynamic_pointer_cast<BankruptcyRequest>(request());
}

// The request parameter is unnamed because the decision takes nothing from it.
aidecision::AIDecisionPtr AIPlayerBankruptcyRequestPluginNode::createDecision(
    const quandrel::arbiter::request::Request&) {
    return std::make_shared<aidecision::BankruptcyAIDecision>();
}

void AIPlayerBankruptcyRequestPluginNode::copyAnswer(const quandrel::arbiter::request::Request& head,
                                                     quandrel::arbiter::request::Request& live) {
    // Reference casts throw std::bad_cast on a mismatch instead of giving null, so both arguments
    // must be bankruptcy requests.
    const auto& answer = dynamic_cast<const BankruptcyRequest&>(head);
    auto& bankruptcy = dynamic_cast<BankruptcyRequest&>(live);
    bankruptcy.setHexIndexesToRemove(answer.hexIndexesToRemove());
    bankruptcy.setPopulationTargets(answer.populationTargets());
}

void AIPlayerBankruptcyRequestPluginNode::fallBack(quandrel::arbiter::request::Request& live) {
    auto& bankruptcy = dynamic_cast<BankruptcyRequest&>(live);
    // Fresh empty collections replace whatever the live request held, so no hexes or targets set
    // earlier survive into the fallback answer.
    bankruptcy.setHexIndexesToRemove(orvik::collection::ArrayList::create());
    bankruptcy.setPopulationTargets(
        orvik::collection::TypedMap<std::shared_ptr<model::ResourceType>, int32_t>::create());
}

}  // namespace tavimore::logic::player::aiplayer
