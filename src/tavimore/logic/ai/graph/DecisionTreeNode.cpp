/*
 * Links the nodes of a decision graph, with owning pointers downwards and a weak one upwards so
 * parent and child do not keep each other alive.
 */
#include "tavimore/logic/ai/graph/DecisionTreeNode.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::logic::ai::graph {

ORVIK_DEFINE_CLASS(DecisionTreeNode, "com.veltrane.logic.player.aiplayer.aidecision.decisiontree::DecisionTreeNode",
                   runtime::Object)

DecisionTreeNode::DecisionTreeNode() = default;

DecisionTreeNode::~DecisionTreeNode() = default;

void DecisionTreeNode::addChildNode(const std::shared_ptr<DecisionTreeNode>& node) {
    if (!node) {
        throw runtime::error::TypeError::nullReference();
    }
    if (!_childNodes) _childNodes = Nodes::create();
    _childNodes->add(node);
    // Also true once an earlier parent has been destroyed, so a later addition can give the node a
    // new parent.
    if (node->_parentNode.expired()) {
        node->_parentNode = std::static_pointer_cast<DecisionTreeNode>(self());
    }
}

}  // namespace tavimore::logic::ai::graph
