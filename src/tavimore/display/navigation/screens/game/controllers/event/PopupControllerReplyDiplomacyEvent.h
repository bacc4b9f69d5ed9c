#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model {
class ResourceType;
}
namespace tavimore::display::navigation::screens::game::controllers {
class PopupControllerNode;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// The cube chosen in the reply diplomacy popup; null: the proposal is declined.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerReplyDiplomacyEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerReplyDiplomacyEvent)
public:
    static constexpr const char* SELECTED = "selectedPopupControllerReplyDiplomacyEvent";
    using ResourceTypePtr = std::shared_ptr<model::ResourceType>;

    explicit PopupControllerReplyDiplomacyEvent(std::string type);
    ~PopupControllerReplyDiplomacyEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    PopupControllerNode* controller() const noexcept;
    const ResourceTypePtr& resourceType() const noexcept { return _resourceType; }
    // Stores the type, resets the event and returns it.
    PopupControllerReplyDiplomacyEvent& resetResourceType(ResourceTypePtr resourceType = nullptr);

private:
    ResourceTypePtr _resourceType;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
