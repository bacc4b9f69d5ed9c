/*
 * Answers the ancient-ship question for this species from the round alone and leaves the other
 * discovery decisions to the base strategy.
 */
#include "tavimore/logic/ai/strategies/species/ZadurAIDiscoveryStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::strategies::species {

ORVIK_DEFINE_CLASS(ZadurAIDiscoveryStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.discovery.species::"
                   "ZadurAIDiscoveryStrategy",
                   discovery::AIDiscoveryStrategy)

ZadurAIDiscoveryStrategy::ZadurAIDiscoveryStrategy(model::player::AICharacterPtr aiCharacter,
                                                   const helper::AIConfig& aiConfig)
    : discovery::AIDiscoveryStrategy(std::move(aiCharacter), aiConfig) {}

ZadurAIDiscoveryStrategy::~ZadurAIDiscoveryStrategy() = default;

// The parameters are unnamed because none is read: the inherited last-round test gives the whole
// answer, so neither the ship nor the player passed in can change it.
bool ZadurAIDiscoveryStrategy::isGetDiscoveryForAncientShipDiscovery(const model::discovery::AncientShipDiscovery&,
                                                                     const PlayerModelPtr&, const helper::AIConfig&) {
    return !isLastRound();
}

}  // namespace tavimore::logic::ai::strategies::species
