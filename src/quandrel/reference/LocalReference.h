#pragma once

#include <memory>
#include <string>

#include "quandrel/reference/NodeReference.h"
#include "runtime/ClassDecl.h"

namespace quandrel::event {
class Event;
}

namespace quandrel::reference {

// A node found by its path among the children of the referencing node's
// parent (the referencing node itself among them). Needs no scene: it
// resolves as soon as the node has a parent, and waits without one.
class LocalReference : public NodeReference {
    ORVIK_CLASS(LocalReference)
public:
    static constexpr const char* TAG_NAME = "LocalReference";

    // What the class declares, the path parsed; made by declare.
    struct Declared;

    LocalReference(core::Node& referencing, std::string propertyName, std::string path, PropertySetter setter);
    LocalReference(core::Node& referencing, std::shared_ptr<const Declared> declaration);

    // A tagged property's declaration, shared by the references of the
    // class's nodes. Reference error for a class name the registry lacks.
    static DeclarationPtr declare(const std::string& propertyName, const std::string& argument,
                                  const PropertySetter& setter);
    // A reference made with a declaration that declare gave.
    static ReferencePtr make(core::Node& referencing, const DeclarationPtr& declaration);

    void dispose() override;

private:
    void attach();
    core::Node* search(core::Node* nodeToIgnore = nullptr);
    void setTarget(core::Node* target);
    void waitOnParent();
    void stopTarget(core::Node& target);

    void onAddedToParent(event::Event& event);
    void onParentChildAdded(event::Event& event);
    void onTargetRemovedFromParent(event::Event& event);
    void onTargetRemovedFromScene(event::Event& event);
    void onRemovedFromParent(event::Event& event);

    Link<core::ContainerNode> _waitingOn;
};

}  // namespace quandrel::reference
