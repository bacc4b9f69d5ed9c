/*
 * Steers exploration for a seat that is not put off by ancient ships. It replaces two steps of the
 * base planning: the choice of hex goes to innerFirstHexModelToExplore, and the question whether
 * to discard a drawn tile gets a fixed answer. The rest of the planning stays with the base class.
 */
#include "tavimore/logic/ai/strategies/species/AggressiveAIExploreStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::strategies::species {

ORVIK_DEFINE_CLASS(
    AggressiveAIExploreStrategy,
    "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.species::AggressiveAIExploreStrategy",
    action::AIExploreStrategy)

AggressiveAIExploreStrategy::AggressiveAIExploreStrategy(model::player::AICharacterPtr aiCharacter,
                                                         const helper::AIConfig& aiConfig)
    : action::AIExploreStrategy(std::move(aiCharacter), aiConfig) {}

AggressiveAIExploreStrategy::~AggressiveAIExploreStrategy() = default;

auto AggressiveAIExploreStrategy::hexModelToExploreWithCanExplore(
    const ai::conditions::CanExploreAICondition& canExplore, const helper::AIConfig& aiConfig) -> HexModelPtr {
    return innerFirstHexModelToExplore(canExplore, aiConfig);
}

// The arguments go unused because the answer does not depend on them: however many ancients a tile
// carries, this check never throws it back.
bool AggressiveAIExploreStrategy::isDiscardSectorByTooManyAncients(
    const SectorPtr&, const ai::conditions::CanExploreAICondition&, const helper::AIConfig&) {
    return false;
}

}  // namespace tavimore::logic::ai::strategies::species
