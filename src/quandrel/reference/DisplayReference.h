#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/notice/NoticeDispatcher.h"
#include "quandrel/reference/Reference.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace runtime {
class ClassInfo;
}

namespace engine::displaylist {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace engine::displaylist

namespace quandrel::core {
class SceneNode;
class SceneObjectEvent;
}  // namespace quandrel::core

namespace quandrel::event {
class Event;
}

namespace quandrel::reference {

// A display object below the display root (the scene object of the root
// class the reference is made with): the path's segments, separated by "/", are display object
// names or "@" and a class name; the first applies to the root's direct
// children, the root itself never matches. The first match in child order,
// depth first, wins; a later sibling is tried only when an earlier match
// leads nowhere.
//
// The reference follows its node into and out of the scene, the root into
// and out of the scene's registry, and display objects onto and off the
// engine's stage (the engine's "added" notice on the root while it waits,
// the target's "removedFromStage" while it is set). When the target leaves
// the stage, a replacement is looked for before the old target is cleared;
// objects that are leaving the stage with it are passed over.
//
// Registered under "DisplayReference" by the display plugin's kind, which
// makes every display reference with its root class (QuandrelRoot): the
// reference knows the root only as an engine display container, so the
// references stay below the display plugin.
class DisplayReference : public reference::Reference {
    ORVIK_CLASS(DisplayReference)
public:
    static constexpr const char* TAG_NAME = "DisplayReference";

    // Reference error for a "@" segment that names no class. The root is the
    // scene object of rootClass, an engine display container.
    DisplayReference(core::Node& referencing, std::string propertyName, std::string path, PropertySetter setter,
                     const runtime::ClassInfo& rootClass);
    ~DisplayReference() override;

    // Removes every listener the reference holds; does not clear the property.
    void dispose() override;

    // The current target, or null.
    engine::displaylist::DisplayObject* referenced() const noexcept { return _referenced.get(); }
    bool isReferencedSet() const noexcept { return _isSet; }

    // The search from a display container (the root), passing over `ignore`
    // and whatever is leaving the stage; null when nothing matches.
    engine::displaylist::DisplayObject* findReferenced(const engine::displaylist::DisplayObjectContainer& root,
                                                   const engine::displaylist::DisplayObject* ignore = nullptr) const;

private:
    struct CompiledReferenceSegment {
        static constexpr int32_t CLASS = 1;
        static constexpr int32_t NODE_NAME = 2;
        int32_t type;
        // The class handle of a class segment, the text of a name segment.
        runtime::Value value;
        // Plain error "invalid segment type: <type>" for any other type.
        bool matches(const engine::displaylist::DisplayObject& object) const;
    };

    static CompiledReferenceSegment compileSegment(const std::string& segment);
    engine::displaylist::DisplayObject* searchSegment(const engine::displaylist::DisplayObjectContainer& container,
                                                  size_t index, const engine::displaylist::DisplayObject* ignore) const;

    void setTarget(engine::displaylist::DisplayObject& target);
    void setReferenced(engine::displaylist::DisplayObject* value);
    void clearTarget();
    void enterScene();
    void attachRoot(engine::displaylist::DisplayObjectContainer& root);
    void detachRoot();
    void listenOnRoot();
    void stopListeningOnRoot();
    void stopListeningOnTarget();

    void onAddedToScene(event::Event& event);
    void onRemovedFromScene(event::Event& event);
    void onObjectAdded(core::SceneObjectEvent& event);
    void onObjectRemoved(core::SceneObjectEvent& event);
    void onAddedBelowRoot();
    void onTargetRemovedFromStage();

    std::vector<CompiledReferenceSegment> _compiledSegments;
    const runtime::ClassInfo* _rootClass;
    Link<core::SceneNode> _scene;
    Link<engine::displaylist::DisplayObjectContainer> _root;
    Link<engine::displaylist::DisplayObject> _referenced;
    bool _isSet = false;
    engine::notice::NoticeDispatcher::ListenerId _rootListener = 0;
    engine::notice::NoticeDispatcher::ListenerId _targetListener = 0;
};

}  // namespace quandrel::reference
