#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "orvik/collection/MultiSet.h"
#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/ai/conditions/ITechnologyWeights.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"

namespace tavimore::logic::ai::conditions {

// Whether the seat has a research plan worth an action: the heaviest plan
// of up to its research factor technologies that its science, with what
// trade could add, pays for, weighed by the species' technology weights.
// The chosen plan is kept in aiResearchPlan and put under researchPlan.
//
// Every trial runs on partial copies of the configuration's model: the
// "before" copy with the walk's reservations taken from the stock, and an
// "after" copy of that with the science of a trade added.
class AvailableTechnologiesAICondition : public AICondition {
    ORVIK_CLASS(AvailableTechnologiesAICondition)
public:
    using Plan = model::player::aiplayer::aidecision::AIResearchPlan;
    using PlanPtr = model::player::aiplayer::aidecision::AIResearchPlanPtr;
    using Plans = orvik::collection::TypedList<Plan>;
    using PlansPtr = orvik::collection::TypedListPtr<Plan>;
    using StrategyPtr = ITechnologyWeightsPtr;

    AvailableTechnologiesAICondition(StrategyPtr chooseTechnologyStrategy,
                                     const std::shared_ptr<model::PlayerColor>& playerColor,
                                     const helper::AIConfig& aiConfig);
    ~AvailableTechnologiesAICondition() override;

    void evaluate() override;

    // The plan chosen by the last evaluation; null before one or when none was chosen.
    const PlanPtr& aiResearchPlan() const noexcept { return _aiResearchPlan; }
    const StrategyPtr& chooseTechnologyStrategy() const noexcept { return _chooseTechnologyStrategy; }

    // The plans that extend plan (null: none yet) by one technology of the
    // set and, while depth is left, by further ones researched on copies:
    // for each distinct technology in the set's own order, its longer plans
    // first, then the one-step plan. Null when none, and for a research
    // count of 0 or less.
    PlansPtr prepareResearchScheduleWithTechnologySet(const orvik::collection::MultiSet& technologies,
                                                      const PlanPtr& plan,
                                                      const model::player::PlayerModelPtr& beforePlayerModel,
                                                      const helper::AIConfig& beforeConfig,
                                                      const model::player::PlayerModelPtr& afterPlayerModel,
                                                      const helper::AIConfig& afterConfig, int32_t researchCount,
                                                      int32_t depth);
    // Sorts the schedule heaviest first and takes the first plan that holds
    // a must-have technology of the walk, or the first plan when the walk
    // named none; null for no schedule or no acceptable plan.
    virtual PlanPtr researchPlanBasedOnResearchSchedule(const PlansPtr& schedule);

protected:
    // Sorts the schedule in place, heaviest first.
    static void sortByWeight(Plans& schedule);
    static bool planHoldsTechnologyName(const Plan& plan, const std::string& technologyName);
    void setAIResearchPlan(PlanPtr plan) noexcept { _aiResearchPlan = std::move(plan); }

private:
    StrategyPtr _chooseTechnologyStrategy;
    PlanPtr _aiResearchPlan;
};

using AvailableTechnologiesAIConditionPtr = std::shared_ptr<AvailableTechnologiesAICondition>;

}  // namespace tavimore::logic::ai::conditions
