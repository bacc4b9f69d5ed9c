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

// The trade set up in the exchange popup changed: what goes in (type and
// count) and what comes out. The type string keeps its historical spelling.
class PopupControllerResourceExchangeEvent : public quandrel::event::Event {
    ORVIK_CLASS(PopupControllerResourceExchangeEvent)
public:
    static constexpr const char* CHANGED = "hangedUIControllerResourceExchangeEvent";

    explicit PopupControllerResourceExchangeEvent(std::string type);
    ~PopupControllerResourceExchangeEvent() override;

    const std::shared_ptr<model::ResourceType>& inputType() const noexcept { return _inputType; }
    int32_t inputCount() const noexcept { return _inputCount; }
    const std::shared_ptr<model::ResourceType>& outputType() const noexcept { return _outputType; }
    int32_t outputCount() const noexcept { return _outputCount; }
    // Stores the trade, resets the event and returns it.
    PopupControllerResourceExchangeEvent& resetInputAndOutput(std::shared_ptr<model::ResourceType> inputType, int32_t inputCount,
                                                     std::shared_ptr<model::ResourceType> outputType,
                                                     int32_t outputCount);

private:
    std::shared_ptr<model::ResourceType> _inputType;
    int32_t _inputCount = 0;
    std::shared_ptr<model::ResourceType> _outputType;
    int32_t _outputCount = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers::event
