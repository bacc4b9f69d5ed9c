/*
 * Weighs the orbital technology for one seat, replacing the base class's weight and its income
 * test. The weight method first asks whether this is the last round, and otherwise looks up the
 * seat's own player model and lets the income test choose between the full weight and zero.
 */
#include "tavimore/logic/ai/strategies/species/DazeroAIChooseTechnologyStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::ai::strategies::species {

ORVIK_DEFINE_CLASS(DazeroAIChooseTechnologyStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.research.species::"
                   "DazeroAIChooseTechnologyStrategy",
                   research::AIChooseTechnologyStrategy)

DazeroAIChooseTechnologyStrategy::DazeroAIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter,
                                                                   const helper::AIConfig& aiConfig)
    : research::AIChooseTechnologyStrategy(std::move(aiCharacter), aiConfig) {}

DazeroAIChooseTechnologyStrategy::~DazeroAIChooseTechnologyStrategy() = default;

// The science that would have to be traded for is ignored, so the weight is the same with or
// without a trade. The last round is tested first and wins over good incomes: it gives -2 even
// when the test below would pass.
double DazeroAIChooseTechnologyStrategy::weightForOrbitalWithRequiredTradeScience(int32_t,
                                                                                  const PlayerColorPtr& playerColor) {
    if (isLastRound()) return DAZERO_WEIGHT_FOR_ORBITAL_LAST_ROUND;
    return isOrbitalMinimalRequirementsFulfillForPlayerModel(ownPlayerModel(playerColor)) ? DAZERO_WEIGHT_FOR_ORBITAL
                                                                                          : 0;
}

// Both incomes must reach 4: materials 4 with money 4 passes and gives a weight of 8, while
// materials 6 with money 3 fails and gives 0.
bool DazeroAIChooseTechnologyStrategy::isOrbitalMinimalRequirementsFulfillForPlayerModel(
    const model::player::PlayerModel& playerModel) {
    const auto& population = RulesSupport::present(playerModel.populationTrack());
    return population.materialsIncome() >= 4 && population.moneyIncome() >= 4;
}

}  // namespace tavimore::logic::ai::strategies::species
