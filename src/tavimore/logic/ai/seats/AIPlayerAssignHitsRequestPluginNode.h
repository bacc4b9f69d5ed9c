#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"

namespace tavimore::logic::ai::seats {

// Ship hits, answered at once with the rules' automatic assignment on the
// live model's fleet that is hit; the queue is neither read nor changed.
class AIPlayerAssignHitsRequestPluginNode : public AIRequestPluginNode<request::combat::AssignHitsRequest, void> {
    ORVIK_CLASS(AIPlayerAssignHitsRequestPluginNode)
public:
    explicit AIPlayerAssignHitsRequestPluginNode(std::string name = "AIPlayerAssignHitsRequestPluginNode");
    ~AIPlayerAssignHitsRequestPluginNode() override;

protected:
    void setAnswer(request::combat::AssignHitsRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
