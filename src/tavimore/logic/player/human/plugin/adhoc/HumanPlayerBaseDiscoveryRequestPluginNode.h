#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace quandrel::event {
class Event;
}
namespace tavimore::model {
class GamePhaseType;
}
namespace tavimore::model::discovery {
class Discovery;
}
namespace tavimore::logic::request::discovery {
class DiscoveryRequest;
}

namespace tavimore::logic::player::human::plugin::adhoc {

// The template of the follow-ups of an ancient bonus taken from a discovery
// tile: it takes the DiscoveryRequest whose bonus is chosen when its tile
// is of the subclass's kind, builds its displays while the action bar is
// hidden, routes the bar's accept and back to the hooks and ends by hiding
// the bar and resuming the engine. Back clears the bonus choice, so the
// discovery popup comes back for the same tile.
class HumanPlayerBaseDiscoveryRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerBaseDiscoveryRequestPluginNode)
public:
    explicit HumanPlayerBaseDiscoveryRequestPluginNode(std::string name = "HumanPlayerBaseDiscoveryRequestPlugin");
    ~HumanPlayerBaseDiscoveryRequestPluginNode() override;

    // A DiscoveryRequest with its bonus chosen whose live tile and phase the subclass takes.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void activate() override;
    void deactivate() override;
    // Plain error "invalid state, processRequest() called twice?" when
    // cancelled or already set up; else sets up while the bar is hidden
    // and answers with the pause.
    runtime::Value processRequest() override;

    // Definition error "abstract method" here.
    virtual bool canHandleDiscovery(const model::discovery::Discovery& discovery) const;
    virtual bool canHandleGamePhase(const model::GamePhaseType& gamePhase) const;

    // "accept", "cancel" and "back" reach the hooks; anything else is ignored.
    void onActionTriggered(const std::string& actionID);
    bool displaysSetUp() const noexcept { return _displaysSetUp; }
    bool canceled() const noexcept { return _canceled; }

protected:
    std::shared_ptr<request::discovery::DiscoveryRequest> discoveryRequest() const;
    // The tile of the pending request in the live model.
    std::shared_ptr<model::discovery::Discovery> discovery() const;

    virtual void setupDisplays();
    virtual void onAccept();
    virtual void onBack();
    // Marks the plugin cancelled and clears the bonus choice.
    virtual void onCancel();
    // Hides the bar and, once it is hidden, resumes the engine.
    virtual void cleanUpDisplays();
    void finishProcessing();

    bool _canceled = false;

private:
    void onBarAction(quandrel::event::Event& event);

    bool _displaysSetUp = false;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc
