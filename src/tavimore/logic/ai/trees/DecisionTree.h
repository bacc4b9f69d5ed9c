#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/logic/ai/graph/AIVerdict.h"
#include "tavimore/logic/ai/graph/DecisionTreeNode.h"
#include "tavimore/logic/ai/conditions/AICondition.h"

namespace tavimore::logic::ai::trees {

// A decision graph and its walk. A builder (a subclass) sets the root; the
// graph is walked once for one decision and dropped with it, conditions,
// route and flow data included. Nothing of it is stored or sent.
class DecisionTree : public runtime::Object {
    ORVIK_CLASS(DecisionTree)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;

    DecisionTree();
    ~DecisionTree() override;

    // The walk: from the root, with a new empty flow data and an emptied
    // route, each condition reached joins the route, gets the flow data and
    // is tested; its child 1 is followed when it is fulfilled, child 0
    // otherwise; the first verdict reached is the answer.
    //
    // A built graph gives every condition two children and ends every path at
    // a verdict; a condition without the child it needs is the children
    // list's range error (or the null-reference type error without any), a
    // path ending elsewhere is a type error, and a condition reached twice (a
    // cycle) is an illegal-operation error rather than a walk without end.
    graph::AIVerdictPtr evaluate();

    const graph::DecisionTreeNodePtr& rootNode() const noexcept { return _rootNode; }
    // The conditions the last walk visited, in order (the verdict is not in it).
    const std::shared_ptr<Conditions>& conditionsRoute() const noexcept { return _conditionsRoute; }

protected:
    void setRootNode(graph::DecisionTreeNodePtr rootNode) noexcept { _rootNode = std::move(rootNode); }

private:
    graph::DecisionTreeNodePtr _rootNode;
    std::shared_ptr<Conditions> _conditionsRoute;
};

using DecisionTreePtr = std::shared_ptr<DecisionTree>;

}  // namespace tavimore::logic::ai::trees
