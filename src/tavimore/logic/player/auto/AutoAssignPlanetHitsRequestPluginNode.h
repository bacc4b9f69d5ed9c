#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

namespace tavimore::logic::player::auto_ {

// Assigns the hits on planets with the rules' automatic assignment, on the
// battle's hex.
class AutoAssignPlanetHitsRequestPluginNode : public TavimorePlayerPluginNode {
    ORVIK_CLASS(AutoAssignPlanetHitsRequestPluginNode)
public:
    explicit AutoAssignPlanetHitsRequestPluginNode(std::string name = "AutoAssignPlanetHitsRequestPlugin");
    ~AutoAssignPlanetHitsRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::auto_
