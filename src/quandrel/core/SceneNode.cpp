/*
 * Keeps the scene's object registry and brings its plugins up before the scene starts. start()
 * subscribes to plugin reports and runs activationPass; each report lands in onPluginActivated,
 * and once the registered plugins are all in the active list, startScene sets _started and
 * dispatches the start event. step does nothing until then. Adding and removing objects dispatches
 * events whose listeners may call back into the scene, so the code around those dispatches allows
 * for moved entries, an event already in use and the loss of the scene's last owner.
 */
#include "quandrel/core/SceneNode.h"

#include <algorithm>

#include "quandrel/core/SceneEvent.h"
#include "quandrel/core/SceneObjectEvent.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/core/plugin/ScenePluginEvent.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace quandrel::core {

ORVIK_DEFINE_CLASS(SceneNode, "quandrel.core::SceneNode", ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<SceneNode>()); }))

using event::Listener;
using plugin::ScenePlugin;
using plugin::ScenePluginEvent;
using plugin::ScenePluginPtr;
using runtime::Value;
using runtime::error::ArgumentError;
using runtime::error::IllegalOperationError;
using runtime::error::RangeError;

namespace {

// Must not return, because callers index the vector right after their check. For index 3 in a list
// of three the text reads: The index 3 is out of range 3.
[[noreturn]] void outOfRange(int32_t index, size_t size) {
    throw RangeError("Error #1125: The index " + std::to_string(index) + " is out of range " + std::to_string(size) +
                     ".");
}

}  // namespace

SceneNode::SceneNode(std::string name)
    : ContainerNode(std::move(name)),
      _stepEvent(std::make_shared<SceneStepEvent>(SceneStepEvent::STEP)),
      _objectAddedEvent(std::make_shared<SceneObjectEvent>(SceneObjectEvent::OBJECT_ADDED_TO_SCENE)),
      _objectRemovedEvent(std::make_shared<SceneObjectEvent>(SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE)) {
    setKind(this, this);
}

SceneNode::~SceneNode() {
    // Plugins that outlive the scene must not point back at it.
    for (const ScenePluginPtr& p : _registeredPlugins) {
        // A plugin registered with two scenes may have been linked to the other one since; that
        // link is left alone.
        if (p->sceneNode() == this) {
            p->setSceneNode(nullptr);
        }
    }
}

std::shared_ptr<SceneObjectEvent> SceneNode::objectEvent(const std::shared_ptr<SceneObjectEvent>& own) {
    // Registering or unregistering from a listener of the same event must not
    // change the object that the outer delivery's listeners read.
    if (own->isDispatching()) {
        // Only the type is carried over; the caller fills in object and name through resetObject.
        return std::make_shared<SceneObjectEvent>(own->type());
    }
    return own;
}

// ---- scene objects

int32_t SceneNode::checkedObjectIndex(int32_t index) const {
    if (index < 0 || index >= objectCount()) {
        throw RangeError("invalid object index");
    }
    return index;
}

void SceneNode::addObject(Value object, std::optional<std::string> name) {
    addObjectAt(std::move(object), objectCount(), std::move(name));
}

void SceneNode::addObjectAt(Value object, int32_t index, std::optional<std::string> name) {
    // An index equal to objectCount() is allowed and appends: with three entries, 0 to 3 pass and
    // 4 throws.
    if (index < 0 || index > objectCount()) {
        throw RangeError("invalid object index");
    }
    // A listener may drop the last outside owner of the scene, and the code after the dispatch
    // must not run on a destroyed one. The pointer is null when no shared_ptr owns the scene.
    std::shared_ptr<runtime::Object> keepSelf = weak_from_this().lock();
    // Inserted before the dispatch, so listeners already find the object in the registry. Object
    // and name are copied here because both are moved into the event below. Ids count up from 1
    // and are not reused after a removal.
    _objects.insert(_objects.begin() + index, ObjectHolder{object, name, ++_lastEntryId});
    std::shared_ptr<SceneObjectEvent> event = objectEvent(_objectAddedEvent);
    event->resetObject(std::move(object), std::move(name));
    dispatchEvent(*event);
    event->releaseObject();
}

