// A game whose seats are wrapped as under the local root: answers are
// recorded under the seats' names, and a fresh game replays them without
// asking the seats.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/support/QuestionsState.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/logic/support/TraceLines.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

using logic_test_support::QuestionsState;
using quandrel::arbiter::request::Request;
using quandrel::core::Node;
using tavimore::logic::player::TavimorePlayerNode;
using tavimore::logic::player::TavimoreRequestPlaybackProxyNode;
using tavimore::logic::player::TavimoreRequestRecorderNode;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::combat::BattleRetreatRequest;
using tavimore::logic::request::discovery::DiscoveryRequest;
using tavimore::model::PlayerColor;

namespace {

// Answers every request as it stands, its choice set to 0, and counts.
class AnsweringSeat : public TavimorePlayerNode {
    ORVIK_CLASS(AnsweringSeat)
public:
    AnsweringSeat(std::shared_ptr<tavimore::model::player::PlayerModel> player, std::string name)
        : TavimorePlayerNode(std::move(player), std::move(name)) {}
    // Hands back the very request it was given, wrapped as a processed response, so the answer
    // that gets logged is the question object itself with its fields filled in. An action choice
    // gets index 0 first; the replay test looks for that value after its trip through the encoded
    // log.
    runtime::Value processRequest() override {
        // Counts only the requests that reach the seat. Answers taken from the log or given by the
        // automatic proxy in front of it leave the number as it is, and the tests use this to tell
        // who answered.
        ++asked;
        if (auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(request())) choice->setChoseActionIndex(0);
        return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(request()));
    }
    int asked = 0;
};
ORVIK_DEFINE_CLASS(AnsweringSeat, "tests.roots::AnsweringSeat", TavimorePlayerNode)

std::vector<QuestionsState::Ask> script(size_t count) {
    // The order of the entries fixes the log positions the tests expect: 0 First's choice, 1
    // Second's discovery, 2 First's retreat, 3 Second's choice.
    std::vector<QuestionsState::Ask> asks{
        {PlayerColor::First(), [] { return std::make_shared<ChooseActionRequest>(PlayerColor::First()); }},
        {PlayerColor::Second(), [] { return std::make_shared<DiscoveryRequest>(1); }},
        {PlayerColor::First(),
         [] {
             return std::make_shared<BattleRetreatRequest>(0, tavimore::model::ship::ShipType::Cruiser(),
                                                           PlayerColor::First(), false);
         }},
        {PlayerColor::Second(), [] { return std::make_shared<ChooseActionRequest>(PlayerColor::Second()); }},
    };
    // Cuts the script to its first questions: a count of 3 drops Second's action choice. Keep the
    // count at 4 or below, because a larger one would append default-constructed asks that carry
    // no question.
    asks.resize(count);
    return asks;
}

// Two seats wrapped as the local root wraps them, a recorder and an arbiter
// under the stand-in root.
struct RecordedGame {
    // A game is either live or a replay, depending on the log. States, players, model and rules go
    // under the root before the arbiter does, and nothing is asked until run() starts the arbiter.
    RecordedGame(bool autoCombat, const std::string& log = "") {
        scene->addNode(root);
        root->addNode(states);
        root->addNode(players);
        model =
            factories.standard(factories.playerModels(game_model_test_support::firstSeats(2)), *root->logicRandom());
        root->addNode(model);
        root->addNode(Node::create<tavimore::logic::StandardGameRules>());
        for (const auto& player : *model->playerModels()) {
            // The colour's text becomes the seat's name. It is the key of the seat's answers in
            // the log and also what asked() searches for, so the two must stay the same string.
            auto seat = Node::create<AnsweringSeat>(player, player->color()->toString());
            // The bare seat is kept beside its proxy, since the player container only receives the
            // proxy and the tests still need the seat's counter.
            seats.push_back(seat);
            auto proxy = TavimoreRequestPlaybackProxyNode::wrapSeat(recorder, seat, autoCombat);
            // The scripted questions come from no game state: nothing to check their answers against.
            proxy->setChecksAnswers(false);
            players->registerPlayer(proxy);
        }
        // The log has to be loaded before the arbiter asks its first question, otherwise that
        // question would go to a seat. With an empty log the step is skipped and the game starts
        // live.
        if (!log.empty()) recorder->decodeRecordedRequests(log);
        root->addNode(arbiter);
        root->addNode(recorder);
    }
    // Plays the first questions of the script and returns the state that collected the answers.
    // The seats answer at once, without pausing, so counters and log can be read as soon as the
    // call returns.
    std::shared_ptr<QuestionsState> run(size_t count) {
        auto state = Node::create<QuestionsState>(script(count));
        states->pushState(state);
        arbiter->beginExecution();
        return state;
    }
    int asked(const std::shared_ptr<PlayerColor>& color) const {
        for (const auto& seat : seats) {
            if (seat->name() == color->toString()) return seat->asked;
        }
        // A colour without a seat gives -1, which cannot be mistaken for a seat that was asked
        // zero times.
        return -1;
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    logic_test_support::TraceLines trace;
    game_model_test_support::Factories factories;
    std::shared_ptr<quandrel::core::SceneNode> scene = Node::create<quandrel::core::SceneNode>();
    // The argument is the same for each game, so a recorded game and its replay start from roots
    // built alike.
    std::shared_ptr<logic_test_support::TestGameRootNode> root = Node::create<logic_test_support::TestGameRootNode>(5);
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states =
        Node::create<quandrel::arbiter::state::StateContainerNode>();
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players =
        Node::create<quandrel::arbiter::player::PlayerContainerNode>();
    // Filled in the constructor body, because building it takes the random source of the root.
    tavimore::model::GameModelNodePtr model;
    std::vector<std::shared_ptr<AnsweringSeat>> seats;
    std::shared_ptr<TavimoreRequestRecorderNode> recorder = Node::create<TavimoreRequestRecorderNode>();
    std::shared_ptr<quandrel::arbiter::ArbiterNode> arbiter = Node::create<quandrel::arbiter::ArbiterNode>("Arbiter");
};

}  // namespace

