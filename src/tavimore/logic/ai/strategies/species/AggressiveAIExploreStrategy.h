#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Zadur and the Zidevarad: inner hexes first, and the drawn tile is
// placed even when ancient ships guard it.
class AggressiveAIExploreStrategy : public action::AIExploreStrategy {
    ORVIK_CLASS(AggressiveAIExploreStrategy)
public:
    AggressiveAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AggressiveAIExploreStrategy() override;

    HexModelPtr hexModelToExploreWithCanExplore(const ai::conditions::CanExploreAICondition& canExplore,
                                                const helper::AIConfig& aiConfig) override;
    bool isDiscardSectorByTooManyAncients(const SectorPtr& sector,
                                          const ai::conditions::CanExploreAICondition& canExplore,
                                          const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::strategies::species