void SceneNode::removeObject(const Value& object) {
    // Takes out the first matching entry only, so an object registered twice stays registered
    // once. An unknown object is ignored without an error.
    int32_t index = getObjectIndex(object);
    if (index >= 0) {
        removeObjectAt(index);
    }
}

void SceneNode::removeObjectAt(int32_t index) {
    checkedObjectIndex(index);
    std::shared_ptr<runtime::Object> keepSelf = weak_from_this().lock();
    // A copy rather than a reference: a listener that adds or removes objects can shift or
    // reallocate the vector during the dispatch.
    ObjectHolder entry = _objects[static_cast<size_t>(index)];
    std::shared_ptr<SceneObjectEvent> event = objectEvent(_objectRemovedEvent);
    event->resetObject(entry.object, entry.name);
    dispatchEvent(*event);
    event->releaseObject();
    // Listeners may have moved entries; take this one out where it now stands.
    for (auto it = _objects.begin(); it != _objects.end(); ++it) {
        // The id is compared because the index may be stale: an entry that stood at 2 is at 3 once
        // a listener inserts another at 0. If a listener has already removed this entry, no id
        // matches and nothing else is erased.
        if (it->id == entry.id) {
            _objects.erase(it);
            break;
        }
    }
}

void SceneNode::removeObjects(int32_t beginIndex, int32_t endIndex) {
    // A negative or too large endIndex means the last entry, so the default arguments clear the
    // registry. On an empty registry endIndex becomes -1 and a loop from 0 does not run.
    if (endIndex < 0 || endIndex >= objectCount()) {
        endIndex = objectCount() - 1;
    }
    for (int32_t i = beginIndex; i <= endIndex; ++i) {
        // Each removal shifts the rest down, so the index stays the same: for the range 1 to 3,
        // index 1 is removed three times.
        removeObjectAt(beginIndex);
    }
}

