#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::model::board {
class HexDirection;
class HexModel;
}  // namespace tavimore::model::board
namespace tavimore::model::board::sector {
class Sector;
}
namespace tavimore::model::speciesability {
class ExploreSpeciesAbility;
}
namespace tavimore::logic::ai::conditions {
class CanExploreAICondition;
}

namespace tavimore::logic::ai::strategies::action {

// The Explore action after the Expand verdict: which hex to explore, whether
// to discard the drawn tile, how to turn it and whether to take control, and
// how many discoveries the explorations reveal (the discovery strategy's
// answers follow the explore requests).
//
// One exploration is a template of public virtual steps the species variants
// override. The entry operations never change the model they are given: the
// rotation and discovery trials lay the tile on a partial copy of it (a tile
// laid and lifted again on the model itself could regrow the board's tables
// and change its stored form). Called directly, the rotation and discovery
// steps lay the tile on the model they are given and lift it again.
class AIExploreStrategy : public AIStrategy {
    ORVIK_CLASS(AIExploreStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using CanExploreAIConditionPtr = std::shared_ptr<ai::conditions::CanExploreAICondition>;
    using HexModelPtr = std::shared_ptr<model::board::HexModel>;
    using HexDirectionPtr = std::shared_ptr<model::board::HexDirection>;
    using SectorPtr = std::shared_ptr<model::board::sector::Sector>;
    using HexDirections = orvik::collection::TypedList<model::board::HexDirection>;

    // The four rotation terms a variant sets; the others are fixed.
    struct RotationWeights {
        double otherPlayer;
        double emptySector;
        double hexFromRing1;
        double hexFromRing2;
    };

    static constexpr double WEIGHT_FOR_OTHER_PLAYER = 5;
    static constexpr double WEIGHT_FOR_EMPTY_SECTOR = 0.1;
    static constexpr double WEIGHT_FOR_HEX_FROM_RING1 = 1;
    static constexpr double WEIGHT_FOR_HEX_FROM_RING2 = 3;
    static constexpr double WEIGHT_FOR_HEX_FROM_RING3 = 0.3;
    static constexpr double WEIGHT_FOR_ZADUR = -20;
    static constexpr double WEIGHT_FOR_ERIDIANI = -20;
    static constexpr double WEIGHT_FOR_FIRST_CONNECTION_WITH_GAME_CENTER = 4;

    AIExploreStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIExploreStrategy() override;

    // The explore requests of one action, with discoveriesCount set to the
    // discoveries they reveal. Without a fulfilled explore condition on the
    // route, one cancelled request for hex 0 (nothing to explore). A null
    // route or player is the runtime's null-reference error.
    virtual RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                               const model::player::PlayerModelPtr& playerModel,
                                               int32_t& discoveriesCount);
    // One exploration from the condition on the configuration's model.
    virtual RequestsPtr requestsWithCanExploreAICondition(const CanExploreAIConditionPtr& canExplore,
                                                          const model::player::PlayerModelPtr& playerModel,
                                                          const helper::AIConfig& aiConfig, int32_t& discoveriesCount);

    // The steps, in the order an exploration takes them.

    // The first condition of the explore family on the route that is fulfilled; null for none.
    virtual CanExploreAIConditionPtr findFulfilledCanExploreAIConditionInConditions(const Conditions& conditions);
    // The first hex of the middle list, else the inner, else the outer, as
    // the configuration's board has it; null when every list is empty.
    virtual HexModelPtr hexModelToExploreWithCanExplore(
        const ai::conditions::CanExploreAICondition& canExplore, const helper::AIConfig& aiConfig);
    // The top tile of the hex's ring, or null to discard it.
    virtual SectorPtr sectorToExploreWithHexModelToExplore(
        const HexModelPtr& hexModel, const ai::conditions::CanExploreAICondition& canExplore,
        const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // In the first round, the only hex to explore and ancient ships on the tile.
    virtual bool isDiscardSectorByTooManyAncients(const SectorPtr& sector,
                                                  const ai::conditions::CanExploreAICondition& canExplore,
                                                  const helper::AIConfig& aiConfig);
    // The best connected rotation with this variant's weights; null when no
    // rotation connects the tile.
    virtual HexDirectionPtr hexDirectionForSectorToExplore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                           const model::player::PlayerModelPtr& playerModel,
                                                           const helper::AIConfig& aiConfig);
    // Lays the tile on the hex, scores its connected rotations and lifts it
    // again (the tile keeps its rotation): the highest score, ties to the
    // first in direction order; null when none is connected.
    HexDirectionPtr hexDirectionForSectorToExploreCore(const SectorPtr& sector, const HexModelPtr& hexModel,
                                                       const model::player::PlayerModelPtr& playerModel,
                                                       const helper::AIConfig& aiConfig, const RotationWeights& weights);
    // The rotations, in direction order, in which the tile laid on the hex is
    // joined to a neighbour the seat could have explored it from. A hex of
    // no ring is the error "unhandled hex type: <type>".
    virtual std::shared_ptr<HexDirections> hexDirectionsToExploreFromHexModel(
        const HexModelPtr& hexModel, const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // The seat's sectors next to the galactic centre's and joined to it.
    virtual int32_t playerSectorsCountConnectedWithGDCSForPlayerColor(
        const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig);
    // Take control: no ancient ship on the tile and a disc to spare after the next.
    virtual bool isInfluenceSectorToExplore(const SectorPtr& sector, const model::player::PlayerModelPtr& playerModel,
                                            const helper::AIConfig& aiConfig);
    // Whether the tile laid on the hex with that rotation and taken reveals a
    // discovery: the explore state's own rules question, asked with the tile
    // laid and lifted again.
    virtual bool isDiscoveryRevealed(const SectorPtr& sector, const HexModelPtr& hexModel,
                                     const HexDirectionPtr& hexDirection,
                                     const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // The answer; a null sector for a cancelled exploration.
    virtual request::action::ExploreRequestPtr exploreRequestForHexModel(const HexModelPtr& hexModel,
                                                                         const SectorPtr& sector,
                                                                         const HexDirectionPtr& hexDirection,
                                                                         bool isTakeControl, bool isCanceled);

    // A cancelled request for hex 0, of the class the variant answers with:
    // nothing was left to explore.
    virtual request::action::ExploreRequestPtr nothingToExploreRequest();
    // The seat's explore ability among its available actions; null for none.
    static std::shared_ptr<model::speciesability::ExploreSpeciesAbility> exploreAbilityOf(
        const model::player::PlayerModel& playerModel);
    // The ancient ships on a tile.
    static int32_t ancientShipsCount(const model::board::sector::Sector& sector);

protected:
    static RotationWeights baseWeights() noexcept {
        return {WEIGHT_FOR_OTHER_PLAYER, WEIGHT_FOR_EMPTY_SECTOR, WEIGHT_FOR_HEX_FROM_RING1, WEIGHT_FOR_HEX_FROM_RING2};
    }
    // The hex order of the variants that look inward first.
    static HexModelPtr innerFirstHexModelToExplore(const ai::conditions::CanExploreAICondition& canExplore,
                                                   const helper::AIConfig& aiConfig);
};

using AIExploreStrategyPtr = std::shared_ptr<AIExploreStrategy>;

}  // namespace tavimore::logic::ai::strategies::action
