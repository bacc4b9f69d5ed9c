#pragma once

#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::core {

class SceneNode;

// An event of the scene, dispatched on the scene itself; never bubbles.
class SceneEvent : public event::Event {
    ORVIK_CLASS(SceneEvent)
public:
    static constexpr const char* SCENE_STARTED = "sceneStarted";

    explicit SceneEvent(std::string type);

    // The target as a scene.
    SceneNode* sceneNode() const noexcept;
};

}  // namespace quandrel::core
