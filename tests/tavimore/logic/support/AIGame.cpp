/*
 * Builds a complete game of computer seats as a node tree, plays it, and collects what it leaves
 * behind: recorded answers, computation times, trace lines and answer faults. The constructor
 * wires everything but the game state; play() pushes that state, hooks up the trace sink and the
 * optional listeners, then starts the arbiter. In a worker game the arbiter needs outside steps,
 * which runWorkerGame() gives until the states run out or the arbiter stops. setLastRound() and
 * setCheckAnswers() have to come before play(), which decides there whether to register their
 * listeners.
 */
#include "tavimore/logic/support/AIGame.h"

#include <chrono>
#include <utility>

#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/concurrency/NoticeQueue.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/core/Node.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/AIWorkerMain.h"
#include "tavimore/concurrency/AsyncConcurrencyProviderNode.h"
#include "tavimore/concurrency/ConcurrencyProviderEvent.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/StandardGameRules.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/request/check/AnswerCheck.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"

namespace logic_test_support {

using quandrel::core::Node;
using tavimore::concurrency::ConcurrencyProviderEvent;
using tavimore::concurrency::ConcurrencyProviderNode;

namespace {

// The in-place provider, noting when each computation starts (with its model
// copy); the game's listener of the finished event, the first one, takes the time.
// With streamCopy set it copies the model through an object stream document,
// for comparing the two copies' costs in whole games.
class TimedConcurrencyProviderNode : public ConcurrencyProviderNode {
    ORVIK_CLASS(TimedConcurrencyProviderNode)
public:
    // The clock starts ahead of both copy paths, so the time measured covers the copy whichever
    // one is taken, and two games that differ in streamCopy alone can be compared.
    void cloneGameModel(const tavimore::model::GameModelNodePtr& gameModel) override {
        start = std::chrono::steady_clock::now();
        if (!streamCopy) {
            ConcurrencyProviderNode::cloneGameModel(gameModel);
            return;
        }
        // A round trip: the model is written under the name "gameModel", read back under the same
        // name as a separate object, and handed to adoptGameModel() in place of the base class's
        // clone.
        orvik::object::ObjectOutputStream output;
        output.writeObject(runtime::Value(gameModel), "gameModel");
        orvik::object::ObjectInputStream input(output.takeJsonData());
        adoptGameModel(input.readObject("gameModel").cast<tavimore::model::GameModelNode>());
    }

