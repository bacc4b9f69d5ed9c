#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Trace.h"
#include "runtime/Value.h"

// A toy game on the turn engine: two seats ("A" and "B") take turns picking
// a number. Three states: "Rounds" (the outermost) pushes one "Turn" per
// turn and returns to its absent previous state when the turns are over;
// "Turn" asks the seat whose turn it is and pushes "Score" with the answer;
// "Score" adds the pick and returns to "Turn", whose second execute returns
// to "Rounds".
namespace quandrel::tests::arbiter {

// The toy question: `turn` goes in, `value` comes back.
class PickRequest : public quandrel::arbiter::request::Request {
    ORVIK_CLASS(PickRequest)
public:
    PickRequest() = default;
    explicit PickRequest(int32_t turn) : turn(turn) {}

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    std::string toString() const override;

    int32_t turn = 0;
    int32_t value = -1;
};

struct ToyModel {
    int32_t turns = 3;
    int32_t turn = 0;
    int32_t total = 0;
    std::vector<int32_t> picks;
    std::vector<std::string> pickers;
};

class RoundsState : public quandrel::arbiter::state::StateNode {
    ORVIK_CLASS(RoundsState)
public:
    explicit RoundsState(ToyModel* model = nullptr) : StateNode("Rounds"), _model(model) {}
    runtime::Value execute() override;

private:
    ToyModel* _model;
};

class TurnState : public quandrel::arbiter::state::StateNode {
    ORVIK_CLASS(TurnState)
public:
    explicit TurnState(ToyModel* model = nullptr) : StateNode("Turn"), _model(model) {}
    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    ToyModel* _model;
    std::string _asked;
};

class ScoreState : public quandrel::arbiter::state::StateNode {
    ORVIK_CLASS(ScoreState)
public:
    explicit ScoreState(ToyModel* model = nullptr) : StateNode("Score"), _model(model) {}
    runtime::Value execute() override;

private:
    ToyModel* _model;
};

// A seat that answers with 100 + 10 * turn + (1 for "A", 2 otherwise), or
// with whatever its script returns.
class ToyPlayer : public quandrel::arbiter::player::PlayerNode {
    ORVIK_CLASS(ToyPlayer)
public:
    using PlayerNode::PlayerNode;
    runtime::Value processRequest() override;
    static int32_t answerFor(const std::string& seat, int32_t turn) { return 100 + 10 * turn + (seat == "A" ? 1 : 2); }

    int32_t asked = 0;
    std::function<runtime::Value(ToyPlayer&)> script;
};

// Records the arbiter's events as lines: state events as "type Current>New"
// ("none" for a null state), seat events as "type Seat [request]".
class ArbiterEventLog {
public:
    void attach(quandrel::arbiter::ArbiterNode& arbiter);
    std::vector<std::string> lines;
};

// Captures the calling thread's trace lines while it lives.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;
    std::vector<std::string> lines;

private:
    runtime::Trace::Sink _previous;
};

// The toy game's root: "GameRoot" under a scene with "StateContainer",
// "PlayerContainer" (seats A and B, wrapped in playback proxies when there
// is a recorder) and, optionally, "RequestRecorder". Arbiters are added by
// the tests.
struct ToyGame {
    explicit ToyGame(bool withRecorder = true, int32_t turns = 3);

    template <class A>
    std::shared_ptr<A> addArbiter(const std::string& name) {
        auto arbiter = core::Node::create<A>(name);
        root->addNode(arbiter);
        return arbiter;
    }
    // Pushes a fresh outermost state.
    void pushGame();
    void startScene() { scene->start(); }
    void step(int frames = 1);

    ToyModel model;
    std::shared_ptr<core::SceneNode> scene;
    std::shared_ptr<core::ContainerNode> root;
    std::shared_ptr<quandrel::arbiter::state::StateContainerNode> states;
    std::shared_ptr<quandrel::arbiter::player::PlayerContainerNode> players;
    std::shared_ptr<quandrel::arbiter::request::RequestRecorderNode> recorder;
    std::shared_ptr<ToyPlayer> a;
    std::shared_ptr<ToyPlayer> b;
};

}  // namespace quandrel::tests::arbiter
