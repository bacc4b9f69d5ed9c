/*
 * Gives static access to internals of dispatchers, nodes, scenes and plugins, either using their
 * members directly or passing the call on. The three listener functions work on one table per
 * dispatcher, _referenceEventListeners, so a listener added by either route is removed through the
 * same call. Nothing is kept here between calls.
 */
#include "quandrel/QuandrelInternal.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/plugin/ScenePlugin.h"
#include "quandrel/event/EventDispatcher.h"
#include "quandrel/reference/Reference.h"
#include "quandrel/reference/ReferenceHandler.h"
#include "quandrel/reference/ReferenceUtil.h"

namespace quandrel {

void QuandrelInternal::addReferenceEventListener(event::EventDispatcher& dispatcher, const std::string& type,
                                                 event::Listener listener) {
    // Straight to the map: references start and stop listening on every move of their node.
    event::EventDispatcher::addTo(dispatcher._referenceEventListeners, type, std::move(listener));
}

void QuandrelInternal::appendReferenceEventListener(event::EventDispatcher& dispatcher, const std::string& type,
                                                    event::Listener listener) {
    // An empty listener is dropped before the search, so this route never puts one in a list.
    if (!listener) {
        return;
    }
    for (auto& entry : dispatcher._referenceEventListeners) {
        if (entry.first == type) {
            // A running dispatch took the length before: it never sees the newcomer.
            entry.second->items.push_back(event::EventDispatcher::ListenerEntry{std::move(listener)});
            // The listener has been moved away by now, so going on to addTo would pass a
            // moved-from one.
            return;
        }
    }
    // The type's first listener: the list is made as any addition makes it.
    event::EventDispatcher::addTo(dispatcher._referenceEventListeners, type, std::move(listener));
}

void QuandrelInternal::removeReferenceEventListener(event::EventDispatcher& dispatcher, const std::string& type,
                                                    const event::Listener& listener) {
    event::EventDispatcher::removeFrom(dispatcher._referenceEventListeners, type, listener);
}

bool QuandrelInternal::isNode(const event::EventDispatcher& dispatcher) noexcept {
    return dispatcher._isNode;
}

bool QuandrelInternal::isBeingRemoved(const core::Node& node) noexcept {
    return node._beingRemoved;
}

// The node's own list is returned, not a copy, so adding or removing references while a caller
// iterates can invalidate its iterators.
const std::vector<std::shared_ptr<reference::Reference>>& QuandrelInternal::references(
    const core::Node& node) noexcept {
    return node._references;
}

// The handlers stay owned by the node. The const list protects the pointers but not the handlers
// behind them, which a caller can still change.
const std::vector<std::unique_ptr<reference::ReferenceHandler>>& QuandrelInternal::referenceHandlers(
    const core::Node& node) noexcept {
    return node._referenceHandlers;
}

void QuandrelInternal::injectReferences(core::Node& node) {
    reference::ReferenceUtil::injectReferences(node);
}

void QuandrelInternal::step(core::SceneNode& scene, double dt) {
    scene.step(dt);
}

// Being noexcept, this ends the program if the plugin's setter lets an exception out, whereas one
// leaving the scene's step would reach the caller.
void QuandrelInternal::setSceneNode(core::plugin::ScenePlugin& plugin, core::SceneNode* scene) noexcept {
    plugin.setSceneNode(scene);
}

}  // namespace quandrel
