#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/AIConcurrencyPluginNode.h"

namespace tavimore::logic::request::combat {
class TakeControlRequest;
}

namespace tavimore::logic::player::aiplayer {

// Which won hexes to take control of: a decision for the offered hexes; the
// fallback takes none.
class AIPlayerTakeControlRequestPluginNode : public AIConcurrencyPluginNode {
    ORVIK_CLASS(AIPlayerTakeControlRequestPluginNode)
public:
    explicit AIPlayerTakeControlRequestPluginNode(std::string name = "AIPlayerTakeControlRequestPluginNode");
    ~AIPlayerTakeControlRequestPluginNode() override;

    bool canHandleRequest(const RequestPtr& request) override;
    // The live request when it is one; null otherwise.
    std::shared_ptr<request::combat::TakeControlRequest> takeControlRequest() const;

protected:
    aidecision::AIDecisionPtr createDecision(const quandrel::arbiter::request::Request& live) override;
    void copyAnswer(const quandrel::arbiter::request::Request& head,
                    quandrel::arbiter::request::Request& live) override;
    void fallBack(quandrel::arbiter::request::Request& live) override;
};

}  // namespace tavimore::logic::player::aiplayer
