#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::logic::ai::graph {

// A node of a decision graph: a condition (inner node) or a verdict (leaf).
// The graph is directed and acyclic but not a tree: branches share their
// exit nodes, so a node is often the child of several conditions, and a
// condition may have the same node as both children. Children are owned;
// the parent is a back link to the node a node was first added under.
class DecisionTreeNode : public runtime::Object {
    ORVIK_CLASS(DecisionTreeNode)
public:
    using Nodes = orvik::collection::TypedList<DecisionTreeNode>;

    DecisionTreeNode();
    ~DecisionTreeNode() override;

    // Appends node to the children (the list made on the first addition);
    // node's parent becomes this node only when it has none yet. A null
    // node is the runtime's null-reference type error and adds nothing.
    void addChildNode(const std::shared_ptr<DecisionTreeNode>& node);

    // The first parent, or null (also once that parent is gone).
    std::shared_ptr<DecisionTreeNode> parentNode() const noexcept { return _parentNode.lock(); }
    // The children in order; null for a node that never had one.
    const std::shared_ptr<Nodes>& childNodes() const noexcept { return _childNodes; }

private:
    std::weak_ptr<DecisionTreeNode> _parentNode;
    std::shared_ptr<Nodes> _childNodes;
};

using DecisionTreeNodePtr = std::shared_ptr<DecisionTreeNode>;

}  // namespace tavimore::logic::ai::graph
