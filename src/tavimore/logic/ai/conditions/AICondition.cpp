/*
 * Caches the answer of a decision-tree test and manages the resource amounts reserved during a
 * walk. isFulfill calls the virtual evaluate only while no answer is cached. The reservation
 * methods all go through reservedResources, which reads the list from the flow data, so
 * setFlowData must have been called before any of them.
 */
#include "tavimore/logic/ai/conditions/AICondition.h"

#include <cstddef>

#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(AICondition, "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::AICondition",
                   graph::DecisionTreeNode)

namespace {

[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}

// Used in the constructor's initialiser list, so a configuration without a model throws before any
// member is built from it.
const model::GameModelNode& modelOf(const helper::AIConfig& aiConfig) {
    if (!aiConfig.gameModel()) nullReference();
    return *aiConfig.gameModel();
}

}  // namespace

AICondition::AICondition(const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : _currentPlayerModel(modelOf(aiConfig).playerModelForColor(playerColor)), _aiConfig(aiConfig) {}

AICondition::~AICondition() = default;

bool AICondition::isFulfill() {
    if (!_isEvaluated) evaluate();
    return _result;
}

void AICondition::evaluate() {
    // Set before an override does its own work, so an isFulfill call made during that work returns
    // the current result instead of recursing.
    _isEvaluated = true;
    _result = true;
}

graph::FlowData& AICondition::walkData() const {
    if (!_flowData) nullReference();
    return *_flowData;
}

const orvik::collection::ArrayListPtr& AICondition::reservedResources() {
    graph::FlowData& data = walkData();
    orvik::collection::ArrayListPtr list = data.reservedResources();
    if (!list) {
        list = orvik::collection::ArrayList::create();
        // One zero per resource type, because the entries are addressed by the type's index.
        for (size_t i = 0; i < model::ResourceType::all().size(); ++i) list->add(runtime::Value(0));
    }
    data.setReservedResources(std::move(list));
    // Read back from the flow data because the local pointer has been moved from and the method
    // returns a reference.
    return data.reservedResources();
}

// The reservations stay in the list afterwards, so a second call subtracts the same amounts again.
void AICondition::applyReservedResourcesToPlayerModel(const model::player::PlayerModelPtr& playerModel) {
    auto& player = RulesSupport::present(playerModel);
    for (const auto& type : model::ResourceType::all()) {
        player.subtractResource(reservedResourcesForResourceType(*type), *type);
    }
}

int32_t AICondition::reservedResourcesForResourceType(const model::ResourceType& resourceType) {
    return model::ModelUtil::intAt(*reservedResources(), resourceType.index());
}

void AICondition::addReservedResourcesForResourceType(const model::ResourceType& resourceType, int32_t value) {
    const auto& list = reservedResources();
    int32_t index = resourceType.index();
    list->set(index, runtime::Value(model::ModelUtil::addInt(model::ModelUtil::intAt(*list, index), value)));
}

void AICondition::subtractReservedResourcesForResourceType(const model::ResourceType& resourceType, int32_t value) {
    const auto& list = reservedResources();
    int32_t index = resourceType.index();
    // Widened before negation, since the lowest 32-bit value has no positive counterpart in 32
    // bits. With an entry of 5 and a value of 2, addInt receives 5 and -2 and 3 is stored.
    list->set(index, runtime::Value(model::ModelUtil::addInt(model::ModelUtil::intAt(*list, index), -int64_t{value})));
}

void AICondition::setReservedResourcesForResourceType(const model::ResourceType& resourceType, int32_t value) {
    const auto& list = reservedResources();
    int32_t index = resourceType.index();
    model::ModelUtil::intAt(*list, index);  // the list's range error for a stray type
    list->set(index, runtime::Value(value));
}

}  // namespace tavimore::logic::ai::conditions
