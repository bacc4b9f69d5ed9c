// The rules of movement, pinning, retreat and the ancients.
#include "tavimore/logic/StandardGameRules.h"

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
    return GameRulesNode::canPlayerStandWithAncientOnHexModel(playerColor, hexModel, gameModel);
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

bool StandardGameRules::canPlayerStandWithAncientOnSector(const Ptr<PlayerColor>& playerColor,
                                                          const Ptr<Sector>& sector, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canPlayerStandWithAncientOnSector(playerColor, sector, gameModel);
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
