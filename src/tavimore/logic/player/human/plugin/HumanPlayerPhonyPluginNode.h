#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace tavimore::logic::player::human::plugin {

// The seat's last plugin, the catch-all: a request no other plugin took is
// written to the trace as one line and answered with the pause answer.
// Nothing resumes the engine afterwards, so the game waits at it, without an
// error.
class HumanPlayerPhonyPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerPhonyPluginNode)
public:
    static constexpr const char* NAME = "PhonyHumanPlayerPlugin";

    explicit HumanPlayerPhonyPluginNode(std::string name = NAME);
    ~HumanPlayerPhonyPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::human::plugin
