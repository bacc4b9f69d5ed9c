/*
 * Weighs three technologies, and the trade needed to pay for two of them, for a seat whose plans
 * depend on holding sectors. Quantum grid and advanced robotics get a high weight while the seat
 * owns a sector and a negative one when it has none. Advanced economy depends on the round
 * instead. The trade method replaces the base class's answer for small trades toward the two
 * favoured technologies and hands every other case back to it.
 */
#include "tavimore/logic/ai/strategies/species/VedevizAIChooseTechnologyStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"

namespace tavimore::logic::ai::strategies::species {

using model::research::technology::TechnologyFactory;

ORVIK_DEFINE_CLASS(VedevizAIChooseTechnologyStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.research.species::"
                   "VedevizAIChooseTechnologyStrategy",
                   research::AIChooseTechnologyStrategy)

VedevizAIChooseTechnologyStrategy::VedevizAIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter,
                                                                     const helper::AIConfig& aiConfig)
    : research::AIChooseTechnologyStrategy(std::move(aiCharacter), aiConfig) {}

VedevizAIChooseTechnologyStrategy::~VedevizAIChooseTechnologyStrategy() = default;

double VedevizAIChooseTechnologyStrategy::weightForAdvancedEconomyWithRequiredTradeScience(
    int32_t, const PlayerColorPtr& playerColor) {
    // The last round returns -2 at once, so advancedPlacesWeight is consulted in earlier rounds
    // only.
    if (isLastRound()) return VEDEVIZ_WEIGHT_FOR_ADVANCED_ECONOMY_LAST_ROUND;
    return advancedPlacesWeight(model::ResourceType::Money(), 1, TechnologyFactory::advancedLabsTechnology(),
                                TechnologyFactory::advancedMiningTechnology(), VEDEVIZ_WEIGHT_FOR_ADVANCED_ECONOMY,
                                playerColor);
}

// The round plays no part: 70 with a sector and -2 without one hold in the last round as well.
double VedevizAIChooseTechnologyStrategy::weightForQuantumGridWithRequiredTradeScience(
    int32_t, const PlayerColorPtr& playerColor) {
    return hasOwnedSector(playerColor) ? VEDEVIZ_WEIGHT_FOR_QUANTUM_GRID
                                       : VEDEVIZ_WEIGHT_FOR_QUANTUM_GRID_WHEN_PLAYER_WAS_CONQUERED;
}

// Follows the same sector test as the quantum grid but with 60, which leaves robotics 10 behind
// when both are on offer.
double VedevizAIChooseTechnologyStrategy::weightForAdvancedRoboticsWithRequiredTradeScience(
    int32_t, const PlayerColorPtr& playerColor) {
    return hasOwnedSector(playerColor) ? VEDEVIZ_WEIGHT_FOR_ADVANCED_ROBOTICS
                                       : VEDEVIZ_WEIGHT_FOR_ADVANCED_ROBOTICS_WHEN_PLAYER_WAS_CONQUERED;
}

double VedevizAIChooseTechnologyStrategy::weightForUsingTradeForTechnology(
    const model::research::technology::TechnologyPtr& technology, int32_t requiredTradeScience,
    const PlayerColorPtr& playerColor, const helper::AIConfig& aiConfig) {
    const auto& name = RulesSupport::present(technology).name();
    bool wanted = name == TechnologyFactory::quantumGridTechnology() ||
                  name == TechnologyFactory::advancedRoboticsTechnology();
    // Quantum grid at 2 missing science is handled here, while at 3, or at 0, it falls through to
    // the base method, as does any other technology.
    if (wanted && (requiredTradeScience == 1 || requiredTradeScience == 2)) {
        const auto& player =
            RulesSupport::present(RulesSupport::present(aiConfig.gameModel()).playerModelForColor(playerColor));
        // The cost of -2 is charged for the first trade of a round; once the seat has traded, a
        // further small trade weighs nothing.
        return hasTradedThisRound(player) ? 0 : VEDEVIZ_WEIGHT_FOR_RESEARCH_WITH_TRADE_LOW;
    }
    return research::AIChooseTechnologyStrategy::weightForUsingTradeForTechnology(technology, requiredTradeScience, playerColor,
                                                                        aiConfig);
}

}  // namespace tavimore::logic::ai::strategies::species
