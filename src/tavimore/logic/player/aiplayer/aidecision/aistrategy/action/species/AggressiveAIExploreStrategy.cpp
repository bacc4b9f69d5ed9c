/*
 * Specialises exploring in two places: the choice of hex is delegated to an inherited inner-first
 * search, and the check that would discard a tile for its ancients is switched off. Everything
 * else comes from the base strategy.
 */
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/action/species/AggressiveAIExploreStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::action::species {

ORVIK_DEFINE_CLASS(
    AggressiveAIExploreStrategy,
    "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.species::AggressiveAIExploreStrategy",
    AIExploreStrategy)

AggressiveAIExploreStrategy::AggressiveAIExploreStrategy(model::player::AICharacterPtr aiCharacter,
                                                         const AIConfig& aiConfig)
    : AIExploreStrategy(std::move(aiCharacter), aiConfig) {}

AggressiveAIExploreStrategy::~AggressiveAIExploreStrategy() = default;

// Adds no filter or fallback of its own, so whatever the search returns, null included, goes
// straight to the caller.
auto AggressiveAIExploreStrategy::hexModelToExploreWithCanExplore(
    const decisiontree::aicondition::CanExploreAICondition& canExplore, const AIConfig& aiConfig) -> HexModelPtr {
    return innerFirstHexModelToExplore(canExplore, aiConfig);
}

bool AggressiveAIExploreStrategy::isDiscardSectorByTooManyAncients(
    const SectorPtr&, const decisiontree::aicondition::CanExploreAICondition&, const AIConfig&) {
    // The answer depends on none of the arguments, which is why they are unnamed.
    return false;
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::action::species
