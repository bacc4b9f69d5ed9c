/*
 * Carries out the steps that the reference kinds share: keeping the node and the declaration,
 * telling the node's change handlers and passing a value to the property's setter. Both
 * constructors end in the one that takes a declaration; the other first wraps its texts and setter
 * in a fresh one. Whether the node has handlers is read once, at construction, so handlers added
 * later would not be told.
 */
#include "quandrel/reference/Reference.h"

#include <utility>

#include "orvik/memory/RecyclingAllocator.h"
#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/reference/ReferenceHandler.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::reference {

using core::Node;

ORVIK_DEFINE_CLASS(Reference, "quandrel.core.reference::Reference", runtime::Object)

Reference::Declaration::Declaration(std::string propertyName_, std::string path_, PropertySetter setter_)
    : propertyName(std::move(propertyName_)), path(std::move(path_)), setter(std::move(setter_)) {}

Reference::Declaration::~Declaration() = default;

Reference::Reference(Node& referencing, std::string propertyName, std::string path, PropertySetter setter)
    : Reference(referencing, std::allocate_shared<Declaration>(orvik::memory::RecyclingAllocator<Declaration>(),
                                                                     std::move(propertyName), std::move(path),
                                                                     std::move(setter))) {}

// The node owns its references, so the link back to it is weak and makes no ownership cycle.
Reference::Reference(Node& referencing, DeclarationPtr declaration)
    : _referencing(&referencing),
      _owner(static_cast<const runtime::Object&>(referencing).weak_from_this()),
      _declaration(std::move(declaration)),
      _hasHandlers(!QuandrelInternal::referenceHandlers(referencing).empty()) {}

Reference::~Reference() = default;

void Reference::dispose() {}

// An error thrown by one handler ends the loop, and the handlers after it are not told.
void Reference::tellHandlers(bool isSet) {
    const std::string& name = _declaration->propertyName;
    for (const auto& handler : QuandrelInternal::referenceHandlers(*_referencing)) {
        if (handler->isObservingProperty(name)) {
            handler->propertyChanged(name, isSet);
        }
    }
}

// A declaration with an empty setter assigns nothing; calling an empty std::function would throw.
void Reference::assignProperty(const runtime::Value& value) {
    if (const PropertySetter& setter = _declaration->setter) {
        setter(*_referencing, value);
    }
}

}  // namespace quandrel::reference
