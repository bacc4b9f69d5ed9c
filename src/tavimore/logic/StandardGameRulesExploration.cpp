// The rules of exploration and discovery.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

bool StandardGameRules::canExploreFromHexModel(const Ptr<HexModel>& hexModel, const Ptr<HexDirection>& hexDirection,
                                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canExploreFromHexModel(hexModel, hexDirection, playerColor, gameModel);
}

auto StandardGameRules::sectorToExploreForHexIndex(int32_t hexIndex, const Ptr<GameModel>& gameModel) -> Ptr<Sector> {
    return GameRulesNode::sectorToExploreForHexIndex(hexIndex, gameModel);
}

void StandardGameRules::exploreSector(const Ptr<Sector>& sector, int32_t hexIndex,
                                      const Ptr<HexDirection>& hexDirection, const Ptr<GameModel>& gameModel) {
    GameRulesNode::exploreSector(sector, hexIndex, hexDirection, gameModel);
}

bool StandardGameRules::isConnectionWithSector(const Ptr<Sector>& sector, const Ptr<HexDirection>& hexDirection,
                                               const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isConnectionWithSector(sector, hexDirection, playerColor, gameModel);
}

auto StandardGameRules::hexModelsToExploreFromHexModel(const Ptr<HexModel>& hexModel,
                                                       const Ptr<PlayerColor>& playerColor,
                                                       const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    return GameRulesNode::hexModelsToExploreFromHexModel(hexModel, playerColor, gameModel);
}

void StandardGameRules::cancelExploreSector(const Ptr<Sector>& sector, int32_t hexIndex,
                                            const Ptr<GameModel>& gameModel) {
    GameRulesNode::cancelExploreSector(sector, hexIndex, gameModel);
}

bool StandardGameRules::canPlayerDiscover(const Ptr<PlayerColor>& playerColor, const Ptr<HexModel>& hexModel,
                                          const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canPlayerDiscover(playerColor, hexModel, gameModel);
}

auto StandardGameRules::sectorsToExploreForHexIndex(int32_t hexIndex, int32_t sectorsCount,
                                                    const Ptr<GameModel>& gameModel, const TypedListPtr<Sector>& result)
    -> TypedListPtr<Sector> {
    return GameRulesNode::sectorsToExploreForHexIndex(hexIndex, sectorsCount, gameModel, result);
}

}  // namespace tavimore::logic
