/*
 * Parses node paths into segments, searches a container for the first node that fits them and
 * records the chosen target. The text is parsed once by compile, and searchSegment then goes down
 * one level of children per segment. setReferenced stores the result, assigns the property and
 * informs the handlers; each set has to be followed by a clear before the next one.
 */
#include "quandrel/reference/NodeReference.h"

#include "orvik/object/ObjectUtil.h"
#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassRegistry.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/UninitializedError.h"

namespace quandrel::reference {

using core::Node;
using core::ContainerNode;
using core::NodePtr;

ORVIK_DEFINE_CLASS(NodeReference, "quandrel.core.reference::NodeReference", Reference)

const NodeReference::CompiledPath& NodeReference::noSegments() {
    // The starting path of a reference, so that _segments is not null before useCompiledPath is
    // called.
    static const CompiledPath none;
    return none;
}

NodeReference::NodeReference(Node& referencing, std::string propertyName, std::string path, PropertySetter setter)
    : Reference(referencing, std::move(propertyName), std::move(path), std::move(setter)), _segments(&noSegments()) {}

NodeReference::NodeReference(Node& referencing, DeclarationPtr declaration)
    : Reference(referencing, std::move(declaration)), _segments(&noSegments()) {}

// The type decides which field may be read: clazz is null in a name segment.
bool NodeReference::CompiledReferenceSegment::matches(const Node& node) const noexcept {
    return type == CLASS ? clazz->isInstance(node) : node.name() == name;
}

NodeReference::CompiledReferenceSegment NodeReference::compileSegment(const std::string& segment) {
    if (!segment.empty() && segment[0] == '@') {
        const std::string className = segment.substr(1);
        runtime::Value full = orvik::object::ObjectUtil::getFullClassName(className);
        // When no full name is found, the text after "@" is looked up as written.
        const std::string& qualified = full.isString() ? full.string() : className;
        return CompiledReferenceSegment{CLASS, &runtime::ClassRegistry::instance().get(qualified), {}};
    }
    return CompiledReferenceSegment{NODE_NAME, nullptr, segment};
}

std::shared_ptr<const NodeReference::CompiledPath> NodeReference::compile(const std::optional<std::string>& path) {
    auto segments = std::make_shared<CompiledPath>();
    if (path) {
        size_t begin = 0;
        while (true) {
            size_t slash = path->find('/', begin);
            // For "a/b" the first round takes "a" and moves begin to 2; the second finds no slash,
            // and substr cuts the huge count at the end of the text. An empty path gives one
            // segment with an empty name, unlike no path, which gives none.
            segments->push_back(compileSegment(path->substr(begin, slash - begin)));
            if (slash == std::string::npos) {
                break;
            }
            begin = slash + 1;
        }
    }
    return segments;
}

Node* NodeReference::findReferencedNode(ContainerNode& container, Node* nodeToIgnore) {
    return searchPath(container, nodeToIgnore);
}

Node* NodeReference::searchPath(ContainerNode& container, Node* nodeToIgnore) const {
    return searchSegment(container, 0, nodeToIgnore);
}

Node* NodeReference::searchSegment(ContainerNode& container, size_t index, Node* nodeToIgnore) const {
    const CompiledPath& segments = *_segments;
    if (index >= segments.size()) {
        return nullptr;
    }
    const CompiledReferenceSegment& segment = segments[index];
    const bool last = index + 1 == segments.size();
    for (const NodePtr& child : container.nodes()) {
        // Passing over a node passes over everything below it too.
        if (QuandrelInternal::isBeingRemoved(*child) || child.get() == nodeToIgnore || !segment.matches(*child)) {
            continue;
        }
        if (last) {
            return child.get();
        }
        if (ContainerNode* c = child->asContainer()) {
            // A dead end does not stop the search: if the first of two children named "a" has no
            // "b", "a/b" is still found in the second.
            if (Node* found = searchSegment(*c, index + 1, nodeToIgnore)) {
                return found;
            }
        }
    }
    return nullptr;
}

void NodeReference::setReferenced(Node* value) {
    if (value) {
        if (!value->parentNode()) {
            throw runtime::error::UninitializedError("referenced object is not added to parent");
        }
        if (_isSet) {
            throw runtime::error::ArgumentError("unset previously referenced property before setting a new one");
        }
        // The target is recorded before the property is assigned, so a setter that asks for
        // referenced() gets the new node.
        _referenced = Link<Node>(value);
        _isSet = true;
        ++_changes;
        assignProperty(runtime::Value(value->self()));
        refreshReferenceHandlers(true);
        return;
    }
    if (!_isSet) {
        throw runtime::error::ArgumentError("referenced property already unset");
    }
    ++_changes;
    // The handlers are told while the old target can still be read; the property becomes null only
    // after the target is gone.
    refreshReferenceHandlers(false);
    _referenced.reset();
    _isSet = false;
    assignProperty(runtime::Value(nullptr));
}

bool NodeReference::setReferencedAlone(Node* target) {
    const uint32_t before = _changes;
    setReferenced(target);
    // An undisturbed set counts one change, say from 4 to 5. A setter that clears the target again
    // makes it 6, and the flag then stays true for the rest of the reference's life.
    if (_changes != before + 1) {
        _changedWhileSetting = true;
    }
    return !_changedWhileSetting;
}

}  // namespace quandrel::reference
