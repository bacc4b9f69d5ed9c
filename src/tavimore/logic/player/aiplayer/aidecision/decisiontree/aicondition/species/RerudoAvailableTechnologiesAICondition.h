#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableTechnologiesAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species {

// The Rerudo research plan, whose action researches two technologies: the
// heaviest plan that brings "plasma-missile" or "improved-hull" or holds
// two technologies, or any plan in the last round. It ignores the walk's
// must-have technologies.
class RerudoAvailableTechnologiesAICondition : public AvailableTechnologiesAICondition {
    ORVIK_CLASS(RerudoAvailableTechnologiesAICondition)
public:
    using AvailableTechnologiesAICondition::AvailableTechnologiesAICondition;
    ~RerudoAvailableTechnologiesAICondition() override;

    PlanPtr researchPlanBasedOnResearchSchedule(const PlansPtr& schedule) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::aicondition::species
