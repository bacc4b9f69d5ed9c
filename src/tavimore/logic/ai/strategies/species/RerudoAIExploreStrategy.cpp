/*
 * Chooses how a newly explored tile is turned, using this seat's own weights. The single replaced
 * step passes its arguments unchanged to hexDirectionForSectorToExploreCore and adds four numbers;
 * the choice of hex and tile stays with the base class.
 */
#include "tavimore/logic/ai/strategies/species/RerudoAIExploreStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::strategies::species {

ORVIK_DEFINE_CLASS(RerudoAIExploreStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.species::RerudoAIExploreStrategy",
                   action::AIExploreStrategy)

RerudoAIExploreStrategy::RerudoAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : action::AIExploreStrategy(std::move(aiCharacter), aiConfig) {}

RerudoAIExploreStrategy::~RerudoAIExploreStrategy() = default;

auto RerudoAIExploreStrategy::hexDirectionForSectorToExplore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                             const model::player::PlayerModelPtr& playerModel,
                                                             const helper::AIConfig& aiConfig) -> HexDirectionPtr {
    // The core reads the weights by position: other player, empty sector, ring 1, ring 2. Their
    // order here must follow the core's parameter, since all four are plain doubles and a mix-up
    // would go unnoticed by the compiler.
    return hexDirectionForSectorToExploreCore(sector, hexModel, playerModel, aiConfig,
                                              {RERUDO_WEIGHT_FOR_OTHER_PLAYER, RERUDO_WEIGHT_FOR_EMPTY_SECTOR,
                                               RERUDO_WEIGHT_FOR_HEX_FROM_RING1, RERUDO_WEIGHT_FOR_HEX_FROM_RING2});
}

}  // namespace tavimore::logic::ai::strategies::species
