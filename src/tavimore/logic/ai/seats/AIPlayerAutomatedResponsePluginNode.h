#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/seats/AIPlayerPluginNode.h"

namespace tavimore::logic::ai::seats {

// The follow-ups of a computed turn (explore, influence, moves, builds and
// the like): a live request of exactly the queue head's class is answered
// with the head itself, taken off the queue. A live request of a subclass of
// the head's class is refused (an exploration cancelled, anything else as
// sent: nothing done), the queue emptied and a trace line written, since a
// saved log replays only answers of the asked class. It declines while the
// queue is empty or the head's class is not the live request's or a base.
class AIPlayerAutomatedResponsePluginNode : public AIPlayerPluginNode {
    ORVIK_CLASS(AIPlayerAutomatedResponsePluginNode)
public:
    explicit AIPlayerAutomatedResponsePluginNode(std::string name = "AIPlayerAutomatedResponsePluginNode");
    ~AIPlayerAutomatedResponsePluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::ai::seats
