/*
 * Adjusts two inherited steps of technology choice for the orbital: the weight it gets and the
 * minimum a player must meet for it.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/research/AIChooseTechnologyStrategy.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::research::species {

// The Dazero seat wants the orbital earlier: smaller incomes suffice and it
// weighs more.
class DazeroAIChooseTechnologyStrategy : public AIChooseTechnologyStrategy {
    ORVIK_CLASS(DazeroAIChooseTechnologyStrategy)
public:
    // The two weights differ in sign, not just in size: 8 speaks for the orbital and -2 against
    // it, a drop of 10 once the last round is reached.
    static constexpr double DAZERO_WEIGHT_FOR_ORBITAL = 8;
    static constexpr double DAZERO_WEIGHT_FOR_ORBITAL_LAST_ROUND = -2;

    DazeroAIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter, const AIConfig& aiConfig);
    ~DazeroAIChooseTechnologyStrategy() override;

    double weightForOrbitalWithRequiredTradeScience(int32_t requiredTradeScience,
                                                    const PlayerColorPtr& playerColor) override;
    // Takes a reference, so the caller must already hold a player model.
    bool isOrbitalMinimalRequirementsFulfillForPlayerModel(const model::player::PlayerModel& playerModel) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::research::species
