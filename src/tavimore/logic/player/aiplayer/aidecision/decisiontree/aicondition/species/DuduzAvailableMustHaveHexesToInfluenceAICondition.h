/*
 * Declares the species' variant of the must-have influence condition, which changes only how a
 * single hex is judged and leaves the rest of the work to its base class.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableMustHaveHexesToInfluenceAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species {

// The Duduz must-have influence: the common rule, or any sector held by
// ancients, in every round.
class DuduzAvailableMustHaveHexesToInfluenceAICondition : public AvailableMustHaveHexesToInfluenceAICondition {
    ORVIK_CLASS(DuduzAvailableMustHaveHexesToInfluenceAICondition)
public:
    using AvailableMustHaveHexesToInfluenceAICondition::AvailableMustHaveHexesToInfluenceAICondition;
    ~DuduzAvailableMustHaveHexesToInfluenceAICondition() override;

    // A const, virtual judgement of one hex: code holding the condition by its base type, as
    // DuduzDecisionTree returns it, still gets the Duduz rule.
    bool isValuableHexModelToInfluence(const std::shared_ptr<model::board::HexModel>& hexModel,
                                       const model::player::PlayerModelPtr& playerModel,
                                       const AIConfig& aiConfig) const override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species
