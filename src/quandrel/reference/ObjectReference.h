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

    ObjectReference(core::Node& referencing, std::string propertyName, std::string path, PropertySetter setter);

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

    int32_t _type = NODE_NAME;
    const runtime::ClassInfo* _class = nullptr;
    std::string _value;
    Link<core::SceneNode> _scene;
    bool _isSet = false;
    // The target without ownership: objects by weak link, other values as such.
    runtime::Object* _referencedObject = nullptr;
    std::weak_ptr<runtime::Object> _referencedAlive;
    runtime::Value _referencedValue;
};

}  // namespace quandrel::reference
