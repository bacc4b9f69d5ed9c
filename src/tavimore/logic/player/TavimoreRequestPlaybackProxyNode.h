#pragma once

#include <memory>
#include <string>

#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::arbiter::request {
class RequestRecorderNode;
}

namespace tavimore::logic::player {

class TavimorePlayerNode;

// The game's playback proxy, outermost around every seat. While the log is
// ahead of the game it resets the plugins of the seats it wraps and answers
// from the log, with a recorded answer of exactly the asked request's class
// only, after checking it against the live request with
// request::check::AnswerCheck; a refused answer, of another class or unfit,
// is the argument error "answer <entry> for seat <name> does not fit: ..."
// (a fault of the log that the root reports; the log and the game stay as
// they were). Then it asks the node it wraps, whose answers are not checked. The check takes the colour, model and rules of the
// wrapped seat, or for a seat of another kind the colour of the proxy's name
// and the model and rules of the nearest container above that holds both.
class TavimoreRequestPlaybackProxyNode : public quandrel::arbiter::request::RequestPlaybackProxyNode {
    ORVIK_CLASS(TavimoreRequestPlaybackProxyNode)
public:
    TavimoreRequestPlaybackProxyNode(std::shared_ptr<quandrel::arbiter::request::RequestRecorderNode> recorder,
                                     std::shared_ptr<quandrel::arbiter::player::PlayerNode> player);
    ~TavimoreRequestPlaybackProxyNode() override;

    // The seat wrapped as the game wraps every seat: in an automatic-combat
    // proxy when autoCombat is set, then in a playback proxy of the recorder.
    static std::shared_ptr<TavimoreRequestPlaybackProxyNode> wrapSeat(
        std::shared_ptr<quandrel::arbiter::request::RequestRecorderNode> recorder,
        const std::shared_ptr<TavimorePlayerNode>& seat, bool autoCombat);

    runtime::Value processRequest() override;
    // Resets the active plugin of every pluggable seat on the wrapped chain
    // (the wrapped node, then each first child that is a seat).
    void resetPlayersState();

    // Whether recorded answers are checked before they are given (from
    // construction). Only tests of the log's mechanics outside a game turn
    // it off.
    bool checksAnswers() const noexcept { return _checksAnswers; }
    void setChecksAnswers(bool checks) noexcept { _checksAnswers = checks; }

private:
    void checkRecordedAnswer(const quandrel::arbiter::request::Request& asked,
                             const quandrel::arbiter::request::Request& recorded) const;
    // The argument error "answer <entry> for seat <name> does not fit: <fault>".
    [[noreturn]] void refuse(const std::string& fault) const;

    bool _checksAnswers = true;
};

using TavimoreRequestPlaybackProxyNodePtr = std::shared_ptr<TavimoreRequestPlaybackProxyNode>;

}  // namespace tavimore::logic::player
