#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "runtime/ClassInfo.h"
#include "runtime/Value.h"

namespace logic_test_support {

// A seat that answers from a prepared list, for the tests of the rules and
// the game flow. Each request put to it takes the next prepared answer, in
// the order prepared:
//   - answerWith(record): the seat answers with that record itself, as a
//     computer seat answers with a queued answer or a replay with the
//     recorded one; it must be of exactly the asked request's class.
//   - answer<T>(fill): the asked request must be exactly a T; fill sets its
//     answer fields on the record that was sent, and the seat answers with
//     that record, as a seat that fills in the question does.
// With setCopyThroughStream(true) every answer is written and read back
// before it is returned, as a replay or another device delivers it: a state
// that reads its in-fields from the answer instead of its own fields, or an
// answer field that does not survive the stream, shows then.
//
// `asked()` keeps every request as the state sent it, in order, to check
// the in-fields. An unexpected request (none prepared, or another class)
// fails the run with a plain error naming the seat and the request.
class ScriptedSeat : public quandrel::arbiter::player::PlayerNode {
    ORVIK_CLASS(ScriptedSeat)
public:
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

    explicit ScriptedSeat(std::string name = "ScriptedSeat");
    ~ScriptedSeat() override;

    void answerWith(const RequestPtr& record);
    template <class T>
    void answer(std::function<void(T&)> fill) {
        _script.push_back({&T::staticClass(), nullptr, [fill = std::move(fill)](quandrel::arbiter::request::Request& r) {
                               fill(static_cast<T&>(r));
                           }});
    }

    // A standing answer serves every request for which the next prepared
    // answer (if any) is of another class: it fills the sent record and
    // tells whether it did; the seat then answers with that record (false
    // leaves the request to the script). Battles, whose dice decide how many
    // salvos are assigned, use one.
    void setStandingAnswer(std::function<bool(quandrel::arbiter::request::Request&)> fill) {
        _standingAnswer = std::move(fill);
    }
    void setCopyThroughStream(bool copy) noexcept { _copyThroughStream = copy; }
    // Prepared answers not used yet.
    size_t pending() const noexcept { return _script.size(); }
    const std::vector<RequestPtr>& asked() const noexcept { return _asked; }

    runtime::Value processRequest() override;

private:
    struct Answer {
        const runtime::ClassInfo* clazz;
        RequestPtr record;
        std::function<void(quandrel::arbiter::request::Request&)> fill;
    };

    std::deque<Answer> _script;
    std::vector<RequestPtr> _asked;
    std::function<bool(quandrel::arbiter::request::Request&)> _standingAnswer;
    bool _copyThroughStream = false;
};

using ScriptedSeatPtr = std::shared_ptr<ScriptedSeat>;

}  // namespace logic_test_support
