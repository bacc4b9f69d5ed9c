#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace tavimore::logic::player::human::plugin {

// The seat's first plugin: while the seat's queue is marked ready it takes
// every request and answers it with the next queued answer, so a prepared
// answer always wins over the interactive plugins.
class HumanPlayerAutomatedRequestSenderPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerAutomatedRequestSenderPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerAutomatedRequestSenderPlugin";

    explicit HumanPlayerAutomatedRequestSenderPluginNode(std::string name = NAME);
    ~HumanPlayerAutomatedRequestSenderPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::human::plugin
