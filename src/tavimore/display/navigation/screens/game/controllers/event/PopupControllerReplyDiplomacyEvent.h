#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::display::navigation::screens::game::controllers::event {

// The answer chosen in the diplomacy reply popup: the resource type whose
// cube goes with the ambassador, or none for declining.
class PopupControllerReplyDiplomacyEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerReplyDiplomacyEvent)
public:
    static constexpr const char* SELECTED = "selectedPopupControllerReplyDiplomacyEvent";

    explicit PopupControllerReplyDiplomacyEvent(std::string type);
    ~PopupControllerReplyDiplomacyEvent() override;

    const std::shared_ptr<model::ResourceType>& resourceType() const noexcept { return _resourceType; }
    // Stores the type (null: declined), resets the event and returns it.
    PopupControllerReplyDiplomacyEvent& resetResourceType(std::shared_ptr<model::ResourceType> resourceType = nullptr);

private:
    std::shared_ptr<model::ResourceType> _resourceType;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
