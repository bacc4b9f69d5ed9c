/*
 * Replies for an AI player to another player's diplomacy offer. createDecision builds a decision
 * around the colour of the proposing player, and copyAnswer writes the outcome to the live
 * request. fallBack cancels outright and so needs no decision. A reply consists of a cancel flag
 * and a resource type.
 */
#include "tavimore/logic/player/aiplayer/AIPlayerDiplomacyReplyRequestPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/DiplomacyReplyAIDecision.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerColor.h"

namespace tavimore::logic::player::aiplayer {

using request::action::DiplomacyReplyRequest;

ORVIK_DEFINE_CLASS(AIPlayerDiplomacyReplyRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerDiplomacyReplyRequestPluginNode",
                   AIConcurrencyPluginNode, .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AIPlayerDiplomacyReplyRequestPluginNode>());
                   }))

AIPlayerDiplomacyReplyRequestPluginNode::AIPlayerDiplomacyReplyRequestPluginNode(std::string name)
    : AIConcurrencyPluginNode(std::move(name)) {}

AIPlayerDiplomacyReplyRequestPluginNode::~AIPlayerDiplomacyReplyRequestPluginNode() = default;

bool AIPlayerDiplomacyReplyRequestPluginNode::canHandleRequest(const RequestPtr& request) {
    return std::dynamic_pointer_cast<DiplomacyReplyRequest>(request) != nullptr;
}

// Null when there is no current request as well as when it is of another type, so callers must
// check before using it.
std::shared_ptr<DiplomacyReplyRequest> AIPlayerDiplomacyReplyRequestPluginNode::diplomacyReplyRequest() const {
    return std::dynamic_pointer_cast<DiplomacyReplyRequest>(request());
}

aidecision::AIDecisionPtr AIPlayerDiplomacyReplyRequestPluginNode::createDecision(
    const quandrel::arbiter::request::Request& live) {
    // The proposer's colour is the only thing taken from the request; other facts the decision
    // weighs must reach it another way.
    return std::make_shared<aidecision::DiplomacyReplyAIDecision>(
        dynamic_cast<const DiplomacyReplyRequest&>(live).fromPlayerColor());
}

void AIPlayerDiplomacyReplyRequestPluginNode::copyAnswer(const quandrel::arbiter::request::Request& head,
                                                         quandrel::arbiter::request::Request& live) {
    const auto& answer = dynamic_cast<const DiplomacyReplyRequest&>(head);
    auto& reply = dynamic_cast<DiplomacyReplyRequest&>(live);
    // Both fields are copied even if the reply is a refusal, so the live request ends up matching
    // the prepared one in flag and resource type alike.
    reply.setIsCanceled(answer.isCanceled());
    reply.setToResourceType(answer.toResourceType());
}

void AIPlayerDiplomacyReplyRequestPluginNode::fallBack(quandrel::arbiter::request::Request& live) {
    // The flag alone makes the refusal; the resource type on the live request keeps its earlier
    // value.
    dynamic_cast<DiplomacyReplyRequest&>(live).setIsCanceled(true);
}

}  // namespace tavimore::logic::player::aiplayer
