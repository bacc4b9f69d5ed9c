#pragma once

#include <memory>
#include <string>

#include "quandrel/event/Event.h"
#include "runtime/ClassDecl.h"

namespace quandrel::core {
class SceneNode;
}

namespace quandrel::core::plugin {

class ScenePlugin;

// A plugin reports its activation or deactivation; made fresh for each report.
class ScenePluginEvent : public event::Event {
    ORVIK_CLASS(ScenePluginEvent)
public:
    static constexpr const char* PLUGIN_ACTIVATED = "pluginActivated";
    static constexpr const char* PLUGIN_DEACTIVATED = "pluginDeactivated";

    ScenePluginEvent(std::string type, std::shared_ptr<ScenePlugin> plugin);

    const std::shared_ptr<ScenePlugin>& plugin() const noexcept { return _plugin; }
    // The target as a scene.
    core::SceneNode* sceneNode() const noexcept;

private:
    std::shared_ptr<ScenePlugin> _plugin;
};

}  // namespace quandrel::core::plugin
