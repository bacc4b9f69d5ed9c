/*
 * Answers a diplomacy offer through two fields, a cancel flag and a resource type. The base
 * template calls in with an already cast request, either to build a decision, to copy a computed
 * reply or to refuse.
 */
#include "tavimore/logic/ai/seats/AIPlayerDiplomacyReplyRequestPluginNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::seats {

using request::action::DiplomacyReplyRequest;

ORVIK_DEFINE_CLASS(AIPlayerDiplomacyReplyRequestPluginNode,
                   "com.veltrane.logic.player.aiplayer::AIPlayerDiplomacyReplyRequestPluginNode",
                   AIConcurrencyPluginNode,
                   .creator([] {
                       return runtime::ObjectPtr(
                           quandrel::core::Node::create<AIPlayerDiplomacyReplyRequestPluginNode>());
                   }))

AIPlayerDiplomacyReplyRequestPluginNode::AIPlayerDiplomacyReplyRequestPluginNode(std::string name)
    : AIRequestPluginNode(std::move(name)) {}

AIPlayerDiplomacyReplyRequestPluginNode::~AIPlayerDiplomacyReplyRequestPluginNode() = default;

std::shared_ptr<ai::decisions::DiplomacyReplyAIDecision> AIPlayerDiplomacyReplyRequestPluginNode::decisionFor(
    const DiplomacyReplyRequest& live) {
    // The proposer's colour is the only part of the request that the decision receives.
    return std::make_shared<ai::decisions::DiplomacyReplyAIDecision>(live.fromPlayerColor());
}

void AIPlayerDiplomacyReplyRequestPluginNode::copyAnswerFields(const DiplomacyReplyRequest& head,
                                                               DiplomacyReplyRequest& live) {
    // Both fields are copied even when the head is cancelled, so the live request ends with the
    // same pair as the computed answer.
    live.setIsCanceled(head.isCanceled());
    live.setToResourceType(head.toResourceType());
}

void AIPlayerDiplomacyReplyRequestPluginNode::setFallback(DiplomacyReplyRequest& live) {
    // Only the flag is written; the resource type keeps whatever the live request held before.
    live.setIsCanceled(true);
}

}  // namespace tavimore::logic::ai::seats
