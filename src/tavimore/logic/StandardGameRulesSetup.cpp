// The rules of new-game and seat set-up.
#include "tavimore/logic/StandardGameRules.h"

#include "runtime/error/TypeError.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::logic {

namespace {

struct NewGameCounts {
    int32_t technologies;
    int32_t outerSectors;
};

// By number of player models; no game of another size has either.
NewGameCounts newGameCountsFor(const GameRulesNode::Ptr<GameRulesNode::GameModel>& gameModel) {
    static constexpr NewGameCounts kBySeats[] = {{12, 5}, {14, 10}, {16, 14}, {18, 16}, {20, 18}};
    if (!gameModel) {
        throw runtime::error::TypeError("Error #1009: Cannot access a property or method of a null object reference.");
    }
    const auto& players = gameModel->playerModels();
    int32_t seats = players ? players->size() : 0;
    return seats >= 2 && seats <= 6 ? kBySeats[seats - 2] : NewGameCounts{0, 0};
}

}  // namespace

int32_t StandardGameRules::countOfNewTechnologiesForNewGame(const Ptr<GameModel>& gameModel) {
    return newGameCountsFor(gameModel).technologies;
}

int32_t StandardGameRules::countOfOuterSectorsForNewGame(const Ptr<GameModel>& gameModel) {
    return newGameCountsFor(gameModel).outerSectors;
}

void StandardGameRules::setup(const Ptr<GameModel>& gameModel) { GameRulesNode::setup(gameModel); }

void StandardGameRules::setupPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& gameModel) {
    GameRulesNode::setupPlayerColor(color, gameModel);
}

}  // namespace tavimore::logic
