/*
 * Walks a finished graph from its root to a verdict, with one flow data object shared by the
 * conditions on the way. The route records the walk and also serves as its cycle check.
 */
#include "tavimore/logic/ai/trees/DecisionTree.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/ai/graph/FlowData.h"

namespace tavimore::logic::ai::trees {

ORVIK_DEFINE_CLASS(DecisionTree, "com.veltrane.logic.player.aiplayer.aidecision.decisiontree::DecisionTree",
                   runtime::Object)

DecisionTree::DecisionTree() : _conditionsRoute(Conditions::create()) {}

DecisionTree::~DecisionTree() = default;

graph::AIVerdictPtr DecisionTree::evaluate() {
    auto flowData = std::make_shared<graph::FlowData>();
    _conditionsRoute->clear();
    graph::DecisionTreeNodePtr current = _rootNode;
    while (auto condition = std::dynamic_pointer_cast<ai::conditions::AICondition>(current)) {
        // The comparison is by pointer, so two separate conditions of the same type may both be
        // passed in one walk.
        for (const ai::conditions::AIConditionPtr& visited : *_conditionsRoute) {
            if (visited == condition) {
                throw runtime::error::IllegalOperationError("the decision graph leads back to a condition it passed");
            }
        }
        _conditionsRoute->add(condition);
        // The flow data must be set before the test, which may use it.
        condition->setFlowData(flowData);
        bool fulfilled = condition->isFulfill();
        const auto& children = condition->childNodes();
        if (!children) {
            throw runtime::error::TypeError::nullReference();
        }
        current = children->at(fulfilled ? 1 : 0);
    }
    // An unset root skips the loop and ends in this type error too.
    auto verdict = std::dynamic_pointer_cast<graph::AIVerdict>(current);
    if (!verdict) throw runtime::error::TypeError("the decision graph's walk ended at a node that is not a verdict");
    return verdict;
}

}  // namespace tavimore::logic::ai::trees