TEST(RecordedGame, TheAutomaticProxysAnswersAreRecordedUnderTheSeatsName) {
    RecordedGame game(true);
    game.run(3);
    // One entry per question, whoever answered it: First's choice at 0, Second's discovery at 1
    // and First's retreat at 2. The retreat carries the seat's name although the proxy answered
    // it, hence First's last index of 2.
    EXPECT_EQ(game.recorder->requestCount(), 3);
    EXPECT_EQ(game.recorder->getLastPlayerName(), "First");
    EXPECT_EQ(game.recorder->getLastRequestIndexForPlayer("First"), 2);
    EXPECT_EQ(game.recorder->getLastRequestIndexForPlayer("Second"), 1);
    // The retreat was answered by the proxy, not the seat.
    EXPECT_EQ(game.asked(PlayerColor::First()), 1);
    EXPECT_EQ(game.asked(PlayerColor::Second()), 1);
}

TEST(RecordedGame, AReplayAnswersFromTheLogAndAsksTheSeatsOnlyAfterIt) {
    std::string log;
    {
        // The inner scope destroys the recording game before the replay is built, so the encoded
        // string is all that passes from one to the other.
        RecordedGame first(false);
        first.run(3);
        // Without automatic combat the retreat reaches the seat as well, so First is asked for its
        // choice and its retreat.
        EXPECT_EQ(first.asked(PlayerColor::First()), 2);
        log = first.recorder->encodeRecordedRequests();
    }
    RecordedGame replay(false, log);
    // The script is one question longer than the log. Questions 0 to 2 are answered from the log;
    // question 3, Second's action choice, finds no entry and goes to the seat. That leaves First
    // at 0 asks and Second at 1.
    auto state = replay.run(4);
    ASSERT_EQ(state->answers.size(), 4u);
    EXPECT_EQ(replay.asked(PlayerColor::First()), 0);
    EXPECT_EQ(replay.asked(PlayerColor::Second()), 1);
    auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(state->answers[0]);
    ASSERT_TRUE(choice);
    // First's seat was not asked in this game, so the index must have come out of the decoded log.
    EXPECT_EQ(choice->choseActionIndex(), 0);
    // Three decoded entries plus the one live answer, which is recorded behind them. Playback has
    // ended by then, as the log is used up.
    EXPECT_EQ(replay.recorder->requestCount(), 4);
    EXPECT_FALSE(replay.recorder->playbackActive());
}

TEST(RecordedGame, UndoTrimsTheLastSeatsTurnAndAFreshGameReplaysTheRest) {
    RecordedGame first(false);
    first.run(4);
    // The newest of the four answers is Second's action choice, so the undo removes that single
    // entry and leaves three.
    first.recorder->trimLastRequestsForUndo();
    EXPECT_EQ(first.recorder->requestCount(), 3);

    RecordedGame replay(false, first.recorder->encodeRecordedRequests());
    // The same four questions again: three come from the trimmed log, and only the undone one is
    // put to Second's seat.
    replay.run(4);
    EXPECT_EQ(replay.asked(PlayerColor::First()), 0);
    EXPECT_EQ(replay.asked(PlayerColor::Second()), 1);
}
