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

// A cube moved in a clean-up popup: its type, the signed count moved for
// that type, and whether everything to be returned is placed.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerCleanupEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerCleanupEvent)
public:
    static constexpr const char* CHANGED = "resourceChangedPopupControllerCleanupEvent";
    using ResourceTypePtr = std::shared_ptr<model::ResourceType>;

    explicit PopupControllerCleanupEvent(std::string type);
    ~PopupControllerCleanupEvent() override;

    const ResourceTypePtr& resourceType() const noexcept { return _resourceType; }
    int32_t amount() const noexcept { return _amount; }
    bool done() const noexcept { return _done; }
    // Stores the change, resets the event and returns it.
    PopupControllerCleanupEvent& resetResourceTypeAndAmount(ResourceTypePtr resourceType, int32_t amount, bool done);

private:
    ResourceTypePtr _resourceType;
    int32_t _amount = 0;
    bool _done = false;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
