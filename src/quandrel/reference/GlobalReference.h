#pragma once

#include <cstdint>
#include <string>

#include "quandrel/reference/NodeReference.h"
#include "runtime/ClassDecl.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel::event {
class Event;
}

namespace quandrel::core {
class SceneNode;
}

namespace quandrel::reference {

// A node found from the scene ("GameLoop", "GameRoot/GameModel") or, after a
// root and "://", from the nearest ancestor that matches the root
// ("GameRoot://GameModel"; "GameRoot://" is the root itself; the root may be
// "@" and a class). Waits while the referencing node is outside any scene.
class GlobalReference : public NodeReference {
    ORVIK_CLASS(GlobalReference)
public:
    static constexpr const char* TAG_NAME = "GlobalReference";
    static constexpr const char* ROOT_PATH_SEPARATOR = "://";
    static constexpr int32_t CLASS = 1;
    static constexpr int32_t NODE_NAME = 2;

    GlobalReference(core::Node& referencing, std::string propertyName, const std::string& path,
                    PropertySetter setter);

    // Argument error "SceneNode has to be passed as 'container' to
    // findReferencedNode() for GlobalReferences" for another container.
    core::Node* findReferencedNode(core::ContainerNode& container, core::Node* nodeToIgnore = nullptr) override;
    void dispose() override;

private:
    struct ParsedPath;
    // The path parsed once per thread: every node of a class declares the
    // same few paths, and a simulated battle makes states by the thousand.
    static std::shared_ptr<const ParsedPath> parsedPath(const std::string& path);
    static std::shared_ptr<const ParsedPath> parse(const std::string& path);
    bool matchesRoot(const core::Node& node) const noexcept;
    // Where the path is searched from: the nearest matching ancestor for a
    // path with a root, else the scene; null when no ancestor matches.
    core::Node* searchBase(core::ContainerNode& scene, core::Node* nodeToIgnore) const;
    // Whether the node whose addition the event tells can have completed the path.
    bool mayCompletePath(const event::Event& event, core::SceneNode& scene) const;
    void enterScene();
    void setTarget(core::Node* target);
    void waitOnScene(core::SceneNode& scene);

    void onAddedToScene(event::Event& event);
    void onNodeAddedToScene(event::Event& event);
    void onReferencedRemovedFromScene(event::Event& event);
    void onRemovedFromScene(event::Event& event);

    std::shared_ptr<const ParsedPath> _parsed;
    Link<core::SceneNode> _scene;
    bool _waitingOnScene = false;
};

}  // namespace quandrel::reference
