#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quandrel/reference/Reference.h"
#include "runtime/ClassDecl.h"

namespace runtime {
class ClassInfo;
}

namespace quandrel::core {
class ContainerNode;
}

namespace quandrel::reference {

// Base of the kinds whose target is a node found by a path: segments
// separated by "/", each a node name or "@" and a class name (qualified, or
// bare and completed through the class registry).
class NodeReference : public Reference {
    ORVIK_CLASS(NodeReference)
public:
    static constexpr int32_t CLASS = 1;
    static constexpr int32_t NODE_NAME = 2;

    NodeReference(core::Node& referencing, std::string propertyName, std::string path, PropertySetter setter);
    NodeReference(core::Node& referencing, DeclarationPtr declaration);

    // The path searched from the container's children, depth first with
    // backtracking; nodes being removed and nodeToIgnore are passed over.
    virtual core::Node* findReferencedNode(core::ContainerNode& container, core::Node* nodeToIgnore = nullptr);

    // The current target, or null.
    core::Node* referenced() const noexcept { return _referenced.get(); }
    bool isReferencedSet() const noexcept { return _isSet; }

protected:
    struct CompiledReferenceSegment {
        int32_t type;
        const runtime::ClassInfo* clazz;
        std::string name;
        bool matches(const core::Node& node) const noexcept;
    };

    using CompiledPath = std::vector<CompiledReferenceSegment>;

    // Parses the path (none gives no segment). Reference error for a class
    // name that the registry lacks.
    static std::shared_ptr<const CompiledPath> compile(const std::optional<std::string>& path);
    // Takes a path parsed before, which the reference's declaration keeps:
    // parsed paths never change, so the references of one class share one.
    void useCompiledPath(const CompiledPath& segments) noexcept { _segments = &segments; }
    const CompiledPath& compiledSegments() const noexcept { return *_segments; }
    static CompiledReferenceSegment compileSegment(const std::string& segment);
    core::Node* searchPath(core::ContainerNode& container, core::Node* nodeToIgnore) const;
    // Sets (a node) or clears (null) the target. Uninitialized-state error
    // "referenced object is not added to parent" for a node without parent.
    void setReferenced(core::Node* value);
    // setReferenced(target), then whether the reference may start listening
    // on the target with listenAnew: it holds no listener there unless code
    // run while it set the target (the property's setter, the handlers)
    // cleared or set it again, now or ever before (a listener added after
    // such a clear outlives it), and then it listens as listen does.
    bool setReferencedAlone(core::Node* target);

private:
    static const CompiledPath& noSegments();
    core::Node* searchSegment(core::ContainerNode& container, size_t index, core::Node* nodeToIgnore) const;

    // Kept by the declaration (or the empty path of none).
    const CompiledPath* _segments;
    Link<core::Node> _referenced;
    bool _isSet = false;
    // Counts the sets and clears, so that setReferencedAlone sees nested ones.
    uint32_t _changes = 0;
    bool _changedWhileSetting = false;
};

}  // namespace quandrel::reference
