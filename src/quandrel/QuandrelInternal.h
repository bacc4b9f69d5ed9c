#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quandrel/event/Listener.h"

namespace quandrel::event {
class EventDispatcher;
}
namespace quandrel::core {
class Node;
class SceneNode;
class SceneStepEvent;
}  // namespace quandrel::core
namespace quandrel::core::plugin {
class ScenePlugin;
}
namespace quandrel::reference {
class Reference;
class ReferenceHandler;
}  // namespace quandrel::reference

namespace quandrel {

// The framework's internal access group: the operations that only the
// framework's own classes use (reference kinds, the scene's step, the
// plugins' activation). Game code never calls these.
class QuandrelInternal {
public:
    QuandrelInternal() = delete;

    // Reference listeners run before ordinary ones and may not stop an event.
    static void addReferenceEventListener(event::EventDispatcher& dispatcher, const std::string& type,
                                          event::Listener listener);
    static void removeReferenceEventListener(event::EventDispatcher& dispatcher, const std::string& type,
                                             const event::Listener& listener);
    // addReferenceEventListener for a listener that the caller knows is not
    // listed for the type (a reference starting to listen on its new
    // target): it appends without comparing it with every listener there,
    // which is what addition would find. The nodes that every state of the
    // turn engine targets hold one such listener per state.
    static void appendReferenceEventListener(event::EventDispatcher& dispatcher, const std::string& type,
                                             event::Listener listener);

    // Whether the dispatcher is a node (of any class).
    static bool isNode(const event::EventDispatcher& dispatcher) noexcept;
    // True while the node's own removal events are delivered.
    static bool isBeingRemoved(const core::Node& node) noexcept;
    static const std::vector<std::shared_ptr<reference::Reference>>& references(const core::Node& node) noexcept;
    static const std::vector<std::unique_ptr<reference::ReferenceHandler>>& referenceHandlers(
        const core::Node& node) noexcept;
    // Makes the node's declared references and handlers (Node::create does it).
    static void injectReferences(core::Node& node);

    // Dispatches "step" with the frame's elapsed seconds once the scene has started.
    static void step(core::SceneNode& scene, double dt);
    static void setSceneNode(core::plugin::ScenePlugin& plugin, core::SceneNode* scene) noexcept;
};

}  // namespace quandrel
