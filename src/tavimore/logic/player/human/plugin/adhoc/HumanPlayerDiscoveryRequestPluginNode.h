#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace quandrel::event {
class Event;
}

namespace tavimore::logic::player::human::plugin::adhoc {

// A discovery tile taken: the person keeps it as victory points or takes
// its bonus in the discovery popup. Victory points and free resources are
// queued at once as the seat's ready answer; an ancient bonus is only
// marked on the pending request (getDiscovery), so that the follow-up
// plugin of that kind of tile takes the same request when the engine asks
// the seat again.
class HumanPlayerDiscoveryRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerDiscoveryRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerDiscoveryRequestPlugin";

    explicit HumanPlayerDiscoveryRequestPluginNode(std::string name = NAME);
    ~HumanPlayerDiscoveryRequestPluginNode() override;

    // A DiscoveryRequest whose bonus is not chosen.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void activate() override;
    void deactivate() override;
    runtime::Value processRequest() override;

    // The popup's choice (open to the tutorial seat); ignored while the
    // seat is ready to send.
    virtual void onDiscoverySelected(quandrel::event::Event& event);
};

}  // namespace tavimore::logic::player::human::plugin::adhoc
