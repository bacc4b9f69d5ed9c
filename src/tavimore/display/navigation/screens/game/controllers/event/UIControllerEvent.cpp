/*
 * Builds the UI controller's base event as non-bubbling and finds the sender through the target
 * that the Event base holds, so the class needs no sender field of its own that could fall out of
 * step.
 */
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"

namespace tavimore::display::navigation::screens::game::controllers::event {

ORVIK_DEFINE_CLASS(UIControllerEvent,
                   "com.veltrane.display.navigation.screens.game.controllers.event::UIControllerEvent",
                   quandrel::event::Event)

UIControllerEvent::UIControllerEvent(std::string type) : Event(std::move(type), false) {}

UIControllerEvent::~UIControllerEvent() = default;

UIControllerNode* UIControllerEvent::controller() const noexcept { return targetAs<UIControllerNode>(); }

}  // namespace tavimore::display::navigation::screens::game::controllers::event
