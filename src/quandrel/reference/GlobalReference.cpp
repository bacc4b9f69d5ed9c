#include "quandrel/reference/GlobalReference.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "orvik/memory/RecyclingAllocator.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"

namespace quandrel::reference {

using core::Node;
using core::ContainerNode;
using core::SceneNode;

ORVIK_DEFINE_CLASS(GlobalReference, "quandrel.core.reference::GlobalReference", NodeReference)

using event::Event;

// The root and the compiled segments of one argument. Kept per thread, like
// the registered reference kinds, and shared by the declarations (of every
// class) that give the argument, so that the last search below is shared by
// all the states pushed under a root whatever their class; the classes it
// points at are registered for good before start-up.
struct GlobalReference::ParsedPath {
    bool relativeToRoot = false;
    int32_t rootType = 0;
    const runtime::ClassInfo* rootClass = nullptr;
    std::string rootName;
    // The path after the root, as the reference reports it.
    std::string path;
    std::shared_ptr<const CompiledPath> segments;
    // The last search of a one-segment path among a base's children, good
    // while the base's children stamp stands: every state pushed under a
    // root looks for the same few children of it.
    mutable const ContainerNode* searchedBase = nullptr;
    mutable uint64_t searchedStamp = 0;
    mutable Node* found = nullptr;
};

// The one listener per event type through which the global references of a
// node follow its entering and leaving the scene. Its members are the
// references listening, in the order in which they started; a delivery calls
// those that listened when it began, as a delivery over their own listeners
// would (one that stops listening meanwhile is still called, one that starts
// is not).
class GlobalReference::SelfGroup {
public:
    static constexpr size_t MAX_MEMBERS = SharedSelfListening::MAX_REFERENCES;

    explicit SelfGroup(Node& node)
        : _node(&node), _owner(static_cast<const runtime::Object&>(node).weak_from_this()) {}

    void join(int32_t kind, GlobalReference* member) {
        Members& members = _listening[static_cast<size_t>(kind)];
        for (size_t i = 0; i < members.count; ++i) {
            if (members.items[i] == member) {
                return;
            }
        }
        if (members.count == members.items.size()) {
            // Never more members than references of the node.
            return;
        }
        if (members.count == 0) {
            // The group listens while it has members only.
            if (kind == ADDED) {
                QuandrelInternal::appendReferenceEventListener(
                    *_node, addedToSceneType(), event::Listener::guarded(this, &SelfGroup::onAddedToScene, _owner));
            } else {
                QuandrelInternal::appendReferenceEventListener(
                    *_node, removedFromSceneType(),
                    event::Listener::guarded(this, &SelfGroup::onRemovedFromScene, _owner));
            }
        }
        members.items[members.count++] = member;
    }

    void leave(int32_t kind, GlobalReference* member) {
        Members& members = _listening[static_cast<size_t>(kind)];
        auto* end = members.items.begin() + members.count;
        auto* found = std::find(members.items.begin(), end, member);
        if (found == end) {
            return;
        }
        std::copy(found + 1, end, found);
        if (--members.count != 0) {
            return;
        }
        if (kind == ADDED) {
            QuandrelInternal::removeReferenceEventListener(
                *_node, addedToSceneType(), event::Listener::identity(this, &SelfGroup::onAddedToScene));
        } else {
            QuandrelInternal::removeReferenceEventListener(
                *_node, removedFromSceneType(), event::Listener::identity(this, &SelfGroup::onRemovedFromScene));
        }
    }

    static constexpr int32_t ADDED = 0;
    static constexpr int32_t REMOVED = 1;

private:
    void onAddedToScene(Event& event) { deliver(ADDED, event); }
    void onRemovedFromScene(Event& event) { deliver(REMOVED, event); }

    void deliver(int32_t kind, Event& event) {
        const Members called = _listening[static_cast<size_t>(kind)];
        for (size_t i = 0; i < called.count; ++i) {
            if (kind == ADDED) {
                called.items[i]->onAddedToScene(event);
            } else {
                called.items[i]->onRemovedFromScene(event);
            }
        }
    }

