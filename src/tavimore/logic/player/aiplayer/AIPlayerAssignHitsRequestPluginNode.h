#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/aiplayer/AIPlayerPluginNode.h"

namespace tavimore::logic::request::combat {
class AssignHitsRequest;
}

namespace tavimore::logic::player::aiplayer {

// Ship hits, answered at once with the rules' automatic assignment on the
// live model's fleet that is hit; the queue is neither read nor changed.
class AIPlayerAssignHitsRequestPluginNode : public AIPlayerPluginNode {
    ORVIK_CLASS(AIPlayerAssignHitsRequestPluginNode)
public:
    explicit AIPlayerAssignHitsRequestPluginNode(std::string name = "AIPlayerAssignHitsRequestPluginNode");
    ~AIPlayerAssignHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::combat::AssignHitsRequest> assignHitsRequest() const;
};

}  // namespace tavimore::logic::player::aiplayer
