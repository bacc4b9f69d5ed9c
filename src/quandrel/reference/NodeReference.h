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
    void compilePath(const std::optional<std::string>& path);
    static std::shared_ptr<const CompiledPath> compile(const std::optional<std::string>& path);
    // Takes a path parsed before; parsed paths never change, so references
    // with one argument share one.
    void useCompiledPath(std::shared_ptr<const CompiledPath> segments) noexcept { _segments = std::move(segments); }
    const CompiledPath& compiledSegments() const noexcept { return *_segments; }
    static CompiledReferenceSegment compileSegment(const std::string& segment);
    core::Node* searchPath(core::ContainerNode& container, core::Node* nodeToIgnore) const;
    // Sets (a node) or clears (null) the target. Uninitialized-state error
    // "referenced object is not added to parent" for a node without parent.
    void setReferenced(core::Node* value);

private:
    core::Node* searchSegment(core::ContainerNode& container, size_t index, core::Node* nodeToIgnore) const;

    std::shared_ptr<const CompiledPath> _segments;
    Link<core::Node> _referenced;
    bool _isSet = false;
};

}  // namespace quandrel::reference
