#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Zadur build their fleet from ancient hulls: they take an ancient
// ship in every round but the last.
class ZadurAIDiscoveryStrategy : public discovery::AIDiscoveryStrategy {
    ORVIK_CLASS(ZadurAIDiscoveryStrategy)
public:
    ZadurAIDiscoveryStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~ZadurAIDiscoveryStrategy() override;

    bool isGetDiscoveryForAncientShipDiscovery(const model::discovery::AncientShipDiscovery& discovery,
                                               const PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::strategies::species
