#pragma once

#include <memory>
#include <utility>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/PlayerColor.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat should propose an alliance: diplomacy exists in this
// game, some colour the rules allow is one the seat agrees to ally with,
// and Diplomacy is offered. The diplomacy strategy asks the first colour.
class CanAllianceAICondition : public AICondition {
    ORVIK_CLASS(CanAllianceAICondition)
public:
    using AICondition::AICondition;
    ~CanAllianceAICondition() override;

    void evaluate() override;

    // The partners found by the last evaluation, in the rules' order; null
    // before one that reached the rules' list.
    const orvik::collection::TypedListPtr<model::PlayerColor>& playerColorsToAlliance() const noexcept {
        return _playerColorsToAlliance;
    }

protected:
    void setPlayerColorsToAlliance(orvik::collection::TypedListPtr<model::PlayerColor> colors) noexcept {
        _playerColorsToAlliance = std::move(colors);
    }

private:
    orvik::collection::TypedListPtr<model::PlayerColor> _playerColorsToAlliance;
};

using CanAllianceAIConditionPtr = std::shared_ptr<CanAllianceAICondition>;

}  // namespace tavimore::logic::ai::conditions
