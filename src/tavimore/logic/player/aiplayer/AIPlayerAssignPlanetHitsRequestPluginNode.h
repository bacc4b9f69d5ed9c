#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/aiplayer/AIPlayerPluginNode.h"

namespace tavimore::logic::request::combat {
class AssignPlanetHitsRequest;
}

namespace tavimore::logic::player::aiplayer {

// Planet hits, answered at once with the rules' automatic assignment on the
// request's hex of the live model; the queue is neither read nor changed.
class AIPlayerAssignPlanetHitsRequestPluginNode : public AIPlayerPluginNode {
    ORVIK_CLASS(AIPlayerAssignPlanetHitsRequestPluginNode)
public:
    explicit AIPlayerAssignPlanetHitsRequestPluginNode(std::string name = "AIPlayerAssignPlanetHitsRequestPluginNode");
    ~AIPlayerAssignPlanetHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::combat::AssignPlanetHitsRequest> assignPlanetHitsRequest() const;
};

}  // namespace tavimore::logic::player::aiplayer
