/*
 * Supplies nodes that record each call of their reference-change handler, for tests to compare.
 * The two base classes hold the storage and the handler but tag nothing themselves. A macro below
 * derives a class that binds one of the two members as the property `target`, with a given path,
 * and names onChanged as the handler for it. When the handler runs, describe turns the bound
 * member into text and the line joins the journal of that node.
 */
#pragma once

#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"

namespace quandrel::tests {

// Nodes with one tagged property `target` and a handler over it that writes
// "true:<target>" or "false:<target>" to the journal, naming what the
// property holds at the call ("-" for none).
class Probe : public core::Node {
    ORVIK_CLASS(Probe)
public:
    using Node::Node;
    // A plain pointer that does not keep the node alive. When it is set it hides `object` in the
    // journal, because describe looks at it first.
    core::Node* target = nullptr;
    // The object macro registers this member under the name "target", so the handler's property
    // list is the same for both kinds of probe.
    runtime::Value object;
    std::vector<std::string> journal;
    void onChanged(bool allSet);
};

// Repeats the members of Probe over ContainerNode, for tests whose probe needs children of its
// own.
class ContainerProbe : public core::ContainerNode {
    ORVIK_CLASS(ContainerProbe)
public:
    using ContainerNode::ContainerNode;
    core::Node* target = nullptr;
    runtime::Value object;
    std::vector<std::string> journal;
    void onChanged(bool allSet);
};

// Tries the pointer first, then a node in the value, then the value's own text; a null or
// undefined value gives "-".
std::string describe(const core::Node* target, const runtime::Value& object);

}  // namespace quandrel::tests

// A probe class whose `target` (a node) carries the tag.
#define QUANDREL_NODE_PROBE(NAME, BASE, TAG, PATH)                                                  \
    class NAME : public ::quandrel::tests::BASE {                                                   \
        ORVIK_CLASS(NAME)                                                                           \
    public:                                                                                         \
        using BASE::BASE;                                                                           \
    };                                                                                              \
    ORVIK_DEFINE_CLASS(NAME, "quandrel.tests.reference::" #NAME, ::quandrel::tests::BASE,           \
                       .field("target", TAG, PATH, &NAME::target)                                   \
                           .method("onChanged", "OnReferenceChanged", "target", &NAME::onChanged))

// A probe class whose `object` (any value) carries an object reference.
#define QUANDREL_OBJECT_PROBE(NAME, PATH)                                                           \
    class NAME : public ::quandrel::tests::Probe {                                                  \
        ORVIK_CLASS(NAME)                                                                           \
    public:                                                                                         \
        using Probe::Probe;                                                                         \
    };                                                                                              \
    ORVIK_DEFINE_CLASS(NAME, "quandrel.tests.reference::" #NAME, ::quandrel::tests::Probe,          \
                       .field("target", "ObjectReference", PATH, &NAME::object)                     \
                           .method("onChanged", "OnReferenceChanged", "target", &NAME::onChanged))
