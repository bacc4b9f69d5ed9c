// The outer cycle of a game on a rules node that records what the states
// ask of it, with stand-in states for the phases whose states are not
// under test here.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/state/AbstractStateNode.h"
#include "tavimore/logic/state/game/GameOverStateNode.h"
#include "tavimore/logic/state/game/GameStateNode.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"

using logic_test_support::TestGame;
using quandrel::core::Node;
using tavimore::model::GameModelNode;
using tavimore::model::GamePhaseType;
using tavimore::model::PlayerColor;

namespace logic_test_support {

using Log = std::vector<std::string>;

// A phase that has not been set yet reads as "unset", so a call made during the set-up is logged
// with "unset 0" and one made in the first Action phase with "Action 0". The tests compare whole
// log lines, so a change of format here has to be made in their expected strings too.
std::string phaseAndRound(const GameModelNode& model) {
    return (model.gamePhase() ? model.gamePhase()->toString() : std::string("unset")) + " " +
           std::to_string(model.currentRound());
}

// Notes every call of the cycle's rules, with the phase and round it saw.
class RecordingRules : public tavimore::logic::StandardGameRules {
    ORVIK_CLASS(RecordingRules)
public:
    explicit RecordingRules(std::shared_ptr<Log> log = std::make_shared<Log>())
        : StandardGameRules("GameRules"), log(std::move(log)) {}

    // Like the other recording overrides, this one does not call StandardGameRules, so the step
    // leaves its line in the log and the model stays as it was.
    void setupPlayerColor(const Ptr<PlayerColor>& color, const Ptr<GameModel>& model) override {
        log->push_back("setupPlayerColor " + color->toString() + " " + phaseAndRound(*model));
    }
    void setup(const Ptr<GameModel>& model) override { log->push_back("setup " + phaseAndRound(*model)); }
    void cleanUpAfterTurn(const Ptr<GameModel>& model) override {
        log->push_back("cleanUpAfterTurn " + phaseAndRound(*model));
    }
    // This is the one override that decides something, and it leaves no log line. The round has to
    // exceed the maximum: with a maximal round of 8, round 8 is still played and the game is
    // finished once the counter stands at 9. A player order of fewer than two colours finishes it
    // at any round.
    bool isGameFinished(const Ptr<GameModel>& model) override {
        return model->currentRound() > model->maximalRound() || model->playerOrder()->size() < 2;
    }
    // The spelling has to match the virtual method of the base class, or the override no longer
    // compiles.
    void calculateteVictoryPointsOnEndGame(const Ptr<GameModel>& model) override {
        log->push_back("calculateteVictoryPointsOnEndGame " + phaseAndRound(*model));
    }
    void finishGameForPlayerModel(const Ptr<PlayerColor>& color, const Ptr<GameModel>& model) override {
        log->push_back("finishGameForPlayerModel " + color->toString() + " " + phaseAndRound(*model));
    }

    std::shared_ptr<Log> log;
};

ORVIK_DEFINE_CLASS(RecordingRules, "tests.logic::RecordingRules", tavimore::logic::StandardGameRules)

// Stands in for a phase: notes the phase and round, runs a test hook, returns.
class StubPhaseState : public tavimore::logic::state::AbstractStateNode {
    ORVIK_CLASS(StubPhaseState)
public:
    using Hook = std::function<void(GameModelNode&)>;
    // execute() writes to the log without testing it, so a state that is going to run needs one.
    // The hook may stay empty.
    explicit StubPhaseState(std::shared_ptr<Log> log = nullptr, Hook hook = nullptr)
        : AbstractStateNode("StubPhaseState"), _log(std::move(log)), _hook(std::move(hook)) {}

    runtime::Value execute() override {
        auto model = requireGameModel();
        // The line is written before the hook runs, so it shows the phase and round as the cycle
        // set them, whatever the hook then does to the model.
        _log->push_back("stub " + phaseAndRound(*model));
        if (_hook) _hook(*model);
        return previousStateResult();
    }

private:
    std::shared_ptr<Log> _log;
    Hook _hook;
};

ORVIK_DEFINE_CLASS(StubPhaseState, "tests.logic::StubPhaseState", tavimore::logic::state::AbstractStateNode)

// The game state with stand-ins for the Action, Combat, Upkeep and CleanUp phases.
class StubbedGameStateNode : public tavimore::logic::state::game::GameStateNode {
    ORVIK_CLASS(StubbedGameStateNode)
public:
    explicit StubbedGameStateNode(std::shared_ptr<Log> log = nullptr, StubPhaseState::Hook actionHook = nullptr)
        : _log(std::move(log)), _actionHook(std::move(actionHook)) {}

protected:
    // Phases not named here get the real state from GameStateNode. That is how the
    // cleanUpAfterTurn line of BeginTurn and the scoring line of EndGame come from the real states
    // calling the recording rules.
    quandrel::arbiter::state::StateNodePtr stateForGamePhase(const GamePhaseTypePtr& phase) override {
        if (phase == GamePhaseType::Action()) return Node::create<StubPhaseState>(_log, _actionHook);
        if (phase == GamePhaseType::Combat() || phase == GamePhaseType::Upkeep() || phase == GamePhaseType::CleanUp()) {
            return Node::create<StubPhaseState>(_log);
        }
        return GameStateNode::stateForGamePhase(phase);
    }

private:
    std::shared_ptr<Log> _log;
    StubPhaseState::Hook _actionHook;
};

ORVIK_DEFINE_CLASS(StubbedGameStateNode, "tests.logic::StubbedGameStateNode",
                   tavimore::logic::state::game::GameStateNode)

}  // namespace logic_test_support

