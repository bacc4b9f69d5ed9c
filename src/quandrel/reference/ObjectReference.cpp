/*
 * Keeps a property pointed at an object registered with the scene, chosen by its name there or by
 * its class. Outside a scene the reference waits for its node to enter one. Inside, it listens on
 * the scene for added objects while it has no target and for removed objects while it has one, and
 * _isSet tells the two cases apart. A target that is an object is held weakly, so the reference
 * does not keep it alive.
 */
#include "quandrel/reference/ObjectReference.h"

#include <utility>

#include "orvik/memory/RecyclingAllocator.h"
#include "orvik/object/ObjectUtil.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneObjectEvent.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/ArgumentError.h"

namespace quandrel::reference {

using core::Node;
using core::SceneNode;
using core::SceneObjectEvent;

ORVIK_DEFINE_CLASS(ObjectReference, "quandrel.core.reference::ObjectReference", Reference)

using event::Event;
using runtime::Value;

struct ObjectReference::Declared : Reference::Declaration {
    Declared(const std::string& propertyName, const std::string& path, PropertySetter setter)
        : Declaration(propertyName, path, std::move(setter)) {
        // Not split at "/": one name, or "@" and a class.
        if (!path.empty() && path[0] == '@') {
            const std::string className = path.substr(1);
            Value full = orvik::object::ObjectUtil::getFullClassName(className);
            type = CLASS;
            clazz = &runtime::ClassRegistry::instance().get(full.isString() ? full.string() : className);
        }
    }
    // These defaults are in place before the constructor's body runs, so a path that starts with
    // "@" replaces them. For a name clazz stays null, and search does not read it.
    int32_t type = NODE_NAME;
    const runtime::ClassInfo* clazz = nullptr;
};

Reference::DeclarationPtr ObjectReference::declare(const std::string& propertyName, const std::string& argument,
                                                   const PropertySetter& setter) {
    return std::make_shared<const Declared>(propertyName, argument, setter);
}

ReferencePtr ObjectReference::make(Node& referencing, const DeclarationPtr& declaration) {
    // Made by declare, so of this kind's declaration.
    return std::allocate_shared<ObjectReference>(orvik::memory::RecyclingAllocator<ObjectReference>(), referencing,
                                                 std::static_pointer_cast<const Declared>(declaration));
}

// Makes a declaration for this one reference instead of sharing the class's.
ObjectReference::ObjectReference(Node& referencing, std::string propertyName, std::string path, PropertySetter setter)
    : ObjectReference(referencing, std::static_pointer_cast<const Declared>(declare(propertyName, path, setter))) {}

// _value points at the path text inside the declaration, so the declaration given to the base has
// to live as long as the reference.
ObjectReference::ObjectReference(Node& referencing, std::shared_ptr<const Declared> declaration)
    : Reference(referencing, declaration),
      _type(declaration->type),
      _class(declaration->clazz),
      _value(&declaration->path) {
    // For a node already in a scene the search runs here, so the property may be assigned before
    // the constructor returns.
    if (!referencing.sceneNode()) {
        listen(referencing, addedToSceneType(), &ObjectReference::onAddedToScene);
    } else {
        enterScene();
    }
}

Value ObjectReference::referenced() const {
    if (!_isSet) {
        return Value(nullptr);
    }
    // Gives null once the object has died, although _isSet stays true until the target is cleared.
    if (_referencedObject) {
        std::shared_ptr<runtime::Object> alive = _referencedAlive.lock();
        return alive ? Value(alive) : Value(nullptr);
    }
    return _referencedValue;
}

bool ObjectReference::isTarget(const Value& object) const noexcept {
    if (!_isSet) {
        return false;
    }
    if (_referencedObject) {
        // The address alone is not enough: a new object may be created where a dead target stood,
        // so the target must also still be alive.
        return object.get() == _referencedObject && !_referencedAlive.expired();
    }
    return Value::same(object, _referencedValue);
}

// Goes through the scene's objects by index, and the first match wins. With passOverTarget, if
// "hud" is registered at 0 and 2 and the object at 0 is the target, the different object at 2 is
// returned.
Value ObjectReference::search(const SceneNode& scene, bool passOverTarget) const {
    for (int32_t i = 0; i < scene.objectCount(); ++i) {
        Value object = scene.getObjectAt(i);
        if (passOverTarget && isTarget(object)) {
            continue;
        }
        if (_type == CLASS) {
            if (_class->isInstance(object)) {
                return object;
            }
        } else {
            // An object registered without a name cannot match a name reference.
            const auto& name = scene.getObjectNameAt(i);
            if (name && *name == *_value) {
                return object;
            }
        }
    }
    return Value(nullptr);
}

// A null value would count as a set target, so callers test the search result first.
void ObjectReference::setReferenced(const Value& object) {
    if (_isSet) {
        throw runtime::error::ArgumentError("unset previously referenced property before setting a new one");
    }
    _isSet = true;
    // The plain pointer serves only for comparing, the weak one for reaching the object. Other
    // values have no lifetime to watch and are kept directly.
    if (object.isObject()) {
        _referencedObject = object.get();
        _referencedAlive = object.object();
        _referencedValue = Value(nullptr);
    } else {
        _referencedObject = nullptr;
        _referencedAlive.reset();
        _referencedValue = object;
    }
    assignProperty(object);
    refreshReferenceHandlers(true);
}

void ObjectReference::clearReferenced() {
    if (!_isSet) {
        throw runtime::error::ArgumentError("referenced property already unset");
    }
    // Comes first so that the handlers can still read the old target. The property is set to null
    // last, when referenced() already gives null.
    refreshReferenceHandlers(false);
    _isSet = false;
    _referencedObject = nullptr;
    _referencedAlive.reset();
    _referencedValue = Value(nullptr);
    assignProperty(Value(nullptr));
}

void ObjectReference::enterScene() {
    Node& self = referencing();
    listen(self, removedFromSceneType(), &ObjectReference::onRemovedFromScene);
    SceneNode* scene = self.sceneNode();
    if (!scene) {
        return;
    }
    // Remembered so that the later handlers and dispose take their listeners from this same scene.
    _scene = Link<SceneNode>(scene);
    Value found = search(*scene, false);
    // One scene listener is added, matching _isSet: removals matter with a target, additions
    // without one.
    if (!found.isNullish()) {
        setReferenced(found);
        listen(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &ObjectReference::onObjectRemoved);
    } else {
        listen(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &ObjectReference::onObjectAdded);
    }
}

void ObjectReference::onAddedToScene(Event&) {
    unlisten(referencing(), addedToSceneType(), &ObjectReference::onAddedToScene);
    enterScene();
}

void ObjectReference::onObjectAdded(Event&) {
    SceneNode* scene = _scene.get();
    // An object added while there is a target changes nothing, even if it matches too;
    // setReferenced would throw for it.
    if (!scene || _isSet) {
        return;
    }
    Value found = search(*scene, false);
    if (found.isNullish()) {
        return;
    }
    // Dropped before the target is set, so that an object added by the property's setter does not
    // start another search here.
    unlisten(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &ObjectReference::onObjectAdded);
    setReferenced(found);
    listen(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &ObjectReference::onObjectRemoved);
}

void ObjectReference::onObjectRemoved(SceneObjectEvent& event) {
    SceneNode* scene = _scene.get();
    // Removals of other objects leave the target alone.
    if (!scene || !isTarget(event.object())) {
        return;
    }
    // The entry is still registered: pass over it.
    Value replacement = search(*scene, true);
    // Clearing comes after the search, which needs the old target to know what to pass over, and
    // before the new set, which throws while one is set. The property therefore becomes null
    // before it gets the replacement.
    clearReferenced();
    if (!replacement.isNullish()) {
        // The listener for removals is already in place and serves the replacement as well.
        setReferenced(replacement);
    } else {
        unlisten(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &ObjectReference::onObjectRemoved);
        listen(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &ObjectReference::onObjectAdded);
    }
}

void ObjectReference::onRemovedFromScene(Event&) {
    Node& self = referencing();
    unlisten(self, removedFromSceneType(), &ObjectReference::onRemovedFromScene);
    if (SceneNode* scene = _scene.get()) {
        // Has to be read before clearReferenced resets it, as it tells which scene listener to
        // take away.
        if (!_isSet) {
            unlisten(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &ObjectReference::onObjectAdded);
        } else {
            unlisten(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &ObjectReference::onObjectRemoved);
        }
    }
    if (_isSet) {
        clearReferenced();
    }
    _scene.reset();
    // Back to the state of a node made outside a scene, so that entering the same or another scene
    // starts a new search.
    listen(self, addedToSceneType(), &ObjectReference::onAddedToScene);
}

// Takes away both scene listeners without asking which one is in place. The target is not cleared,
// so the property keeps its value.
void ObjectReference::dispose() {
    Node& self = referencing();
    unlisten(self, addedToSceneType(), &ObjectReference::onAddedToScene);
    unlisten(self, removedFromSceneType(), &ObjectReference::onRemovedFromScene);
    if (SceneNode* scene = _scene.get()) {
        unlisten(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &ObjectReference::onObjectAdded);
        unlisten(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &ObjectReference::onObjectRemoved);
    }
}

}  // namespace quandrel::reference
