/*
 * Queues prepared answers and matches them, front first, against the exact class of the incoming
 * request. The request is logged first, then the queue front is used if its class fits, else a
 * standing answer may take it, else the run stops with an error. An answer from the queue can go
 * through a stream before it is wrapped as the response.
 */
#include "tavimore/logic/support/ScriptedSeat.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/Error.h"

namespace logic_test_support {

using quandrel::arbiter::request::Request;

ORVIK_DEFINE_CLASS(ScriptedSeat, "tests.logic::ScriptedSeat", quandrel::arbiter::player::PlayerNode)

ScriptedSeat::ScriptedSeat(std::string name) : PlayerNode(std::move(name)) {}

ScriptedSeat::~ScriptedSeat() = default;

void ScriptedSeat::answerWith(const RequestPtr& record) {
    if (!record) throw runtime::error::Error("scripted seat '" + name() + "': a prepared answer must not be null");
    _script.push_back({&record->getClass(), record, nullptr});
}

runtime::Value ScriptedSeat::processRequest() {
    RequestPtr asked = request();
    // Stores the pointer, not a copy, so a fill that runs later also shows in `asked()`.
    _asked.push_back(asked);
    bool isPrepared = !_script.empty() && _script.front().clazz == &asked->getClass();
    if (!isPrepared && _standingAnswer && _standingAnswer(*asked)) {
        return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(asked));
    }
    if (_script.empty()) {
        throw runtime::error::Error("scripted seat '" + name() + "' has no answer left for " + asked->toString());
    }
    Answer next = std::move(_script.front());
    _script.pop_front();
    // Exact class match, so a subclass does not pass; it also makes the `static_cast<T&>` inside a
    // typed fill valid.
    if (next.clazz != &asked->getClass()) {
        throw runtime::error::Error("scripted seat '" + name() + "' has a " + next.clazz->name() +
                                    " ready but was asked " + asked->toString());
    }
    RequestPtr answer = next.record;
    if (next.fill) {
        next.fill(*asked);
        answer = asked;
    }
    // The copy is a new object, so the asking state receives a different pointer even when the
    // sent record was filled.
    if (_copyThroughStream) {
        orvik::object::ObjectOutputStream output;
        output.writeObject(runtime::Value(answer), "answer");
        orvik::object::ObjectInputStream input(output.takeJsonData());
        answer = input.readObjectAs<Request>("answer");
    }
    return runtime::Value(quandrel::arbiter::ArbiterNode::requestProcessedResponse(answer));
}

}  // namespace logic_test_support
