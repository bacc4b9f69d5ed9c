#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::strategies::action {

// The Build action's answer after the Mobilize verdict. What to build was
// settled by the conditions on the route; this strategy only chooses where:
// ships toward the coming fight, the attacked hex, the ancients, the enemy
// border or the richest sector; structures on legal own sites, a monolith
// far from the enemy, an orbital on the most populated site.
//
// The request holds copies of the conditions' lists, but the entries are the
// conditions' own: an entry placed here keeps its hex in the condition too.
class AIBuildStrategy : public AIStrategy {
    ORVIK_CLASS(AIBuildStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using HexModelPtr = std::shared_ptr<model::board::HexModel>;
    using HexList = orvik::collection::TypedList<model::board::HexModel>;
    using HexListPtr = std::shared_ptr<HexList>;
    using ShipInfos = orvik::collection::TypedList<request::action::build::BuildingShipInfo>;
    using StructureInfos = orvik::collection::TypedList<request::action::build::BuildingSpaceStructureInfo>;

    AIBuildStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIBuildStrategy() override;

    // One BuildRequest at the build factor the seat is offered. An entry
    // left at -1 for which no hex is found (the conditions never plan one)
    // is the null-reference error, as is a null route or player or a seat
    // not offered the Build action.
    RequestsPtr requestsWithConditions(const std::shared_ptr<Conditions>& conditions,
                                       const model::player::PlayerModelPtr& playerModel);

    // Null lists leave the request's own empty lists.
    virtual request::action::BuildRequestPtr buildRequestWithShipsToBuild(
        const std::shared_ptr<ShipInfos>& shipsToBuild, const std::shared_ptr<StructureInfos>& spaceStructuresToBuild,
        const model::player::PlayerModelPtr& playerModel);
    // The first own hex (board order) nearest to the target within the
    // fight range; the last owned sector's hex when none reaches it.
    virtual HexModelPtr hexModelForBuildShipsForFightWithHexModelToAttack(const HexModelPtr& hexModelToAttack,
                                                                          const model::player::PlayerModelPtr& playerModel,
                                                                          const helper::AIConfig& aiConfig);
    // The ship site without a coming fight: the attacked hex, the galactic
    // centre, the ancients, the enemy border, the allied border, the richest
    // sector; null without an owned sector.
    virtual HexModelPtr hexModelForBuildShipWithPlayerModel(const model::player::PlayerModelPtr& playerModel,
                                                            const Conditions& conditions, const helper::AIConfig& aiConfig);
    // Refills the two border lists: own hexes joined by a wormhole
    // connection to a sector of another player whose ambassador the seat
    // holds (allied) or does not (enemy), each hex once per list.
    virtual void hexModelsAdjacentWithAlliedPlayerCalculate(const model::player::PlayerModelPtr& playerModel,
                                                            const helper::AIConfig& aiConfig);
    // The site of a structure among the legal hexes less the reserved ones;
    // null for none or for a type that is neither monolith nor orbital.
    virtual HexModelPtr hexModelForBuildSpaceStructureType(
        const std::shared_ptr<model::structure::SpaceStructureType>& spaceStructureType,
        const HexList& reservedHexModels, const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);
    // The legal hex farthest from the enemy neighbours, the first on ties.
    virtual HexModelPtr hexModelForBuildMonolithFromHexModels(const HexList& hexModels,
                                                              const HexListPtr& enemyNeighbourHexModels,
                                                              const model::player::PlayerModelPtr& playerModel,
                                                              const helper::AIConfig& aiConfig);
    // Richest first, the galactic centre last, then by the distance
    // comparator (stable); the first.
    virtual HexModelPtr hexModelForBuildOrbitalFromHexModels(const HexList& hexModels,
                                                             const HexListPtr& enemyNeighbourHexModels,
                                                             const model::player::PlayerModelPtr& playerModel,
                                                             const helper::AIConfig& aiConfig);
    // Own sectors in board order free of other colours' ships (or holding
    // only ancients the seat may stand with) whose limit allows the type.
    virtual HexListPtr legalHexModelsForSpaceStructure(
        const std::shared_ptr<model::structure::SpaceStructureType>& spaceStructureType,
        const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);

    // The border lists as the last calculation left them.
    const HexList& hexModelsAdjacentWithAlliedPlayer() const noexcept { return *_alliedBorderHexModels; }
    const HexList& hexModelsAdjacentWithEnemyPlayer() const noexcept { return *_enemyBorderHexModels; }

private:
    void placeShips(const ShipInfos& ships, const Conditions& conditions, const model::player::PlayerModelPtr& player);
    void placeSpaceStructures(const StructureInfos& structures, const model::player::PlayerModelPtr& player);

    HexListPtr _alliedBorderHexModels = HexList::create();
    HexListPtr _enemyBorderHexModels = HexList::create();
};

using AIBuildStrategyPtr = std::shared_ptr<AIBuildStrategy>;

}  // namespace tavimore::logic::ai::strategies::action
