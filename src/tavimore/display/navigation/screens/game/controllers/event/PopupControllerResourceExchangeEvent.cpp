/*
 * Carries the trade currently set in the exchange popup, as a type and a count for each side. The
 * sender refills all four values in one call before each dispatch, so listeners see a whole trade
 * and not a change to the last one.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerResourceExchangeEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(
    PopupControllerResourceExchangeEvent,
    "com.veltrane.display.navigation.screens.game.controllers.event::PopupControllerResourceExchangeEvent",
    quandrel::event::Event)

PopupControllerResourceExchangeEvent::PopupControllerResourceExchangeEvent(std::string type)
    : Event(std::move(type), false) {}

PopupControllerResourceExchangeEvent::~PopupControllerResourceExchangeEvent() = default;

PopupControllerNode* PopupControllerResourceExchangeEvent::controller() const noexcept {
    return targetAs<PopupControllerNode>();
}

// The arguments go input first, each type followed by its count. The two sides have the same
// types, so swapping them compiles and reverses the trade.
PopupControllerResourceExchangeEvent& PopupControllerResourceExchangeEvent::resetInputAndOutput(
    ResourceTypePtr inputType, int32_t inputCount, ResourceTypePtr outputType, int32_t outputCount) {
    _inputType = std::move(inputType);
    _inputCount = inputCount;
    _outputType = std::move(outputType);
    _outputCount = outputCount;
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
