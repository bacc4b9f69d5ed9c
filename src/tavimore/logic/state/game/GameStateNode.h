#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model {
class GamePhaseType;
}

namespace tavimore::logic::state::game {

// The bottom state of a game: it runs the set-up once, then the phases
// BeginTurn, Action, Combat, Upkeep, CleanUp and EndTurn round after round,
// and EndGame once when the rules say the game is finished after an EndTurn;
// after that it returns, which ends the run (the screens take the switch
// from this state to no state as the end of the game).
//
// The model's `gamePhase` is set before a phase's state is pushed and keeps
// its value until the next phase is chosen; during the set-up it is unset.
class GameStateNode : public AbstractStateNode {
    ORVIK_CLASS(GameStateNode)
public:
    using GamePhaseTypePtr = std::shared_ptr<model::GamePhaseType>;

    explicit GameStateNode(std::string name = "GameStateNode");
    ~GameStateNode() override;

    runtime::Value execute() override;

    bool setupDone() const noexcept { return _setupDone; }
    bool endGameDone() const noexcept { return _endGameDone; }

protected:
    // The phase after the one handed out last, wrapping from EndGame to
    // BeginTurn; EndGame is skipped unless the rules find the game finished,
    // and handing it out marks the end.
    virtual GamePhaseTypePtr nextGamePhase();
    // A new state for the phase; subclasses (tests) may give their own.
    virtual quandrel::arbiter::state::StateNodePtr stateForGamePhase(const GamePhaseTypePtr& gamePhase);

private:
    GamePhaseTypePtr takeNextEntry();

    bool _setupDone = false;
    bool _endGameDone = false;
    std::vector<GamePhaseTypePtr> _gamePhases;
    // Position of the next entry in _gamePhases; reaching the end starts over.
    size_t _gamePhaseIterator = 0;
};

using GameStateNodePtr = std::shared_ptr<GameStateNode>;

}  // namespace tavimore::logic::state::game
