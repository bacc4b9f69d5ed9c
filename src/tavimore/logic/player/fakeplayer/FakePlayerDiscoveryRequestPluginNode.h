#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerPluginNode.h"

namespace tavimore::logic::player::fakeplayer {

// Discoveries: takes the prepared DiscoveryRequest at the head of the queue
// and copies its choice. With no prepared discovery at the head the request
// is answered as it stands and the queue is left alone, so the answers
// queued for later questions stay in step.
class FakePlayerDiscoveryRequestPluginNode : public FakePlayerPluginNode {
    ORVIK_CLASS(FakePlayerDiscoveryRequestPluginNode)
public:
    explicit FakePlayerDiscoveryRequestPluginNode(std::string name = "FakePlayerDiscoveryRequestPluginNode");
    ~FakePlayerDiscoveryRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::fakeplayer
