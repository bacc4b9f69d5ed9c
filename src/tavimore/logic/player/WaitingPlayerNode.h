#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"

namespace tavimore::logic::player {

// A seat that never answers: asked, it keeps the request and pauses the
// arbiter until someone appends its answer to the log and calls wake, so
// that the seat's playback proxy answers from the log. It stands for a seat
// played elsewhere, as the game server's check of a challenge sees every
// seat.
class WaitingPlayerNode : public TavimorePlayerNode {
    ORVIK_CLASS(WaitingPlayerNode)
public:
    explicit WaitingPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel);
    ~WaitingPlayerNode() override;

    // The pause answer; the asked request is kept.
    runtime::Value processRequest() override;

    // Whether the seat holds a pause of the arbiter.
    bool waiting() const noexcept { return _waiting; }
    // Resumes the pause the seat holds; nothing when it holds none.
    void wake();

private:
    bool _waiting = false;
};

}  // namespace tavimore::logic::player