int32_t SceneNode::getObjectIndex(const Value& object) const noexcept {
    for (size_t i = 0; i < _objects.size(); ++i) {
        if (Value::same(_objects[i].object, object)) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Moves the entry with its name and id intact and dispatches no event. An unregistered object is
// reported before a negative index is.
void SceneNode::setObjectIndex(const Value& object, int32_t index) {
    int32_t current = getObjectIndex(object);
    if (current < 0) {
        throw ArgumentError("object not added to scene");
    }
    if (current == index) {
        return;
    }
    if (index < 0) {
        throw RangeError("invalid object index");
    }
    ObjectHolder moved = std::move(_objects[static_cast<size_t>(current)]);
    _objects.erase(_objects.begin() + current);
    // The index counts positions after the entry has been taken out, and a larger one is clamped
    // to the end. In A, B, C, moving A to 1 gives B, A, C, and moving it to 9 gives B, C, A.
    const size_t at = std::min(static_cast<size_t>(index), _objects.size());
    _objects.insert(_objects.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
}

void SceneNode::swapObjects(const Value& objectA, const Value& objectB) {
    int32_t a = getObjectIndex(objectA);
    int32_t b = getObjectIndex(objectB);
    if (a < 0 || b < 0) {
        throw ArgumentError("object(s) not added to scene");
    }
    swapObjectsAt(a, b);
}

void SceneNode::swapObjectsAt(int32_t indexA, int32_t indexB) {
    if (indexA < 0 || indexA >= objectCount()) {
        outOfRange(indexA, _objects.size());
    }
    if (indexB < 0 || indexB >= objectCount()) {
        outOfRange(indexB, _objects.size());
    }
    // Whole entries trade places, ids included, so a removal whose listener swaps entries still
    // finds its own.
    std::swap(_objects[static_cast<size_t>(indexA)], _objects[static_cast<size_t>(indexB)]);
}

Value SceneNode::getObjectAt(int32_t index) const {
    if (index < 0 || index >= objectCount()) {
        outOfRange(index, _objects.size());
    }
    return _objects[static_cast<size_t>(index)].object;
}

std::optional<std::string> SceneNode::getObjectNameAt(int32_t index) const {
    if (index < 0 || index >= objectCount()) {
        outOfRange(index, _objects.size());
    }
    return _objects[static_cast<size_t>(index)].name;
}

Value SceneNode::getObjectByName(const std::string& name) const {
    for (const ObjectHolder& h : _objects) {
        // Entries registered without a name never match.
        if (h.name && *h.name == name) {
            return h.object;
        }
    }
    return Value(nullptr);
}

Value SceneNode::getObjectByClass(const runtime::ClassInfo& objectClass) const {
    for (const ObjectHolder& h : _objects) {
        if (objectClass.isInstance(h.object)) {
            return h.object;
        }
    }
    return Value(nullptr);
}

std::vector<Value>& SceneNode::getObjectsByClass(const runtime::ClassInfo& objectClass,
                                                 std::vector<Value>& objects) const {
    for (const ObjectHolder& h : _objects) {
        if (objectClass.isInstance(h.object)) {
            objects.push_back(h.object);
        }
    }
    return objects;
}

std::vector<Value> SceneNode::getObjectsByClass(const runtime::ClassInfo& objectClass) const {
    std::vector<Value> objects;
    getObjectsByClass(objectClass, objects);
    return objects;
}

// ---- plugins

void SceneNode::registerPlugin(ScenePluginPtr plugin) {
    if (!plugin) {
        throw runtime::error::TypeError::nullReference();
    }
    // _started is set only when activation has finished, so a plugin can still register another
    // one from its activate(); the scene then waits for that one too.
    if (_started) {
        throw IllegalOperationError("new plugins can be registered only before calling start()");
    }
    // Registering the same plugin again returns quietly and leaves a single entry.
    if (std::find(_registeredPlugins.begin(), _registeredPlugins.end(), plugin) != _registeredPlugins.end()) {
        return;
    }
    _registeredPlugins.push_back(std::move(plugin));
}

void SceneNode::unregisterPlugin(const ScenePluginPtr& plugin) {
    if (_started) {
        throw IllegalOperationError("plugins can be unregistered only before calling start()");
    }
    auto it = std::find(_registeredPlugins.begin(), _registeredPlugins.end(), plugin);
    if (it != _registeredPlugins.end()) {
        _registeredPlugins.erase(it);
    }
}

int32_t SceneNode::getPluginIndex(const ScenePlugin* plugin) const noexcept {
    for (size_t i = 0; i < _activePlugins.size(); ++i) {
        // Only plugins that have reported are searched, so one that is registered but still
        // activating gives -1. isActive relies on this.
        if (_activePlugins[i].get() == plugin) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

ScenePluginPtr SceneNode::getPluginAt(int32_t index) const {
    if (index < 0 || index >= pluginCount()) {
        outOfRange(index, _activePlugins.size());
    }
    return _activePlugins[static_cast<size_t>(index)];
}

ScenePluginPtr SceneNode::getPluginByName(const std::string& name) const {
    for (const ScenePluginPtr& p : _activePlugins) {
        if (p->name() == name) {
            return p;
        }
    }
    return nullptr;
}

ScenePluginPtr SceneNode::getPluginByClass(const runtime::ClassInfo& pluginClass) const {
    for (const ScenePluginPtr& p : _activePlugins) {
        if (pluginClass.isInstance(*p)) {
            return p;
        }
    }
    return nullptr;
}

bool SceneNode::isActive(const ScenePlugin* plugin) const noexcept {
    return getPluginIndex(plugin) >= 0;
}

// True for an empty list, so a scene without plugins starts within the call to start().
bool SceneNode::allPluginsActive() const noexcept {
    for (const ScenePluginPtr& p : _registeredPlugins) {
        if (!isActive(p.get())) {
            return false;
        }
    }
    return true;
}

// ---- start and step

void SceneNode::start() {
    if (_started) {
        throw IllegalOperationError("this scene is already started");
    }
    // Subscribed before the first pass, because a plugin may report from inside its activate() and
    // that report would otherwise go unheard.
    addEventListener(ScenePluginEvent::PLUGIN_ACTIVATED, Listener::of(this, &SceneNode::onPluginActivated));
    activationPass();
}

// Activates the registered plugins that are not yet active and say they are ready, then repeats
// while that may free others. Say B waits for A and is registered first: the first pass skips B
// and activates A. If A reports at once, the active list has grown from 0 to 1, matching the one
// activation, and a second pass reaches B. If A reports later, onPluginActivated runs that pass.
void SceneNode::activationPass() {
    // A report made inside activate() comes back here through onPluginActivated. Returning leaves
    // the running loop undisturbed; the check after the loop decides whether another pass is due.
    if (_activatingPlugins) {
        return;
    }
    const size_t activeBefore = _activePlugins.size();
    size_t activated = 0;
    _activatingPlugins = true;
    // Clears the flag even when canBeActivated or activate throws; left set, it would make later
    // passes return at once.
    struct PassOver {
        bool& flag;
        ~PassOver() { flag = false; }
    } passOver{_activatingPlugins};

    // The count is taken once, so plugins registered during the pass wait for another. The second
    // bound in the loop covers a list that gets shorter while plugins run.
    const size_t count = _registeredPlugins.size();
    for (size_t i = 0; i < count && i < _registeredPlugins.size(); ++i) {
        // Held by value, so the plugin survives being unregistered during its own activate().
        ScenePluginPtr p = _registeredPlugins[i];
        if (isActive(p.get()) || !p->canBeActivated(*this)) {
            continue;
        }
        ++activated;
        // The link comes first: a plugin that reports from activate() dispatches on this scene,
        // and its report throws without one.
        p->setSceneNode(this);
        p->activate();
    }
    // Cleared here and not only at scope end, since the recursive call below would otherwise stop
    // at the guard.
    _activatingPlugins = false;

    if (allPluginsActive()) {
        startScene();
    } else if (activated > 0 && _activePlugins.size() == activeBefore + activated) {
        // Every plugin this pass activated has reported: others may now be ready.
        activationPass();
    }
}

void SceneNode::onPluginActivated(ScenePluginEvent& event) {
    const ScenePluginPtr& p = event.plugin();
    if (!p) {
        throw runtime::error::TypeError::nullReference();
    }
    // A second report would list the plugin twice and upset the size comparison in activationPass.
    if (isActive(p.get())) {
        throw IllegalOperationError("plugin already active: " + p->toString());
    }
    _activePlugins.push_back(p);
    if (allPluginsActive()) {
        startScene();
    } else {
        activationPass();
    }
}

void SceneNode::startScene() {
    // A report from inside a pass can start the scene before that pass ends, and the pass then
    // calls this again. The check keeps the start event to a single dispatch.
    if (_started) {
        return;
    }
    // Set before the dispatch, so listeners of the start event see started() as true and can no
    // longer register plugins.
    _started = true;
    auto event = std::make_shared<SceneEvent>(SceneEvent::SCENE_STARTED);
    dispatchEvent(*event);
}

void SceneNode::step(double dt) {
    if (!_started) {
        return;
    }
    std::shared_ptr<SceneStepEvent> event = _stepEvent;
    // A step triggered from a step listener gets an event of its own, so the dt that the outer
    // delivery's remaining listeners read is not overwritten.
    if (event->isDispatching()) {
        event = std::make_shared<SceneStepEvent>(SceneStepEvent::STEP);
    }
    event->resetDt(dt);
    dispatchEvent(*event);
}

}  // namespace quandrel::core
