#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/action/AIExploreStrategy.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::action::species {

// The Zadur and the Zidevarad: inner hexes first, and the drawn tile is
// placed even when ancient ships guard it.
class AggressiveAIExploreStrategy : public AIExploreStrategy {
    ORVIK_CLASS(AggressiveAIExploreStrategy)
public:
    AggressiveAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const AIConfig& aiConfig);
    ~AggressiveAIExploreStrategy() override;

    HexModelPtr hexModelToExploreWithCanExplore(const decisiontree::aicondition::CanExploreAICondition& canExplore,
                                                const AIConfig& aiConfig) override;
    bool isDiscardSectorByTooManyAncients(const SectorPtr& sector,
                                          const decisiontree::aicondition::CanExploreAICondition& canExplore,
                                          const AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::action::species
