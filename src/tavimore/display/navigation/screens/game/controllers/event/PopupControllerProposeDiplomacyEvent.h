#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model {
class PlayerColor;
class ResourceType;
}
namespace tavimore::display::navigation::screens::game::controllers {
class PopupControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// The player proposed to and the cube sent, chosen in the propose diplomacy popup.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerProposeDiplomacyEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerProposeDiplomacyEvent)
public:
    static constexpr const char* SELECTED = "selectedPopupControllerProposeDiplomacyEvent";
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using ResourceTypePtr = std::shared_ptr<model::ResourceType>;

    explicit PopupControllerProposeDiplomacyEvent(std::string type);
    ~PopupControllerProposeDiplomacyEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    PopupControllerNode* controller() const noexcept;
    const PlayerColorPtr& playerColor() const noexcept { return _playerColor; }
    const ResourceTypePtr& resourceType() const noexcept { return _resourceType; }
    // Stores both, resets the event and returns it.
    PopupControllerProposeDiplomacyEvent& resetPlayerColorAndResourceType(PlayerColorPtr playerColor,
                                                                          ResourceTypePtr resourceType);

private:
    PlayerColorPtr _playerColor;
    ResourceTypePtr _resourceType;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
