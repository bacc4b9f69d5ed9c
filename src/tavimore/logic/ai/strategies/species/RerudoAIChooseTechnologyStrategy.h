/*
 * Declares a technology strategy that revalues the orbital and adds a bonus on top of the base
 * class's general weight.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/research/AIChooseTechnologyStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Rerudo seat wants the orbital earlier (smaller incomes suffice and it
// weighs more) and prefers any technology it can pay without trading.
class RerudoAIChooseTechnologyStrategy : public research::AIChooseTechnologyStrategy {
    ORVIK_CLASS(RerudoAIChooseTechnologyStrategy)
public:
    // Given when the income test passes before the last round; a failed test gives 0.
    static constexpr double RERUDO_WEIGHT_FOR_ORBITAL = 8;
    // Negative, so it ranks below the 0 of a failed income test.
    static constexpr double RERUDO_WEIGHT_FOR_ORBITAL_LAST_ROUND = -2;
    // Added to the base weight, unlike the two orbital values, which are returned as they are. It
    // applies at exactly zero required trade science.
    static constexpr double RERUDO_WEIGHT_FOR_PREFERING_ANY_TECHNOLOGY = 2;

    RerudoAIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~RerudoAIChooseTechnologyStrategy() override;

    double weightForOrbitalWithRequiredTradeScience(int32_t requiredTradeScience,
                                                    const PlayerColorPtr& playerColor) override;
    double commonWeightForTechnology(const model::research::technology::TechnologyPtr& technology,
                                     int32_t requiredTradeScience, const PlayerColorPtr& playerColor,
                                     const helper::AIConfig& aiConfig) override;
    bool isOrbitalMinimalRequirementsFulfillForPlayerModel(const model::player::PlayerModel& playerModel) override;
};

}  // namespace tavimore::logic::ai::strategies::species
