/*
 * Holds what strategies share, the character and the configuration, both set once in the
 * constructor.
 */
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/AIStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy {

ORVIK_DEFINE_CLASS(AIStrategy, "com.veltrane.logic.player.aiplayer.aidecision.aistrategy::AIStrategy", runtime::Object)

AIStrategy::AIStrategy(model::player::AICharacterPtr aiCharacter, const AIConfig& aiConfig)
    : _aiCharacter(std::move(aiCharacter)), _aiConfig(aiConfig) {}

// Defined out of line although it does nothing beyond destroying the members.
AIStrategy::~AIStrategy() = default;

}  // namespace tavimore::logic::player::aiplayer::aidecision::aistrategy
