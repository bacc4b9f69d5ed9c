#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::strategies::cleanup {

// Where freed population cubes go back: the AI helper's targets over the
// seat's resource order, most wanted first (so a wild cube goes back to the
// least wanted track that can take it; money is not put first as it is for
// bankruptcy).
class AICleanupPopulationStrategy : public AIStrategy {
    ORVIK_CLASS(AICleanupPopulationStrategy)
public:
    using PopulationTargetsPtr = orvik::collection::TypedMapPtr<std::shared_ptr<model::ResourceType>, int32_t>;

    AICleanupPopulationStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AICleanupPopulationStrategy() override;

    // One CleanupPopulationRequest with the two counts and the targets (empty
    // for counts of 0). A null player is the runtime's null-reference error.
    RequestsPtr requests(int32_t populationCount, int32_t orbitalCount,
                         const model::player::PlayerModelPtr& playerModel);

    virtual request::cleanup::CleanupPopulationRequestPtr cleanupPopulationRequestWithPopulationCount(
        int32_t populationCount, int32_t orbitalCount, PopulationTargetsPtr populationTargets);
};

using AICleanupPopulationStrategyPtr = std::shared_ptr<AICleanupPopulationStrategy>;

}  // namespace tavimore::logic::ai::strategies::cleanup
