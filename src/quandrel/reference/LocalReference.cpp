/*
 * Keeps a property pointed at a node found by its path below the referencing node's parent, and
 * follows changes through events alone. Without a parent the reference listens for the node's own
 * adding; with a parent but no match it listens on that parent for additions; with a target it
 * listens on the target for its removal. attach picks between the last two, and the handlers move
 * from one state to another, dropping the listeners of the state they leave before they enter the
 * next.
 */
#include "quandrel/reference/LocalReference.h"

#include <utility>

#include "orvik/memory/RecyclingAllocator.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::reference {

using core::Node;
using core::ContainerNode;

ORVIK_DEFINE_CLASS(LocalReference, "quandrel.core.reference::LocalReference", NodeReference)

using event::Event;

// Compiling in the constructor makes a class name that the registry lacks fail when the property
// is declared, not when a node is made.
struct LocalReference::Declared : Reference::Declaration {
    Declared(const std::string& propertyName, const std::string& path, PropertySetter setter)
        : Declaration(propertyName, path, std::move(setter)), segments(compile(path)) {}
    // References hold a plain pointer to these segments, so the declaration has to live as long as
    // they do.
    std::shared_ptr<const CompiledPath> segments;
};

Reference::DeclarationPtr LocalReference::declare(const std::string& propertyName, const std::string& argument,
                                                  const PropertySetter& setter) {
    return std::make_shared<const Declared>(propertyName, argument, setter);
}

ReferencePtr LocalReference::make(Node& referencing, const DeclarationPtr& declaration) {
    // Made by declare, so of this kind's declaration.
    return std::allocate_shared<LocalReference>(orvik::memory::RecyclingAllocator<LocalReference>(), referencing,
                                                std::static_pointer_cast<const Declared>(declaration));
}

// Makes a declaration for this one reference instead of sharing the class's.
LocalReference::LocalReference(Node& referencing, std::string propertyName, std::string path, PropertySetter setter)
    : LocalReference(referencing, std::static_pointer_cast<const Declared>(declare(propertyName, path, setter))) {}

LocalReference::LocalReference(Node& referencing, std::shared_ptr<const Declared> declaration)
    : NodeReference(referencing, declaration) {
    // Has to come before attach, which searches at once: until then the path is the empty one,
    // which finds nothing.
    useCompiledPath(*declaration->segments);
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
    // Every way of letting go of a target stops listening on it first.
    if (setReferencedAlone(target)) {
        // Two events are needed because the target can go without leaving its own parent: for the
        // path "a/b", removing "a" takes "b" out of the scene while "b" stays a child of "a".
        listenAnew(*target, removedFromParentType(), &LocalReference::onTargetRemovedFromParent);
        listenAnew(*target, removedFromSceneType(), &LocalReference::onTargetRemovedFromScene);
    } else {
        listen(*target, removedFromParentType(), &LocalReference::onTargetRemovedFromParent);
        listen(*target, removedFromSceneType(), &LocalReference::onTargetRemovedFromScene);
    }
}

void LocalReference::stopTarget(Node& target) {
    unlisten(target, removedFromParentType(), &LocalReference::onTargetRemovedFromParent);
    unlisten(target, removedFromSceneType(), &LocalReference::onTargetRemovedFromScene);
}

// Remembers the parent it listens on, so that the listener is later taken from that same node
// without asking the referencing node for its parent again.
void LocalReference::waitOnParent() {
    if (ContainerNode* parent = referencing().parentNode()) {
        _waitingOn = Link<ContainerNode>(parent);
        listen(*parent, addedToParentType(), &LocalReference::onParentChildAdded);
    }
}

// The listener on the node itself stands whether or not a target is found, until
// onRemovedFromParent or dispose takes it away.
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
    // The whole path is searched again, since an addition at any depth may complete it: with "a"
    // present, "a/b" is found once "b" is added to "a". Without a match the waiting goes on.
    Node* found = search();
    if (!found) {
        return;
    }
    // Waiting ends before the target is set, because setting runs the property's setter: an
    // addition made there would otherwise come back here and set a second target, which
    // setReferenced refuses.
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
    // The old target has to be cleared even when a replacement is known, as setReferenced throws
    // for a node while one is set.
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
    // The flag is tested apart from the link: should the link give no node, the reference is still
    // cleared, so that the next attach can set a target.
    if (isReferencedSet()) {
        if (Node* target = referenced()) {
            stopTarget(*target);
        }
        setReferenced(nullptr);
    }
    listen(self, addedToParentType(), &LocalReference::onAddedToParent);
}

// Takes away the listeners of every state without asking which one holds. The target is not
// cleared, so the property keeps its value.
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
