/*
 * Binds a property of a node to the display object found by walking a path of names and classes
 * below a root container. enterScene looks up the scene and the root, attachRoot starts the search
 * and setTarget records a match; detachRoot and clearTarget undo the last two. Inside a scene the
 * reference is in one of three states: waiting for a root, waiting for a match below the root, or
 * holding a target. Each state has its own listener, which has to be dropped when the state ends.
 * The property is assigned in setReferenced alone, in step with _isSet.
 */
#include "quandrel/reference/DisplayReference.h"

#include "engine/displaylist/DisplayObject.h"
#include "engine/displaylist/DisplayObjectContainer.h"
#include "engine/notice/Notice.h"
#include "orvik/object/ObjectUtil.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneObjectEvent.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/UninitializedError.h"

namespace quandrel::reference {

ORVIK_DEFINE_CLASS(DisplayReference, "quandrel.reference::DisplayReference", reference::Reference)

using core::SceneNode;
using core::SceneObjectEvent;
using engine::displaylist::DisplayObject;
using engine::displaylist::DisplayObjectContainer;
using event::Event;
using runtime::Value;

// The root class is kept as a pointer, so it has to outlive the reference. The path is copied into
// the base rather than moved, because the body still splits it.
DisplayReference::DisplayReference(core::Node& referencing, std::string propertyName, std::string path,
                                   PropertySetter setter, const runtime::ClassInfo& rootClass)
    : Reference(referencing, std::move(propertyName), path, std::move(setter)), _rootClass(&rootClass) {
    // For "hud/@Bar" the first slash is at 3, which gives "hud"; begin becomes 4, no further slash
    // is found, and the clamped substr gives "@Bar". A path without a slash still yields one
    // segment, so the list is never empty.
    size_t begin = 0;
    while (true) {
        size_t slash = path.find('/', begin);
        _compiledSegments.push_back(compileSegment(path.substr(begin, slash - begin)));
        if (slash == std::string::npos) {
            break;
        }
        begin = slash + 1;
    }
    // A node already in a scene is bound at once, so the property setter can run before this
    // constructor returns.
    if (referencing.sceneNode()) {
        enterScene();
    } else {
        listen(referencing, addedToSceneType(), &DisplayReference::onAddedToScene);
    }
}

DisplayReference::~DisplayReference() {
    // The display objects may outlive the node: their listeners must go.
    stopListeningOnRoot();
    stopListeningOnTarget();
}

// Class names are resolved here, once, so that matching needs no registry lookup. The "@" is cut
// off first, and when getFullClassName gives no string the name is looked up as it was written.
DisplayReference::CompiledReferenceSegment DisplayReference::compileSegment(const std::string& segment) {
    if (!segment.empty() && segment[0] == '@') {
        const std::string className = segment.substr(1);
        Value full = orvik::object::ObjectUtil::getFullClassName(className);
        const std::string& qualified = full.isString() ? full.string() : className;
        return CompiledReferenceSegment{CompiledReferenceSegment::CLASS,
                                        Value(runtime::ClassRegistry::instance().get(qualified))};
    }
    return CompiledReferenceSegment{CompiledReferenceSegment::NODE_NAME, Value(segment)};
}

bool DisplayReference::CompiledReferenceSegment::matches(const DisplayObject& object) const {
    switch (type) {
        case CLASS:
            return value.classInfo().isInstance(object);
        case NODE_NAME:
            return object.name() == value.string();
        // compileSegment makes only the two types above.
        default:
            throw runtime::error::Error("invalid segment type: " + std::to_string(type));
    }
}

// ---- search

DisplayObject* DisplayReference::findReferenced(const DisplayObjectContainer& root, const DisplayObject* ignore) const {
    // Nothing below a root that is itself leaving the stage stays on it.
    if (root.isLeavingStage()) {
        return nullptr;
    }
    return searchSegment(root, 0, ignore);
}

// Each level of recursion consumes one segment. For "hud/bar", index 0 tests the children of the
// root against "hud" and index 1 the children of a matching container against "bar". If the first
// "hud" holds no "bar", the null result lets the loop go on to the next "hud". A matching child
// that is no container can only serve as the last segment. Passing over `ignore` passes over
// everything below it too.
DisplayObject* DisplayReference::searchSegment(const DisplayObjectContainer& container, size_t index,
                                               const DisplayObject* ignore) const {
    if (index >= _compiledSegments.size()) {
        return nullptr;
    }
    const CompiledReferenceSegment& segment = _compiledSegments[index];
    const bool last = index + 1 == _compiledSegments.size();
    for (const auto& child : container.children()) {
        // A subtree on its way off the stage is passed over: a match in it
        // would be gone the moment the removal completes.
        if (child.get() == ignore || child->isLeavingStageTop() || !segment.matches(*child)) {
            continue;
        }
        if (last) {
            return child.get();
        }
        if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(child.get())) {
            if (DisplayObject* found = searchSegment(*c, index + 1, ignore)) {
                return found;
            }
        }
    }
    return nullptr;
}

