/*
 * Picks a plan from a research schedule by sorting it and returning the first candidate that
 * qualifies.
 */
#include "tavimore/logic/ai/conditions/species/RerudoAvailableTechnologiesAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic::ai::conditions::species {

ORVIK_DEFINE_CLASS(
    RerudoAvailableTechnologiesAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::RerudoAvailableTechnologiesAICondition",
    AvailableTechnologiesAICondition)

RerudoAvailableTechnologiesAICondition::~RerudoAvailableTechnologiesAICondition() = default;

auto RerudoAvailableTechnologiesAICondition::researchPlanBasedOnResearchSchedule(const PlansPtr& schedule) -> PlanPtr {
    if (!schedule || schedule->isEmpty()) return nullptr;
    // Sorts the caller's list in place, heaviest first, so the first match below is also the
    // heaviest one.
    sortByWeight(*schedule);
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    const bool lastRound = gameModel.currentRound() == gameModel.maximalRound();
    for (const auto& candidate : *schedule) {
        // Suppose a plan of weight 9 holds one other technology and a plan of weight 6 holds two.
        // Before the last round the second is chosen; in the last round the first is.
        if (lastRound || planHoldsTechnologyName(*candidate, "plasma-missile") ||
            planHoldsTechnologyName(*candidate, "improved-hull") ||
            RulesSupport::present(candidate->technologyNames()).size() >= 2) {
            return candidate;
        }
    }
    // Reached only before the last round, when no plan qualifies.
    return nullptr;
}

}  // namespace tavimore::logic::ai::conditions::species
