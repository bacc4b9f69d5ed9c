#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "tavimore/concurrency/ConcurrencyProviderNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/ai/seats/AIPlayerNode.h"
#include "tavimore/logic/state/game/GameStateNode.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/player/AICharacter.h"

namespace logic_test_support {

// A whole game of computer seats on the stand-in root, recorded as the local
// root records it (every seat in a playback proxy), with the root's
// "ConcurrencyProvider" and one ship set factory and one upgrade schedule
// factory shared by its seats; the technology deck without plasma missiles,
// as in RandomGame.
//
// In place the synchronous arbiter runs the game, and it refuses any pause;
// with the worker the asynchronous arbiter runs it on scene steps while the
// main thread's notices are delivered. Each computation's time (the model
// copy and the decision) is kept for the in-place provider.
class AIGame {
public:
    struct Seat {
        std::shared_ptr<tavimore::model::PlayerColor> color;
        std::string species;
        std::shared_ptr<tavimore::model::player::AICharacter> character;
    };

    AIGame(const std::vector<Seat>& seats, double seed, bool worker);
    ~AIGame();

    // Runs the game until the arbiter has nothing left to do, or until the
    // first answer given after the last round set (a plain error when a
    // worker game stays paused for five minutes).
    void play();
    // A shorter game: it stops after the round (0: the whole game).
    void setLastRound(int32_t round) noexcept { _lastRound = round; }
    // Puts every answer through the library's answer check before the state
    // applies it, and keeps what the check finds.
    void setCheckAnswers(bool check) noexcept { _checkAnswers = check; }
    // In place: the model is copied for each decision through an object
    // stream document rather than directly (for comparing their costs).
    void setStreamCopy(bool stream);
    // "answer <n> of <seat>: <fault> in <answer>", in order.
    const std::vector<std::string>& answerFaults() const noexcept { return _answerFaults; }

    std::string log() const { return recorder->encodeRecordedRequests(); }
    bool isOver() const { return states->stateCount() == 0 && gameState && gameState->endGameDone(); }
    int32_t answers() const { return recorder->requestCount(); }
    // Finished events of the provider, and "paused - resuming" lines.
    int32_t computations() const noexcept { return _computations; }
    int32_t resumes() const noexcept { return _resumes; }
    // The seats' other trace lines about their answers (fallbacks, stale heads).
    const std::vector<std::string>& seatLines() const noexcept { return _seatLines; }
    // Seconds per in-place computation, in order.
    const std::vector<double>& decisionSeconds() const noexcept;
    // The final place of each seat in colour order, 0 for a seat without one.
    std::vector<int32_t> places() const;

    game_model_test_support::Factories factories;
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<TestGameRootNode> root;
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states;
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players;
    std::shared_ptr<tavimore::logic::player::TavimoreRequestRecorderNode> recorder;
    std::shared_ptr<tavimore::concurrency::ConcurrencyProviderNode> provider;
    std::shared_ptr<quandrel::arbiter::ArbiterNode> arbiter;
    tavimore::model::GameModelNodePtr model;
    std::shared_ptr<tavimore::logic::state::game::GameStateNode> gameState;
    std::vector<std::shared_ptr<tavimore::logic::ai::seats::AIPlayerNode>> seats;

private:
    void runWorkerGame();

    bool _worker;
    int32_t _lastRound = 0;
    bool _checkAnswers = false;
    std::shared_ptr<quandrel::arbiter::request::Request> _asked;
    std::vector<std::string> _answerFaults;
    int32_t _computations = 0;
    int32_t _resumes = 0;
    std::vector<std::string> _seatLines;
};

}  // namespace logic_test_support
