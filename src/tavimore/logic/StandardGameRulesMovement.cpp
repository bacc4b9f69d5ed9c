// The rules of movement, pinning, retreat and the ancients.
#include "tavimore/logic/StandardGameRules.h"

#include <algorithm>

#include "orvik/collection/CollectionUtil.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/AncientAllySpeciesAbility.h"

namespace tavimore::logic {

auto StandardGameRules::destinationHexesForMoveShipType(const Ptr<ShipType>& shipType, int32_t moveFactor,
                                                        int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
                                                        const Ptr<GameModel>& gameModel,
                                                        const TypedListPtr<HexModel>& result)
    -> TypedListPtr<HexModel> {
    return GameRulesNode::destinationHexesForMoveShipType(shipType, moveFactor, sourceHexIndex, playerColor, gameModel,
                                                          result);
}

auto StandardGameRules::bestRouteToMoveShipType(const Ptr<ShipType>& shipType, int32_t startHexIdx, int32_t endHexIdx,
                                                const Ptr<PlayerColor>& playerColor,
                                                const TypedList<HexModel>& possibleHexes, bool nonallySectorsOnly,
                                                const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    return GameRulesNode::bestRouteToMoveShipType(shipType, startHexIdx, endHexIdx, playerColor, possibleHexes,
                                                  nonallySectorsOnly, gameModel);
}

void StandardGameRules::moveShipType(const Ptr<ShipType>& shipType, const TypedList<HexModel>& route,
                                     const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    GameRulesNode::moveShipType(shipType, route, playerColor, gameModel);
}

auto StandardGameRules::playersWithBreakAlliancesDuringMove(const TypedList<HexModel>& hexModels,
                                                            const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<GameModel>& gameModel,
                                                            const TypedListPtr<PlayerColor>& result)
    -> TypedListPtr<PlayerColor> {
    return GameRulesNode::playersWithBreakAlliancesDuringMove(hexModels, playerColor, gameModel, result);
}

void StandardGameRules::retreatShipType(const Ptr<ShipType>& shipType, int32_t sourceHexIndex, int32_t destHexIndex,
                                        const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    GameRulesNode::retreatShipType(shipType, sourceHexIndex, destHexIndex, playerColor, gameModel);
}

bool StandardGameRules::canPlayerStandWithAncientOnHexModel(const Ptr<PlayerColor>& playerColor,
                                                            const Ptr<HexModel>& hexModel,
                                                            const Ptr<GameModel>& gameModel) {
    return canPlayerStandWithAncientOnSector(playerColor, RulesSupport::present(hexModel).sector(), gameModel);
}

auto StandardGameRules::hexModelsToRetreatShipType(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel)
    -> TypedListPtr<HexModel> {
    return GameRulesNode::hexModelsToRetreatShipType(shipType, playerColor, hexModel, gameModel);
}

bool StandardGameRules::canMoveShipTypeFrom(const Ptr<ShipType>& shipType, int32_t sourceHexIndex,
                                            const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canMoveShipTypeFrom(shipType, sourceHexIndex, playerColor, gameModel);
}

namespace {

// The galactic centre's defence is the ancients' Dreadnought.
bool holdsCentreDefence(const GameRulesNode::Sector& sector) {
    return sector.shipsPerPlayerAndType(*GameRulesNode::PlayerColor::Ancient(),
                                        *GameRulesNode::ShipType::Dreadnought()) > 0;
}

// Whether the colour's species has the ancient-ally ability (the ancients themselves have none).
bool isAncientAlly(const GameRulesNode::Ptr<GameRulesNode::PlayerColor>& playerColor,
                   const GameRulesNode::GameModel& gameModel) {
    RulesSupport::present(playerColor);
    auto profile = std::dynamic_pointer_cast<model::species::PlayerSpeciesProfile>(
        gameModel.speciesProfileForPlayerColor(playerColor));
    if (!profile || !profile->speciesAbilities()) return false;
    return orvik::collection::CollectionUtil::findObjectOfClass<model::speciesability::AncientAllySpeciesAbility>(
               *profile->speciesAbilities()) != nullptr;
}

}  // namespace

bool StandardGameRules::canPlayerStandWithAncientOnSector(const Ptr<PlayerColor>& playerColor,
                                                          const Ptr<Sector>& sector, const Ptr<GameModel>& gameModel) {
    if (!isAncientAlly(playerColor, RulesSupport::present(gameModel))) return false;
    const Sector& tile = RulesSupport::present(sector);
    return tile.allShipsPerPlayer(*PlayerColor::Ancient()) > 0 && !holdsCentreDefence(tile);
}

int32_t StandardGameRules::pinnedShipsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                                     const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const Sector& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    const PlayerColor& color = RulesSupport::present(playerColor);
    int32_t own = sector.allShipsPerPlayer(color);
    if (holdsCentreDefence(sector)) return own;
    bool ancientAlly = isAncientAlly(playerColor, model);
    int32_t others = 0;
    for (const auto& other : PlayerColor::all()) {
        if (other == playerColor || (ancientAlly && other == PlayerColor::Ancient())) continue;
        others += sector.allShipsPerPlayer(*other);
    }
    return std::min(others, own);
}

bool StandardGameRules::isAllShipsPinnedForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                       const Ptr<HexModel>& hexModel,
                                                       const Ptr<GameModel>& gameModel) {
    // No ships at all counts as all pinned.
    return pinnedShipsForPlayerColor(playerColor, hexModel, gameModel) ==
           RulesSupport::present(RulesSupport::present(hexModel).sector()).allShipsPerPlayer(
               RulesSupport::present(playerColor));
}

auto StandardGameRules::hexModelsWithAncientForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                           bool isIncludedStandWithAncients,
                                                           const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    return GameRulesNode::hexModelsWithAncientForPlayerColor(playerColor, isIncludedStandWithAncients, gameModel);
}

auto StandardGameRules::destinationHexesWithIgnorePinnedRuleForMoveShipType(
    const Ptr<ShipType>& shipType, int32_t moveFactor, int32_t sourceHexIndex, const Ptr<PlayerColor>& playerColor,
    const Ptr<GameModel>& gameModel, const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    return GameRulesNode::destinationHexesWithIgnorePinnedRuleForMoveShipType(shipType, moveFactor, sourceHexIndex,
                                                                              playerColor, gameModel, result);
}

auto StandardGameRules::bestRouteWithIgnorePinnedRuleToMoveShipType(
    const Ptr<ShipType>& shipType, int32_t startHexIdx, int32_t endHexIdx, const Ptr<PlayerColor>& playerColor,
    const TypedList<HexModel>& possibleHexes, const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    return GameRulesNode::bestRouteWithIgnorePinnedRuleToMoveShipType(shipType, startHexIdx, endHexIdx, playerColor,
                                                                      possibleHexes, gameModel);
}

}  // namespace tavimore::logic
