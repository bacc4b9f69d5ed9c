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

// Artifacts spent in the artifact popup: the type, the artifacts spent on
// it, and whether all artifacts are spent.
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerArtifactEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerArtifactEvent)
public:
    static constexpr const char* CHANGED = "resourceChangedPopupControllerArtifactEvent";
    using ResourceTypePtr = std::shared_ptr<model::ResourceType>;

    explicit PopupControllerArtifactEvent(std::string type);
    ~PopupControllerArtifactEvent() override;

    const ResourceTypePtr& resourceType() const noexcept { return _resourceType; }
    int32_t amount() const noexcept { return _amount; }
    bool done() const noexcept { return _done; }
    // Stores the change, resets the event and returns it.
    PopupControllerArtifactEvent& resetResourceTypeAndAmount(ResourceTypePtr resourceType, int32_t amount, bool done);

private:
    ResourceTypePtr _resourceType;
    int32_t _amount = 0;
    bool _done = false;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
