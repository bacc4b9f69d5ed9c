/*
 * Replaces one step of the base exploring strategy, the choice of a tile's direction, and declares
 * the weights for it.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/action/AIExploreStrategy.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::action::species {

// The Rerudo turn their tiles away from other seats and toward the outside.
class RerudoAIExploreStrategy : public AIExploreStrategy {
    ORVIK_CLASS(RerudoAIExploreStrategy)
public:
    // Another seat weighs most: its -5 exceeds in size a ring 1 hex and a ring 2 hex together, -3
    // + -1 = -4. The one positive weight, 0.1, is small enough to matter mainly between otherwise
    // equal directions.
    static constexpr double RERUDO_WEIGHT_FOR_OTHER_PLAYER = -5;
    static constexpr double RERUDO_WEIGHT_FOR_EMPTY_SECTOR = 0.1;
    static constexpr double RERUDO_WEIGHT_FOR_HEX_FROM_RING1 = -3;
    static constexpr double RERUDO_WEIGHT_FOR_HEX_FROM_RING2 = -1;

    RerudoAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const AIConfig& aiConfig);
    ~RerudoAIExploreStrategy() override;

    HexDirectionPtr hexDirectionForSectorToExplore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                   const model::player::PlayerModelPtr& playerModel,
                                                   const AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::action::species
