#pragma once

#include <functional>
#include <memory>
#include <string>

#include "quandrel/reference/Reference.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel {
class QuandrelInternal;
}

namespace quandrel::core {
class Node;
}

namespace quandrel::reference {

// Reads the reference tags of node classes and makes each node's references
// and change handlers.
//
// A node class declares, in its ORVIK_DEFINE_CLASS builder calls:
//   .field("gameModel", "GlobalReference", "GameRoot://GameModel", &T::_gameModel)
//   .method("onReferencesChanged", "OnReferenceChanged", "gameModel, gameRules", &T::onReferencesChanged)
// A reference tag names a registered kind ("LocalReference",
// "GlobalReference", "ObjectReference", ...) and its path; the field is a
// non-owning pointer (T*, std::weak_ptr<T>) or a runtime::Value. A handler
// tag lists property names separated by commas (white space ignored); the
// method takes one boolean. A subclass that tags an inherited member again
// replaces the base's tags on it. The references of a node are made for its
// tagged fields first, then for its tagged accessor properties.
//
// The kinds and the tag data read from each class belong to the calling
// thread: a worker scene on another thread reads and keeps its own. The
// built-in kinds make one declaration per tagged property of a class
// (Reference::Declaration, with the parsed path), which the references of all
// the class's nodes share; kinds registered here are made from the texts.
class ReferenceUtil {
public:
    ReferenceUtil() = delete;

    using Factory = std::function<ReferencePtr(core::Node& referencing, const std::string& propertyName,
                                               const std::string& path, Reference::PropertySetter setter)>;

    // Maps the tag name to a kind; a second registration of one name replaces
    // the first. A kind applies to the classes whose tags are read after it
    // is registered (a class's tags are read once, at its first node).
    static void registerReferenceClass(const runtime::ClassInfo& clazz, const std::string& tagName, Factory factory);
    template <class K>
    static void registerReferenceClass(const std::string& tagName) {
        registerReferenceClass(K::staticClass(), tagName,
                               [](core::Node& referencing, const std::string& propertyName, const std::string& path,
                                  Reference::PropertySetter setter) -> ReferencePtr {
                                   return std::make_shared<K>(referencing, propertyName, path, std::move(setter));
                               });
    }
    // The kind registered under the tag name, or null.
    static const runtime::ClassInfo* referenceClass(const std::string& tagName);

private:
    friend class core::Node;
    friend class ::quandrel::QuandrelInternal;

    // Argument error "node [..] already has injected references" when the
    // node has its reference list already.
    static void injectReferences(core::Node& node);
};

}  // namespace quandrel::reference
