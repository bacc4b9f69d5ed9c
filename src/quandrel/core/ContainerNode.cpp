/*
 * Keeps an ordered list of children in step with each child's parent link and with a stamp that
 * marks every change. An addition takes the node out of its former parent, links it here and then
 * sends the events; a removal sends its events first and unlinks afterwards. Listeners run in the
 * middle of both and may change the tree, so positions and links are looked at again after them.
 * Broadcasts collect their receivers first and then deliver.
 */
#include "quandrel/core/ContainerNode.h"

#include <algorithm>
#include <atomic>

#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"

namespace quandrel::core {

ORVIK_DEFINE_CLASS(ContainerNode, "quandrel.core::ContainerNode", Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<ContainerNode>()); }))

using event::Event;
using runtime::error::ArgumentError;
using runtime::error::RangeError;

namespace {

[[noreturn]] void nullNode() {
    throw runtime::error::TypeError::nullReference();
}

[[noreturn]] void outOfRange(int32_t index, size_t size) {
    throw RangeError("Error #1125: The index " + std::to_string(index) + " is out of range " + std::to_string(size) +
                     ".");
}

// A node collected for a broadcast, kept alive until the broadcast is over:
// a node that leaves the subtree meanwhile still receives the event.
struct Listening {
    Node* node;
    // Held only for ownership; delivery goes through the raw pointer.
    std::shared_ptr<runtime::Object> keep;
};

// One list per thread (per scene), used as a stack: a broadcast started from
// a listener works above the entries of the one that is running.
std::vector<Listening>& broadcastListeners() {
    thread_local std::vector<Listening> list;
    return list;
}

// Program-wide, so that a container made where another one was never
// repeats its marks.
uint64_t nextChildrenStamp() noexcept {
    // Relaxed order is enough because only uniqueness matters, not the order relative to other
    // memory. The first stamp is 1.
    static std::atomic<uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Restores the list's length on every way out of a broadcast, exceptions included. If a running
// broadcast holds 3 entries and a nested one adds 2, the nested one's end cuts the list back to 3
// and leaves the outer entries untouched.
class CutBack {
public:
    CutBack(std::vector<Listening>& list) noexcept : _list(list), _mark(list.size()) {}
    ~CutBack() { _list.resize(_mark); }
    CutBack(const CutBack&) = delete;
    CutBack& operator=(const CutBack&) = delete;

private:
    std::vector<Listening>& _list;
    size_t _mark;
};

// Walks the subtree depth first and puts a node before or after its children. For A holding B and
// D, with C inside B and all listening, the order is A, B, C, D, or C, B, D, A with bottomUp.
void collect(Node& node, const std::string& type, bool bottomUp, std::vector<Listening>& out) {
    if (!bottomUp && node.hasEventListener(type)) {
        out.push_back(Listening{&node, node.weak_from_this().lock()});
    }
    if (ContainerNode* c = node.asContainer()) {
        for (const NodePtr& child : c->nodes()) {
            collect(*child, type, bottomUp, out);
        }
    }
    if (bottomUp && node.hasEventListener(type)) {
        out.push_back(Listening{&node, node.weak_from_this().lock()});
    }
}

}  // namespace

ContainerNode::ContainerNode(std::string name)
    : Node(std::move(name)),
      _addedToSceneEvent(std::make_shared<Event>(Event::ADDED_TO_SCENE, false)),
      _removedFromSceneEvent(std::make_shared<Event>(Event::REMOVED_FROM_SCENE, false)),
      _addedToParentEvent(std::make_shared<Event>(Event::ADDED_TO_PARENT, true)),
      _removedFromParentEvent(std::make_shared<Event>(Event::REMOVED_FROM_PARENT, true)),
      _childrenStamp(nextChildrenStamp()) {
    // Makes asContainer() return this object, which is how the tree walks here tell containers
    // from leaves.
    setKind(this, nullptr);
}

void ContainerNode::touchChildren() noexcept {
    _childrenStamp = nextChildrenStamp();
}

ContainerNode::~ContainerNode() {
    // Children that outlive their container must not point back at it.
    for (const NodePtr& child : _nodes) {
        // A child that a listener moved elsewhere during its removal can still be listed here; its
        // new parent link must survive.
        if (child->_parentNode == this) {
            child->setParentNode(nullptr);
        }
    }
}

std::shared_ptr<Event> ContainerNode::treeEvent(const std::shared_ptr<Event>& own) {
    // A listener that adds to or removes from this container while one of its
    // tree events is still being delivered gets an event object of its own:
    // resetting the shared one would change the outer delivery's target.
    if (own->isDispatching()) {
        return std::make_shared<Event>(own->type(), own->bubbles());
    }
    return own;
}

// Accepts every node by default. Overrides run before the node leaves its former parent, so
// throwing there changes nothing.
void ContainerNode::checkNodeToAdd(const Node&) {}

void ContainerNode::addNode(NodePtr node) {
    addNodeAt(std::move(node), nodeCount());
}

void ContainerNode::addNodeAt(NodePtr node, int32_t index) {
    if (!node) {
        nullNode();
    }
    // An index equal to the count is valid and appends.
    if (index < 0 || index > nodeCount()) {
        throw RangeError("Invalid node index");
    }
    if (node->_parentNode == this) {
        setNodeIndex(node.get(), index);
        return;
    }
    // Walks from this container up to the root; meeting the node on the way means that adding it
    // would close a cycle.
    for (const Node* n = this; n; n = n->_parentNode) {
        if (n == node.get()) {
            throw ArgumentError(
                "a node cannot be added as a child to itself or one of its children (or children's children, etc.)");
        }
    }
    checkNodeToAdd(*node);
    // Listeners run below may release the last other reference to this container.
    std::shared_ptr<runtime::Object> keepSelf = weak_from_this().lock();

    node->removeFromParent();
    // The former parent's removal events may have run listeners that shrank this list, so the
    // checked index is limited again: index 3 with only 2 children left inserts at 2.
    const size_t at = std::min(static_cast<size_t>(index), _nodes.size());
    _nodes.insert(_nodes.begin() + static_cast<std::ptrdiff_t>(at), node);
    touchChildren();
    // The link must be set before the dispatch, since the event bubbles along it.
    node->setParentNode(this);

    std::shared_ptr<Event> added = treeEvent(_addedToParentEvent);
    added->reset();
    node->dispatchEvent(*added);

    if (sceneNode()) {
        std::shared_ptr<Event> entered = treeEvent(_addedToSceneEvent);
        entered->reset();
        // A container passes the event to its whole subtree, parents first; a leaf just receives
        // it.
        if (ContainerNode* c = node->asContainer()) {
            c->broadcastEvent(*entered, false);
        } else {
            node->dispatchEvent(*entered);
        }
    }
}

void ContainerNode::removeNode(const Node* node) {
    int32_t index = getNodeIndex(node);
    if (index >= 0) {
        removeNodeAt(index);
    }
}

void ContainerNode::removeNodeAt(int32_t index) {
    if (index < 0 || index >= nodeCount()) {
        throw RangeError("Invalid child index");
    }
    std::shared_ptr<runtime::Object> keepSelf = weak_from_this().lock();
    // An owning copy, so the child outlives its erasure from the list.
    NodePtr child = _nodes[static_cast<size_t>(index)];
    // Set before the events so that reference searches pass over the child while it is still
    // listed; the stamp changes with it because it covers removal marks too.
    child->_beingRemoved = true;
    touchChildren();

    // The child is still linked and listed while these are delivered.
    std::shared_ptr<Event> removed = treeEvent(_removedFromParentEvent);
    removed->reset();
    child->dispatchEvent(*removed);

    if (sceneNode()) {
        std::shared_ptr<Event> left = treeEvent(_removedFromSceneEvent);
        left->reset();
        if (ContainerNode* c = child->asContainer()) {
            c->broadcastEvent(*left, true);
        } else {
            child->dispatchEvent(*left);
        }
    }

    // A listener may have moved the child into another container meanwhile;
    // its new parent link stays.
    if (child->_parentNode == this) {
        child->setParentNode(nullptr);
    }
    // Searched anew because listeners may have shifted the list or taken the child out already;
    // the index from the start may be stale.
    auto it = std::find(_nodes.begin(), _nodes.end(), child);
    if (it != _nodes.end()) {
        _nodes.erase(it);
        touchChildren();
    }
    child->_beingRemoved = false;
    if (ContainerNode* now = child->_parentNode; now && now != this) {
        // Moved meanwhile: its new container's searches see it from now on.
        now->touchChildren();
    }
}

// Each removal moves the rest down, so the same index is removed repeatedly: with 5 children, 1 to
// 3 removes three times at 1 and leaves the former first and last. On an empty container endIndex
// becomes -1 and a call with the defaults does nothing.
void ContainerNode::removeNodes(int32_t beginIndex, int32_t endIndex) {
    if (endIndex < 0 || endIndex >= nodeCount()) {
        endIndex = nodeCount() - 1;
    }
    for (int32_t i = beginIndex; i <= endIndex; ++i) {
        removeNodeAt(beginIndex);
    }
}

// Compares by identity. Null gives -1, since addNodeAt lets no null into the list.
int32_t ContainerNode::getNodeIndex(const Node* node) const noexcept {
    for (size_t i = 0; i < _nodes.size(); ++i) {
        if (_nodes[i].get() == node) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void ContainerNode::setNodeIndex(const Node* node, int32_t index) {
    int32_t current = getNodeIndex(node);
    if (current < 0 || !node) {
        throw ArgumentError("Not a child of this container");
    }
    if (current == index) {
        return;
    }
    if (index < 0) {
        throw RangeError("Invalid node index");
    }
    NodePtr moved = _nodes[static_cast<size_t>(current)];
    _nodes.erase(_nodes.begin() + current);
    // The index counts in the list without the moved child: in A, B, C, D, moving A to 2 gives B,
    // C, A, D. An index past the end, such as the count passed by addNode, becomes the last place.
    const size_t at = std::min(static_cast<size_t>(index), _nodes.size());
    _nodes.insert(_nodes.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
    touchChildren();
}

void ContainerNode::swapNodes(const Node* nodeA, const Node* nodeB) {
    int32_t a = getNodeIndex(nodeA);
    int32_t b = getNodeIndex(nodeB);
    if (!nodeA || !nodeB || a < 0 || b < 0) {
        throw ArgumentError("Not a child of this container");
    }
    swapNodesAt(a, b);
}

// Both indices are checked before the swap, so an error leaves the order as it was. No events are
// sent.
void ContainerNode::swapNodesAt(int32_t indexA, int32_t indexB) {
    if (indexA < 0 || indexA >= nodeCount()) {
        outOfRange(indexA, _nodes.size());
    }
    if (indexB < 0 || indexB >= nodeCount()) {
        outOfRange(indexB, _nodes.size());
    }
    std::swap(_nodes[static_cast<size_t>(indexA)], _nodes[static_cast<size_t>(indexB)]);
    touchChildren();
}

NodePtr ContainerNode::getNodeAt(int32_t index) const {
    if (index < 0 || index >= nodeCount()) {
        outOfRange(index, _nodes.size());
    }
    return _nodes[static_cast<size_t>(index)];
}

NodePtr ContainerNode::getNodeByName(const std::string& name) const {
    for (const NodePtr& child : _nodes) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

NodePtr ContainerNode::getNodeByClass(const runtime::ClassInfo& nodeClass) const {
    for (const NodePtr& child : _nodes) {
        if (nodeClass.isInstance(*child)) {
            return child;
        }
    }
    return nullptr;
}

std::vector<NodePtr>& ContainerNode::getNodesByClass(const runtime::ClassInfo& nodeClass, std::vector<NodePtr>& nodes,
                                                     bool recursive) const {
    for (const NodePtr& child : _nodes) {
        if (recursive) {
            // Descends before testing the child itself, which puts inner matches first. Matches
            // are appended, and what the vector held before stays.
            if (const ContainerNode* c = child->asContainer()) {
                c->getNodesByClass(nodeClass, nodes, true);
            }
        }
        if (nodeClass.isInstance(*child)) {
            nodes.push_back(child);
        }
    }
    return nodes;
}

std::vector<NodePtr> ContainerNode::getNodesByClass(const runtime::ClassInfo& nodeClass, bool recursive) const {
    std::vector<NodePtr> nodes;
    getNodesByClass(nodeClass, nodes, recursive);
    return nodes;
}

void ContainerNode::broadcastEvent(Event& event, bool bottomUp) {
    // Every receiver gets its own dispatch; a bubbling event would reach the ancestors again from
    // each of them.
    if (event.bubbles()) {
        throw ArgumentError("Broadcast of bubbling events is prohibited");
    }
    std::vector<Listening>& list = broadcastListeners();
    CutBack cutBack(list);
    const size_t begin = list.size();
    // The receivers are fixed before the first delivery.
    collect(*this, event.type(), bottomUp, list);
    const size_t end = list.size();
    // Goes by index, not iterator, because a broadcast started from a listener may grow the shared
    // list and move its storage.
    for (size_t i = begin; i < end; ++i) {
        Node* receiver = list[i].node;
        receiver->dispatchEvent(event);
    }
}

}  // namespace quandrel::core
