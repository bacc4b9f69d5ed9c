#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/reference/Reference.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel::core {
class SceneNode;
class SceneObjectEvent;
}  // namespace quandrel::core

namespace quandrel::event {
class Event;
}

namespace quandrel::reference {

// A scene object found by its registered name ("AssetManager",
// "QuandrelRoot") or, after "@", by class. Waits while the referencing node
// is outside any scene; follows the registry as objects come and go.
class ObjectReference : public Reference {
    ORVIK_CLASS(ObjectReference)
public:
    static constexpr const char* TAG_NAME = "ObjectReference";
    static constexpr int32_t CLASS = 1;
    static constexpr int32_t NODE_NAME = 2;

    // What the class declares, the argument parsed; made by declare.
    struct Declared;

    ObjectReference(core::Node& referencing, std::string propertyName, std::string path, PropertySetter setter);
    ObjectReference(core::Node& referencing, std::shared_ptr<const Declared> declaration);

    // A tagged property's declaration, shared by the references of the
    // class's nodes. Reference error for a class name the registry lacks.
    static DeclarationPtr declare(const std::string& propertyName, const std::string& argument,
                                  const PropertySetter& setter);
    // A reference made with a declaration that declare gave.
    static ReferencePtr make(core::Node& referencing, const DeclarationPtr& declaration);

    void dispose() override;

    // The current target, or null.
    runtime::Value referenced() const;
    bool isReferencedSet() const noexcept { return _isSet; }

private:
    bool isTarget(const runtime::Value& object) const noexcept;
    runtime::Value search(const core::SceneNode& scene, bool passOverTarget) const;
    void setReferenced(const runtime::Value& object);
    void clearReferenced();
    void enterScene();

    void onAddedToScene(event::Event& event);
    void onObjectAdded(event::Event& event);
    void onObjectRemoved(core::SceneObjectEvent& event);
    void onRemovedFromScene(event::Event& event);

    // From the declaration, which keeps the name.
    int32_t _type = NODE_NAME;
    const runtime::ClassInfo* _class = nullptr;
    const std::string* _value = nullptr;
    Link<core::SceneNode> _scene;
    bool _isSet = false;
    // The target without ownership: objects by weak link, other values as such.
    runtime::Object* _referencedObject = nullptr;
    std::weak_ptr<runtime::Object> _referencedAlive;
    runtime::Value _referencedValue;
};

}  // namespace quandrel::reference
