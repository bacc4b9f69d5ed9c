// The rules of clean-up and end of game.
#include "tavimore/logic/StandardGameRules.h"

namespace tavimore::logic {

void StandardGameRules::cleanUpAfterTurn(const Ptr<GameModel>& gameModel) {
    GameRulesNode::cleanUpAfterTurn(gameModel);
}

bool StandardGameRules::isGameFinished(const Ptr<GameModel>& gameModel) {
    return GameRulesNode::isGameFinished(gameModel);
}

void StandardGameRules::finishGameForPlayerModel(const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    GameRulesNode::finishGameForPlayerModel(playerColor, gameModel);
}

int32_t StandardGameRules::countOfNewTechnologiesForCleanupPhase(const Ptr<GameModel>& gameModel) {
    return GameRulesNode::countOfNewTechnologiesForCleanupPhase(gameModel);
}

void StandardGameRules::refreshResearchTrack(int32_t countOfNewTechnologies, const Ptr<GameModel>& gameModel) {
    GameRulesNode::refreshResearchTrack(countOfNewTechnologies, gameModel);
}

}  // namespace tavimore::logic
