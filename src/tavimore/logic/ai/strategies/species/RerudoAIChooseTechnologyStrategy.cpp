/*
 * Weighs technologies for one seat, with a special value for the orbital and a small bonus for
 * whatever needs no trade. The orbital weight depends on the round and then on an income test over
 * the seat's population track. The general weight is taken from the base class first and then
 * raised, so the base's own reasoning still counts.
 */
#include "tavimore/logic/ai/strategies/species/RerudoAIChooseTechnologyStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::ai::strategies::species {

ORVIK_DEFINE_CLASS(RerudoAIChooseTechnologyStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.research.species::"
                   "RerudoAIChooseTechnologyStrategy",
                   research::AIChooseTechnologyStrategy)

RerudoAIChooseTechnologyStrategy::RerudoAIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter,
                                                                   const helper::AIConfig& aiConfig)
    : research::AIChooseTechnologyStrategy(std::move(aiCharacter), aiConfig) {}

RerudoAIChooseTechnologyStrategy::~RerudoAIChooseTechnologyStrategy() = default;

// The last round is checked before incomes and gives -2 outright. Earlier, materials and money of
// 4 each give 8, and 4 with 3 gives 0.
double RerudoAIChooseTechnologyStrategy::weightForOrbitalWithRequiredTradeScience(int32_t,
                                                                                  const PlayerColorPtr& playerColor) {
    if (isLastRound()) return RERUDO_WEIGHT_FOR_ORBITAL_LAST_ROUND;
    return isOrbitalMinimalRequirementsFulfillForPlayerModel(ownPlayerModel(playerColor)) ? RERUDO_WEIGHT_FOR_ORBITAL
                                                                                          : 0;
}

double RerudoAIChooseTechnologyStrategy::commonWeightForTechnology(
    const model::research::technology::TechnologyPtr& technology, int32_t requiredTradeScience,
    const PlayerColorPtr& playerColor, const helper::AIConfig& aiConfig) {
    double weight =
        research::AIChooseTechnologyStrategy::commonWeightForTechnology(technology, requiredTradeScience, playerColor, aiConfig);
    // A base weight of 5 becomes 7 when no science has to be traded for, and stays 5 when even one
    // has to.
    return requiredTradeScience == 0 ? weight + RERUDO_WEIGHT_FOR_PREFERING_ANY_TECHNOLOGY : weight;
}

// Both incomes have to reach the limit; a surplus in one does not make up for a lack in the other.
bool RerudoAIChooseTechnologyStrategy::isOrbitalMinimalRequirementsFulfillForPlayerModel(
    const model::player::PlayerModel& playerModel) {
    const auto& population = RulesSupport::present(playerModel.populationTrack());
    return population.materialsIncome() >= 4 && population.moneyIncome() >= 4;
}

}  // namespace tavimore::logic::ai::strategies::species
