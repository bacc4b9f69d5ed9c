#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "quandrel/event/EventDispatcher.h"
#include "runtime/ClassDecl.h"

namespace quandrel {
class QuandrelInternal;
}

namespace quandrel::reference {
class Reference;
class ReferenceHandler;
class ReferenceUtil;
}  // namespace quandrel::reference

namespace quandrel::core {

class ContainerNode;
class SceneNode;

// A named node of the scene tree. Its name is fixed at construction; its
// parent is a non-owning back link to the container that owns it.
//
// Nodes are made only with Node::create<T>(args...), which constructs the
// node owned by a shared pointer (the tree, the references and the
// listeners take weak links to it) and then makes the references and change
// handlers that its class declares (they need the most-derived class, which
// a base constructor cannot see). Any other construction (on the stack, as
// a member, by std::make_shared) is refused by the constructor with an
// illegal operation error. A constructor never adds its own node to a
// container.
class Node : public event::EventDispatcher {
    ORVIK_CLASS(Node)
public:
    // Illegal operation error "node "<name>" is not made by Node::create"
    // outside Node::create.
    explicit Node(std::string name = "Node");
    ~Node() override;

    // Makes a node of class T, owned, and gives it its declared references.
    template <class T, class... Args>
    static std::shared_ptr<T> create(Args&&... args) {
        static_assert(std::is_base_of_v<Node, T>, "Node::create makes nodes");
        CreationPass pass;
        auto node = std::make_shared<T>(std::forward<Args>(args)...);
        completeCreation(*node);
        return node;
    }

    const std::string& name() const noexcept { return _name; }
    ContainerNode* parentNode() const noexcept { return _parentNode; }
    // The first scene met walking up from this node (itself included), or null.
    SceneNode* sceneNode() const noexcept;

    // This node as a container or as a scene, or null.
    ContainerNode* asContainer() noexcept { return _container; }
    const ContainerNode* asContainer() const noexcept { return _container; }
    SceneNode* asScene() noexcept { return _scene; }
    const SceneNode* asScene() const noexcept { return _scene; }

    // "[Node name=\"x\"]" with the class's short name.
    std::string toString() const override;
    // Leaves the parent through its removeNode; nothing without a parent.
    // Moves to another container go through here too.
    virtual void removeFromParent();

protected:
    event::EventDispatcher* bubbleParent() const noexcept override;
    // Set by the constructors of ContainerNode and SceneNode.
    void setKind(ContainerNode* container, SceneNode* scene) noexcept {
        _container = container;
        _scene = scene;
    }

private:
    friend class ContainerNode;
    friend class reference::ReferenceUtil;
    friend class ::quandrel::QuandrelInternal;

    // Lets the next node constructor on this thread pass; cleared by that
    // constructor or, if none ran, when create ends.
    class CreationPass {
    public:
        CreationPass() noexcept;
        ~CreationPass();
        CreationPass(const CreationPass&) = delete;
        CreationPass& operator=(const CreationPass&) = delete;
    };

    static void completeCreation(Node& node);
    void setParentNode(ContainerNode* parent) noexcept { _parentNode = parent; }

    std::string _name;
    ContainerNode* _parentNode = nullptr;
    ContainerNode* _container = nullptr;
    SceneNode* _scene = nullptr;
    // Made once, right after construction; fixed length afterwards.
    std::vector<std::shared_ptr<reference::Reference>> _references;
    std::vector<std::unique_ptr<reference::ReferenceHandler>> _referenceHandlers;
    bool _hasReferenceList = false;
    // True while the node's own removal events are delivered; reference
    // searches pass over such a node.
    bool _beingRemoved = false;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace quandrel::core
