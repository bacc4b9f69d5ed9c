// The rules of combat dice, hits and destruction.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

int32_t StandardGameRules::roll6DieWithLogicRandom(Random& random, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::roll6DieWithLogicRandom(random, gameModel);
}

bool StandardGameRules::isHexModelWithEasyPopulationDestruction(const Ptr<HexModel>& hexModel,
                                                                const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isHexModelWithEasyPopulationDestruction(hexModel, gameModel);
}

void StandardGameRules::destroySectorOnHexModel(const Ptr<HexModel>& hexModel, int32_t& populationPlacesToResolve,
                                                int32_t& orbitalsToResolve, const Ptr<GameModel>& gameModel) {
    GameRulesNode::destroySectorOnHexModel(hexModel, populationPlacesToResolve, orbitalsToResolve, gameModel);
}

void StandardGameRules::destroyShips(const Ptr<ShipType>& shipType, int32_t count, const Ptr<HexModel>& hexModel,
                                     const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    GameRulesNode::destroyShips(shipType, count, hexModel, playerColor, gameModel);
}

bool StandardGameRules::isHit(const Ptr<Hit>& hit, const Ptr<Ship>& destinationShip, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isHit(hit, destinationShip, gameModel);
}

bool StandardGameRules::isPlanetHit(const Ptr<Hit>& hit, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isPlanetHit(hit, gameModel);
}

bool StandardGameRules::canAttackPlanetsOnHexModel(const Ptr<HexModel>& hexModel) {
    return GameRulesNode::canAttackPlanetsOnHexModel(hexModel);
}

bool StandardGameRules::isAnyShipCanAttackPlanetForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                               const Ptr<HexModel>& hexModel,
                                                               const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isAnyShipCanAttackPlanetForPlayerColor(playerColor, hexModel, gameModel);
}

}  // namespace tavimore::logic
