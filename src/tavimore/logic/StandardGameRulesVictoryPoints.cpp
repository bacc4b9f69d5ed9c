// The rules of victory points and final places.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

void StandardGameRules::calculateteVictoryPointsOnEndGame(const Ptr<GameModel>& gameModel) {
    GameRulesNode::calculateteVictoryPointsOnEndGame(gameModel);
}

int32_t StandardGameRules::victoryPointsOnEndGameForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                const Ptr<GameModel>& gameModel) {
    return GameRulesNode::victoryPointsOnEndGameForPlayerColor(playerColor, gameModel);
}

std::array<int32_t, 2> StandardGameRules::victoryPointsRangeForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                                           const Ptr<GameModel>& gameModel) {
    return GameRulesNode::victoryPointsRangeForPlayerColor(playerColor, gameModel);
}

auto StandardGameRules::placesByPlayerColorsOnGameEnd(const Ptr<GameModel>& gameModel) -> PlacesByColorPtr {
    return GameRulesNode::placesByPlayerColorsOnGameEnd(gameModel);
}

}  // namespace tavimore::logic
