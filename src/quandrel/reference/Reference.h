#pragma once

#include <functional>
#include <memory>
#include <string>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/EventDispatcher.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace quandrel::core {
class Node;
}

namespace quandrel::reference {

// Base of every reference kind: keeps one tagged property of the node that
// declared it pointing at a current target, and tells the node's change
// handlers when it sets or clears it. The node owns its references; they live
// as long as it does.
//
// Rules every kind keeps: it parses its argument at construction (a bad class
// name fails the node's creation); it follows the tree with reference
// listeners, which never stop an event; it sets a target only when none is
// set (assign, then tell the handlers true) and clears only a set one (tell
// the handlers false, then assign none), so replacing is a clear and a set.
// Targets are held without ownership: a reference never keeps its target, its
// scene or the parent it waits on alive.
class Reference : public runtime::Object {
    ORVIK_CLASS(Reference)
public:
    // Assigns the tagged property of the referencing node (the target or none).
    using PropertySetter = std::function<void(runtime::Object&, const runtime::Value&)>;

    // One tagged property as its class declares it: made once per class on
    // a thread, at the first node that needs it, and shared, never changed,
    // by the references of every node of the class there, so that a node
    // keeps only its own slots. A kind may add what it parses from the
    // argument in a subclass (its constructor then takes that subclass).
    struct Declaration {
        Declaration(std::string propertyName, std::string path, PropertySetter setter);
        virtual ~Declaration();
        Declaration(const Declaration&) = delete;
        Declaration& operator=(const Declaration&) = delete;

        std::string propertyName;
        // The argument as the reference reports it (a kind may keep a part).
        std::string path;
        PropertySetter setter;
    };
    using DeclarationPtr = std::shared_ptr<const Declaration>;

    // A reference with a declaration of its own, made from the texts.
    Reference(core::Node& referencing, std::string propertyName, std::string path, PropertySetter setter);
    // A reference sharing its class's declaration.
    Reference(core::Node& referencing, DeclarationPtr declaration);
    ~Reference() override;

    // Removes every listener the reference holds. The framework never calls
    // it: references live as long as their node.
    virtual void dispose();

    core::Node& referencing() const noexcept { return *_referencing; }
    const std::string& propertyName() const noexcept { return _declaration->propertyName; }
    const std::string& path() const noexcept { return _declaration->path; }

protected:
    // A non-owning link to a dispatcher the reference listens on or points
    // at; it reads as null once the object is gone.
    template <class T>
    class Link {
    public:
        Link() noexcept = default;
        explicit Link(T* object) noexcept : _raw(object) {
            if (object) {
                // Of the object's own (non-const) kind: a weak link to a
                // const object is made by locking the object, and a link is
                // made at every set of a reference.
                _alive = const_cast<runtime::Object*>(static_cast<const runtime::Object*>(object))->weak_from_this();
                _owned = !_alive.expired();
            }
        }
        T* get() const noexcept { return (_raw && (!_owned || !_alive.expired())) ? _raw : nullptr; }
        bool isSet() const noexcept { return _raw != nullptr; }
        void reset() noexcept { *this = Link(); }

    private:
        T* _raw = nullptr;
        std::weak_ptr<runtime::Object> _alive;
        bool _owned = false;
    };

    // The tree events' types as texts made once: references start and stop
    // listening whenever their node moves, and a text made from the constant
    // on each call would be allocated on each call.
    // Inline, so that each use costs only the check that the text is made.
    static const std::string& addedToParentType() {
        static const std::string type = event::Event::ADDED_TO_PARENT;
        return type;
    }
    static const std::string& removedFromParentType() {
        static const std::string type = event::Event::REMOVED_FROM_PARENT;
        return type;
    }
    static const std::string& addedToSceneType() {
        static const std::string type = event::Event::ADDED_TO_SCENE;
        return type;
    }
    static const std::string& removedFromSceneType() {
        static const std::string type = event::Event::REMOVED_FROM_SCENE;
        return type;
    }

    // Tells each of the node's handlers that observe the property, in order.
    void refreshReferenceHandlers(bool isSet) {
        if (_hasHandlers) {
            tellHandlers(isSet);
        }
    }
    void assignProperty(const runtime::Value& value);

    // Reference listeners bound to this reference; they watch the referencing
    // node, so they are passed over once it is gone.
    template <class R, class E>
    void listen(event::EventDispatcher& on, const std::string& type, void (R::*method)(E&)) {
        QuandrelInternal::addReferenceEventListener(on, type, bound(method));
    }
    // listen, for a listener the reference knows it does not hold there: it
    // starts listening on a new target only after it let go of the old one.
    template <class R, class E>
    void listenAnew(event::EventDispatcher& on, const std::string& type, void (R::*method)(E&)) {
        QuandrelInternal::appendReferenceEventListener(on, type, bound(method));
    }
    template <class R, class E>
    void unlisten(event::EventDispatcher& on, const std::string& type, void (R::*method)(E&)) {
        QuandrelInternal::removeReferenceEventListener(on, type,
                                                       event::Listener::identity(static_cast<R*>(this), method));
    }

private:
    template <class R, class E>
    event::Listener bound(void (R::*method)(E&)) {
        return event::Listener::guarded(static_cast<R*>(this), method, _owner);
    }

    void tellHandlers(bool isSet);

    core::Node* _referencing;
    std::weak_ptr<const runtime::Object> _owner;
    DeclarationPtr _declaration;
    // The node's handlers are made before its references and never change.
    bool _hasHandlers;
};

using ReferencePtr = std::shared_ptr<Reference>;

}  // namespace quandrel::reference
