/*
 * Declares a technology strategy that changes how the orbital is valued and leaves the other
 * weights to its base class.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/research/AIChooseTechnologyStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Dazero seat wants the orbital earlier: smaller incomes suffice and it
// weighs more.
class DazeroAIChooseTechnologyStrategy : public research::AIChooseTechnologyStrategy {
    ORVIK_CLASS(DazeroAIChooseTechnologyStrategy)
public:
    // Used when both incomes are high enough; otherwise the weight is 0, not a negative number.
    static constexpr double DAZERO_WEIGHT_FOR_ORBITAL = 8;
    // Below the 0 given for incomes that are too small, so in the last round the orbital rates
    // worse than at any other time.
    static constexpr double DAZERO_WEIGHT_FOR_ORBITAL_LAST_ROUND = -2;

    DazeroAIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~DazeroAIChooseTechnologyStrategy() override;

    double weightForOrbitalWithRequiredTradeScience(int32_t requiredTradeScience,
                                                    const PlayerColorPtr& playerColor) override;
    bool isOrbitalMinimalRequirementsFulfillForPlayerModel(const model::player::PlayerModel& playerModel) override;
};

}  // namespace tavimore::logic::ai::strategies::species
