#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerResourceExchangeEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(PopupControllerResourceExchangeEvent, "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerResourceExchangeEvent",
                   quandrel::event::Event)

PopupControllerResourceExchangeEvent::PopupControllerResourceExchangeEvent(std::string type) : Event(std::move(type), false) {}

PopupControllerResourceExchangeEvent::~PopupControllerResourceExchangeEvent() = default;

PopupControllerResourceExchangeEvent& PopupControllerResourceExchangeEvent::resetInputAndOutput(
    std::shared_ptr<model::ResourceType> inputType, int32_t inputCount, std::shared_ptr<model::ResourceType> outputType,
    int32_t outputCount) {
    _inputType = std::move(inputType);
    _inputCount = inputCount;
    _outputType = std::move(outputType);
    _outputCount = outputCount;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
