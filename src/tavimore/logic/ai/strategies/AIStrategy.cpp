/*
 * Stores the character and its own copy of the configuration object for the strategies derived
 * from this base.
 */
#include "tavimore/logic/ai/strategies/AIStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::strategies {

// Registered without a creator, unlike the concrete plugins.
ORVIK_DEFINE_CLASS(AIStrategy, "com.veltrane.logic.player.aiplayer.aidecision.aistrategy::AIStrategy", runtime::Object)

AIStrategy::AIStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : _aiCharacter(std::move(aiCharacter)), _aiConfig(aiConfig) {}

AIStrategy::~AIStrategy() = default;

}  // namespace tavimore::logic::ai::strategies
