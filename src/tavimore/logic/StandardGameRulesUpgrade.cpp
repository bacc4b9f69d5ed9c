// The rules of ship design upgrades.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

bool StandardGameRules::canUpgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart,
                                           int32_t shipPartIndexOnDesign, const Ptr<PlayerColor>& playerColor,
                                           const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canUpgradeShipType(shipType, shipPart, shipPartIndexOnDesign, playerColor, gameModel);
}

bool StandardGameRules::canUpgradeAnyShipType(const Ptr<ShipPart>& shipPart, const Ptr<PlayerColor>& playerColor,
                                              const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canUpgradeAnyShipType(shipPart, playerColor, gameModel);
}

bool StandardGameRules::canDowngradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                                             const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canDowngradeShipType(shipType, shipPartIndexOnDesign, playerColor, gameModel);
}

void StandardGameRules::upgradeShipType(const Ptr<ShipType>& shipType, const Ptr<ShipPart>& shipPart,
                                        int32_t shipPartIndexOnDesign, const Ptr<PlayerColor>& playerColor,
                                        const Ptr<GameModel>& gameModel) {
    GameRulesNode::upgradeShipType(shipType, shipPart, shipPartIndexOnDesign, playerColor, gameModel);
}

void StandardGameRules::downgradeShipType(const Ptr<ShipType>& shipType, int32_t shipPartIndexOnDesign,
                                          const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    GameRulesNode::downgradeShipType(shipType, shipPartIndexOnDesign, playerColor, gameModel);
}

bool StandardGameRules::checkShipDesignForShipType(const Ptr<ShipType>& shipType, const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel) {
    return GameRulesNode::checkShipDesignForShipType(shipType, playerColor, gameModel);
}

}  // namespace tavimore::logic
