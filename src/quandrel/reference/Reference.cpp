#include "quandrel/reference/Reference.h"

#include "quandrel/core/Node.h"
#include "quandrel/event/Event.h"
#include "quandrel/reference/ReferenceHandler.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::reference {

using core::Node;

ORVIK_DEFINE_CLASS(Reference, "quandrel.core.reference::Reference", runtime::Object)

Reference::Reference(Node& referencing, std::string propertyName, std::string path, PropertySetter setter)
    : _path(std::move(path)),
      _referencing(&referencing),
      _owner(static_cast<const runtime::Object&>(referencing).weak_from_this()),
      _propertyName(std::move(propertyName)),
      _setter(std::move(setter)) {}

Reference::~Reference() = default;

void Reference::dispose() {}

const std::string& Reference::addedToParentType() {
    static const std::string type = event::Event::ADDED_TO_PARENT;
    return type;
}

const std::string& Reference::removedFromParentType() {
    static const std::string type = event::Event::REMOVED_FROM_PARENT;
    return type;
}

const std::string& Reference::addedToSceneType() {
    static const std::string type = event::Event::ADDED_TO_SCENE;
    return type;
}

const std::string& Reference::removedFromSceneType() {
    static const std::string type = event::Event::REMOVED_FROM_SCENE;
    return type;
}

void Reference::refreshReferenceHandlers(bool isSet) {
    for (const auto& handler : QuandrelInternal::referenceHandlers(*_referencing)) {
        if (handler->isObservingProperty(_propertyName)) {
            handler->propertyChanged(_propertyName, isSet);
        }
    }
}

void Reference::assignProperty(const runtime::Value& value) {
    if (_setter) {
        _setter(*_referencing, value);
    }
}

}  // namespace quandrel::reference
