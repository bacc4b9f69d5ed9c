/*
 * Measures recording, replaying and saving a small request-and-answer game. CountState sends a
 * CountRequest to one of two players, the player writes its answer into that request, and the
 * state adds it up and moves on until the wanted number of answers is reached. Game wires the
 * states, players and recorder together, and its run method starts it under a recording or a
 * playback arbiter. The save and encode benchmarks hook a listener to the recorder's event for
 * each recorded request; it must be attached before run, which plays the whole game.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/PlaybackArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/arbiter/request/RequestLogEncoder.h"
#include "quandrel/arbiter/request/RequestRecorderEvent.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"

// Records a toy game of n answers by two seats, then replays its saved log
// with the playback arbiter: replay time must grow linearly with n.
namespace bench::arbiter {

using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::PlaybackArbiterNode;
using quandrel::arbiter::player::PlayerContainerNode;
using quandrel::arbiter::player::PlayerNode;
using quandrel::arbiter::request::Request;
using quandrel::arbiter::request::RequestRecorderNode;
using quandrel::arbiter::state::StateContainerNode;
using quandrel::arbiter::state::StateNode;
using quandrel::core::ContainerNode;
using quandrel::core::Node;
using runtime::Value;

// Carries the turn number to the player and the answer back in value. Both fields are serialized,
// so an answer read from a log is complete without asking the player again.
class CountRequest : public Request {
    ORVIK_CLASS(CountRequest)
public:
    CountRequest() = default;
    explicit CountRequest(int32_t turn) : turn(turn) {}
    void readObject(orvik::object::ObjectInputStream& input) override {
        // The field names must stay the same as in writeObject, or saved requests cannot be read
        // back.
        turn = input.readInt("turn");
        value = input.readInt("value");
    }
    void writeObject(orvik::object::ObjectOutputStream& output) const override {
        output.writeInt(turn, "turn");
        output.writeInt(value, "value");
    }
    int32_t turn = 0;
    int32_t value = 0;
};
ORVIK_DEFINE_CLASS(CountRequest, "bench.arbiter::CountRequest", Request)

// Asks the seats in turn until `answers` answers have come, adding them up.
class CountState : public StateNode {
    ORVIK_CLASS(CountState)
public:
    explicit CountState(int32_t answers = 0) : StateNode("Count"), _answers(answers) {}
    Value execute() override {
        // Checked before sending, so a game of 0 answers asks nobody and ends at once.
        if (_turn == _answers) {
            return arbiter()->executePreviousStateResult();
        }
        auto seats = arbiter()->players();
        // Even turns go to player 0 and odd turns to player 1; turn 5, for example, asks player 1.
        return arbiter()->sendRequestResult(std::make_shared<CountRequest>(_turn), seats->getPlayer(_turn % 2));
    }
    Value executeWithResponse() override {
        // The cast is unchecked and relies on this state sending no other request type than
        // CountRequest.
        total += std::static_pointer_cast<CountRequest>(request())->value;
        // Must advance before the state is executed again, or the same turn would be asked once
        // more and the end never reached.
        ++_turn;
        return arbiter()->executeCurrentStateResult();
    }
    int64_t total = 0;

private:
    int32_t _answers;
    int32_t _turn = 0;
};
ORVIK_DEFINE_CLASS(CountState, "bench.arbiter::CountState", StateNode)

class CountPlayer : public PlayerNode {
    ORVIK_CLASS(CountPlayer)
public:
    using PlayerNode::PlayerNode;
    Value processRequest() override {
        auto r = std::static_pointer_cast<CountRequest>(request());
        // The answer depends on the turn alone: turns 0, 1 and 2 give 1, 4 and 7. Equal games
        // therefore reach equal totals, which the replay check relies on.
        r->value = r->turn * 3 + 1;
        return Value(r);
    }
};
ORVIK_DEFINE_CLASS(CountPlayer, "bench.arbiter::CountPlayer", PlayerNode)

struct Game {
    // The members are created in the order of declaration, before the constructor body runs, so
    // the recorder exists when the body asks it for proxies.
    std::shared_ptr<ContainerNode> root = Node::create<ContainerNode>("GameRoot");
    std::shared_ptr<StateContainerNode> states = Node::create<StateContainerNode>();
    std::shared_ptr<RequestRecorderNode> recorder = Node::create<RequestRecorderNode>();
    std::shared_ptr<CountState> state;

    explicit Game(int32_t answers) : state(Node::create<CountState>(answers)) {
        auto players = Node::create<PlayerContainerNode>();
        root->addNode(states);
        root->addNode(players);
        root->addNode(recorder);
        // The players are registered through proxies made by the recorder, so the state asks the
        // proxy and not the player itself. The setup is the same for recording and replay.
        players->registerPlayer(recorder->createPlaybackProxy(Node::create<CountPlayer>("Red")));
        players->registerPlayer(recorder->createPlaybackProxy(Node::create<CountPlayer>("Blue")));
    }
    template <class A>
    void run() {
        // The arbiter type decides between recording and playback. The arbiter has to be in the
        // tree and the state pushed before execution begins; for a playback, the log must also be
        // decoded before this call.
        auto arbiter = Node::create<A>();
        root->addNode(arbiter);
        states->pushState(state);
        arbiter->beginExecution();
    }
};

class QuietTrace {
public:
    // Swaps in a sink that drops all trace text and keeps the one it replaces. The destructor puts
    // that one back however the benchmark is left, so the silence lasts as long as the object.
    QuietTrace() : _previous(runtime::Trace::setSink([](std::string_view) {})) {}
    ~QuietTrace() { runtime::Trace::setSink(std::move(_previous)); }

private:
    runtime::Trace::Sink _previous;
};

void BM_RecordGame(benchmark::State& s) {
    QuietTrace quiet;
    const auto answers = static_cast<int32_t>(s.range(0));
    for (auto _ : s) {
        // The game is built inside the timed loop, as a finished one cannot be run again from turn
        // 0; the setup is thus part of the figure.
        Game game(answers);
        game.run<ArbiterNode>();
        benchmark::DoNotOptimize(game.state->total);
    }
    s.SetComplexityN(answers);
    // The flag multiplies the count by the iterations and divides by the time: 1250 answers per
    // pass at 10 ms each show as 125,000 per second.
    s.counters["answers/s"] = benchmark::Counter(static_cast<double>(answers), benchmark::Counter::kIsIterationInvariantRate);
}
// Runs with 1250, 2500, 5000 and 10,000 answers and fits the times to a linear curve.
BENCHMARK(BM_RecordGame)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Decodes the saved log and replays it to the end (as a saved game is resumed).
void BM_ReplayGame(benchmark::State& s) {
    QuietTrace quiet;
    const auto answers = static_cast<int32_t>(s.range(0));
    std::string log;
    int64_t expected = 0;
    {
        // The recording is made once, before timing. The block ends the recorded game's scope,
        // leaving just its log and its total for the loop.
        Game recorded(answers);
        recorded.run<ArbiterNode>();
        log = recorded.recorder->encodeRecordedRequests();
        expected = recorded.state->total;
    }
    for (auto _ : s) {
        Game game(answers);
        // The log has to be in the recorder before run, since the playback arbiter takes its
        // answers from there.
        game.recorder->decodeRecordedRequests(log);
        game.run<PlaybackArbiterNode>();
        // A replay counts only if it reaches the recorded total and the recorder has left
        // playback. The total alone would not show whether playback had ended.
        if (game.state->total != expected || game.recorder->playbackActive()) {
            s.SkipWithError("the replay did not reach the recorded state");
            // SkipWithError marks the run as failed but does not leave the loop by itself.
            break;
        }
    }
    s.SetComplexityN(answers);
    s.counters["answers/s"] = benchmark::Counter(static_cast<double>(answers), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ReplayGame)->RangeMultiplier(2)->Range(1250, 10000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// A scratch folder of its own for the saved logs, removed at the end.
class ScratchFolder {
public:
    // The object's address is part of the name, so two folders alive at the same time in this
    // program get different paths.
    ScratchFolder()
        : _path(std::filesystem::temp_directory_path() /
                ("tavimore-log-bench-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        std::filesystem::create_directories(_path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing, which matters
        // because an exception leaving a destructor ends the program.
        std::filesystem::remove_all(_path, ec);
    }
    std::filesystem::path file() const { return _path / "requests.log"; }

private:
    std::filesystem::path _path;
};

// Records a game of n answers and saves the log after every answer, as the
// game does: the whole log encoded again each time, then the file written
// (temporary file, then rename).
void BM_SaveLogEveryAnswerWhole(benchmark::State& s) {
    QuietTrace quiet;
    ScratchFolder folder;
    const std::filesystem::path file = folder.file();
    const auto answers = static_cast<int32_t>(s.range(0));
    for (auto _ : s) {
        Game game(answers);
        // The lambda refers to game and file by reference. Both outlive its use, because it is
        // called while run is under way in the same pass.
        auto save = quandrel::event::Listener::keyed(&game, [&] {
            orvik::object::ObjectOutputStream output;
            // Converts every request so far on each save, so the work grows with the square of the
            // game's length: 1000 answers mean 500,500 encoded requests and 2000 mean 2,001,000,
            // about four times as many.
            output.writeObject(Value(game.recorder->requests().toPlainObject()), "requests");
            output.saveToFile(file);
        });
        game.recorder->addEventListener(quandrel::arbiter::request::RequestRecorderEvent::REQUEST_RECORDED, save);
        game.run<ArbiterNode>();
    }
    s.SetComplexityN(answers);
}
BENCHMARK(BM_SaveLogEveryAnswerWhole)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same saves through the recorder, which encodes each answer once.
void BM_SaveLogEveryAnswer(benchmark::State& s) {
    QuietTrace quiet;
    ScratchFolder folder;
    const std::filesystem::path file = folder.file();
    const auto answers = static_cast<int32_t>(s.range(0));
    for (auto _ : s) {
        Game game(answers);
        // Same event, same file and same game as the benchmark above, so the two differ only in
        // how the log is encoded and written.
        auto save = quandrel::event::Listener::keyed(&game, [&] { game.recorder->saveRecordedRequests(file); });
        game.recorder->addEventListener(quandrel::arbiter::request::RequestRecorderEvent::REQUEST_RECORDED, save);
        game.run<ArbiterNode>();
    }
    s.SetComplexityN(answers);
}
BENCHMARK(BM_SaveLogEveryAnswer)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The encoding alone of the same saves.
void BM_EncodeLogEveryAnswer(benchmark::State& s) {
    QuietTrace quiet;
    const auto answers = static_cast<int32_t>(s.range(0));
    for (auto _ : s) {
        Game game(answers);
        size_t bytes = 0;
        // The sizes are added up so that every encoded log is used; no file is written.
        auto encode = quandrel::event::Listener::keyed(&game, [&] { bytes += game.recorder->encodeRecordedRequests().size(); });
        game.recorder->addEventListener(quandrel::arbiter::request::RequestRecorderEvent::REQUEST_RECORDED, encode);
        game.run<ArbiterNode>();
        benchmark::DoNotOptimize(bytes);
    }
    s.SetComplexityN(answers);
}
BENCHMARK(BM_EncodeLogEveryAnswer)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The encoding alone of the recorder's saves.
void BM_EncodeLogEveryAnswerIncremental(benchmark::State& s) {
    QuietTrace quiet;
    const auto answers = static_cast<int32_t>(s.range(0));
    for (auto _ : s) {
        Game game(answers);
        // One encoder serves all saves of a game and keeps its state between them. It is made anew
        // for each game, so nothing from the previous log carries over.
        quandrel::arbiter::request::RequestLogEncoder encoder;
        size_t bytes = 0;
        auto encode = quandrel::event::Listener::keyed(
            &game, [&] { bytes += encoder.encode(game.recorder->requests()).size(); });
        game.recorder->addEventListener(quandrel::arbiter::request::RequestRecorderEvent::REQUEST_RECORDED, encode);
        game.run<ArbiterNode>();
        benchmark::DoNotOptimize(bytes);
    }
    s.SetComplexityN(answers);
}
BENCHMARK(BM_EncodeLogEveryAnswerIncremental)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

// The same game without saving, the floor of both.
void BM_RecordGameNoSave(benchmark::State& s) {
    QuietTrace quiet;
    const auto answers = static_cast<int32_t>(s.range(0));
    for (auto _ : s) {
        Game game(answers);
        // No listener is attached here, so subtracting this time from a save or encode benchmark
        // of the same size leaves the cost of the saving or encoding.
        game.run<ArbiterNode>();
        benchmark::DoNotOptimize(game.state->total);
    }
}
BENCHMARK(BM_RecordGameNoSave)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace bench::arbiter
