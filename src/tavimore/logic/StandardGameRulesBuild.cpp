// The rules of building ships and structures.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

void StandardGameRules::buildShip(const Ptr<ShipType>& shipType, int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                  const Ptr<GameModel>& gameModel) {
    GameRulesNode::buildShip(shipType, hexIndex, playerColor, gameModel);
}

void StandardGameRules::buildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                            const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    GameRulesNode::buildSpaceStructure(spaceStructureType, hexIndex, playerColor, gameModel);
}

auto StandardGameRules::hexesToBuildOnByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<GameModel>& gameModel,
                                                    const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    return GameRulesNode::hexesToBuildOnByPlayerColor(playerColor, gameModel, result);
}

bool StandardGameRules::checkLimitsForBuildShip(const Ptr<ShipType>& shipType, int32_t shipToBuildCount,
                                                const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::checkLimitsForBuildShip(shipType, shipToBuildCount, playerColor, gameModel);
}

bool StandardGameRules::canBuildShipOnHexIndex(const Ptr<ShipType>& shipType, int32_t hexIndex,
                                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canBuildShipOnHexIndex(shipType, hexIndex, playerColor, gameModel);
}

bool StandardGameRules::checkTechnologyRequirementsForBuildShip(const Ptr<ShipType>& shipType,
                                                                const Ptr<PlayerColor>& playerColor,
                                                                const Ptr<GameModel>& gameModel) {
    return GameRulesNode::checkTechnologyRequirementsForBuildShip(shipType, playerColor, gameModel);
}

bool StandardGameRules::checkTechnologyRequirementsForBuildSpaceStructure(
    const Ptr<SpaceStructureType>& spaceStructureType, const Ptr<PlayerColor>& playerColor,
    const Ptr<GameModel>& gameModel) {
    return GameRulesNode::checkTechnologyRequirementsForBuildSpaceStructure(spaceStructureType, playerColor, gameModel);
}

bool StandardGameRules::canBuildShips(const Ptr<ShipType>& shipType, int32_t shipsCount,
                                      const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canBuildShips(shipType, shipsCount, playerColor, gameModel);
}

bool StandardGameRules::canBuildSpaceStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canBuildSpaceStructure(spaceStructureType, hexIndex, playerColor, gameModel);
}

bool StandardGameRules::checkLimitsForStructure(const Ptr<SpaceStructureType>& spaceStructureType, int32_t hexIndex,
                                                const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::checkLimitsForStructure(spaceStructureType, hexIndex, playerColor, gameModel);
}

}  // namespace tavimore::logic
