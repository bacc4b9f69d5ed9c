#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerPluginNode.h"

namespace tavimore::logic::player::fakeplayer {

// Hit assignments: the prepared one at the head of the queue (which stays
// there, for every salvo of the run), else the rules' automatic assignment
// on the fleet that is hit; an assignment of nothing is an empty map.
class FakePlayerAssignHitsRequestPluginNode : public FakePlayerPluginNode {
    ORVIK_CLASS(FakePlayerAssignHitsRequestPluginNode)
public:
    explicit FakePlayerAssignHitsRequestPluginNode(std::string name = "FakePlayerAssignHitsRequestPluginNode");
    ~FakePlayerAssignHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::fakeplayer
