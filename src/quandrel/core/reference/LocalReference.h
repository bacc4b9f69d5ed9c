#pragma once

#include <string>

#include "quandrel/core/reference/NodeReference.h"
#include "runtime/ClassDecl.h"

namespace quandrel::event {
class Event;
}

namespace quandrel::core::reference {

// A node found by its path among the children of the referencing node's
// parent (the referencing node itself among them). Needs no scene: it
// resolves as soon as the node has a parent, and waits without one.
class LocalReference : public NodeReference {
    ORVIK_CLASS(LocalReference)
public:
    static constexpr const char* TAG_NAME = "LocalReference";

    LocalReference(Node& referencing, std::string propertyName, std::string path, PropertySetter setter);

    void dispose() override;

private:
    void attach();
    Node* search(Node* nodeToIgnore = nullptr);
    void setTarget(Node* target);
    void waitOnParent();
    void stopTarget(Node& target);

    void onAddedToParent(event::Event& event);
    void onParentChildAdded(event::Event& event);
    void onTargetRemovedFromParent(event::Event& event);
    void onTargetRemovedFromScene(event::Event& event);
    void onRemovedFromParent(event::Event& event);

    Link<ContainerNode> _waitingOn;
};

}  // namespace quandrel::core::reference
