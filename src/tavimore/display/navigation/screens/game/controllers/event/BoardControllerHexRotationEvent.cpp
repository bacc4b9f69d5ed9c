/*
 * Carries the turn of a sector in a reusable event, stored and reset together before each
 * dispatch.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/BoardControllerHexRotationEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/model/board/HexDirection.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(BoardControllerHexRotationEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::BoardControllerHexRotationEvent",
                   BoardControllerEvent)

BoardControllerHexRotationEvent::BoardControllerHexRotationEvent(std::string type)
    : BoardControllerEvent(std::move(type)) {}

BoardControllerHexRotationEvent::~BoardControllerHexRotationEvent() = default;

// The rotation is the whole turn since the pan began, not the step since the last event, so
// listeners should not add up successive values. It replaces the pointer held from the previous
// call.
BoardControllerHexRotationEvent& BoardControllerHexRotationEvent::resetRotation(
    std::shared_ptr<model::board::HexDirection> rotation) noexcept {
    _rotation = std::move(rotation);
    reset();
    return *this;
}

}  // namespace tavimore::display::navigation::screens::game::controllers::event
