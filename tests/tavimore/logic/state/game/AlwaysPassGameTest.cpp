// Whole games from the set-up factory to the final scoring by seats that
// always pass, recorded, then replayed from the log.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/PlaybackArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/state/game/GameStateNode.h"
#include "tavimore/logic/state/game/phase/ActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/MainActionPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/MainCleanupPhaseStateNode.h"
#include "tavimore/logic/state/game/phase/ReactionPhaseStateNode.h"
#include "tavimore/logic/support/ScriptedSeat.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using quandrel::core::Node;
using runtime::Value;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::model::GameModelNode;
using tavimore::model::GamePhaseType;
namespace game = tavimore::logic::state::game;

namespace logic_test_support {

// Chooses Pass whatever it is offered, after calling its hook.
class AlwaysPassSeat : public quandrel::arbiter::player::PlayerNode {
    ORVIK_CLASS(AlwaysPassSeat)
public:
    // The model may be left null only for a seat that is never asked, since processRequest
    // dereferences it without a check.
    explicit AlwaysPassSeat(std::string name = "AlwaysPassSeat", GameModelNode* model = nullptr,
                            std::function<void()> onAsked = nullptr)
        : PlayerNode(std::move(name)), _model(model), _onAsked(std::move(onAsked)) {}

    // Answers at once: the choice is written into the request itself, and the same request goes
    // back as processed. No later event is needed, so a whole game runs inside one beginExecution
    // call.
    runtime::Value processRequest() override {
        auto choice = std::dynamic_pointer_cast<ChooseActionRequest>(request());
        // Any other kind of request ends the game with an error that names it, so a game of passes
        // that starts to ask something new fails visibly.
        if (!choice) throw runtime::error::Error("always-pass seat asked " + request()->toString());
        // The hook runs before the choice is set, so what it notes is the game as it stood when
        // the question was put.
        if (_onAsked) _onAsked();
        auto offered = _model->playerModelForColor(choice->playerColor())->availableActions();
        // The answer is a position in the list of actions this player has now. It is looked up by
        // class because Pass need not stand at the same index in each list.
        choice->setChoseActionIndex(
            offered->indexOfClass(&tavimore::model::speciesability::coreability::PassSpeciesAbility::staticClass()));
        return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(choice));
    }

private:
    // Not owned. The RecordedGame that builds the seat holds the model for as long as the game
    // lasts.
    GameModelNode* _model;
    std::function<void()> _onAsked;
};

ORVIK_DEFINE_CLASS(AlwaysPassSeat, "tests.logic::AlwaysPassSeat", quandrel::arbiter::player::PlayerNode)

}  // namespace logic_test_support

using logic_test_support::AlwaysPassSeat;

namespace {

// Gives the model as JSON text, so that two games can be compared by all that the stream writes,
// and a model can be kept as it was at one moment while the game goes on changing it.
std::string modelText(const GameModelNode& model) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(Value(model.selfAs<GameModelNode>()), "model");
    return output.saveToJSONString();
}

// The stack, bottom first, with each state's progress.
std::vector<std::string> stackOf(const quandrel::arbiter::state::StateContainerNode& states) {
    std::vector<std::string> stack;
    for (int32_t i = 0; i < states.stateCount(); ++i) {
        auto node = states.getNodeAt(i);
        std::string line = node->getClass().name();
        // The first cast that fits decides the line, and a state of another class is listed by its
        // class name alone. Flags print as 0 or 1, as in "GameStateNode setup=1 end=0".
        if (auto g = std::dynamic_pointer_cast<game::GameStateNode>(node)) {
            line += " setup=" + std::to_string(g->setupDone()) + " end=" + std::to_string(g->endGameDone());
        } else if (auto m = std::dynamic_pointer_cast<game::phase::MainActionPhaseStateNode>(node)) {
            line += " first=" + std::to_string(m->isFirstTurn());
        } else if (auto a = std::dynamic_pointer_cast<game::phase::ActionPhaseStateNode>(node)) {
            line += " " + a->playerColor()->toString() + " done=" + std::to_string(a->isMainActionDone());
        } else if (auto r = std::dynamic_pointer_cast<game::phase::ReactionPhaseStateNode>(node)) {
            line += " " + r->playerColor()->toString() + " done=" + std::to_string(r->isMainActionDone());
        }
        stack.push_back(line);
    }
    return stack;
}

