/*
 * Changes a single discovery choice, the ancient ship, and leaves the rest to the base strategy.
 */
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/discovery/species/ZadurAIDiscoveryStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::discovery::species {

ORVIK_DEFINE_CLASS(ZadurAIDiscoveryStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.discovery.species::"
                   "ZadurAIDiscoveryStrategy",
                   AIDiscoveryStrategy)

ZadurAIDiscoveryStrategy::ZadurAIDiscoveryStrategy(model::player::AICharacterPtr aiCharacter,
                                                   const AIConfig& aiConfig)
    : AIDiscoveryStrategy(std::move(aiCharacter), aiConfig) {}

ZadurAIDiscoveryStrategy::~ZadurAIDiscoveryStrategy() = default;

// The round alone decides; the discovery, the player model and the configuration are ignored. In
// the last round the result is false, in any earlier one true, so a rule that depends on the
// seat's state would need the unnamed parameters back.
bool ZadurAIDiscoveryStrategy::isGetDiscoveryForAncientShipDiscovery(const model::discovery::AncientShipDiscovery&,
                                                                     const PlayerModelPtr&, const AIConfig&) {
    return !isLastRound();
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::discovery::species
