#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerPluginNode.h"

namespace tavimore::logic::player::fakeplayer {

// Planet hit assignments: the prepared one at the head of the queue (which
// stays there), else the rules' automatic assignment on the request's hex;
// an assignment of nothing is an empty map.
class FakePlayerAssignPlanetHitsRequestPluginNode : public FakePlayerPluginNode {
    ORVIK_CLASS(FakePlayerAssignPlanetHitsRequestPluginNode)
public:
    explicit FakePlayerAssignPlanetHitsRequestPluginNode(
        std::string name = "FakePlayerAssignPlanetHitsRequestPluginNode");
    ~FakePlayerAssignPlanetHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::fakeplayer