// A game on the stand-in root with a request recorder: the model dealt from
// the root's generator, every seat wrapped in the recorder's playback proxy.
struct RecordedGame {
    // AlwaysPass seats answer for themselves. NeverAsked seats are given no answers, so the
    // recorder's proxy has to supply each one from the log.
    enum class Seats { AlwaysPass, NeverAsked };

    // Two games built with the same seats and seed are dealt the same model. A replay depends on
    // this, because the test hands over only the log of requests and not the board.
    RecordedGame(const std::vector<game_model_test_support::Seat>& seatList, double seed, Seats kind)
        : scene(Node::create<quandrel::core::SceneNode>()),
          root(Node::create<logic_test_support::TestGameRootNode>(seed)),
          states(Node::create<quandrel::arbiter::state::StateContainerNode>()),
          players(Node::create<quandrel::arbiter::player::PlayerContainerNode>()),
          recorder(Node::create<quandrel::arbiter::request::RequestRecorderNode>()) {
        scene->addNode(root);
        root->addNode(states);
        root->addNode(players);
        // The deal draws from the root's own generator, and later draws in the game carry on from
        // there. Another draw before this line would change the deal and all that follows it.
        model = factories.standard(factories.playerModels(seatList), *root->logicRandom());
        root->addNode(model);
        root->addNode(Node::create<tavimore::logic::StandardGameRules>());
        root->addNode(recorder);
        const auto& playerModels = *model->playerModels();
        // Seats are registered in the order of the player models, because a colour's seat is found
        // at the position of its player model.
        for (int32_t i = 0; i < playerModels.size(); ++i) {
            std::string name = playerModels.getAs<tavimore::model::player::PlayerModel>(i)->color()->toString();
            std::shared_ptr<quandrel::arbiter::player::PlayerNode> seat;
            if (kind == Seats::AlwaysPass) {
                // The hook captures this, so a RecordedGame must stay at its address once built
                // and must not be copied or moved.
                seat = Node::create<AlwaysPassSeat>(name, model.get(), [this] { onAsked(); });
            } else {
                seat = Node::create<logic_test_support::ScriptedSeat>(name);
            }
            // Both kinds of seat are wrapped, so that the played game is recorded and the replayed
            // one is answered through the same path.
            players->registerPlayer(recorder->createPlaybackProxy(seat));
        }
    }

    // A is the arbiter class, which lets a test choose between a full run and one that stops
    // early. The configure callback is called before execution begins, since a limit set
    // afterwards would come too late.
    template <class A>
    std::shared_ptr<A> run(std::function<void(A&)> configure = nullptr) {
        auto arbiter = Node::create<A>("Arbiter");
        if (configure) configure(*arbiter);
        root->addNode(arbiter);
        gameState = Node::create<game::GameStateNode>();
        states->pushState(gameState);
        // Trace output is dropped while the game runs, and the former sink is put back afterwards.
        auto previous = runtime::Trace::setSink([](std::string_view) {});
        arbiter->beginExecution();
        runtime::Trace::setSink(previous);
        return arbiter;
    }

    void onAsked() {
        stacks.push_back(stackOf(*states));
        // The question just noted has the index size - 1, so snapshotAt 17 keeps the model that
        // belongs to stacks[17], the eighteenth question. The default of -1 matches no question,
        // because the stack is pushed first.
        if (static_cast<int32_t>(stacks.size()) - 1 == snapshotAt) snapshotModel = modelText(*model);
    }

    game_model_test_support::Factories factories;
    std::shared_ptr<quandrel::core::SceneNode> scene;
    std::shared_ptr<logic_test_support::TestGameRootNode> root;
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states;
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players;
    std::shared_ptr<quandrel::arbiter::request::RequestRecorderNode> recorder;
    tavimore::model::GameModelNodePtr model;
    std::shared_ptr<game::GameStateNode> gameState;
    // The stack at each question, and the model at one of them.
    std::vector<std::vector<std::string>> stacks;
    int32_t snapshotAt = -1;
    std::string snapshotModel;
};

}  // namespace