    bool streamCopy = false;
    // Overwritten at every model copy, so it times one computation at a time; seconds gets its
    // entry from AIGame's listener, not from this class.
    std::chrono::steady_clock::time_point start;
    std::vector<double> seconds;
};
ORVIK_DEFINE_CLASS(TimedConcurrencyProviderNode, "tests.logic::TimedConcurrencyProviderNode",
                   ConcurrencyProviderNode)

const std::vector<double>& noSeconds() {
    // Static, because decisionSeconds() returns a reference and needs something that outlives the
    // call when the provider keeps no times.
    static const std::vector<double> none;
    return none;
}

}  // namespace

// The parameter is called seatSpecs because seats is the member holding the player nodes made
// further down.
AIGame::AIGame(const std::vector<Seat>& seatSpecs, double seed, bool worker)
    : scene(Node::create<quandrel::core::SceneNode>()),
      root(Node::create<TestGameRootNode>(seed)),
      states(Node::create<quandrel::arbiter::state::StateContainerNode>()),
      players(Node::create<quandrel::arbiter::player::PlayerContainerNode>()),
      recorder(Node::create<tavimore::logic::player::TavimoreRequestRecorderNode>()),
      _worker(worker) {
    scene->start();
    scene->addNode(root);
    root->addNode(states);
    root->addNode(players);
    // Has to be set before standard() builds the model from these factories.
    factories.technologies->setNoPlasmaMissiles(true);
    std::vector<game_model_test_support::Seat> tableSeats;
    for (const Seat& seat : seatSpecs) tableSeats.push_back({seat.color, seat.species});
    auto playerModels = factories.playerModels(tableSeats);
    // Characters are matched by position: seatSpecs[0].character goes to the first player model,
    // and so on. This relies on playerModels() keeping the order of the seats it was given.
    for (size_t i = 0; i < seatSpecs.size(); ++i) {
        auto player = playerModels->at(static_cast<int32_t>(i));
        player->assignPlayerProfile(std::make_shared<tavimore::model::player::AIPlayerProfile>(
            player->color()->toString(), seatSpecs[i].character));
    }
    // The set-up uses the root's own random source, and the root was created with the seed.
    model = factories.standard(playerModels, *root->logicRandom());
    root->addNode(model);
    root->addNode(Node::create<tavimore::logic::StandardGameRules>());
    if (worker) {
        provider = Node::create<tavimore::concurrency::AsyncConcurrencyProviderNode>();
    } else {
        provider = Node::create<TimedConcurrencyProviderNode>();
    }
    root->addNode(provider);
    // Registered before the seats are created, so the clock is read ahead of listeners they may
    // add. Both kinds of provider are counted, but the cast is null for the worker's, which gets
    // no time. A computation of 250 milliseconds is stored as 0.25.
    provider->addEventListener(ConcurrencyProviderEvent::CONCURRENCY_FINISHED,
                               quandrel::event::Listener::keyed(this, [this] {
                                   ++_computations;
                                   if (auto timed = std::dynamic_pointer_cast<TimedConcurrencyProviderNode>(provider)) {
                                       timed->seconds.push_back(std::chrono::duration<double>(
                                                                    std::chrono::steady_clock::now() - timed->start)
                                                                    .count());
                                   }
                               }));
    auto shipSets = std::make_shared<tavimore::model::player::aiplayer::aidecision::AIShipSetFactory>();
    auto schedules = std::make_shared<tavimore::model::player::aiplayer::aidecision::AIUpgradeScheduleFactory>();
    // Each seat is held in two forms: the bare node in seats, where the answer check finds it by
    // name, and the proxy tied to the recorder, which is what the player container receives.
    for (const auto& player : *model->playerModels()) {
        auto seat = Node::create<tavimore::logic::ai::seats::AIPlayerNode>(player, shipSets, schedules);
        seats.push_back(seat);
        players->registerPlayer(
            tavimore::logic::player::TavimoreRequestPlaybackProxyNode::wrapSeat(recorder, seat, false));
    }
    if (worker) {
        arbiter = Node::create<quandrel::arbiter::AsyncArbiterNode>("Arbiter");
    } else {
        arbiter = Node::create<quandrel::arbiter::ArbiterNode>("Arbiter");
    }
    root->addNode(arbiter);
    root->addNode(recorder);
}

AIGame::~AIGame() {
    // The listener captures this, while the provider is shared and may outlive the game. Removal
    // goes by the key, so an empty callback is enough here.
    provider->removeEventListener(ConcurrencyProviderEvent::CONCURRENCY_FINISHED,
                                  quandrel::event::Listener::keyed(this, [] {}));
    // The worker ends with the provider leaving the scene.
    root->removeFromParent();
}

void AIGame::setStreamCopy(bool stream) {
    // Does nothing in a worker game, where the cast gives null. The flag is read at each model
    // copy, so a change takes effect from the next computation.
    if (auto timed = std::dynamic_pointer_cast<TimedConcurrencyProviderNode>(provider)) timed->streamCopy = stream;
}

const std::vector<double>& AIGame::decisionSeconds() const noexcept {
    auto timed = std::dynamic_pointer_cast<TimedConcurrencyProviderNode>(provider);
    return timed ? timed->seconds : noSeconds();
}

void AIGame::play() {
    gameState = Node::create<tavimore::logic::state::game::GameStateNode>();
    states->pushState(gameState);
    // While the game runs this sink replaces the earlier one, and lines it does not recognise are
    // dropped. The resume line must match in full, whereas rfind(..., 0) == 0 tests for a prefix.
    // The view is copied into a string because it need not outlive the call.
    auto previous = runtime::Trace::setSink([this](std::string_view line) {
        if (line == "paused - resuming") {
            ++_resumes;
        } else if (line.rfind("no answer computed", 0) == 0 || line.rfind("queued answer", 0) == 0) {
            _seatLines.emplace_back(line);
        }
    });
    if (_lastRound > 0) {
        arbiter->addEventListener(quandrel::arbiter::ArbiterPlayerEvent::DID_PROCESS_REQUEST,
                                  quandrel::event::Listener::keyed(this, [this] {
                                      // Checked after each processed answer: with _lastRound 2,
                                      // play goes on while the round is 1 or 2, and the first
                                      // answer that leaves currentRound() at 3 stops the arbiter.
                                      if (model->currentRound() > _lastRound) arbiter->stopExecution();
                                  }));
    }
    if (_checkAnswers) {
        using quandrel::arbiter::ArbiterPlayerEvent;
        arbiter->addEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST,
                                  quandrel::event::Listener::keyed(this, [this](quandrel::event::Event& event) {
                                      // Keeps the question, since the later event's request() is
                                      // read as the answer and the check needs both.
                                      _asked = dynamic_cast<ArbiterPlayerEvent&>(event).request();
                                  }));
        arbiter->addEventListener(
            ArbiterPlayerEvent::DID_PROCESS_REQUEST,
            quandrel::event::Listener::keyed(this, 1, [this](quandrel::event::Event& e) {
                auto& event = dynamic_cast<ArbiterPlayerEvent&>(e);
                const auto& answer = event.request();
                if (!_asked || !answer || !event.player()) return;
                for (const auto& seat : seats) {
                    // Seats are compared by name because the event's player may be the proxy and
                    // not the node in seats.
                    if (seat->name() != event.player()->name()) continue;
                    auto& rules = *root->getNodeByName("GameRules")->selfAs<tavimore::logic::GameRulesNode>();
                    std::string fault = tavimore::logic::request::check::AnswerCheck::fault(
                        *_asked, *answer, seat->playerModel()->color(), model, rules);
                    if (!fault.empty()) {
                        // The number is the recorder's count at this moment, which ties the entry
                        // to the recorded requests.
                        _answerFaults.push_back("answer " + std::to_string(recorder->requestCount()) + " of " +
                                                seat->name() + ": " + fault + " in " + answer->toString());
                    }
                }
            }));
    }
    // The sink captures this, so the earlier one is put back on both ways out before play()
    // returns or rethrows.
    try {
        arbiter->beginExecution();
        if (_worker) runWorkerGame();
    } catch (...) {
        runtime::Trace::setSink(previous);
        throw;
    }
    runtime::Trace::setSink(previous);
}

