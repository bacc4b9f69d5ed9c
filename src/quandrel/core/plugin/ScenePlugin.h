#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel {
class QuandrelInternal;
}

namespace quandrel::core {
class SceneNode;
}

namespace quandrel::core::plugin {

// A part of the program that must be active before the scene starts (the
// display plugin is one). The scene asks canBeActivated, hands the plugin the
// scene and calls activate; the plugin reports with fireActivatedEvent when
// its activation is complete, at once or later. Register plugins with
// SceneNode::registerPlugin; the scene holds them, and the plugin's link to
// the scene is non-owning.
class ScenePlugin : public runtime::Object {
    ORVIK_CLASS(ScenePlugin)
public:
    explicit ScenePlugin(std::string name);
    ~ScenePlugin() override = default;

    const std::string& name() const noexcept { return _name; }
    // The scene, from just before activate is called; null before.
    core::SceneNode* sceneNode() const noexcept { return _sceneNode; }

    // True unless a subclass waits for something (another plugin, say).
    virtual bool canBeActivated(core::SceneNode& sceneNode);
    virtual void activate();
    // The scene never calls it.
    virtual void deactivate();

    // "[ScenePlugin name=\"x\"]" with the class's short name.
    std::string toString() const override;

protected:
    // Dispatches a new "pluginActivated" event carrying this plugin on its scene.
    void fireActivatedEvent();
    // Dispatches a new "pluginDeactivated" event on the scene.
    void fireDeactivatedEvent();

private:
    friend class core::SceneNode;
    friend class ::quandrel::QuandrelInternal;
    void setSceneNode(core::SceneNode* sceneNode) noexcept { _sceneNode = sceneNode; }
    void fire(const char* type);

    std::string _name;
    core::SceneNode* _sceneNode = nullptr;
};

using ScenePluginPtr = std::shared_ptr<ScenePlugin>;

}  // namespace quandrel::core::plugin
