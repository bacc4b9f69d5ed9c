#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

    // What the class declares, the argument parsed; made by declare.
    struct Declared;

    GlobalReference(core::Node& referencing, std::string propertyName, const std::string& path,
                    PropertySetter setter);
    GlobalReference(core::Node& referencing, std::shared_ptr<const Declared> declaration);

    // A tagged property's declaration, shared by the references of the
    // class's nodes. Reference error for a class name the registry lacks.
    static DeclarationPtr declare(const std::string& propertyName, const std::string& argument,
                                  const PropertySetter& setter);
    // A reference made with a declaration that declare gave.
    static ReferencePtr make(core::Node& referencing, const DeclarationPtr& declaration);

    // Argument error "SceneNode has to be passed as 'container' to
    // findReferencedNode() for GlobalReferences" for another container.
    core::Node* findReferencedNode(core::ContainerNode& container, core::Node* nodeToIgnore = nullptr) override;
    void dispose() override;

    // While one lives on this thread, the global references made for `node`
    // follow its entering and leaving the scene through one listener of the
    // node per event type in place of one each. The framework opens it around
    // the making of a node's references when the node is not a container, has
    // no change handlers and declares global references only: those
    // references then start and stop listening on the node together, one
    // right after the other, so the shared listener stands where theirs would
    // have stood and calls them in the order in which they started listening.
    class SharedSelfListening {
    public:
        // The most references of one node that share listening.
        static constexpr size_t MAX_REFERENCES = 8;

        explicit SharedSelfListening(core::Node& node);
        ~SharedSelfListening();
        SharedSelfListening(const SharedSelfListening&) = delete;
        SharedSelfListening& operator=(const SharedSelfListening&) = delete;

    private:
        // The one this one stands in for while it lives (none outside the making of another node).
        const core::Node* _outerNode;
        std::shared_ptr<void> _outerGroup;
    };

private:
    class SelfGroup;
    struct ParsedPath;
    // The path parsed once per thread: the classes' declarations of one
    // argument share it, and with it the last search it made.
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

    // Listening for the referencing node's entering (0) or leaving (1) the
    // scene, alone or through the node's group.
    void listenSelf(int32_t kind);
    void unlistenSelf(int32_t kind);

    void onAddedToScene(event::Event& event);
    void onNodeAddedToScene(event::Event& event);
    void onReferencedRemovedFromScene(event::Event& event);
    void onRemovedFromScene(event::Event& event);

    // Kept by the declaration.
    const ParsedPath* _parsed;
    Link<core::SceneNode> _scene;
    bool _waitingOnScene = false;
    std::shared_ptr<SelfGroup> _selfGroup;
};

}  // namespace quandrel::reference