using logic_test_support::Log;
using logic_test_support::RecordingRules;
using logic_test_support::StubbedGameStateNode;

namespace {

// The log must stay declared before the game: members are initialised in the order of their
// declaration, and the game's initialiser hands the log to the rules.
struct CycleGame {
    std::shared_ptr<Log> log = std::make_shared<Log>();
    TestGame game{game_model_test_support::firstSeats(2), 12345, Node::create<RecordingRules>(log)};
};

Log roundEntries(int32_t round) {
    std::string r = std::to_string(round);
    return {"cleanUpAfterTurn BeginTurn " + r, "stub Action " + r, "stub Combat " + r, "stub Upkeep " + r,
            "stub CleanUp " + r};
}

}  // namespace

// The whole log is compared, so an extra, missing or misplaced call fails the test. It holds 3
// set-up lines, 9 rounds of 5 lines and 1 scoring line, 49 in all.
TEST(GameStateNode, RunsTheSetUpOnceThenNineRoundsOfSixPhasesThenTheFinalScoring) {
    CycleGame cycle;
    auto gameState = Node::create<StubbedGameStateNode>(cycle.log);
    cycle.game.run(gameState);

    Log expected{"setupPlayerColor First unset 0", "setupPlayerColor Second unset 0", "setup unset 0"};
    for (int32_t round = 0; round <= 8; ++round) {
        for (const std::string& entry : roundEntries(round)) expected.push_back(entry);
    }
    // The counter has already moved past the last played round, 8, when the final scoring runs,
    // hence 9.
    expected.push_back("calculateteVictoryPointsOnEndGame EndGame 9");
    EXPECT_EQ(*cycle.log, expected);

    // The run has ended with the bottom state; the model keeps the last phase.
    EXPECT_EQ(cycle.game.states->nodeCount(), 0);
    EXPECT_EQ(cycle.game.model->gamePhase(), GamePhaseType::EndGame());
    EXPECT_EQ(cycle.game.model->currentRound(), 9);
    // The test's own pointer keeps the state alive after the run, so its flags can still be read.
    EXPECT_TRUE(gameState->setupDone());
    EXPECT_TRUE(gameState->endGameDone());
}

TEST(GameStateNode, EndsAfterTheRoundInWhichFewerThanTwoColoursAreLeft) {
    CycleGame cycle;
    // The hook is called in each round's Action phase, and the test on the round limits the
    // removal to round 2. One colour is then left, which makes isGameFinished() true through the
    // size of the player order, long before the maximal round.
    auto dropSecondInRoundTwo = [](GameModelNode& model) {
        if (model.currentRound() == 2) model.removePlayerColorFromPlayerOrder(PlayerColor::Second());
    };
    cycle.game.run(Node::create<StubbedGameStateNode>(cycle.log, dropSecondInRoundTwo));

    Log expected{"setupPlayerColor First unset 0", "setupPlayerColor Second unset 0", "setup unset 0"};
    for (int32_t round = 0; round <= 2; ++round) {
        for (const std::string& entry : roundEntries(round)) expected.push_back(entry);
    }
    // The round in progress is finished before the final scoring.
    expected.push_back("calculateteVictoryPointsOnEndGame EndGame 3");
    EXPECT_EQ(*cycle.log, expected);
}

// The state runs alone, without a game state beneath it, so no phase has been set and the line
// reads "unset 0". The comparison also shows that no other recorded rule is called.
TEST(GameOverStateNode, EliminatesItsColourThroughTheRules) {
    CycleGame cycle;
    auto over = Node::create<tavimore::logic::state::game::GameOverStateNode>(PlayerColor::Second());
    EXPECT_EQ(over->playerColor(), PlayerColor::Second());
    EXPECT_EQ(over->name(), "GameOverStateNode");
    cycle.game.run(over);
    EXPECT_EQ(*cycle.log, (Log{"finishGameForPlayerModel Second unset 0"}));
}
