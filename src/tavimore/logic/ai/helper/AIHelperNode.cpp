/*
 * Registers the helper's class with a creator that passes no name, so the constructor's default
 * name applies; the helper's operations are not defined here.
 */
#include "tavimore/logic/ai/helper/AIHelperNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::helper {

ORVIK_DEFINE_CLASS(AIHelperNode, "com.veltrane.logic.player.aiplayer.aihelper::AIHelperNode", quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<AIHelperNode>()); }))

AIHelperNode::AIHelperNode(std::string name) : Node(std::move(name)) {}

AIHelperNode::~AIHelperNode() = default;

}  // namespace tavimore::logic::ai::helper
