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

// The resource type chosen in a planet or orbital colonization popup.
class PopupControllerColonizationEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerColonizationEvent)
public:
    static constexpr const char* RESOURCE_SELECTED = "resourceSelectedPopupControllerColonizationEvent";

    explicit PopupControllerColonizationEvent(std::string type);
    ~PopupControllerColonizationEvent() override;

    const std::shared_ptr<model::ResourceType>& resourceType() const noexcept { return _resourceType; }
    // Stores the type, resets the event and returns it.
    PopupControllerColonizationEvent& resetResourceType(std::shared_ptr<model::ResourceType> resourceType);

private:
    std::shared_ptr<model::ResourceType> _resourceType;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
