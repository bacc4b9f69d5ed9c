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

// The exchange popup's current trade. Its type string is kept as the
// listeners know it: "hangedUIControllerResourceExchangeEvent".
// Dispatched on the popup controller, never bubbling; the sender refills
// one object per type before each dispatch, so listeners must not keep it.
class PopupControllerResourceExchangeEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerResourceExchangeEvent)
public:
    static constexpr const char* CHANGED = "hangedUIControllerResourceExchangeEvent";
    using ResourceTypePtr = std::shared_ptr<model::ResourceType>;

    explicit PopupControllerResourceExchangeEvent(std::string type);
    ~PopupControllerResourceExchangeEvent() override;

    // The dispatching controller; null before the first dispatch and after a reset.
    PopupControllerNode* controller() const noexcept;
    const ResourceTypePtr& inputType() const noexcept { return _inputType; }
    const ResourceTypePtr& outputType() const noexcept { return _outputType; }
    int32_t inputCount() const noexcept { return _inputCount; }
    int32_t outputCount() const noexcept { return _outputCount; }
    // Stores the trade, resets the event and returns it.
    PopupControllerResourceExchangeEvent& resetInputAndOutput(ResourceTypePtr inputType, int32_t inputCount,
                                                              ResourceTypePtr outputType, int32_t outputCount);

private:
    ResourceTypePtr _inputType;
    ResourceTypePtr _outputType;
    int32_t _inputCount = 0;
    int32_t _outputCount = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
