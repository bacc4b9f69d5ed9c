#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Dazero explore several hexes in one action: every exploration but the
// last is planned like the base's and then played, by the game's own
// explore state, on a scratch copy of the model, so that the next one is
// planned on its result. The scratch copy is dropped afterwards; the
// decision's model is never changed.
class DazeroAIExploreStrategy : public action::AIExploreStrategy {
    ORVIK_CLASS(DazeroAIExploreStrategy)
public:
    static constexpr double DAZERO_WEIGHT_FOR_OTHER_PLAYER = -5;
    static constexpr double DAZERO_WEIGHT_FOR_EMPTY_SECTOR = 0.5;
    static constexpr double DAZERO_WEIGHT_FOR_HEX_FROM_RING1 = -3;
    static constexpr double DAZERO_WEIGHT_FOR_HEX_FROM_RING2 = -1;

    DazeroAIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~DazeroAIExploreStrategy() override;

    // One ExploreRequest per hex the seat's explore ability lets it choose,
    // in the order the explore state asks them; an exploration with nothing
    // left to explore is a cancelled request for hex 0. A seat without an
    // explore ability is the runtime's null-reference error.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel,
                                       int32_t& discoveriesCount) override;
    // None on a hex that already holds the galactic centre's tile.
    SectorPtr sectorToExploreWithHexModelToExplore(const HexModelPtr& hexModel,
                                                   const ai::conditions::CanExploreAICondition& canExplore,
                                                   const model::player::PlayerModelPtr& playerModel,
                                                   const helper::AIConfig& aiConfig) override;
    HexDirectionPtr hexDirectionForSectorToExplore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                   const model::player::PlayerModelPtr& playerModel,
                                                   const helper::AIConfig& aiConfig) override;
    // Appends the scratch play's answer to a discovery: keep the tile.
    virtual void prepareRequestsForSimulator(Requests& requests);

protected:
    // Plays one explore action of the seat with the ability on the
    // configuration's model, by the AI helper's simulation (the game's own
    // explore state, the seat answering from the pack in order).
    virtual void simulateExploreAction(const Requests& requestsPack,
                                       const std::shared_ptr<model::speciesability::ExploreSpeciesAbility>& ability,
                                       const std::shared_ptr<model::PlayerColor>& playerColor,
                                       const helper::AIConfig& aiConfig);
};

}  // namespace tavimore::logic::ai::strategies::species
