#include "quandrel/reference/LocalReference.h"

#include "quandrel/core/ContainerNode.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::reference {

using core::Node;
using core::ContainerNode;

ORVIK_DEFINE_CLASS(LocalReference, "quandrel.core.reference::LocalReference", NodeReference)

using event::Event;

LocalReference::LocalReference(Node& referencing, std::string propertyName, std::string path, PropertySetter setter)
    : NodeReference(referencing, std::move(propertyName), path, std::move(setter)) {
    compilePath(path);
    if (!referencing.parentNode()) {
        listen(referencing, addedToParentType(), &LocalReference::onAddedToParent);
    } else {
        attach();
    }
}

Node* LocalReference::search(Node* nodeToIgnore) {
    ContainerNode* parent = referencing().parentNode();
    return parent ? findReferencedNode(*parent, nodeToIgnore) : nullptr;
}

void LocalReference::setTarget(Node* target) {
    setReferenced(target);
    listen(*target, removedFromParentType(), &LocalReference::onTargetRemovedFromParent);
    listen(*target, removedFromSceneType(), &LocalReference::onTargetRemovedFromScene);
}

void LocalReference::stopTarget(Node& target) {
    unlisten(target, removedFromParentType(), &LocalReference::onTargetRemovedFromParent);
    unlisten(target, removedFromSceneType(), &LocalReference::onTargetRemovedFromScene);
}

void LocalReference::waitOnParent() {
    if (ContainerNode* parent = referencing().parentNode()) {
        _waitingOn = Link<ContainerNode>(parent);
        listen(*parent, addedToParentType(), &LocalReference::onParentChildAdded);
    }
}

void LocalReference::attach() {
    listen(referencing(), removedFromParentType(), &LocalReference::onRemovedFromParent);
    if (Node* found = search()) {
        setTarget(found);
    } else {
        waitOnParent();
    }
}

void LocalReference::onAddedToParent(Event& event) {
    // Additions below the node bubble through it too.
    if (event.target() != &referencing()) {
        return;
    }
    unlisten(referencing(), addedToParentType(), &LocalReference::onAddedToParent);
    attach();
}

void LocalReference::onParentChildAdded(Event& event) {
    ContainerNode* parent = _waitingOn.get();
    // The parent's own addition somewhere bubbles through it as well.
    if (!parent || event.target() == parent) {
        return;
    }
    Node* found = search();
    if (!found) {
        return;
    }
    unlisten(*parent, addedToParentType(), &LocalReference::onParentChildAdded);
    _waitingOn.reset();
    setTarget(found);
}

void LocalReference::onTargetRemovedFromParent(Event& event) {
    Node* target = referenced();
    if (!target || event.target() != target) {
        return;
    }
    stopTarget(*target);
    // The target is marked as being removed, so the search passes over it.
    Node* replacement = search();
    setReferenced(nullptr);
    if (replacement) {
        setTarget(replacement);
    } else {
        waitOnParent();
    }
}

void LocalReference::onTargetRemovedFromScene(Event& event) {
    Node* target = referenced();
    if (!target || event.target() != target) {
        return;
    }
    Node* result = search();
    if (result == target) {
        // It leaves the scene together with the referencing node's parent.
        return;
    }
    stopTarget(*target);
    setReferenced(nullptr);
    if (result) {
        setTarget(result);
    } else {
        waitOnParent();
    }
}

void LocalReference::onRemovedFromParent(Event& event) {
    Node& self = referencing();
    if (event.target() != &self) {
        return;
    }
    unlisten(self, removedFromParentType(), &LocalReference::onRemovedFromParent);
    if (ContainerNode* parent = _waitingOn.get()) {
        unlisten(*parent, addedToParentType(), &LocalReference::onParentChildAdded);
    }
    _waitingOn.reset();
    if (isReferencedSet()) {
        if (Node* target = referenced()) {
            stopTarget(*target);
        }
        setReferenced(nullptr);
    }
    listen(self, addedToParentType(), &LocalReference::onAddedToParent);
}

void LocalReference::dispose() {
    Node& self = referencing();
    unlisten(self, addedToParentType(), &LocalReference::onAddedToParent);
    unlisten(self, removedFromParentType(), &LocalReference::onRemovedFromParent);
    if (ContainerNode* parent = _waitingOn.get()) {
        unlisten(*parent, addedToParentType(), &LocalReference::onParentChildAdded);
    }
    if (Node* target = referenced()) {
        stopTarget(*target);
    }
}

}  // namespace quandrel::reference
