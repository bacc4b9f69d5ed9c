/*
 * Runs a small turn loop as three states that share one ToyModel by raw pointer, with the event
 * log, trace capture and scene wiring needed to watch it. In each turn Rounds hands over to Turn,
 * Turn sends a PickRequest to a seat, Score books the pick, and control goes back through Turn to
 * Rounds. The answer travels inside the request object: the seat writes its value field and Turn
 * reads it when the response arrives. The turn counter moves in Score alone, so that state has to
 * run before Rounds tests the counter again.
 */
#include "quandrel/arbiter/support/ToyGame.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::tests::arbiter {

using quandrel::arbiter::ArbiterNode;
using quandrel::arbiter::ArbiterPlayerEvent;
using quandrel::arbiter::ArbiterStateEvent;
using runtime::Value;

ORVIK_DEFINE_CLASS(PickRequest, "tests.arbiter::PickRequest", quandrel::arbiter::request::Request)
ORVIK_DEFINE_CLASS(RoundsState, "tests.arbiter::RoundsState", quandrel::arbiter::state::StateNode)
ORVIK_DEFINE_CLASS(TurnState, "tests.arbiter::TurnState", quandrel::arbiter::state::StateNode)
ORVIK_DEFINE_CLASS(ScoreState, "tests.arbiter::ScoreState", quandrel::arbiter::state::StateNode)
ORVIK_DEFINE_CLASS(ToyPlayer, "tests.arbiter::ToyPlayer", quandrel::arbiter::player::PlayerNode)

bool PickRequest::equals(const Value& other) const {
    auto o = other.as<PickRequest>();
    // The cast result is tested first, so a value of another class compares unequal and its fields
    // are never touched.
    return o && Request::equals(other) && o->turn == turn && o->value == value;
}

void PickRequest::readObject(orvik::object::ObjectInputStream& input) {
    // The base part comes first, then turn and value under the same names and in the same order as
    // writeObject uses; change both methods together.
    Request::readObject(input);
    turn = input.readInt("turn");
    value = input.readInt("value");
}

void PickRequest::writeObject(orvik::object::ObjectOutputStream& output) const {
    Request::writeObject(output);
    output.writeInt(turn, "turn");
    output.writeInt(value, "value");
}

std::string PickRequest::toString() const {
    return "[PickRequest turn=" + std::to_string(turn) + " value=" + std::to_string(value) + "]";
}

Value RoundsState::execute() {
    // With turns = 3 this holds for turn 0, 1 and 2 and fails at 3. A limit of zero or less ends
    // the game without asking a seat.
    if (_model->turn < _model->turns) {
        return arbiter()->executeStateResult(core::Node::create<TurnState>(_model));
    }
    return arbiter()->executePreviousStateResult();
}

Value TurnState::execute() {
    // _asked doubles as the phase marker: empty on the first execute, the seat's name on the
    // second. Seats therefore need non-empty names.
    if (!_asked.empty()) {
        // Back from "Score": the turn is over.
        return arbiter()->executePreviousStateResult();
    }
    auto seats = arbiter()->players();
    // The remainder makes the seats alternate: with two seats, turns 0, 1, 2 use indexes 0, 1, 0.
    // At least one seat must be registered, or this divides by zero.
    auto seat = seats->getPlayer(_model->turn % seats->playerCount());
    _asked = seat->name();
    return arbiter()->sendRequestResult(std::make_shared<PickRequest>(_model->turn), seat);
}

Value TurnState::executeWithResponse() {
    auto answer = std::dynamic_pointer_cast<PickRequest>(request());
    // Both vectors grow by one entry per response, so picks[i] belongs to pickers[i]. The push
    // must precede the switch to Score, which reads the last pick.
    _model->picks.push_back(answer->value);
    _model->pickers.push_back(_asked);
    return arbiter()->executeStateResult(core::Node::create<ScoreState>(_model));
}

