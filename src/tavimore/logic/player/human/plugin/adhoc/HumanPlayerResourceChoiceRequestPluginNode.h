#pragma once

#include <array>
#include <cstdint>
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

// The common form of the requests a person answers by spreading a few
// items over the three resource types in a popup: the bar shows the
// plugin's text and a disabled accept, the popup reports each change, and
// accept (enabled once the choice is complete) fills the pending request
// and queues it as the seat's single ready answer. No UI clone: the popup
// reads the live model. Cancel and back are not offered.
class HumanPlayerResourceChoiceRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerResourceChoiceRequestPluginNode)
public:
    // By ResourceType index (Money, Science, Materials).
    using Amounts = std::array<int32_t, 3>;

    HumanPlayerResourceChoiceRequestPluginNode(std::string name, std::string popupEventType);
    ~HumanPlayerResourceChoiceRequestPluginNode() override;

    // Listens to the popup's changes and the bar's triggered actions.
    void activate() override;
    // Stops listening and zeroes the amounts.
    void deactivate() override;
    // Fills the bar and opens the popup while the bar is hidden; the pause.
    runtime::Value processRequest() override;

    // The popup's latest amount for that type; accept follows isFinished.
    void onResourceChanged(const std::shared_ptr<model::ResourceType>& resourceType, int32_t amount, bool done);
    // Only "accept" counts: ignored while the seat is ready to send or the
    // choice is incomplete.
    void onActionTriggered(const std::string& actionID);

    const Amounts& amounts() const noexcept { return _amounts; }
    bool finished() const noexcept { return _finished; }

protected:
    // The bar's text key (bundle "action_bar_ui").
    virtual std::string infoText() const = 0;
    // Opens the popup (the bar is hidden meanwhile).
    virtual void showPopup() = 0;
    // Whether the choice is complete after a change (done: the popup's flag).
    virtual bool isFinished(bool done) const = 0;
    // Fills the pending request, queues it ready and ends the interaction.
    virtual void answer() = 0;
    // Hides the bar and the popup; the engine resumes once the bar is hidden.
    void resumeOnceBarHidden();

    Amounts _amounts{};

private:
    void onPopupEvent(quandrel::event::Event& event);
    void onBarAction(quandrel::event::Event& event);

    std::string _popupEventType;
    bool _finished = false;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc
