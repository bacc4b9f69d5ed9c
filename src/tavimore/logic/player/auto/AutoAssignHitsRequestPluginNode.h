#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

namespace tavimore::logic::player::auto_ {

// Assigns the hits of a salvo with the rules' automatic assignment, against
// the fleet of the other side of the battle.
class AutoAssignHitsRequestPluginNode : public TavimorePlayerPluginNode {
    ORVIK_CLASS(AutoAssignHitsRequestPluginNode)
public:
    explicit AutoAssignHitsRequestPluginNode(std::string name = "AutoAssignHitsRequestPlugin");
    ~AutoAssignHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::auto_
