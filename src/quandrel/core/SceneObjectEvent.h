#pragma once

#include <optional>
#include <string>

#include "quandrel/core/SceneEvent.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace quandrel::core {

// A scene object was registered or is being unregistered.
class SceneObjectEvent : public SceneEvent {
    ORVIK_CLASS(SceneObjectEvent)
public:
    static constexpr const char* OBJECT_ADDED_TO_SCENE = "objectAddedToSceneNode";
    static constexpr const char* OBJECT_REMOVED_FROM_SCENE = "objectRemovedFromSceneNode";

    explicit SceneObjectEvent(std::string type);

    // Stores the entry's object and registered name, resets the event and returns it.
    SceneObjectEvent& resetObject(runtime::Value object, std::optional<std::string> name);

    const runtime::Value& object() const noexcept { return _object; }
    const std::optional<std::string>& name() const noexcept { return _name; }

private:
    friend class SceneNode;
    // The scene drops the payload once the delivery is over, so that its
    // reused event never keeps an unregistered object alive.
    void releaseObject() noexcept {
        _object = runtime::Value();
        _name.reset();
    }

    runtime::Value _object;
    std::optional<std::string> _name;
};

}  // namespace quandrel::core
