#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/aiplayer/AIPlayerPluginNode.h"

namespace tavimore::logic::player::aiplayer {

// The follow-ups of a computed turn (explore, influence, moves, builds and
// the like): a live request that is an instance of the queue head's class
// is answered with the head itself, taken off the queue. It declines while
// the queue is empty.
class AIPlayerAutomatedResponsePluginNode : public AIPlayerPluginNode {
    ORVIK_CLASS(AIPlayerAutomatedResponsePluginNode)
public:
    explicit AIPlayerAutomatedResponsePluginNode(std::string name = "AIPlayerAutomatedResponsePluginNode");
    ~AIPlayerAutomatedResponsePluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::aiplayer
