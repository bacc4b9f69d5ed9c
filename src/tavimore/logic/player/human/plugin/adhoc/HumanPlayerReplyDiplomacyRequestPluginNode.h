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
class ResourceType;
}

namespace tavimore::logic::player::human::plugin::adhoc {

// Another player proposes a pact: the person accepts it in the reply popup
// by choosing the resource whose cube goes with the ambassador, or declines.
// The bar's back control hides the popup (and the HUD panels) to look at
// the board and brings it back; the answer comes only from the popup, and is
// queued as the seat's single ready answer.
class HumanPlayerReplyDiplomacyRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerReplyDiplomacyRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerReplyDiplomacyRequestPlugin";
    static constexpr const char* SELECTED_REPLY = "selectedPopupControllerReplyDiplomacyEvent";

    explicit HumanPlayerReplyDiplomacyRequestPluginNode(std::string name = NAME);
    ~HumanPlayerReplyDiplomacyRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void activate() override;
    void deactivate() override;
    runtime::Value processRequest() override;

    // The bar: "back" flips the popup; anything else is the plain error
    // "unhandled action triggered".
    void onActionTriggered(const std::string& actionID);
    // The popup's answer; null declines. Ignored while the seat is ready to send.
    void onReplySelected(const std::shared_ptr<model::ResourceType>& resourceType);

    bool popupVisible() const noexcept { return _popupVisible; }

private:
    void onBarAction(quandrel::event::Event& event);
    void onPopupReply(quandrel::event::Event& event);

    bool _popupVisible = false;
    bool _diplomacyVisible = false;
    bool _researchVisible = false;
    bool _technologyVisible = false;
    bool _shipsVisible = false;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc
