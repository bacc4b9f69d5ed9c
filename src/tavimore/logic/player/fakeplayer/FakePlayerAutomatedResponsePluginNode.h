#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerPluginNode.h"

namespace tavimore::logic::player::fakeplayer {

// Any other request while the queue is not empty: the head, taken off the
// queue, is the answer. The state refuses an answer of another kind.
class FakePlayerAutomatedResponsePluginNode : public FakePlayerPluginNode {
    ORVIK_CLASS(FakePlayerAutomatedResponsePluginNode)
public:
    explicit FakePlayerAutomatedResponsePluginNode(std::string name = "FakePlayerAutomatedResponsePluginNode");
    ~FakePlayerAutomatedResponsePluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::fakeplayer