TEST(AlwaysPassGame, RunsNineRoundsToTheFinalPlacesAndReplaysToAnEqualModel) {
    for (size_t seats = 2; seats <= 6; ++seats) {
        SCOPED_TRACE(seats);
        auto table = game_model_test_support::firstSeats(seats);
        // The seed changes with the table, from 4002 for two seats to 4006 for six, so each size
        // plays its own deal.
        RecordedGame played(table, 4000 + seats, RecordedGame::Seats::AlwaysPass);
        played.run<quandrel::arbiter::ArbiterNode>();

        EXPECT_EQ(played.states->stateCount(), 0);
        EXPECT_TRUE(played.gameState->endGameDone());
        EXPECT_EQ(played.model->gamePhase(), GamePhaseType::EndGame());
        EXPECT_EQ(played.model->currentRound(), 9);
        // Two choices per seat and round, in the action phase and in the
        // upkeep: everyone passes at once.
        EXPECT_EQ(played.recorder->requestCount(), static_cast<int32_t>(2 * 9 * seats));
        // The rules are found by node name, so this relies on StandardGameRules being named
        // "GameRules".
        auto places = played.root->getNodeByName("GameRules")
                          ->selfAs<tavimore::logic::GameRulesNode>()
                          ->placesByPlayerColorsOnGameEnd(played.model);
        ASSERT_EQ(places->size(), static_cast<int32_t>(seats));
        for (const auto& seat : table) {
            int32_t place = places->valueFor(seat.color);
            // Only the range is checked, so seats that share a place would pass too.
            EXPECT_GE(place, 1);
            EXPECT_LE(place, static_cast<int32_t>(seats));
            EXPECT_GT(played.model->playerModelForColor(seat.color)->victoryPoints(), 0);
        }

        // Replayed from the stored log by seats that may not be asked.
        RecordedGame replayed(table, 4000 + seats, RecordedGame::Seats::NeverAsked);
        // The log must be loaded before the run, since the proxies need it from the first question
        // on.
        replayed.recorder->decodeRecordedRequests(played.recorder->encodeRecordedRequests());
        replayed.run<quandrel::arbiter::ArbiterNode>();
        EXPECT_EQ(replayed.states->stateCount(), 0);
        // Compared twice: by the model's own equality and by the text it writes, so a difference
        // that one of them passes over can still show in the other.
        EXPECT_TRUE(replayed.model->equals(Value(played.model)));
        EXPECT_EQ(modelText(*replayed.model), modelText(*played.model));
    }
}

TEST(AlwaysPassGame, AReplayStoppedAtAnAnswerReachesTheSameStackAndModel) {
    auto table = game_model_test_support::firstSeats(4);
    RecordedGame played(table, 777, RecordedGame::Seats::AlwaysPass);
    // Set before the run, because the hook compares it while the game is being played.
    played.snapshotAt = 17;
    played.run<quandrel::arbiter::ArbiterNode>();
    ASSERT_GT(played.stacks.size(), 17u);
    // Round 2 (from 0), the second seat of the order, not passed yet.
    std::string second = played.model->playerOrder()->at(1)->toString();
    // Four seats put 2 * 4 = 8 questions a round: 0 to 7 are round 0, 8 to 15 round 1, and 16 is
    // the first seat's action in round 2. Question 17 is therefore the second seat's.
    EXPECT_EQ(played.stacks[17], (std::vector<std::string>{"GameStateNode setup=1 end=0",
                                                           "MainActionPhaseStateNode first=0",
                                                           "ActionPhaseStateNode " + second + " done=0"}));

    RecordedGame replayed(table, 777, RecordedGame::Seats::NeverAsked);
    replayed.recorder->decodeRecordedRequests(played.recorder->encodeRecordedRequests());
    // Seventeen answers, numbers 0 to 16, are taken from the log. The replay then halts where
    // question 17 would be put, which is the moment the played game noted.
    replayed.run<quandrel::arbiter::PlaybackArbiterNode>(
        [](quandrel::arbiter::PlaybackArbiterNode& arbiter) { arbiter.setRequestsToProcessCount(17); });
    EXPECT_EQ(replayed.recorder->requestIndex(), 17);
    // These seats note no stacks, so the stack is read from the container, where the halted game
    // has left its states.
    EXPECT_EQ(stackOf(*replayed.states), played.stacks[17]);
    EXPECT_EQ(modelText(*replayed.model), played.snapshotModel);
}
