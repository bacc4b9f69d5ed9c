#include "quandrel/core/Node.h"

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/reference/Reference.h"
#include "quandrel/reference/ReferenceHandler.h"
#include "quandrel/reference/ReferenceUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/IllegalOperationError.h"

namespace quandrel::core {

ORVIK_DEFINE_CLASS(Node, "quandrel.core::Node", event::EventDispatcher,
                   .creator([] { return runtime::ObjectPtr(Node::create<Node>()); }))

namespace {
// Set by Node::create for the one node constructor it runs (per thread:
// worker scenes make their nodes on their own threads).
thread_local bool creationPassed = false;
}  // namespace

Node::CreationPass::CreationPass() noexcept {
    creationPassed = true;
}

Node::CreationPass::~CreationPass() {
    creationPassed = false;
}

Node::Node(std::string name) : _name(std::move(name)) {
    if (!creationPassed) {
        throw runtime::error::IllegalOperationError("node \"" + _name + "\" is not made by Node::create");
    }
    // Nodes that this node's constructor makes need passes of their own.
    creationPassed = false;
    markAsNode();
}

Node::~Node() = default;

void Node::completeCreation(Node& node) {
    reference::ReferenceUtil::injectReferences(node);
}

SceneNode* Node::sceneNode() const noexcept {
    if (_scene) {
        return _scene;
    }
    for (ContainerNode* p = _parentNode; p; p = p->parentNode()) {
        if (SceneNode* s = p->asScene()) {
            return s;
        }
    }
    return nullptr;
}

std::string Node::toString() const {
    return "[" + getClass().name() + " name=\"" + _name + "\"]";
}

void Node::removeFromParent() {
    if (_parentNode) {
        _parentNode->removeNode(this);
    }
}

event::EventDispatcher* Node::bubbleParent() const noexcept {
    return _parentNode;
}

}  // namespace quandrel::core
