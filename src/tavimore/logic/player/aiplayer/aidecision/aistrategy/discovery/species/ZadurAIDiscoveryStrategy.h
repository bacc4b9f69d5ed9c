#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/discovery/AIDiscoveryStrategy.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::discovery::species {

// The Zadur build their fleet from ancient hulls: they take an ancient
// ship in every round but the last.
class ZadurAIDiscoveryStrategy : public AIDiscoveryStrategy {
    ORVIK_CLASS(ZadurAIDiscoveryStrategy)
public:
    ZadurAIDiscoveryStrategy(model::player::AICharacterPtr aiCharacter, const AIConfig& aiConfig);
    ~ZadurAIDiscoveryStrategy() override;

    bool isGetDiscoveryForAncientShipDiscovery(const model::discovery::AncientShipDiscovery& discovery,
                                               const PlayerModelPtr& playerModel, const AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::discovery::species
