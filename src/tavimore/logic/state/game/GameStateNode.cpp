/*
 * Drives a whole game by pushing one state per call of execute. Each call either pushes the
 * set-up, pushes the next phase's state or returns for good, and two flags and a position in the
 * phase list carry the progress between calls. The phase is chosen first, then written to the
 * model, then turned into a state.
 */
#include "tavimore/logic/state/game/GameStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/state/game/BeginTurnStateNode.h"
#include "tavimore/logic/state/game/EndGameStateNode.h"
#include "tavimore/logic/state/game/EndTurnStateNode.h"
#include "tavimore/logic/state/game/InitialSetupStateNode.h"
#include "tavimore/logic/state/game/phase/MainActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/MainCleanupPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/MainUpkeepPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"

namespace tavimore::logic::state::game {

using model::GamePhaseType;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(GameStateNode, "com.veltrane.logic.state.game::GameStateNode", AbstractStateNode)

GameStateNode::GameStateNode(std::string name)
    : AbstractStateNode(std::move(name)), _gamePhases(GamePhaseType::all()) {}

GameStateNode::~GameStateNode() = default;

runtime::Value GameStateNode::execute() {
    // The flag is set before the push, so the call made after the set-up returns goes on to the
    // phases.
    if (!_setupDone) {
        _setupDone = true;
        return pushStateResult(Node::create<InitialSetupStateNode>());
    }
    // Set when EndGame was picked, so this is reached on the call after the scoring state has
    // returned.
    if (_endGameDone) return previousStateResult();
    auto gameModel = requireGameModel();
    GamePhaseTypePtr phase = nextGamePhase();
    gameModel->setGamePhase(phase);
    return pushStateResult(stateForGamePhase(phase));
}

GameStateNode::GamePhaseTypePtr GameStateNode::takeNextEntry() {
    // The wrap happens on the next call, not on the last entry: with seven phases the position
    // rests at 7 after EndGame, then goes back to 0.
    if (_gamePhaseIterator >= _gamePhases.size()) _gamePhaseIterator = 0;
    return _gamePhases[_gamePhaseIterator++];
}

GameStateNode::GamePhaseTypePtr GameStateNode::nextGamePhase() {
    GamePhaseTypePtr phase = takeNextEntry();
    // The rules are asked only when EndGame comes up, so once a round. In an unfinished game
    // EndGame is taken from position 6, and the second take wraps and gives BeginTurn from
    // position 0.
    if (phase == GamePhaseType::EndGame() && !requireGameRules()->isGameFinished(requireGameModel())) {
        phase = takeNextEntry();
    }
    if (phase == GamePhaseType::EndGame()) _endGameDone = true;
    return phase;
}

quandrel::arbiter::state::StateNodePtr GameStateNode::stateForGamePhase(const GamePhaseTypePtr& gamePhase) {
    // Phases are compared by pointer, so the model's shared phase objects must be passed, not
    // equal copies.
    if (gamePhase == GamePhaseType::BeginTurn()) return Node::create<BeginTurnStateNode>();
    if (gamePhase == GamePhaseType::Action()) return Node::create<phase::MainActionPhaseStateNode>();
    if (gamePhase == GamePhaseType::Combat()) {
        auto combat = Node::create<phase::combat::CombatPhaseStateNode>();
        // Combat is the one phase state that needs this extra call, made before it is handed over
        // for the push.
        combat->initialize();
        return combat;
    }
    if (gamePhase == GamePhaseType::Upkeep()) return Node::create<phase::MainUpkeepPhaseStateNode>();
    if (gamePhase == GamePhaseType::CleanUp()) return Node::create<phase::MainCleanupPhaseStateNode>();
    if (gamePhase == GamePhaseType::EndTurn()) return Node::create<EndTurnStateNode>();
    if (gamePhase == GamePhaseType::EndGame()) return Node::create<EndGameStateNode>();
    // A null phase matches no test above and ends here too, named "null" in the message.
    throw runtime::error::IllegalOperationError("no state for the game phase " +
                                                (gamePhase ? gamePhase->toString() : std::string("null")) +
                                                " in this build");
}

}  // namespace tavimore::logic::state::game
