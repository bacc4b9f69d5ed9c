#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel::event {
class Event;
}

namespace quandrel::core {

// A node that owns an ordered list of children. Adding and removing children
// sends the tree events in a fixed order (see addNodeAt and removeNodeAt); a
// removed node is detached, not destroyed, and whoever removed it may keep it
// or add it elsewhere.
class ContainerNode : public Node {
    ORVIK_CLASS(ContainerNode)
public:
    explicit ContainerNode(std::string name = "ContainerNode");
    ~ContainerNode() override;

    int32_t nodeCount() const noexcept { return static_cast<int32_t>(_nodes.size()); }

    // Appends the node (moving it to the end when it is a child already).
    void addNode(NodePtr node);
    // Inserts the node at index: it first leaves its former parent (with that
    // parent's removal events), then "addedToParentNode" bubbles from it and,
    // when this container is in a scene, "addedToSceneNode" reaches it (over
    // its whole subtree, parents first). A node that is a child already only
    // moves, without events. Errors: range error "Invalid node index", and the
    // argument error for adding a node to itself or below itself; both leave
    // the tree unchanged, and so does a refusal by checkNodeToAdd.
    void addNodeAt(NodePtr node, int32_t index);
    // Removes the node when it is a child; nothing otherwise.
    void removeNode(const Node* node);
    template <class T>
    void removeNode(const std::shared_ptr<T>& node) {
        removeNode(static_cast<const Node*>(node.get()));
    }
    // "removedFromParentNode" bubbles from the child and, in a scene,
    // "removedFromSceneNode" reaches its subtree (deepest first) while it is
    // still linked; then it is detached. Range error "Invalid child index".
    void removeNodeAt(int32_t index);
    // Removes the children from beginIndex to endIndex inclusive (an endIndex
    // below 0 or past the end means the last child).
    void removeNodes(int32_t beginIndex = 0, int32_t endIndex = -1);

    int32_t getNodeIndex(const Node* node) const noexcept;
    template <class T>
    int32_t getNodeIndex(const std::shared_ptr<T>& node) const noexcept {
        return getNodeIndex(static_cast<const Node*>(node.get()));
    }
    // Moves a child to index (past the end: last); no event.
    void setNodeIndex(const Node* node, int32_t index);
    void swapNodes(const Node* nodeA, const Node* nodeB);
    void swapNodesAt(int32_t indexA, int32_t indexB);

    NodePtr getNodeAt(int32_t index) const;
    // The first direct child of that name, or null.
    NodePtr getNodeByName(const std::string& name) const;
    // The first direct child that is an instance of the class, or null.
    NodePtr getNodeByClass(const runtime::ClassInfo& nodeClass) const;
    template <class T>
    std::shared_ptr<T> getNodeByClass() const {
        return std::static_pointer_cast<T>(getNodeByClass(T::staticClass()));
    }
    // Appends the children that are instances of the class, in child order;
    // with recursive, a child's own matches come before the child.
    std::vector<NodePtr>& getNodesByClass(const runtime::ClassInfo& nodeClass, std::vector<NodePtr>& nodes,
                                          bool recursive = false) const;
    std::vector<NodePtr> getNodesByClass(const runtime::ClassInfo& nodeClass, bool recursive = false) const;

    // Dispatches a non-bubbling event on every node of this subtree (this
    // container included) that listens for its type when the call starts:
    // parents first, or children first with bottomUp.
    void broadcastEvent(event::Event& event, bool bottomUp);

    // The children as they stand; a view for walking, not to keep across changes.
    const std::vector<NodePtr>& nodes() const noexcept { return _nodes; }
    // A mark of the children's list and of their removal marks, new with
    // every change and never given twice in the program, so that what a
    // search of the children found may be reused while the mark stands.
    uint64_t childrenStamp() const noexcept { return _childrenStamp; }

protected:
    // Called by addNodeAt before anything changes, for a node that is not a
    // child yet; a container that holds only some kinds of node throws here.
    virtual void checkNodeToAdd(const Node& node);

private:
    void collectListening(const std::string& type, bool bottomUp);
    std::shared_ptr<event::Event> treeEvent(const std::shared_ptr<event::Event>& own);

    std::shared_ptr<event::Event> _addedToSceneEvent;
    std::shared_ptr<event::Event> _removedFromSceneEvent;
    std::shared_ptr<event::Event> _addedToParentEvent;
    std::shared_ptr<event::Event> _removedFromParentEvent;
    void touchChildren() noexcept;

    std::vector<NodePtr> _nodes;
    uint64_t _childrenStamp;
};

using ContainerNodePtr = std::shared_ptr<ContainerNode>;

}  // namespace quandrel::core
