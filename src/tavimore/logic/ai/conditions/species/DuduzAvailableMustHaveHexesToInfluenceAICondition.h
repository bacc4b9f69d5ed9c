#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveHexesToInfluenceAICondition.h"

namespace tavimore::logic::ai::conditions::species {

// The Duduz must-have influence: the common rule, or any sector held by
// ancients, in every round.
class DuduzAvailableMustHaveHexesToInfluenceAICondition : public AvailableMustHaveHexesToInfluenceAICondition {
    ORVIK_CLASS(DuduzAvailableMustHaveHexesToInfluenceAICondition)
public:
    using AvailableMustHaveHexesToInfluenceAICondition::AvailableMustHaveHexesToInfluenceAICondition;
    ~DuduzAvailableMustHaveHexesToInfluenceAICondition() override;

    bool isValuableHexModelToInfluence(const std::shared_ptr<model::board::HexModel>& hexModel,
                                       const model::player::PlayerModelPtr& playerModel,
                                       const helper::AIConfig& aiConfig) const override;
};

}  // namespace tavimore::logic::ai::conditions::species
