#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Duduz, allies of the ancients: inner hexes first, the drawn tile with
// the most ancient ships (then the better one by the helper's sector order),
// control taken beside ancients, and the answer keeps the chosen tile.
class DuduzAIExploreStrategy : public action::AIExploreStrategy {
    ORVIK_CLASS(DuduzAIExploreStrategy)
public:
    DuduzAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~DuduzAIExploreStrategy() override;

    HexModelPtr hexModelToExploreWithCanExplore(const ai::conditions::CanExploreAICondition& canExplore,
                                                const helper::AIConfig& aiConfig) override;
    // Of the tiles the seat's explore ability draws; null when none is drawn.
    SectorPtr sectorToExploreWithHexModelToExplore(const HexModelPtr& hexModel,
                                                   const ai::conditions::CanExploreAICondition& canExplore,
                                                   const model::player::PlayerModelPtr& playerModel,
                                                   const helper::AIConfig& aiConfig) override;
    // A disc to spare after the next one; ancient ships do not matter.
    bool isInfluenceSectorToExplore(const SectorPtr& sector, const model::player::PlayerModelPtr& playerModel,
                                    const helper::AIConfig& aiConfig) override;
    request::action::ExploreRequestPtr exploreRequestForHexModel(const HexModelPtr& hexModel, const SectorPtr& sector,
                                                                 const HexDirectionPtr& hexDirection,
                                                                 bool isTakeControl, bool isCanceled) override;
    request::action::ExploreRequestPtr nothingToExploreRequest() override;
};

}  // namespace tavimore::logic::ai::strategies::species
