// The rules of diplomacy.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

bool StandardGameRules::canFormDiplomaticRelationsWithAnyPlayer(const Ptr<PlayerColor>& fromPlayerColor,
                                                                const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canFormDiplomaticRelationsWithAnyPlayer(fromPlayerColor, gameModel);
}

bool StandardGameRules::canFormDiplomaticRelations(const Ptr<PlayerColor>& fromPlayerColor,
                                                   const Ptr<PlayerColor>& toPlayerColor,
                                                   const Ptr<GameModel>& gameModel) {
    return GameRulesNode::canFormDiplomaticRelations(fromPlayerColor, toPlayerColor, gameModel);
}

void StandardGameRules::formAlliance(const Ptr<PlayerColor>& fromPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                                     const Ptr<ResourceType>& fromResourceType, const Ptr<ResourceType>& toResourceType,
                                     Random& logicRandom, const Ptr<GameModel>& gameModel) {
    GameRulesNode::formAlliance(fromPlayerColor, toPlayerColor, fromResourceType, toResourceType, logicRandom,
                                gameModel);
}

void StandardGameRules::breakAlliance(const Ptr<PlayerColor>& traitorPlayerColor, const Ptr<PlayerColor>& toPlayerColor,
                                      const Ptr<GameModel>& gameModel) {
    GameRulesNode::breakAlliance(traitorPlayerColor, toPlayerColor, gameModel);
}

bool StandardGameRules::isDiplomacyAvailableForGameMode(const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isDiplomacyAvailableForGameMode(gameModel);
}

auto StandardGameRules::possiblePlayerColorsToAlliance(const Ptr<PlayerColor>& playerColor,
                                                       const Ptr<GameModel>& gameModel,
                                                       const TypedListPtr<PlayerColor>& result)
    -> TypedListPtr<PlayerColor> {
    return GameRulesNode::possiblePlayerColorsToAlliance(playerColor, gameModel, result);
}

}  // namespace tavimore::logic