// ---- the target

void DisplayReference::setReferenced(DisplayObject* value) {
    // Set and unset must alternate: a second set or a second unset throws before anything has
    // changed. A replacement therefore always goes through null first, and the setter sees both
    // assignments.
    if (value) {
        if (!value->parent()) {
            throw runtime::error::UninitializedError("referenced object is not added to parent");
        }
        if (_isSet) {
            throw runtime::error::ArgumentError("unset previously referenced property before setting a new one");
        }
        _referenced = Link<DisplayObject>(value);
        // The link and the flag are updated before the property is assigned, so a setter that asks
        // this reference already sees the new target.
        _isSet = true;
        assignProperty(Value(value->weak_from_this().lock()));
        refreshReferenceHandlers(true);
        return;
    }
    if (!_isSet) {
        throw runtime::error::ArgumentError("referenced property already unset");
    }
    // This runs in the opposite order to setting: the handlers are refreshed while the link and
    // the property still hold the old target.
    refreshReferenceHandlers(false);
    _referenced.reset();
    _isSet = false;
    assignProperty(Value(nullptr));
}

// setReferenced comes first because it may throw, in which case no listener has been added. It
// also stores the link through which stopListeningOnTarget later reaches the target.
void DisplayReference::setTarget(DisplayObject& target) {
    setReferenced(&target);
    std::weak_ptr<runtime::Object> alive = weak_from_this();
    _targetListener = target.addNoticeListener(engine::notice::Notice::REMOVED_FROM_STAGE,
                                              [this, alive](engine::notice::Notice&) {
                                                  if (auto keep = alive.lock()) {
                                                      onTargetRemovedFromStage();
                                                  }
                                              });
}

// The listener has to go first: setReferenced(nullptr) resets the link that is needed to remove
// it.
void DisplayReference::clearTarget() {
    stopListeningOnTarget();
    setReferenced(nullptr);
}

// The id doubles as the "is listening" flag, with 0 meaning no listener, so repeated calls do
// nothing. If the link no longer gives an object, only the id is dropped.
void DisplayReference::stopListeningOnTarget() {
    if (_targetListener) {
        if (DisplayObject* target = _referenced.get()) {
            target->removeNoticeListener(_targetListener);
        }
        _targetListener = 0;
    }
}

void DisplayReference::listenOnRoot() {
    DisplayObjectContainer* root = _root.get();
    // Does nothing when already listening; a second listener would overwrite the id of the first,
    // which could then not be removed.
    if (!root || _rootListener) {
        return;
    }
    std::weak_ptr<runtime::Object> alive = weak_from_this();
    _rootListener = root->addNoticeListener(engine::notice::Notice::ADDED, [this, alive](engine::notice::Notice&) {
        if (auto keep = alive.lock()) {
            onAddedBelowRoot();
        }
    });
}

void DisplayReference::stopListeningOnRoot() {
    if (_rootListener) {
        if (DisplayObjectContainer* root = _root.get()) {
            root->removeNoticeListener(_rootListener);
        }
        _rootListener = 0;
    }
}

// ---- following the scene and the root

void DisplayReference::enterScene() {
    // Shared by the constructor and onAddedToScene. The listener for leaving is added before the
    // scene is examined, so it is in place on every way out of this method.
    core::Node& self = referencing();
    listen(self, removedFromSceneType(), &DisplayReference::onRemovedFromScene);
    SceneNode* scene = self.sceneNode();
    if (!scene) {
        return;
    }
    _scene = Link<SceneNode>(scene);
    std::shared_ptr<DisplayObjectContainer> root = scene->getObjectByClass(*_rootClass).as<DisplayObjectContainer>();
    if (!root) {
        listen(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &DisplayReference::onObjectAdded);
        return;
    }
    attachRoot(*root);
}

// From here on the scene is watched for the removal of a root, no longer for its arrival. _root is
// stored before the search because listenOnRoot reads it.
void DisplayReference::attachRoot(DisplayObjectContainer& root) {
    if (SceneNode* scene = _scene.get()) {
        listen(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &DisplayReference::onObjectRemoved);
    }
    _root = Link<DisplayObjectContainer>(&root);
    if (DisplayObject* found = findReferenced(root)) {
        setTarget(*found);
    } else {
        listenOnRoot();
    }
}

