/*
 * Carries a registry entry's object and name to listeners; resetObject reloads the payload so that
 * one event can serve many dispatches.
 */
#include "quandrel/core/SceneObjectEvent.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::core {

ORVIK_DEFINE_CLASS(SceneObjectEvent, "quandrel.core::SceneObjectEvent", SceneEvent)

SceneObjectEvent::SceneObjectEvent(std::string type) : SceneEvent(std::move(type)) {}

SceneObjectEvent& SceneObjectEvent::resetObject(runtime::Value object, std::optional<std::string> name) {
    _object = std::move(object);
    _name = std::move(name);
    reset();
    return *this;
}

}  // namespace quandrel::core
