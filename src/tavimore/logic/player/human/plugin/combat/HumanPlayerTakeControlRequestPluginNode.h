#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/HumanPlayerPluginNode.h"

namespace quandrel::event {
class Event;
}
namespace tavimore::logic::request::combat {
class TakeControlRequest;
}

namespace tavimore::logic::player::human::plugin::combat {

// After the battles the person chooses which of the offered sectors (those
// where the seat has ships) get an influence disc. The choice is previewed
// on the UI clone: the leading offered sectors that the rules let the seat
// influence start influenced, and a tap on an offered sector gives it up or
// takes it. Accept answers with the influenced sectors in the order taken.
class HumanPlayerTakeControlRequestPluginNode : public HumanPlayerPluginNode {
    ORVIK_CLASS(HumanPlayerTakeControlRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerTakeControlRequestPlugin";
    static constexpr const char* TAKE_CONTROL_TEXT = "TAKE_CONTROL_TEXT";

    explicit HumanPlayerTakeControlRequestPluginNode(std::string name = NAME);
    ~HumanPlayerTakeControlRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // A fresh UI clone and the offered hexes.
    void activate() override;
    void deactivate() override;
    runtime::Value processRequest() override;

    // Open to subclasses: the bar, board and HUD of the choice; returns what
    // processRequest returns (the pause answer).
    virtual runtime::Value setupDisplays();
    virtual void onHexSelected(int32_t hexIdx);
    void onAccept();

    const std::vector<int32_t>& highlightedIdxes() const noexcept { return _highlightedIdxes; }
    const std::vector<int32_t>& influencedIdxes() const noexcept { return _influencedIdxes; }

protected:
    std::vector<int32_t> _influencedIdxes;

private:
    request::combat::TakeControlRequest& takeControlRequest() const;
    void refreshHex(int32_t hexIdx);

    void onHexEvent(quandrel::event::Event& event);
    void onBarEvent(quandrel::event::Event& event);

    std::vector<int32_t> _highlightedIdxes;
};

}  // namespace tavimore::logic::player::human::plugin::combat
