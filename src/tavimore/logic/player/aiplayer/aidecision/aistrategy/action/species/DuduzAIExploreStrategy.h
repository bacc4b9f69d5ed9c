#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/action/AIExploreStrategy.h"

namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::action::species {

// The Duduz, allies of the ancients: inner hexes first, the drawn tile with
// the most ancient ships (then the better one by the helper's sector order),
// control taken beside ancients, and the answer keeps the chosen tile.
class DuduzAIExploreStrategy : public AIExploreStrategy {
    ORVIK_CLASS(DuduzAIExploreStrategy)
public:
    DuduzAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const AIConfig& aiConfig);
    ~DuduzAIExploreStrategy() override;

    HexModelPtr hexModelToExploreWithCanExplore(const decisiontree::aicondition::CanExploreAICondition& canExplore,
                                                const AIConfig& aiConfig) override;
    // Of the tiles the seat's explore ability draws; null when none is drawn.
    SectorPtr sectorToExploreWithHexModelToExplore(const HexModelPtr& hexModel,
                                                   const decisiontree::aicondition::CanExploreAICondition& canExplore,
                                                   const model::player::PlayerModelPtr& playerModel,
                                                   const AIConfig& aiConfig) override;
    // A disc to spare after the next one; ancient ships do not matter.
    bool isInfluenceSectorToExplore(const SectorPtr& sector, const model::player::PlayerModelPtr& playerModel,
                                    const AIConfig& aiConfig) override;
    request::action::ExploreRequestPtr exploreRequestForHexModel(const HexModelPtr& hexModel, const SectorPtr& sector,
                                                                 const HexDirectionPtr& hexDirection,
                                                                 bool isTakeControl, bool isCanceled) override;
    request::action::ExploreRequestPtr nothingToExploreRequest() override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::aistrategy::action::species