void DisplayReference::detachRoot() {
    // A set reference listens on its target and an unset one on the root, so only one of them
    // needs undoing. The test is also required because clearTarget throws when nothing is set.
    // _root is reset last, since stopListeningOnRoot still uses it.
    if (_isSet) {
        clearTarget();
    } else {
        stopListeningOnRoot();
    }
    _root.reset();
}

void DisplayReference::onAddedToScene(Event&) {
    unlisten(referencing(), addedToSceneType(), &DisplayReference::onAddedToScene);
    enterScene();
}

void DisplayReference::onRemovedFromScene(Event&) {
    core::Node& self = referencing();
    unlisten(self, removedFromSceneType(), &DisplayReference::onRemovedFromScene);
    if (SceneNode* scene = _scene.get()) {
        // Whether a root is linked tells which of the two scene listeners is active, so this has
        // to be asked before detachRoot resets the link.
        if (_root.isSet()) {
            unlisten(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &DisplayReference::onObjectRemoved);
        } else {
            unlisten(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &DisplayReference::onObjectAdded);
        }
    }
    detachRoot();
    _scene.reset();
    listen(self, addedToSceneType(), &DisplayReference::onAddedToScene);
}

void DisplayReference::onObjectAdded(SceneObjectEvent& event) {
    SceneNode* scene = _scene.get();
    std::shared_ptr<DisplayObjectContainer> root =
        _rootClass->isInstance(event.object()) ? event.object().as<DisplayObjectContainer>() : nullptr;
    // Additions of objects of other classes end here, and the wait goes on.
    if (!scene || !root || _root.isSet()) {
        return;
    }
    unlisten(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &DisplayReference::onObjectAdded);
    attachRoot(*root);
}

void DisplayReference::onObjectRemoved(SceneObjectEvent& event) {
    SceneNode* scene = _scene.get();
    DisplayObjectContainer* root = _root.get();
    // The removed object must be the root itself; another instance of the root class does not
    // count.
    if (!scene || !root || event.object().get() != static_cast<runtime::Object*>(root)) {
        return;
    }
    unlisten(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &DisplayReference::onObjectRemoved);
    detachRoot();
    listen(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &DisplayReference::onObjectAdded);
}

// ---- following the display tree

void DisplayReference::onAddedBelowRoot() {
    // The search starts again from the root whatever was added, because the new object may be any
    // part of the path, or the parent of a subtree that completes it.
    DisplayObjectContainer* root = _root.get();
    if (!root || _isSet) {
        return;
    }
    DisplayObject* found = findReferenced(*root);
    if (!found) {
        return;
    }
    stopListeningOnRoot();
    setTarget(*found);
}

void DisplayReference::onTargetRemovedFromStage() {
    // The order matters. The target is read before its link is reset, and its listener is removed
    // while the link still holds. The replacement is searched for with the old target ignored, and
    // only then is the property set to null and, if something was found, to the replacement.
    DisplayObject* target = _referenced.get();
    if (!target) {
        return;
    }
    stopListeningOnTarget();
    // The search prefers the container that the target itself reports as its root; the linked root
    // is the fallback.
    const DisplayObjectContainer* root = dynamic_cast<const DisplayObjectContainer*>(target->root());
    if (!root) {
        root = _root.get();
    }
    DisplayObject* replacement = root ? findReferenced(*root, target) : nullptr;
    setReferenced(nullptr);
    if (replacement) {
        setTarget(*replacement);
    } else {
        listenOnRoot();
    }
}

// Both listeners on the node and both on the scene are dropped without asking which is active.
// _isSet and the link stay as they are, so referenced() can still return the target afterwards.
// The destructor repeats the last two calls, which then find their ids at 0.
void DisplayReference::dispose() {
    core::Node& self = referencing();
    unlisten(self, addedToSceneType(), &DisplayReference::onAddedToScene);
    unlisten(self, removedFromSceneType(), &DisplayReference::onRemovedFromScene);
    if (SceneNode* scene = _scene.get()) {
        unlisten(*scene, SceneObjectEvent::OBJECT_ADDED_TO_SCENE, &DisplayReference::onObjectAdded);
        unlisten(*scene, SceneObjectEvent::OBJECT_REMOVED_FROM_SCENE, &DisplayReference::onObjectRemoved);
    }
    stopListeningOnRoot();
    stopListeningOnTarget();
}

}  // namespace quandrel::reference
