#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/plugin/ScenePlugin.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel {
class QuandrelInternal;
}

namespace quandrel::core {

class SceneObjectEvent;
class SceneStepEvent;
namespace plugin {
class ScenePluginEvent;
}

// The root of the tree. Besides its children it keeps a registry of named
// scene objects (services such as "AssetManager" and the display root), the
// plugins that must all be active before it starts, and the "step" event it
// dispatches once per frame after it has started.
//
// Scene objects are held by the registry until they are removed; an object
// registered here must not hold its scene strongly.
class SceneNode : public ContainerNode {
    ORVIK_CLASS(SceneNode)
public:
    explicit SceneNode(std::string name = "SceneNode");
    ~SceneNode() override;

    bool started() const noexcept { return _started; }

    // Scene objects, in registry order.
    int32_t objectCount() const noexcept { return static_cast<int32_t>(_objects.size()); }
    void addObject(runtime::Value object, std::optional<std::string> name = std::nullopt);
    // Registers the entry, then dispatches "objectAddedToSceneNode".
    // Range error "invalid object index".
    void addObjectAt(runtime::Value object, int32_t index, std::optional<std::string> name = std::nullopt);
    void removeObject(const runtime::Value& object);
    // Dispatches "objectRemovedFromSceneNode" while the entry is still
    // registered, then takes it out. Range error "invalid object index".
    void removeObjectAt(int32_t index);
    void removeObjects(int32_t beginIndex = 0, int32_t endIndex = -1);
    // The first entry holding the same instance (texts and numbers by value), or -1.
    int32_t getObjectIndex(const runtime::Value& object) const noexcept;
    void setObjectIndex(const runtime::Value& object, int32_t index);
    void swapObjects(const runtime::Value& objectA, const runtime::Value& objectB);
    void swapObjectsAt(int32_t indexA, int32_t indexB);
    runtime::Value getObjectAt(int32_t index) const;
    std::optional<std::string> getObjectNameAt(int32_t index) const;
    // The first object registered under the name, or null.
    runtime::Value getObjectByName(const std::string& name) const;
    // The first registered object that is an instance of the class, or null.
    runtime::Value getObjectByClass(const runtime::ClassInfo& objectClass) const;
    template <class T>
    std::shared_ptr<T> getObjectByClass() const {
        return getObjectByClass(T::staticClass()).template as<T>();
    }
    // Appends every registered instance of the class, in registry order.
    std::vector<runtime::Value>& getObjectsByClass(const runtime::ClassInfo& objectClass,
                                                   std::vector<runtime::Value>& objects) const;
    std::vector<runtime::Value> getObjectsByClass(const runtime::ClassInfo& objectClass) const;

    // Plugins. Registration is possible only before the scene has started;
    // the look-ups see the active plugins, in the order they reported.
    void registerPlugin(plugin::ScenePluginPtr plugin);
    void unregisterPlugin(const plugin::ScenePluginPtr& plugin);
    int32_t pluginCount() const noexcept { return static_cast<int32_t>(_activePlugins.size()); }
    int32_t getPluginIndex(const plugin::ScenePlugin* plugin) const noexcept;
    plugin::ScenePluginPtr getPluginAt(int32_t index) const;
    plugin::ScenePluginPtr getPluginByName(const std::string& name) const;
    plugin::ScenePluginPtr getPluginByClass(const runtime::ClassInfo& pluginClass) const;

    // Activates the plugins; the scene starts ("sceneStarted") once every
    // registered plugin has reported. Illegal-operation error
    // "this scene is already started".
    void start();

private:
    friend class ::quandrel::QuandrelInternal;

    struct ObjectHolder {
        runtime::Value object;
        std::optional<std::string> name;
        uint64_t id;  // tells apart two entries of one object and name
    };

    // Driven by the display root once per rendered frame.
    void step(double dt);

    void activationPass();
    void onPluginActivated(plugin::ScenePluginEvent& event);
    bool allPluginsActive() const noexcept;
    bool isActive(const plugin::ScenePlugin* plugin) const noexcept;
    void startScene();
    int32_t checkedObjectIndex(int32_t index) const;
    static std::shared_ptr<SceneObjectEvent> objectEvent(const std::shared_ptr<SceneObjectEvent>& own);

    bool _started = false;
    bool _activatingPlugins = false;
    std::shared_ptr<SceneStepEvent> _stepEvent;
    std::shared_ptr<SceneObjectEvent> _objectAddedEvent;
    std::shared_ptr<SceneObjectEvent> _objectRemovedEvent;
    std::vector<ObjectHolder> _objects;
    uint64_t _lastEntryId = 0;
    std::vector<plugin::ScenePluginPtr> _registeredPlugins;
    std::vector<plugin::ScenePluginPtr> _activePlugins;
};

using SceneNodePtr = std::shared_ptr<SceneNode>;

}  // namespace quandrel::core