    struct Members {
        std::array<GlobalReference*, MAX_MEMBERS> items{};
        size_t count = 0;
    };

    Node* _node;
    std::weak_ptr<const runtime::Object> _owner;
    std::array<Members, 2> _listening;
};

namespace {

// The group that the global references made for a node join, while the
// framework makes them.
struct PendingSelfGroup {
    const Node* node = nullptr;
    std::shared_ptr<void> group;
};

PendingSelfGroup& pendingSelfGroup() {
    thread_local PendingSelfGroup pending;
    return pending;
}

}  // namespace

GlobalReference::SharedSelfListening::SharedSelfListening(Node& node)
    : _outerNode(pendingSelfGroup().node), _outerGroup(std::move(pendingSelfGroup().group)) {
    pendingSelfGroup() =
        PendingSelfGroup{&node, std::allocate_shared<SelfGroup>(orvik::memory::RecyclingAllocator<SelfGroup>(), node)};
}

GlobalReference::SharedSelfListening::~SharedSelfListening() {
    pendingSelfGroup() = PendingSelfGroup{_outerNode, std::move(_outerGroup)};
}

struct GlobalReference::Declared : Reference::Declaration {
    Declared(const std::string& propertyName, std::shared_ptr<const ParsedPath> parsedPath, PropertySetter setter)
        : Declaration(propertyName, parsedPath->path, std::move(setter)), parsed(std::move(parsedPath)) {}
    std::shared_ptr<const ParsedPath> parsed;
};

Reference::DeclarationPtr GlobalReference::declare(const std::string& propertyName, const std::string& argument,
                                                   const PropertySetter& setter) {
    return std::make_shared<const Declared>(propertyName, parsedPath(argument), setter);
}

ReferencePtr GlobalReference::make(Node& referencing, const DeclarationPtr& declaration) {
    // Made by declare, so of this kind's declaration.
    return std::allocate_shared<GlobalReference>(orvik::memory::RecyclingAllocator<GlobalReference>(), referencing,
                                                 std::static_pointer_cast<const Declared>(declaration));
}

GlobalReference::GlobalReference(Node& referencing, std::string propertyName, const std::string& path,
                                 PropertySetter setter)
    : GlobalReference(referencing, std::static_pointer_cast<const Declared>(declare(propertyName, path, setter))) {}

GlobalReference::GlobalReference(Node& referencing, std::shared_ptr<const Declared> declaration)
    : NodeReference(referencing, declaration), _parsed(declaration->parsed.get()) {
    useCompiledPath(*_parsed->segments);
    if (const PendingSelfGroup& pending = pendingSelfGroup(); pending.node == &referencing) {
        _selfGroup = std::static_pointer_cast<SelfGroup>(pending.group);
    }

    if (!referencing.sceneNode()) {
        listenSelf(SelfGroup::ADDED);
    } else {
        enterScene();
    }
}

void GlobalReference::listenSelf(int32_t kind) {
    if (_selfGroup) {
        _selfGroup->join(kind, this);
    } else if (kind == SelfGroup::ADDED) {
        listen(referencing(), addedToSceneType(), &GlobalReference::onAddedToScene);
    } else {
        listen(referencing(), removedFromSceneType(), &GlobalReference::onRemovedFromScene);
    }
}

void GlobalReference::unlistenSelf(int32_t kind) {
    if (_selfGroup) {
        _selfGroup->leave(kind, this);
    } else if (kind == SelfGroup::ADDED) {
        unlisten(referencing(), addedToSceneType(), &GlobalReference::onAddedToScene);
    } else {
        unlisten(referencing(), removedFromSceneType(), &GlobalReference::onRemovedFromScene);
    }
}

std::shared_ptr<const GlobalReference::ParsedPath> GlobalReference::parsedPath(const std::string& path) {
    thread_local std::map<std::string, std::shared_ptr<const ParsedPath>, std::less<>> parsedPaths;
    auto known = parsedPaths.find(path);
    if (known == parsedPaths.end()) {
        known = parsedPaths.emplace(path, parse(path)).first;
    }
    return known->second;
}

std::shared_ptr<const GlobalReference::ParsedPath> GlobalReference::parse(const std::string& path) {
    auto parsed = std::make_shared<ParsedPath>();
    parsed->path = path;
    std::optional<std::string> below = path;
    const size_t separator = path.find(ROOT_PATH_SEPARATOR);
    if (separator != std::string::npos) {
        parsed->relativeToRoot = true;
        const std::string root = path.substr(0, separator);
        const CompiledReferenceSegment compiled = compileSegment(root);
        parsed->rootType = compiled.type;
        parsed->rootClass = compiled.clazz;
        parsed->rootName = compiled.name;
        below = path.substr(separator + std::char_traits<char>::length(ROOT_PATH_SEPARATOR));
        parsed->path = *below;
        if (below->empty()) {
            below.reset();
        }
    }
    parsed->segments = compile(below);
    return parsed;
}

bool GlobalReference::matchesRoot(const Node& node) const noexcept {
    return _parsed->rootType == CLASS ? _parsed->rootClass->isInstance(node) : node.name() == _parsed->rootName;
}

Node* GlobalReference::searchBase(ContainerNode& scene, Node* nodeToIgnore) const {
    if (!_parsed->relativeToRoot) {
        return &scene;
    }
    Node& self = referencing();
    for (Node* n = self.asContainer() ? &self : self.parentNode(); n; n = n->parentNode()) {
        if (n != nodeToIgnore && matchesRoot(*n)) {
            return n;
        }
    }
    return nullptr;
}

Node* GlobalReference::findReferencedNode(ContainerNode& container, Node* nodeToIgnore) {
    if (!container.asScene()) {
        throw runtime::error::ArgumentError(
            "SceneNode has to be passed as 'container' to findReferencedNode() for GlobalReferences");
    }
    Node* base = searchBase(container, nodeToIgnore);
    if (!base) {
        return nullptr;
    }
    if (_parsed->relativeToRoot && compiledSegments().empty()) {
        return base;
    }
    ContainerNode* baseContainer = base->asContainer();
    if (!baseContainer) {
        return nullptr;
    }
    if (nodeToIgnore || compiledSegments().size() != 1) {
        return searchPath(*baseContainer, nodeToIgnore);
    }
    const ParsedPath& parsed = *_parsed;
    if (parsed.searchedBase != baseContainer || parsed.searchedStamp != baseContainer->childrenStamp()) {
        parsed.found = searchPath(*baseContainer, nullptr);
        parsed.searchedBase = baseContainer;
        parsed.searchedStamp = baseContainer->childrenStamp();
    }
    return parsed.found;
}

bool GlobalReference::mayCompletePath(const Event& event, SceneNode& scene) const {
    // Asked for every addition anywhere in the scene by every waiting reference.
    const event::EventDispatcher* target = event.targetDispatcher();
    if (!target || !QuandrelInternal::isNode(*target)) {
        return true;
    }
    const Node* added = static_cast<const Node*>(target);
    const CompiledPath& segments = compiledSegments();
    // Most additions are of nodes that match no segment of the path and
    // cannot be its base (the states pushed under a root): they are told
    // apart without walking to the base. Only the base itself or a node
    // matching one of the segments can pass the walk below.
    const bool mayBeBase = _parsed->relativeToRoot ? matchesRoot(*added) : added == &scene;
    if (!mayBeBase) {
        bool matchesAny = false;
        for (const CompiledReferenceSegment& segment : segments) {
            if (segment.matches(*added)) {
                matchesAny = true;
                break;
            }
        }
        if (!matchesAny) {
            return false;
        }
    }
    // Names and classes never change and the referencing node has been in
    // the scene all along, so only a node that lies on the path can complete
    // it: no deeper below the base than the path is long, and matching the
    // path's segments from the base down to it.
    const Node* base = searchBase(scene, nullptr);
    if (!base) {
        return false;
    }
    size_t depth = 0;
    for (const Node* n = added; n != base; n = n->parentNode()) {
        if (!n || depth == segments.size()) {
            return false;
        }
        ++depth;
    }
    const Node* n = added;
    for (size_t i = depth; i > 0; --i, n = n->parentNode()) {
        if (!segments[i - 1].matches(*n)) {
            return false;
        }
    }
    return true;
}

void GlobalReference::setTarget(Node* target) {
    // Every way of letting go of a target stops listening on it first.
    if (setReferencedAlone(target)) {
        listenAnew(*target, removedFromSceneType(), &GlobalReference::onReferencedRemovedFromScene);
    } else {
        listen(*target, removedFromSceneType(), &GlobalReference::onReferencedRemovedFromScene);
    }
}

void GlobalReference::waitOnScene(SceneNode& scene) {
    _waitingOnScene = true;
    listen(scene, addedToParentType(), &GlobalReference::onNodeAddedToScene);
}

void GlobalReference::enterScene() {
    Node& self = referencing();
    listenSelf(SelfGroup::REMOVED);
    SceneNode* scene = self.sceneNode();
    if (!scene) {
        return;
    }
    _scene = Link<SceneNode>(scene);
    if (Node* found = findReferencedNode(*scene)) {
        setTarget(found);
    } else {
        waitOnScene(*scene);
    }
}

void GlobalReference::onAddedToScene(Event&) {
    unlistenSelf(SelfGroup::ADDED);
    enterScene();
}

void GlobalReference::onNodeAddedToScene(Event& event) {
    SceneNode* scene = _scene.get();
    if (!scene || !_waitingOnScene || !mayCompletePath(event, *scene)) {
        return;
    }
    Node* found = findReferencedNode(*scene);
    if (!found) {
        return;
    }
    unlisten(*scene, addedToParentType(), &GlobalReference::onNodeAddedToScene);
    _waitingOnScene = false;
    setTarget(found);
}

void GlobalReference::onReferencedRemovedFromScene(Event& event) {
    if (!isReferencedSet()) {
        // The target is the referencing node itself, whose own departure has
        // been handled already.
        runtime::Trace::line("WARNING: onReferencedRemovedFromScene() called while _referenced == null");
        return;
    }
    Node* old = referenced();
    if (old && event.target() != old) {
        return;
    }
    if (old) {
        unlisten(*old, removedFromSceneType(), &GlobalReference::onReferencedRemovedFromScene);
    }
    SceneNode* scene = _scene.get();
    Node* replacement = scene ? findReferencedNode(*scene, old) : nullptr;
    setReferenced(nullptr);
    if (replacement) {
        setTarget(replacement);
    } else if (scene) {
        waitOnScene(*scene);
    }
}

void GlobalReference::onRemovedFromScene(Event&) {
    unlistenSelf(SelfGroup::REMOVED);
    // Only a waiting reference listens on its scene (waitOnScene sets the
    // flag, whoever stops the listening clears it).
    if (SceneNode* scene = _waitingOnScene ? _scene.get() : nullptr) {
        unlisten(*scene, addedToParentType(), &GlobalReference::onNodeAddedToScene);
    }
    _waitingOnScene = false;
    _scene.reset();
    if (isReferencedSet()) {
        if (Node* target = referenced()) {
            unlisten(*target, removedFromSceneType(), &GlobalReference::onReferencedRemovedFromScene);
        }
        setReferenced(nullptr);
    }
    listenSelf(SelfGroup::ADDED);
}

void GlobalReference::dispose() {
    unlistenSelf(SelfGroup::ADDED);
    unlistenSelf(SelfGroup::REMOVED);
    if (SceneNode* scene = _scene.get()) {
        unlisten(*scene, addedToParentType(), &GlobalReference::onNodeAddedToScene);
    }
    if (Node* target = referenced()) {
        unlisten(*target, removedFromSceneType(), &GlobalReference::onReferencedRemovedFromScene);
    }
}

}  // namespace quandrel::reference
