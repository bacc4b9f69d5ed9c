/*
 * Declares an exploration strategy that differs from its base in the weights used to turn a tile.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Rerudo turn their tiles away from other seats and toward the outside.
class RerudoAIExploreStrategy : public action::AIExploreStrategy {
    ORVIK_CLASS(RerudoAIExploreStrategy)
public:
    // The strongest of the four, so another player counts against a direction more than either
    // ring does.
    static constexpr double RERUDO_WEIGHT_FOR_OTHER_PLAYER = -5;
    // The one positive weight, and small: next to the -1 for ring 2 it makes little difference.
    static constexpr double RERUDO_WEIGHT_FOR_EMPTY_SECTOR = 0.1;
    // Three times the weight of ring 2, so the innermost neighbours are avoided more.
    static constexpr double RERUDO_WEIGHT_FOR_HEX_FROM_RING1 = -3;
    static constexpr double RERUDO_WEIGHT_FOR_HEX_FROM_RING2 = -1;

    RerudoAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~RerudoAIExploreStrategy() override;

    HexDirectionPtr hexDirectionForSectorToExplore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                   const model::player::PlayerModelPtr& playerModel,
                                                   const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::strategies::species
