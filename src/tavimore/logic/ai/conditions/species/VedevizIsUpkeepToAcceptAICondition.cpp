/*
 * Narrows the common upkeep test: the base decides first, and a yes is then checked against the
 * money income left after the next influence step. Nothing here turns a refusal into a yes.
 */
#include "tavimore/logic/ai/conditions/species/VedevizIsUpkeepToAcceptAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::ai::conditions::species {

using model::ModelUtil;

ORVIK_DEFINE_CLASS(
    VedevizIsUpkeepToAcceptAICondition,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.species::VedevizIsUpkeepToAcceptAICondition",
    IsUpkeepToAcceptAICondition)

VedevizIsUpkeepToAcceptAICondition::~VedevizIsUpkeepToAcceptAICondition() = default;

void VedevizIsUpkeepToAcceptAICondition::evaluate() {
    IsUpkeepToAcceptAICondition::evaluate();
    // A refusal by the base is final, so the tracks are not even read for it.
    if (!result()) return;
    const auto& player = RulesSupport::present(currentPlayerModel());
    const auto& influence = RulesSupport::present(player.influenceTrack());
    const int32_t nextIndex = ModelUtil::addInt(influence.influenceIndex(), 1);
    // With no further index on the track there is no next cost to look up, and the base's yes
    // stands.
    if (nextIndex > influence.influenceMaxIndex()) return;
    const auto& population = RulesSupport::present(player.populationTrack());
    // The cost is added, not subtracted, so it lowers the income where the track gives it as a
    // negative number. Income 5 with cost -15 gives -10 and is refused; with cost -14 it gives -9
    // and passes.
    int32_t incomeAfterUpkeep = ModelUtil::addInt(population.moneyIncomeForIndex(population.moneyIncomeIndex()),
                                                  influence.influenceCostForIndex(nextIndex));
    if (incomeAfterUpkeep <= minimalIncomeAfterUpkeep()) setResult(false);
}

}  // namespace tavimore::logic::ai::conditions::species
