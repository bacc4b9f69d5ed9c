#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/graph/DecisionTreeNode.h"
#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::model {
class PlayerColor;
class ResourceType;
}

namespace tavimore::logic::ai::conditions {

// An inner node of a decision graph: a yes-or-no test on the seat's
// situation. Child 0 is followed when it is not fulfilled, child 1 when it
// is. Besides answering, a condition may leave plans and reservations in
// the walk's flow data and keep its findings in its own properties, which
// the strategies read after the walk.
//
// The answer is computed at most once: isFulfill caches what evaluate left,
// so strategies reading a condition after the walk see the walk's answer and
// reservations are made once. Findings hold hexes by index or by shared
// ownership, never by a pointer into a partial copy that may be dropped.
class AICondition : public graph::DecisionTreeNode {
    ORVIK_CLASS(AICondition)
public:
    // The seat's player model is looked up by colour in aiConfig's model now
    // (null for a colour not in the game).
    AICondition(const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig);
    ~AICondition() override;

    // The cached result, evaluating first when there is none.
    bool isFulfill();
    // The base marks the condition evaluated and fulfilled. An override calls
    // it first, then computes its own result (so a path that leaves the
    // result alone reports fulfilled).
    virtual void evaluate();
    // The next isFulfill evaluates again; flow data and findings stay.
    void reset() noexcept { _isEvaluated = false; }
    bool isEvaluated() const noexcept { return _isEvaluated; }

    // The walk's shared data; null until the walk hands it over.
    const graph::FlowDataPtr& flowData() const noexcept { return _flowData; }
    void setFlowData(graph::FlowDataPtr flowData) noexcept { _flowData = std::move(flowData); }

    // The walk's reserved amounts, one int per resource type: the list in the
    // flow data, or a new list of zeros, stored there (again) before it is
    // returned. Without flow data, the runtime's null-reference type error.
    const orvik::collection::ArrayListPtr& reservedResources();
    int32_t reservedResourcesForResourceType(const model::ResourceType& resourceType);
    // Each replaces the type's entry in place (sums wrap at 32 bits; an entry
    // may go below 0).
    void addReservedResourcesForResourceType(const model::ResourceType& resourceType, int32_t value);
    void subtractReservedResourcesForResourceType(const model::ResourceType& resourceType, int32_t value);
    void setReservedResourcesForResourceType(const model::ResourceType& resourceType, int32_t value);
    // Takes the reservations from the player's stock (it may go below 0).
    void applyReservedResourcesToPlayerModel(const model::player::PlayerModelPtr& playerModel);

    const model::player::PlayerModelPtr& currentPlayerModel() const noexcept { return _currentPlayerModel; }
    const helper::AIConfig& aiConfig() const noexcept { return _aiConfig; }

protected:
    void setResult(bool result) noexcept { _result = result; }
    bool result() const noexcept { return _result; }
    // The flow data for a test that needs it; the runtime's null-reference
    // type error before the walk has handed it over.
    graph::FlowData& walkData() const;

private:
    bool _isEvaluated = false;
    bool _result = false;
    model::player::PlayerModelPtr _currentPlayerModel;
    helper::AIConfig _aiConfig;
    graph::FlowDataPtr _flowData;
};

using AIConditionPtr = std::shared_ptr<AICondition>;

}  // namespace tavimore::logic::ai::conditions
