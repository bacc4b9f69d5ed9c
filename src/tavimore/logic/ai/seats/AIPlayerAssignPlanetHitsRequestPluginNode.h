#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/seats/AIRequestPluginNode.h"
#include "tavimore/logic/request/combat/AssignPlanetHitsRequest.h"

namespace tavimore::logic::ai::seats {

// Planet hits, answered at once with the rules' automatic assignment on the
// request's hex of the live model; the queue is neither read nor changed.
class AIPlayerAssignPlanetHitsRequestPluginNode
    : public AIRequestPluginNode<request::combat::AssignPlanetHitsRequest, void> {
    ORVIK_CLASS(AIPlayerAssignPlanetHitsRequestPluginNode)
public:
    explicit AIPlayerAssignPlanetHitsRequestPluginNode(std::string name = "AIPlayerAssignPlanetHitsRequestPluginNode");
    ~AIPlayerAssignPlanetHitsRequestPluginNode() override;

protected:
    void setAnswer(request::combat::AssignPlanetHitsRequest& live) override;
};

}  // namespace tavimore::logic::ai::seats
