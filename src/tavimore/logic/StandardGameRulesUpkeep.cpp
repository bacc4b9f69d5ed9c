// The rules of upkeep and bankruptcy.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

int32_t StandardGameRules::moneyAfterUpkeepForPlayerModel(const Ptr<PlayerModel>& playerModel, int32_t influenceIndex,
                                                          const Ptr<GameModel>& gameModel) {
    return GameRulesNode::moneyAfterUpkeepForPlayerModel(playerModel, influenceIndex, gameModel);
}

int32_t StandardGameRules::influencesToRemoveForBankruptcy(const Ptr<PlayerModel>& playerModel,
                                                           const Ptr<GameModel>& gameModel) {
    return GameRulesNode::influencesToRemoveForBankruptcy(playerModel, gameModel);
}

void StandardGameRules::assignResourcesWithCount(int32_t count, const TypedList<ResourceType>& allowedResources,
                                                 ResourceCounts& assignedResources,
                                                 const Ptr<PlayerModel>& playerModel) {
    GameRulesNode::assignResourcesWithCount(count, allowedResources, assignedResources, playerModel);
}

auto StandardGameRules::sortHexesForBankruptcyWithHexModels(const TypedListPtr<HexModel>& hexModelsToSort,
                                                            const Ptr<GameModel>& gameModel) -> TypedListPtr<HexModel> {
    return GameRulesNode::sortHexesForBankruptcyWithHexModels(hexModelsToSort, gameModel);
}

}  // namespace tavimore::logic