void AIGame::runWorkerGame() {
    const auto& queue = quandrel::concurrency::NoticeQueue::current();
    auto lastProgress = std::chrono::steady_clock::now();
    int32_t answered = recorder->requestCount();
    while (states->stateCount() > 0 && !arbiter->isStopped()) {
        // Notices are delivered before the step, so that a result the worker has announced can be
        // used by the arbiter in this same pass.
        queue->deliver();
        quandrel::QuandrelInternal::step(*scene, 1.0 / 60);
        const auto now = std::chrono::steady_clock::now();
        // Progress means a new recorded answer, not a step or a resume. If the last answer came at
        // minute 3, the error is thrown once minute 8 has passed, and play() restores the sink on
        // its way out.
        if (recorder->requestCount() != answered) {
            answered = recorder->requestCount();
            lastProgress = now;
        } else if (now - lastProgress > std::chrono::minutes(5)) {
            throw runtime::error::Error("the game stayed paused for five minutes");
        }
        // While paused the loop waits up to 5 milliseconds on the queue instead of spinning;
        // otherwise it steps again at once.
        if (arbiter->isPaused()) queue->waitFor(std::chrono::milliseconds(5));
    }
}

std::vector<int32_t> AIGame::places() const {
    auto rules = root->getNodeByName("GameRules")->selfAs<tavimore::logic::GameRulesNode>();
    auto byColor = rules->placesByPlayerColorsOnGameEnd(model);
    std::vector<int32_t> result;
    for (const auto& player : *model->playerModels()) {
        // Every seat gets an entry even when the rules return no map or the map lacks its colour:
        // three seats with only the first placed give 1, 0, 0.
        result.push_back(byColor && byColor->has(player->color()) ? byColor->valueFor(player->color()) : 0);
    }
    return result;
}

}  // namespace logic_test_support
