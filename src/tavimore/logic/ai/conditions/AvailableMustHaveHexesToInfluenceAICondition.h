#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AvailableHexesToInfluenceAICondition.h"

namespace tavimore::logic::ai::conditions {

// Influence that cannot wait: sectors with at least 2 free places the seat
// may occupy, never in the last round.
class AvailableMustHaveHexesToInfluenceAICondition : public AvailableHexesToInfluenceAICondition {
    ORVIK_CLASS(AvailableMustHaveHexesToInfluenceAICondition)
public:
    using AvailableHexesToInfluenceAICondition::AvailableHexesToInfluenceAICondition;
    ~AvailableMustHaveHexesToInfluenceAICondition() override;

    bool isValuableHexModelToInfluence(const std::shared_ptr<model::board::HexModel>& hexModel,
                                       const model::player::PlayerModelPtr& playerModel,
                                       const helper::AIConfig& aiConfig) const override;
};

}  // namespace tavimore::logic::ai::conditions