Value ScoreState::execute() {
    // Needs the pick that Turn has just stored. Unscripted, A adds 101 on turn 0 and B adds 112 on
    // turn 1, which makes 213.
    _model->total += _model->picks.back();
    ++_model->turn;
    return arbiter()->executePreviousStateResult();
}

Value ToyPlayer::processRequest() {
    // Counted before the script is consulted, so scripted calls count as well.
    ++asked;
    if (script) {
        return script(*this);
    }
    auto pick = std::dynamic_pointer_cast<PickRequest>(request());
    // The answer goes into the received request itself, and that same object is returned as the
    // processed response.
    pick->value = answerFor(name(), pick->turn);
    return Value(ArbiterNode::requestProcessedResponse(pick));
}

namespace {

std::string nameOf(const std::shared_ptr<quandrel::arbiter::state::StateNode>& state) {
    return state ? state->name() : "none";
}

}  // namespace

void ArbiterEventLog::attach(ArbiterNode& arbiter) {
    for (const char* type : {ArbiterStateEvent::WILL_SWITCH_STATE, ArbiterStateEvent::DID_EXECUTE_STATE,
                             ArbiterStateEvent::DID_EXECUTE_STATE_WITH_RESPONSE}) {
        // The listener keeps this log's address, so the log must outlive any dispatch by the
        // arbiter.
        arbiter.addEventListener(type, event::Listener::keyed(this, 1, [this](event::Event& ev) {
            auto& e = static_cast<ArbiterStateEvent&>(ev);
            lines.push_back(e.type() + " " + nameOf(e.currentState()) + ">" + nameOf(e.newState()));
        }));
    }
    for (const char* type : {ArbiterPlayerEvent::WILL_PROCESS_REQUEST, ArbiterPlayerEvent::DID_PROCESS_REQUEST}) {
        arbiter.addEventListener(type, event::Listener::keyed(this, 2, [this](event::Event& ev) {
            auto& e = static_cast<ArbiterPlayerEvent&>(ev);
            lines.push_back(e.type() + " " + (e.player() ? e.player()->name() : "none") + " " +
                            (e.request() ? e.request()->toString() : "none"));
        }));
    }
}

// The new sink writes to lines, which is declared before _previous and so already exists when the
// sink is installed.
TraceCapture::TraceCapture()
    : _previous(runtime::Trace::setSink([this](std::string_view line) { lines.emplace_back(line); })) {}

TraceCapture::~TraceCapture() {
    // Puts back the sink found at construction, so nested captures must end in reverse order.
    runtime::Trace::setSink(std::move(_previous));
}

ToyGame::ToyGame(bool withRecorder, int32_t turns)
    : scene(core::Node::create<core::SceneNode>()),
      root(core::Node::create<core::ContainerNode>("GameRoot")),
      states(core::Node::create<quandrel::arbiter::state::StateContainerNode>()),
      players(core::Node::create<quandrel::arbiter::player::PlayerContainerNode>()),
      a(core::Node::create<ToyPlayer>("A")),
      b(core::Node::create<ToyPlayer>("B")) {
    model.turns = turns;
    scene->addNode(root);
    root->addNode(states);
    root->addNode(players);
    // Either way a and b remain the real ToyPlayers, so a test can set script or read asked on
    // them even when proxies are registered.
    if (withRecorder) {
        recorder = core::Node::create<quandrel::arbiter::request::RequestRecorderNode>();
        root->addNode(recorder);
        players->registerPlayer(recorder->createPlaybackProxy(a));
        players->registerPlayer(recorder->createPlaybackProxy(b));
    } else {
        players->registerPlayer(a);
        players->registerPlayer(b);
    }
}

void ToyGame::pushGame() {
    // Passes the address of this game's model, so the game must outlive its states. The model is
    // not reset: after a finished game, another push finds turn equal to turns and returns at
    // once.
    states->pushState(core::Node::create<RoundsState>(&model));
}

void ToyGame::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The 1.0 matters: the integer division 1 / 60 would pass a time step of zero.
        QuandrelInternal::step(*scene, 1.0 / 60);
    }
}

}  // namespace quandrel::tests::arbiter
