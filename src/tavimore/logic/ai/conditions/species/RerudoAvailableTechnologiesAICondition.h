#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AvailableTechnologiesAICondition.h"

namespace tavimore::logic::ai::conditions::species {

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

}  // namespace tavimore::logic::ai::conditions::species
