// The rules of battle locations.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

auto StandardGameRules::orderedHexModelsWithBattle(const Ptr<GameModel>& gameModel,
                                                   const TypedListPtr<HexModel>& result) -> TypedListPtr<HexModel> {
    return GameRulesNode::orderedHexModelsWithBattle(gameModel, result);
}

bool StandardGameRules::isAnyCombatOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isAnyCombatOnHexModel(hexModel, gameModel);
}

}  // namespace tavimore::logic
