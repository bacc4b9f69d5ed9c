#include "quandrel/reference/GlobalReference.h"

#include <map>
#include <optional>

#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Event.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"

namespace quandrel::reference {

using core::Node;
using core::ContainerNode;
using core::SceneNode;

ORVIK_DEFINE_CLASS(GlobalReference, "quandrel.core.reference::GlobalReference", NodeReference)

using event::Event;

// A path as parsed once: every node of a class declares the same few paths,
// and a simulated battle makes states by the thousand. Kept per thread, like
// the registered reference kinds; the classes it points at are registered
// for good before start-up.
struct GlobalReference::ParsedPath {
    bool relativeToRoot = false;
    int32_t rootType = 0;
    const runtime::ClassInfo* rootClass = nullptr;
    std::string rootName;
    std::string path;
    std::vector<CompiledReferenceSegment> segments;
};

GlobalReference::GlobalReference(Node& referencing, std::string propertyName, std::string path, PropertySetter setter)
    : NodeReference(referencing, std::move(propertyName), path, std::move(setter)) {
    thread_local std::map<std::string, ParsedPath, std::less<>> parsedPaths;
    auto known = parsedPaths.find(path);
    if (known == parsedPaths.end()) {
        parse(path);
        known = parsedPaths.emplace(path, ParsedPath{_relativeToRoot, _rootType, _rootClass, _rootName, _path,
                                                     _compiledSegments})
                    .first;
    } else {
        const ParsedPath& parsed = known->second;
        _relativeToRoot = parsed.relativeToRoot;
        _rootType = parsed.rootType;
        _rootClass = parsed.rootClass;
        _rootName = parsed.rootName;
        _path = parsed.path;
        _compiledSegments = parsed.segments;
    }

    if (!referencing.sceneNode()) {
        listen(referencing, Event::ADDED_TO_SCENE, &GlobalReference::onAddedToScene);
    } else {
        enterScene();
    }
}

void GlobalReference::parse(const std::string& path) {
    std::optional<std::string> below = path;
    const size_t separator = path.find(ROOT_PATH_SEPARATOR);
    if (separator != std::string::npos) {
        _relativeToRoot = true;
        const std::string root = path.substr(0, separator);
        const CompiledReferenceSegment compiled = compileSegment(root);
        _rootType = compiled.type;
        _rootClass = compiled.clazz;
        _rootName = compiled.name;
        below = path.substr(separator + std::char_traits<char>::length(ROOT_PATH_SEPARATOR));
        _path = *below;
        if (below->empty()) {
            below.reset();
        }
    }
    compilePath(below);
}

bool GlobalReference::matchesRoot(const Node& node) const noexcept {
    return _rootType == CLASS ? _rootClass->isInstance(node) : node.name() == _rootName;
}

Node* GlobalReference::findReferencedNode(ContainerNode& container, Node* nodeToIgnore) {
    if (!container.asScene()) {
        throw runtime::error::ArgumentError(
            "SceneNode has to be passed as 'container' to findReferencedNode() for GlobalReferences");
    }
    if (!_relativeToRoot) {
        return searchPath(container, nodeToIgnore);
    }
    Node& self = referencing();
    Node* root = nullptr;
    for (Node* n = self.asContainer() ? &self : self.parentNode(); n; n = n->parentNode()) {
        if (n != nodeToIgnore && matchesRoot(*n)) {
            root = n;
            break;
        }
    }
    if (!root) {
        return nullptr;
    }
    if (_compiledSegments.empty()) {
        return root;
    }
    ContainerNode* rootContainer = root->asContainer();
    return rootContainer ? searchPath(*rootContainer, nodeToIgnore) : nullptr;
}

void GlobalReference::setTarget(Node* target) {
    setReferenced(target);
    listen(*target, Event::REMOVED_FROM_SCENE, &GlobalReference::onReferencedRemovedFromScene);
}

void GlobalReference::waitOnScene(SceneNode& scene) {
    _waitingOnScene = true;
    listen(scene, Event::ADDED_TO_PARENT, &GlobalReference::onNodeAddedToScene);
}

void GlobalReference::enterScene() {
    Node& self = referencing();
    listen(self, Event::REMOVED_FROM_SCENE, &GlobalReference::onRemovedFromScene);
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
    unlisten(referencing(), Event::ADDED_TO_SCENE, &GlobalReference::onAddedToScene);
    enterScene();
}

void GlobalReference::onNodeAddedToScene(Event&) {
    SceneNode* scene = _scene.get();
    if (!scene || !_waitingOnScene) {
        return;
    }
    Node* found = findReferencedNode(*scene);
    if (!found) {
        return;
    }
    unlisten(*scene, Event::ADDED_TO_PARENT, &GlobalReference::onNodeAddedToScene);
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
        unlisten(*old, Event::REMOVED_FROM_SCENE, &GlobalReference::onReferencedRemovedFromScene);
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
    Node& self = referencing();
    unlisten(self, Event::REMOVED_FROM_SCENE, &GlobalReference::onRemovedFromScene);
    // Only a waiting reference listens on its scene (waitOnScene sets the
    // flag, whoever stops the listening clears it).
    if (SceneNode* scene = _waitingOnScene ? _scene.get() : nullptr) {
        unlisten(*scene, Event::ADDED_TO_PARENT, &GlobalReference::onNodeAddedToScene);
    }
    _waitingOnScene = false;
    _scene.reset();
    if (isReferencedSet()) {
        if (Node* target = referenced()) {
            unlisten(*target, Event::REMOVED_FROM_SCENE, &GlobalReference::onReferencedRemovedFromScene);
        }
        setReferenced(nullptr);
    }
    listen(self, Event::ADDED_TO_SCENE, &GlobalReference::onAddedToScene);
}

void GlobalReference::dispose() {
    Node& self = referencing();
    unlisten(self, Event::ADDED_TO_SCENE, &GlobalReference::onAddedToScene);
    unlisten(self, Event::REMOVED_FROM_SCENE, &GlobalReference::onRemovedFromScene);
    if (SceneNode* scene = _scene.get()) {
        unlisten(*scene, Event::ADDED_TO_PARENT, &GlobalReference::onNodeAddedToScene);
    }
    if (Node* target = referenced()) {
        unlisten(*target, Event::REMOVED_FROM_SCENE, &GlobalReference::onReferencedRemovedFromScene);
    }
}

}  // namespace quandrel::reference
