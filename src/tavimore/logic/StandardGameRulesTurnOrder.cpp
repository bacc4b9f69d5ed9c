// The rules of turn order and action lists.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

auto StandardGameRules::actionsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
                                              const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    return GameRulesNode::actionsForPlayerColor(playerColor, gameModel, result);
}

auto StandardGameRules::coreActionsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
                                                  const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    return GameRulesNode::coreActionsForPlayerColor(playerColor, gameModel, result);
}

void StandardGameRules::passForPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel) {
    GameRulesNode::passForPlayerColor(color, gameModel);
}

void StandardGameRules::performActionWithInfluence(const Ptr<PlayerColor>& playerColor,
                                                   const Ptr<GameModel>& gameModel) {
    GameRulesNode::performActionWithInfluence(playerColor, gameModel);
}

void StandardGameRules::refreshColonistShips(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    GameRulesNode::refreshColonistShips(playerColor, gameModel);
}

void StandardGameRules::refreshActionsWithInfluence(const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<GameModel>& gameModel) {
    GameRulesNode::refreshActionsWithInfluence(playerColor, gameModel);
}

auto StandardGameRules::nextPlayerColorForColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel)
    -> Ptr<PlayerColor> {
    return GameRulesNode::nextPlayerColorForColor(color, gameModel);
}

auto StandardGameRules::upkeepActionsForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                    const Ptr<GameModel>& gameModel,
                                                    const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    return GameRulesNode::upkeepActionsForPlayerColor(playerColor, gameModel, result);
}

auto StandardGameRules::reactionsForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
                                                const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    return GameRulesNode::reactionsForPlayerColor(playerColor, gameModel, result);
}

auto StandardGameRules::actionsPoolForPlayerColor(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel,
                                                  const TypedListPtr<ActionSpeciesAbility>& result)
    -> TypedListPtr<ActionSpeciesAbility> {
    return GameRulesNode::actionsPoolForPlayerColor(playerColor, gameModel, result);
}

}  // namespace tavimore::logic
