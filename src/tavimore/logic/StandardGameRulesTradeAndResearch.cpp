// The rules of trade, research and the artifact key.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

void StandardGameRules::researchTechnologyWithIdx(int32_t technologyIdx, bool isFree,
                                                  const Ptr<PlayerColor>& playerColor,
                                                  const Ptr<GameModel>& gameModel) {
    GameRulesNode::researchTechnologyWithIdx(technologyIdx, isFree, playerColor, gameModel);
}

void StandardGameRules::tradeFromToResourceType(const Ptr<ResourceType>& sourceType, const Ptr<ResourceType>& destType,
                                                int32_t sourceCount, const Ptr<PlayerColor>& playerColor,
                                                const Ptr<GameModel>& gameModel) {
    GameRulesNode::tradeFromToResourceType(sourceType, destType, sourceCount, playerColor, gameModel);
}

int32_t StandardGameRules::packetsCountForArtifactKeyForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                    const Ptr<GameModel>& gameModel) {
    return GameRulesNode::packetsCountForArtifactKeyForPlayerColor(playerColor, gameModel);
}

int32_t StandardGameRules::packetSizeForArtifactKey() { return GameRulesNode::packetSizeForArtifactKey(); }

auto StandardGameRules::cheapestTechnologyIdxesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                              const Ptr<GameModel>& gameModel,
                                                              const ArrayListPtr& result) -> ArrayListPtr {
    return GameRulesNode::cheapestTechnologyIdxesForPlayerColor(playerColor, gameModel, result);
}

int32_t StandardGameRules::maximalResourcesToObtainByTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                                          const Ptr<PlayerColor>& playerColor,
                                                                          const Ptr<GameModel>& gameModel) {
    return GameRulesNode::maximalResourcesToObtainByTradeForResourceType(resourceType, playerColor, gameModel);
}

int32_t StandardGameRules::maximalResourcesFromTradeForResourceType(const Ptr<ResourceType>& resourceType,
                                                                    const Ptr<PlayerColor>& playerColor,
                                                                    const Ptr<GameModel>& gameModel) {
    return GameRulesNode::maximalResourcesFromTradeForResourceType(resourceType, playerColor, gameModel);
}

bool StandardGameRules::canResearchTechnology(const Ptr<Technology>& technology, bool isFree,
                                              const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canResearchTechnology(technology, isFree, playerColor, gameModel);
}

int32_t StandardGameRules::currentTechnologyCost(const Ptr<Technology>& technology, const Ptr<PlayerColor>& playerColor,
                                                 const Ptr<GameModel>& gameModel) {
    return GameRulesNode::currentTechnologyCost(technology, playerColor, gameModel);
}

auto StandardGameRules::cheapestTechnologiesForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                           const Ptr<GameModel>& gameModel,
                                                           const TypedListPtr<Technology>& result)
    -> TypedListPtr<Technology> {
    return GameRulesNode::cheapestTechnologiesForPlayerColor(playerColor, gameModel, result);
}

}  // namespace tavimore::logic
