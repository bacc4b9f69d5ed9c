// The rules of influence, take control and colonization.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

void StandardGameRules::influenceSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                        const Ptr<GameModel>& gameModel) {
    GameRulesNode::influenceSector(hexIndex, playerColor, gameModel);
}

void StandardGameRules::removeInfluenceSector(int32_t hexIndex, int32_t& populationPlacesToResolve,
                                              int32_t& orbitalsToResolve, const Ptr<PlayerColor>& playerColor,
                                              const Ptr<GameModel>& gameModel) {
    GameRulesNode::removeInfluenceSector(hexIndex, populationPlacesToResolve, orbitalsToResolve, playerColor,
                                         gameModel);
}

void StandardGameRules::colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                                 const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                                 const Ptr<GameModel>& gameModel) {
    GameRulesNode::colonize(hexIndex, planetIndex, populationPlaceIndex, resourceType, playerColor, gameModel);
}

bool StandardGameRules::canInfluenceSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                           const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canInfluenceSector(hexIndex, playerColor, gameModel);
}

void StandardGameRules::takeControlSector(int32_t hexIndex, const Ptr<PlayerColor>& playerColor,
                                          const Ptr<GameModel>& gameModel) {
    GameRulesNode::takeControlSector(hexIndex, playerColor, gameModel);
}

auto StandardGameRules::hexesToTakeControl(const Ptr<GameModel>& gameModel, const TypedListPtr<HexModel>& result)
    -> TypedListPtr<HexModel> {
    return GameRulesNode::hexesToTakeControl(gameModel, result);
}

auto StandardGameRules::hexesToInfluenceByPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                      const Ptr<GameModel>& gameModel,
                                                      const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    return GameRulesNode::hexesToInfluenceByPlayerColor(playerColor, gameModel, result);
}

bool StandardGameRules::canColonizeHexIndex(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                                            const Ptr<ResourceType>& resourceType, const Ptr<PlayerColor>& playerColor,
                                            const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canColonizeHexIndex(hexIndex, planetIndex, populationPlaceIndex, resourceType, playerColor,
                                              gameModel);
}

}  // namespace tavimore::logic
